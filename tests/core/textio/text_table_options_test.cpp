/*
 * Checks how text table options are loaded from and saved to a profile section: defaults when keys
 * are missing, the key names and values written, and how stored values out of range are brought
 * back. It also covers the separator as bytes and the rules behind the options dialog's column
 * numbers, line texts and buttons.
 */
#include "core/textio/text_table_options.h"

#include "core/platform/profile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

const QString kSection = QStringLiteral("ListTest");

class TextTableOptionsTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // dir_ is declared first, so the folder exists before the profile is built from a path inside
    // it.
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
};

TEST_F(TextTableOptionsTest, DefaultsWithoutKeys)
{
    const TextTableOptions o = LoadTextTableOptions(profile_, kSection, 3);
    ASSERT_EQ(3u, o.positions.size());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(i, o.positions[i].field);
        EXPECT_TRUE(o.positions[i].active);
        EXPECT_EQ(0, o.positions[i].skip);
        EXPECT_EQ(16, o.positions[i].size);
    }
    // The default is the typed separator ";" rather than tab or fixed width, and Separator()
    // returns it as ';'.
    EXPECT_EQ(kSeparatorOther, o.separatorType);
    EXPECT_EQ(QStringLiteral(";"), o.separatorText);
    EXPECT_EQ(';', o.Separator());
    EXPECT_FALSE(o.firstLineIsHeader);
    EXPECT_FALSE(o.trimSpaces);
    EXPECT_FALSE(o.deleteAll);
    EXPECT_TRUE(o.addNew);
    EXPECT_TRUE(o.updateExisting);
    EXPECT_FALSE(o.exportSelected);
    EXPECT_FALSE(o.excelFriendly);
    EXPECT_EQ(kEncodingWindows1252, o.encoding);
    EXPECT_TRUE(o.file.isEmpty());
}

TEST_F(TextTableOptionsTest, KeysOfTheSectionRoundTrip)
{
    TextTableOptions o = DefaultTextTableOptions(2);
    // Each position is {field, active, skip, size}: the first holds field 1 with skip 3 and size
    // 7, the second holds field 0 switched off.
    o.positions = {{1, true, 3, 7}, {0, false, 0, 128}};
    o.separatorType = kSeparatorTab;
    o.separatorText = QStringLiteral(":");
    o.firstLineIsHeader = true;
    o.trimSpaces = true;
    o.deleteAll = true;
    o.addNew = false;
    o.updateExisting = false;
    o.exportSelected = true;
    o.excelFriendly = true;
    o.encoding = kEncodingUtf8;
    o.file = QStringLiteral("/tmp/x.csv");
    ASSERT_TRUE(SaveTextTableOptions(profile_, kSection, o));

    // A second Profile on the same path reads the keys as stored, not those held by the object
    // that wrote them.
    const Profile reread(profile_.Path());
    const auto key = [&](const char* k) { return reread.GetString(kSection, QLatin1String(k)); };
    EXPECT_EQ(QStringLiteral("1"), key("Order0"));
    EXPECT_EQ(QStringLiteral("3"), key("Skip0"));
    EXPECT_EQ(QStringLiteral("7"), key("Size0"));
    EXPECT_EQ(QStringLiteral("0"), key("Active1"));
    // A tab separator is stored as type 0, and the typed text ":" is still saved beside it.
    EXPECT_EQ(QStringLiteral("0"), key("SepType"));
    EXPECT_EQ(QStringLiteral(":"), key("Separator"));
    EXPECT_EQ(QStringLiteral("1"), key("First"));
    EXPECT_EQ(QStringLiteral("1"), key("Trim"));
    EXPECT_EQ(QStringLiteral("1"), key("DeleteAll"));
    EXPECT_EQ(QStringLiteral("0"), key("Add"));
    EXPECT_EQ(QStringLiteral("0"), key("Update"));
    EXPECT_EQ(QStringLiteral("1"), key("Selection"));
    EXPECT_EQ(QStringLiteral("1"), key("Excel"));
    EXPECT_EQ(QStringLiteral("/tmp/x.csv"), key("File"));
    EXPECT_EQ(QStringLiteral("1"), key("Encoding"));

    const TextTableOptions back = LoadTextTableOptions(reread, kSection, 2);
    EXPECT_EQ(1, back.positions[0].field);
    EXPECT_EQ(3, back.positions[0].skip);
    EXPECT_EQ(7, back.positions[0].size);
    EXPECT_FALSE(back.positions[1].active);
    EXPECT_EQ('\t', back.Separator());
    EXPECT_TRUE(back.trimSpaces && back.deleteAll && back.exportSelected && back.excelFriendly);
    EXPECT_FALSE(back.addNew || back.updateExisting);
    EXPECT_EQ(kEncodingUtf8, back.encoding);
}

