/*
 * Tests LanguageCatalog and its file form. A 64-byte header starts with "LANG" and holds the entry
 * count at offset 4, the alias count at 8 and the pool size at 12. Then come 8-byte entries (key,
 * then pool offset), 8-byte aliases and a pool of NUL-ended texts with one byte per character.
 * Save and Load work on files, LoadFromBytes and ToBytes on memory, and both must agree. A load
 * returns 0 on success, 1 when the file cannot be opened and 2 for damaged bytes, which also leave
 * the catalogue empty.
 */
#include "core/lang/language_catalog.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

// Writes the 4 bytes of value in host order at offset at, to patch a header field or an entry
// offset in place; at + 4 must lie within bytes.
void PutU32(QByteArray& bytes, qsizetype at, uint32_t value)
{
    std::memcpy(bytes.data() + at, &value, 4);
}

LanguageCatalog Sample()
{
    LanguageCatalog c;
    c.Append(0xC0000010u, QStringLiteral("Datei öffnen"));
    c.Append(0x80CA0000u, QStringLiteral("Suchen"));
    c.Append(0x46510000u, QStringLiteral("&Datei"));
    c.AppendAlias(0x80CB0001u, 0x80CA0001u);
    return c;
}

TEST(LanguageCatalog, SaveAndLoadKeepEntriesAliasesAndWindows1252Texts)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lna"));
    ASSERT_EQ(0, Sample().Save(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(QByteArray("LANG"), bytes.left(4));
    // 64 header + 3 entries × 8 + 1 alias × 8 + a pool of 13 + 7 + 7 bytes, each text with its
    // NUL: 123 bytes in all.
    EXPECT_EQ(64 + 3 * 8 + 8 + 13 + 7 + 7, bytes.size());
    EXPECT_TRUE(bytes.contains(QByteArray("Datei \xF6"
                                          "ffnen\0",
                                          13)));  // ö is one byte

    LanguageCatalog loaded;
    ASSERT_EQ(0, loaded.Load(path));
    ASSERT_EQ(3u, loaded.EntryCount());
    EXPECT_EQ(0xC0000010u, loaded.Entries()[0].key);  // file order kept
    EXPECT_EQ(QStringLiteral("Datei öffnen"), loaded.Find(0xC0000010u));
    EXPECT_EQ(QStringLiteral("&Datei"), loaded.Find(0x46510000u));
    EXPECT_FALSE(loaded.Find(0x46510001u));
    // An alias key resolves to its target, and a key that is no alias comes back unchanged.
    EXPECT_EQ(0x80CA0001u, loaded.ResolveAlias(0x80CB0001u));
    EXPECT_EQ(0x80CA0000u, loaded.ResolveAlias(0x80CA0000u));
    // Loading keeps every byte, so writing the loaded catalogue gives the saved file again.
    EXPECT_EQ(bytes, loaded.ToBytes());
}

TEST(LanguageCatalog, RepeatedKeyFindsItsFirstEntry)
{
    LanguageCatalog c;
    c.Append(5, QStringLiteral("first"));
    c.Append(2, QStringLiteral("other"));
    c.Append(5, QStringLiteral("second"));
    LanguageCatalog loaded;
    ASSERT_EQ(0, loaded.LoadFromBytes(c.ToBytes()));
    EXPECT_EQ(QStringLiteral("first"), loaded.Find(5));
}

TEST(LanguageCatalog, NoEntriesOrNoPoolIsAnEmptyCatalogue)
{
    QByteArray header(64, '\0');
    std::memcpy(header.data(), "LANG", 4);
    LanguageCatalog c;
    EXPECT_EQ(0, c.LoadFromBytes(header));
    EXPECT_TRUE(c.IsEmpty());

    // Entries announced but no pool: nothing after the header is read.
    PutU32(header, 4, 1000);
    // The pool size at offset 12 is still zero, so even large counts load as an empty catalogue
    // rather than a corrupt one.
    PutU32(header, 8, 1000);
    EXPECT_EQ(0, c.LoadFromBytes(header));
    EXPECT_TRUE(c.IsEmpty());
}

TEST(LanguageCatalog, DamagedFilesAreCorruptAndLeaveItEmpty)
{
    const QByteArray good = Sample().ToBytes();
    // The pool starts at 64 + 24 + 8 = 96, and the good file is 96 + 27 = 123 bytes.
    const qsizetype poolAt = 64 + 3 * 8 + 8;
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    auto with = [&](qsizetype at, uint32_t value) {
        QByteArray b = good;
        PutU32(b, at, value);
        return b;
    };
    QByteArray noFinalNul = good;
    noFinalNul[noFinalNul.size() - 1] = 'x';
    // Each case breaks one thing in a good file. Entry count 4, for example, needs 64 + 32 + 8 +
    // 27 = 131 bytes where 123 exist, and an offset of 27 points just past the 27-byte pool.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"short header", good.left(63)},
        {"wrong magic", with(0, 0x474E414Du)},
        {"entry count past the end", with(4, 4)},
        {"alias count past the end", with(8, 2)},
        {"pool size past the end", with(12, static_cast<uint32_t>(good.size() - poolAt + 1))},
        {"huge counts", with(4, 0xFFFFFFFFu)},
        {"huge pool", with(12, 0xFFFFFFFFu)},
        {"offset outside the pool", with(64 + 4, static_cast<uint32_t>(good.size() - poolAt))},
        {"pool without its final NUL", noFinalNul},
        {"truncated pool", good.left(good.size() - 1)},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Starting from a filled catalogue shows that a failed load also drops what was there
        // before.
        LanguageCatalog fromBytes = Sample();
        EXPECT_EQ(2, fromBytes.LoadFromBytes(c.bytes)) << c.what;
        EXPECT_TRUE(fromBytes.IsEmpty()) << c.what;

        // The same bytes read from disk must give the same code and the same empty catalogue.
        const QString path = dir.filePath(QStringLiteral("bad.lng"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        LanguageCatalog fromFile;
        EXPECT_EQ(2, fromFile.Load(path)) << c.what;
        EXPECT_TRUE(fromFile.IsEmpty()) << c.what;
    }
}

TEST(LanguageCatalog, MissingFileCannotBeOpenedAndUnwritableFolderCannotBeCreated)
{
    QTemporaryDir dir;
    LanguageCatalog c;
    EXPECT_EQ(1, c.Load(dir.filePath(QStringLiteral("none.lng"))));
    EXPECT_EQ(1, Sample().Save(dir.filePath(QStringLiteral("no/such/folder/x.lng"))));
}

TEST(LanguageCatalog, SaveReplacesTheWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.lng"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(5000, 'z'));
    }
    LanguageCatalog small;
    small.Append(1, QStringLiteral("a"));
    // Save truncates, so the 5000 old bytes leave no tail behind the new content.
    ASSERT_EQ(0, small.Save(path));
    EXPECT_EQ(small.ToBytes().size(), QFile(path).size());
}

}  // namespace
}  // namespace korvel
