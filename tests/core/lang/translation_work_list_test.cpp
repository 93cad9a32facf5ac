/*
 * Tests TranslationWorkList, which pairs a base and a current catalogue into one row per base
 * entry, in base order, with the current text where it has one. Keys found only in the current
 * catalogue make no row. StoreEdit turns CRLF into LF and treats an edit that equals the base text
 * or is only whitespace as no translation. BuildCatalog writes only the translated rows, in base
 * order, with their texts laid end to end in a new pool.
 */
#include "core/lang/translation_work_list.h"

#include "core/lang/catalog_keys.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

class TranslationWorkListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base_.Append(MenuItemKey(101, 1, 0), QStringLiteral("&File"));
        base_.Append(DialogCaptionKey(202), QStringLiteral("Find dialed number"));
        base_.Append(StringKey(25170), QStringLiteral("Error opening file!\n\n%1"));
        base_.Append(StringKey(25311), QStringLiteral("Database is missing or corrupt.\n\n%1"));
        // Current holds two of the base keys in another order, plus StringKey(99), which the base
        // lacks.
        current_.Append(StringKey(25170), QStringLiteral("Fehler beim Öffnen!\n\n%1"));
        current_.Append(MenuItemKey(101, 1, 0), QStringLiteral("&Datei"));
        current_.Append(StringKey(99), QStringLiteral("not in the base"));
    }

    LanguageCatalog base_, current_;
};

TEST_F(TranslationWorkListTest, RowsFollowTheBaseWithTheCurrentTranslation)
{
    const TranslationWorkList rows(base_, current_);
    ASSERT_EQ(4, rows.RowCount());
    EXPECT_EQ(2, rows.TranslatedCount());
    EXPECT_EQ(QStringLiteral("&Datei"), rows.Translation(0));
    EXPECT_FALSE(rows.HasTranslation(1));
    EXPECT_EQ(QStringLiteral("Find dialed number"), rows.EditText(1));

    // Text up to the line feed; more than 25 characters: 23 and "...".
    EXPECT_EQ(QStringLiteral("&File"), rows.RowText(0));
    EXPECT_EQ(QStringLiteral("Error opening file!"), rows.RowText(2));
    // "Database is missing or corrupt." has 31 characters before the line feed, so 23 are kept and
    // "..." is added.
    EXPECT_EQ(QStringLiteral("Database is missing or ..."), rows.RowText(3));

    // menu 0, dialog 2, string 4; +1 while untranslated.
    EXPECT_EQ(0, rows.RowIcon(0));
    // Row 1 is an untranslated dialog, so 2 + 1 = 3; row 3 is an untranslated string, so 4 + 1 =
    // 5.
    EXPECT_EQ(3, rows.RowIcon(1));
    EXPECT_EQ(4, rows.RowIcon(2));
    EXPECT_EQ(5, rows.RowIcon(3));
}

TEST_F(TranslationWorkListTest, EditEqualToTheBaseOrBlankIsNoTranslation)
{
    TranslationWorkList rows(base_, current_);
    // Once CRLF becomes LF this is the base text, so the row drops back to untranslated.
    rows.StoreEdit(2, QStringLiteral("Error opening file!\r\n\r\n%1"));
    EXPECT_FALSE(rows.HasTranslation(2));
    EXPECT_EQ(5, rows.RowIcon(2));

    // Row 0 had "&Datei"; a whitespace-only edit removes it.
    rows.StoreEdit(0, QStringLiteral("  \r\n\t"));
    EXPECT_FALSE(rows.HasTranslation(0));

    rows.StoreEdit(1, QStringLiteral("Nummer suchen\r\nzweite Zeile"));
    EXPECT_EQ(QStringLiteral("Nummer suchen\nzweite Zeile"), rows.Translation(1));
    // Spaces around a real text stay: they can matter (" - %d files").
    rows.StoreEdit(3, QStringLiteral(" x "));
    EXPECT_EQ(QStringLiteral(" x "), rows.Translation(3));
    rows.Reset(3);
    EXPECT_FALSE(rows.HasTranslation(3));
}

TEST_F(TranslationWorkListTest, CatalogueHoldsTranslatedRowsInBaseOrderOverAFreshPool)
{
    TranslationWorkList rows(base_, current_);
    rows.StoreEdit(1, QStringLiteral("Suchen"));
    const LanguageCatalog built = rows.BuildCatalog();

    ASSERT_EQ(3u, built.EntryCount());
    EXPECT_EQ(MenuItemKey(101, 1, 0), built.Entries()[0].key);
    EXPECT_EQ(DialogCaptionKey(202), built.Entries()[1].key);
    EXPECT_EQ(StringKey(25170), built.Entries()[2].key);
    EXPECT_FALSE(built.Contains(StringKey(99)));  // only base keys survive
    // Texts one after another, each with its NUL.
    EXPECT_EQ(0u, built.Entries()[0].offset);
    EXPECT_EQ(7u, built.Entries()[1].offset);
    EXPECT_EQ(14u, built.Entries()[2].offset);
    EXPECT_EQ(qsizetype(14 + 24), built.Pool().size());
    EXPECT_TRUE(built.Aliases().empty());

    LanguageCatalog reloaded;
    ASSERT_EQ(0, reloaded.LoadFromBytes(built.ToBytes()));
    EXPECT_EQ(QStringLiteral("Suchen"), reloaded.Find(DialogCaptionKey(202)));
}

}  // namespace
}  // namespace korvel