TEST_F(TextTableOptionsTest, StoredValuesOutOfRangeAreBroughtBack)
{
    profile_.WriteInt(kSection, QStringLiteral("Skip0"), 25);
    profile_.WriteInt(kSection, QStringLiteral("Skip1"), -3);
    profile_.WriteInt(kSection, QStringLiteral("Size0"), 0);
    profile_.WriteInt(kSection, QStringLiteral("Size1"), 500);
    profile_.WriteInt(kSection, QStringLiteral("SepType"), 7);
    profile_.WriteString(kSection, QStringLiteral("Separator"), QString());
    profile_.WriteInt(kSection, QStringLiteral("Encoding"), 2);
    TextTableOptions o = LoadTextTableOptions(profile_, kSection, 3);
    // An unknown separator type, an empty separator text and an unknown encoding each fall back to
    // their defaults.
    EXPECT_EQ(kEncodingWindows1252, o.encoding);
    // Skips are kept within 0 to 20 and sizes within 1 to 128: 25 gives 20, -3 gives 0, 0 gives 1
    // and 500 gives 128.
    EXPECT_EQ(20, o.positions[0].skip);
    EXPECT_EQ(0, o.positions[1].skip);
    EXPECT_EQ(1, o.positions[0].size);
    EXPECT_EQ(128, o.positions[1].size);
    EXPECT_EQ(kSeparatorOther, o.separatorType);
    EXPECT_EQ(QStringLiteral(";"), o.separatorText);

    // An order that repeats or leaves the fields falls back to field order as a whole.
    for (const int bad : {1, 2, 3, -1}) {
        profile_.WriteInt(kSection, QStringLiteral("Order0"), 2);
        profile_.WriteInt(kSection, QStringLiteral("Order1"), 1);
        // With Order0=2 and Order1=1, a third value of 1 or 2 repeats a field, 3 lies past the
        // last field and -1 below the first. Each of these makes the whole order revert, not just
        // the bad key.
        profile_.WriteInt(kSection, QStringLiteral("Order2"), bad);
        o = LoadTextTableOptions(profile_, kSection, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i, o.positions[i].field) << bad;
    }
    // Order 2, 1, 0 is a permutation of the three fields, so it is kept.
    profile_.WriteInt(kSection, QStringLiteral("Order2"), 0);
    o = LoadTextTableOptions(profile_, kSection, 3);
    EXPECT_EQ(2, o.positions[0].field);
    EXPECT_EQ(0, o.positions[2].field);
}

TEST(TextTableSeparator, IsTheFirstCharacterAsAWindows1252Byte)
{
    TextTableOptions o;
    o.separatorText = QStringLiteral(":x");
    EXPECT_EQ(':', o.Separator());
    // The euro sign is the byte 0x80 in Windows-1252 and three bytes in UTF-8, and
    // SeparatorBytes(true) gives the UTF-8 form.
    o.separatorText = QString(QChar(0x20AC));
    EXPECT_EQ('\x80', o.Separator());
    EXPECT_EQ(QByteArray("\xE2\x82\xAC"), o.SeparatorBytes(true));
    EXPECT_EQ(QByteArray("\x80"), o.SeparatorBytes(false));
    // With the tab type the typed text is ignored.
    o.separatorType = kSeparatorTab;
    EXPECT_EQ('\t', o.Separator());
    EXPECT_EQ(QByteArray("\t"), o.SeparatorBytes(true));
}

// The options dialog: column numbers, line texts and the bounds of its buttons.
TEST(TextTableDialogRules, NumbersLinesAndBounds)
{
    TextTableOptions o = DefaultTextTableOptions(4);
    o.positions[0].skip = 1;
    o.positions[1].active = false;
    o.positions[3].skip = 2;
    const QStringList names = {QStringLiteral("Date"), QStringLiteral("Time"),
                               QStringLiteral("Ext"), QStringLiteral("Number")};
    // In separated mode a column number is the previous active column plus one plus the position's
    // skip, and 0 for an inactive position: 0+1+1 = 2, inactive 0, 2+1+0 = 3, 3+1+2 = 6.
    EXPECT_EQ((std::vector<int>{2, 0, 3, 6}), ColumnNumbers(o));
    // Active positions show "#column - name"; inactive ones show only the name.
    EXPECT_EQ(QStringLiteral("#2 - Date"), PositionLineText(o, names, 0));
    EXPECT_EQ(QStringLiteral("Time"), PositionLineText(o, names, 1));
    EXPECT_EQ(QStringLiteral("#6 - Number"), PositionLineText(o, names, 3));

    EXPECT_FALSE(ChangeSkip(o, 1, 1));  // inactive
    EXPECT_TRUE(ChangeSkip(o, 3, 1));
    // ChangeSkip refuses inactive positions and skips beyond 20, so once the skip is 20 a further
    // step fails.
    o.positions[3].skip = 20;
    EXPECT_FALSE(ChangeSkip(o, 3, 1));
    EXPECT_TRUE(ChangeSkip(o, 2, 1));
    EXPECT_FALSE(ChangeSize(o, 2, 1));  // sizes only in fixed width
    // Switching a position off clears its skip, here the 1 set just before.
    SetPositionActive(o, 2, false);
    EXPECT_EQ(0, o.positions[2].skip);

    o.separatorType = kSeparatorFixedWidth;
    // In fixed width skips no longer count: active positions are numbered 1, 2 in order (here
    // positions 0 and 3), and the line text adds the size in brackets.
    EXPECT_EQ((std::vector<int>{1, 0, 0, 2}), ColumnNumbers(o));
    EXPECT_EQ(QStringLiteral("#2 - Number [16]"), PositionLineText(o, names, 3));
    EXPECT_FALSE(ChangeSkip(o, 0, 1));
    o.positions[0].size = 128;
    // Sizes stay within 1 to 128, so 128 cannot grow and 1 cannot shrink.
    EXPECT_FALSE(ChangeSize(o, 0, 1));
    EXPECT_TRUE(ChangeSize(o, 0, -1));
    o.positions[3].size = 1;
    EXPECT_FALSE(ChangeSize(o, 3, -1));

    // The first position cannot move up and the last cannot move down. A move swaps neighbours and
    // carries the size along with the field.
    EXPECT_FALSE(MovePosition(o, 0, -1));
    EXPECT_FALSE(MovePosition(o, 3, 1));
    ASSERT_TRUE(MovePosition(o, 3, -1));
    EXPECT_EQ(3, o.positions[2].field);
    EXPECT_EQ(1, o.positions[2].size);
    EXPECT_EQ(2, o.positions[3].field);
}

}  // namespace
}  // namespace korvel
