/*
 * Reads, validates, writes and queries a binary text catalogue made of a 64-byte header, an array
 * of key/offset entries, an array of key/target aliases and a pool of NUL-terminated texts. Load
 * and LoadFromBytes both clear the catalogue first and then hand the bytes to Parse, which commits
 * members only after every check passes, so a failed load leaves an empty catalogue. Parse and
 * Append keep key-sorted copies of the entries and aliases next to the file-order vectors: lookups
 * binary-search the sorted copies, while ToBytes writes the file-order vectors. Text offsets
 * always point into the pool, and TextAt relies on that.
 */
#include "core/lang/language_catalog.h"

#include "core/platform/ansi.h"
#include "core/platform/atomic_save.h"
#include "core/platform/regular_file.h"

#include <QFile>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

namespace korvel {
namespace {

// Header, entries and aliases are copied straight from the file bytes, so the byte order of the
// file must match the machine's.
static_assert(std::endian::native == std::endian::little, "catalogues are read by memcpy");

constexpr uint32_t kCatalogMagic = 0x474E414Cu;  // "LANG"

#pragma pack(push, 1)
// Packed so that the struct's bytes are exactly the file header's bytes; the static_asserts below
// pin the layout.
struct CatalogHeader {
    uint32_t magic;
    uint32_t entryCount;
    uint32_t aliasCount;
    uint32_t poolSize;
    uint8_t reserved[48];
};
#pragma pack(pop)

static_assert(sizeof(CatalogHeader) == 64);
static_assert(offsetof(CatalogHeader, entryCount) == 4);
static_assert(offsetof(CatalogHeader, aliasCount) == 8);
static_assert(offsetof(CatalogHeader, poolSize) == 12);
static_assert(offsetof(CatalogHeader, reserved) == 16);
static_assert(sizeof(CatalogEntry) == 8 && offsetof(CatalogEntry, offset) == 4);
static_assert(sizeof(CatalogAlias) == 8 && offsetof(CatalogAlias, target) == 4);

// An empty entry set or an empty pool means an empty catalogue: nothing after the header is read.
bool HasBody(const CatalogHeader& h) { return h.entryCount != 0 && h.poolSize != 0; }

// The number of bytes a file with this header needs. For example, 3 entries, 1 alias and a 20-byte
// pool need 64 + 24 + 8 + 20 = 116 bytes. The 64-bit arithmetic keeps large 32-bit counts from
// wrapping.
uint64_t RequiredSize(const CatalogHeader& h)
{
    if (!HasBody(h))
        return sizeof(CatalogHeader);
    return sizeof(CatalogHeader) + 8ull * h.entryCount + 8ull * h.aliasCount + h.poolSize;
}

// Ordering on keys alone, so that a stable sort keeps entries with equal keys in file order.
bool EntryKeyLess(const CatalogEntry& a, const CatalogEntry& b) { return a.key < b.key; }
bool AliasKeyLess(const CatalogAlias& a, const CatalogAlias& b) { return a.key < b.key; }

}  // namespace

void LanguageCatalog::Clear()
{
    entries_.clear();
    sorted_.clear();
    aliases_.clear();
    sortedAliases_.clear();
    pool_.clear();
}

// Reads only the header and then the bytes the header calls for. The size check runs before the
// body is read, so a header claiming more than the file holds is rejected without allocating the
// body. Any bytes after the pool are ignored.
int LanguageCatalog::Load(const QString& path)
{
    Clear();
    QFile file;
    if (!OpenRegularFile(file, path))
        return 1;
    const qint64 size = file.size();
    QByteArray bytes = file.read(sizeof(CatalogHeader));
    if (bytes.size() != static_cast<qsizetype>(sizeof(CatalogHeader)))
        return 2;
    CatalogHeader header;
    std::memcpy(&header, bytes.constData(), sizeof header);
    if (header.magic != kCatalogMagic)
        return 2;
    const uint64_t required = RequiredSize(header);
    // A negative size means the size could not be determined; the file is then treated as corrupt.
    if (size < 0 || required > static_cast<uint64_t>(size))
        return 2;
    // Zero for an empty catalogue, in which case nothing follows the header.
    const qint64 rest = static_cast<qint64>(required - sizeof(CatalogHeader));
    if (rest > 0) {
        const QByteArray body = file.read(rest);
        if (body.size() != rest)
            return 2;
        bytes += body;
    }
    return Parse(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

int LanguageCatalog::LoadFromBytes(const QByteArray& bytes)
{
    Clear();
    return Parse(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Nothing is assigned to the members until every check has passed, so an early return leaves the
// catalogue as Clear left it.
int LanguageCatalog::Parse(const char* data, std::size_t size)
{
    if (size < sizeof(CatalogHeader))
        return 2;
    CatalogHeader header;
    std::memcpy(&header, data, sizeof header);
    if (header.magic != kCatalogMagic)
        return 2;
    // A header whose entries or pool are empty loads as an empty catalogue, even if its other
    // counts are nonzero.
    if (!HasBody(header))
        return 0;
    if (RequiredSize(header) > size)
        return 2;

    const char* p = data + sizeof header;
    const char* poolStart = p + 8ull * header.entryCount + 8ull * header.aliasCount;
    // poolSize is at least 1 here (HasBody), so this reads the pool's last byte, which must be the
    // NUL that ends the last text.
    if (poolStart[header.poolSize - 1] != '\0')
        return 2;
    std::vector<CatalogEntry> entries(header.entryCount);
    std::memcpy(entries.data(), p, 8ull * header.entryCount);
    for (const CatalogEntry& e : entries) {
        // With this check and the terminating NUL, every text lookup stays inside the pool.
        if (e.offset >= header.poolSize)
            return 2;
    }
    std::vector<CatalogAlias> aliases(header.aliasCount);
    if (header.aliasCount != 0)
        std::memcpy(aliases.data(), p + 8ull * header.entryCount, 8ull * header.aliasCount);

    entries_ = std::move(entries);
    aliases_ = std::move(aliases);
    pool_ = QByteArray(poolStart, static_cast<qsizetype>(header.poolSize));
    sorted_ = entries_;
    // lower_bound in FindEntry then lands on the first of several equal keys in file order, which
    // is what makes the first entry of a repeated key win.
    std::stable_sort(sorted_.begin(), sorted_.end(), EntryKeyLess);
    sortedAliases_ = aliases_;
    std::stable_sort(sortedAliases_.begin(), sortedAliases_.end(), AliasKeyLess);
    return 0;
}

// Writes the file-order vectors, so a catalogue loaded and then saved keeps its entry order.
QByteArray LanguageCatalog::ToBytes() const
{
    CatalogHeader header{};
    header.magic = kCatalogMagic;
    header.entryCount = static_cast<uint32_t>(entries_.size());
    header.aliasCount = static_cast<uint32_t>(aliases_.size());
    header.poolSize = static_cast<uint32_t>(pool_.size());

    QByteArray out;
    out.reserve(static_cast<qsizetype>(sizeof header + 8 * (entries_.size() + aliases_.size())) +
                pool_.size());
    out.append(reinterpret_cast<const char*>(&header), sizeof header);
    if (!entries_.empty())
        out.append(reinterpret_cast<const char*>(entries_.data()),
                   static_cast<qsizetype>(8 * entries_.size()));
    if (!aliases_.empty())
        out.append(reinterpret_cast<const char*>(aliases_.data()),
                   static_cast<qsizetype>(8 * aliases_.size()));
    out.append(pool_);
    return out;
}

int LanguageCatalog::Save(const QString& path) const
{
    AtomicSave file(path);
    if (!file.Open())
        return 1;
    return file.Write(ToBytes()) && file.Commit() ? 0 : 3;
}

QString LanguageCatalog::TextAt(uint32_t offset) const
{
    // Every offset is inside the pool and the pool ends with a NUL (checked on load).
    return AnsiToQString(pool_.constData() + offset,
                         static_cast<std::size_t>(pool_.size()) - offset);
}

QString LanguageCatalog::EntryText(std::size_t i) const
{
    return i < entries_.size() ? TextAt(entries_[i].offset) : QString();
}

const CatalogEntry* LanguageCatalog::FindEntry(uint32_t key) const
{
    const auto it =
        std::lower_bound(sorted_.begin(), sorted_.end(), CatalogEntry{key, 0}, EntryKeyLess);
    return it != sorted_.end() && it->key == key ? &*it : nullptr;
}

std::optional<QString> LanguageCatalog::Find(uint32_t key) const
{
    const CatalogEntry* e = FindEntry(key);
    if (!e)
        return std::nullopt;
    return TextAt(e->offset);
}

bool LanguageCatalog::Contains(uint32_t key) const { return FindEntry(key) != nullptr; }

uint32_t LanguageCatalog::ResolveAlias(uint32_t key) const
{
    const auto it = std::lower_bound(sortedAliases_.begin(), sortedAliases_.end(),
                                     CatalogAlias{key, 0}, AliasKeyLess);
    return it != sortedAliases_.end() && it->key == key ? it->target : key;
}

// The entry's offset is the pool size before the append; for example, appending "Ok" to a 10-byte
// pool gives offset 10 and a 13-byte pool. Copying up to strlen plus one keeps the pool
// NUL-terminated even if the conversion stopped early.
void LanguageCatalog::Append(uint32_t key, const QString& text)
{
    std::vector<char> ansi(static_cast<std::size_t>(text.size()) + 1);
    QStringToAnsi(text, ansi.data(), ansi.size());
    const CatalogEntry entry{key, static_cast<uint32_t>(pool_.size())};
    pool_.append(ansi.data(), static_cast<qsizetype>(std::strlen(ansi.data())) + 1);
    entries_.push_back(entry);
    // upper_bound places the new entry after any entries with the same key, the same tie order a
    // stable sort of the file order would give.
    sorted_.insert(std::upper_bound(sorted_.begin(), sorted_.end(), entry, EntryKeyLess), entry);
}

void LanguageCatalog::AppendAlias(uint32_t key, uint32_t target)
{
    const CatalogAlias alias{key, target};
    aliases_.push_back(alias);
    sortedAliases_.insert(
        std::upper_bound(sortedAliases_.begin(), sortedAliases_.end(), alias, AliasKeyLess), alias);
}

}  // namespace korvel
