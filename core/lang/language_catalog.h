#pragma once
// A text catalogue: the base catalogue korvel.lna (every translatable text with its key, and
// key aliases) or a translation *.lng (keys and translated texts). Texts are Windows-1252 in
// the file; a line break is a line feed and the two characters backslash and "t" mark a tab.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace korvel {

struct CatalogEntry {
    uint32_t key;
    uint32_t offset;  // of the text in the pool
};

struct CatalogAlias {
    uint32_t key;
    uint32_t target;  // the key it stands for
};

class LanguageCatalog {
public:
    // 0 loaded (an empty catalogue is valid), 1 cannot open, 2 corrupt or read failed.
    // On failure the catalogue is empty.
    int Load(const QString& path);
    int LoadFromBytes(const QByteArray& bytes);

    // Atomic: a failed save leaves the old file as it was.
    // 0 saved, 1 cannot create, 3 write failed.
    int Save(const QString& path) const;
    QByteArray ToBytes() const;

    void Clear();
    bool IsEmpty() const { return entries_.empty(); }
    std::size_t EntryCount() const { return entries_.size(); }
    const std::vector<CatalogEntry>& Entries() const { return entries_; }
    const std::vector<CatalogAlias>& Aliases() const { return aliases_; }
    const QByteArray& Pool() const { return pool_; }

    // The stored text of entry i, as in the file (no tab conversion).
    QString EntryText(std::size_t i) const;

    // The stored text of a key, or none; when a key repeats, its first entry wins.
    std::optional<QString> Find(uint32_t key) const;
    bool Contains(uint32_t key) const;

    // The key an alias stands for, or the key itself.
    uint32_t ResolveAlias(uint32_t key) const;

    // Building: appends an entry with its text (converted to Windows-1252) at the end of the pool.
    void Append(uint32_t key, const QString& text);
    void AppendAlias(uint32_t key, uint32_t target);

private:
    int Parse(const char* data, std::size_t size);
    const CatalogEntry* FindEntry(uint32_t key) const;
    QString TextAt(uint32_t offset) const;

    std::vector<CatalogEntry> entries_;  // file order
    std::vector<CatalogEntry> sorted_;   // by key, ties in file order
    std::vector<CatalogAlias> aliases_;  // file order
    std::vector<CatalogAlias> sortedAliases_;
    QByteArray pool_;
};

}  // namespace korvel
