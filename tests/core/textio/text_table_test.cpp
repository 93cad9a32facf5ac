/*
 * Exercises TextTable, which exports records to, or imports them from, a separated or fixed-width
 * text file. A run is set up either by Prepare, which drives the dialogs, saves the options and
 * opens the file, or by LoadOptions, TakeOptions and OpenFile in that order. Export then goes
 * BeginRecord, NextField with WriteField for each field, EndRecord; import goes ReadRecord, then
 * NextField until it returns false. Finish closes the run and reports through the notifier, which
 * the fixture records, with a profile kept in a temporary folder.
 */
#include "core/textio/text_table.h"

#include "core/platform/home_folder.h"
#include "core/platform/profile.h"
#include "core/resources/string_ids.h"
#include "core/textio/fake_text_table_dialogs.h"
#include "core/textio/text_fields.h"
#include "support/recording_notifier.h"
#include "support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace korvel {
namespace {

const QString kSection = QStringLiteral("ListTest");

// Field names F0, F1 and so on, which the header lines below show.
QStringList Names(int n)
{
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << QStringLiteral("F%1").arg(i);
    return names;
}

TextTableOptions Separated(int n, int type = kSeparatorOther)
{
    TextTableOptions o = DefaultTextTableOptions(n);
    o.separatorType = type;
    return o;
}

// Fixed-width options with one position per size, in field order.
TextTableOptions FixedWidth(const std::vector<int>& sizes)
{
    TextTableOptions o = DefaultTextTableOptions(static_cast<int>(sizes.size()));
    o.separatorType = kSeparatorFixedWidth;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        o.positions[i].size = sizes[i];
    return o;
}

class TextTableTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // An ASSERT here ends only this helper, not the test, as gtest handles fatal failures in void
    // functions.
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(bytes.size(), f.write(bytes));
    }

    static QByteArray ReadFile(const QString& path)
    {
        QFile f(path);
        // A missing file reads as "<missing>", so it fails a comparison instead of looking like an
        // empty export.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // Writes rows (texts by field id) with the options; rightAligned lists field ids.
    QByteArray Export(const TextTableOptions& options, const std::vector<QStringList>& rows,
                      const std::vector<int>& rightAligned = {})
    {
        const int n = static_cast<int>(options.positions.size());
        TextTable table(false, profile_, notifier_);
        table.SetFieldNames(Names(n));
        // LoadOptions comes first, for n fields; TakeOptions then puts in the options under test.
        table.LoadOptions(n, 0, kSection);
        EXPECT_TRUE(table.TakeOptions(options));
        const QString path = Path("out.csv");
        EXPECT_TRUE(table.OpenFile(path));
        for (const QStringList& row : rows) {
            table.BeginRecord();
            int field = 0;
            while (table.NextField(field)) {
                // A field listed in rightAligned is written right-aligned; the count is used as a
                // bool.
                const bool right = std::count(rightAligned.begin(), rightAligned.end(), field);
                // QStringList::value gives an empty text for a field past the end of the row.
                table.WriteField(row.value(field), !right);
            }
            table.EndRecord();
        }
        EXPECT_TRUE(table.Finish());
        return ReadFile(path);
    }

    // One entry per record: "id=text" fields joined by "|", "~" in front of an incomplete one.
    QStringList Import(const TextTableOptions& options, const QByteArray& bytes)
    {
        const int n = static_cast<int>(options.positions.size());
        const QString path = Path("in.csv");
        WriteFile(path, bytes);
        TextTable table(true, profile_, notifier_);
        table.SetFieldNames(Names(n));
        table.LoadOptions(n, 0, kSection);
        EXPECT_TRUE(table.TakeOptions(options));
        EXPECT_TRUE(table.OpenFile(path));
        QStringList records;
        // Every record read is listed, including incomplete ones and ones without fields.
        while (table.ReadRecord()) {
            QStringList fields;
            int id = -1;
            QString text;
            while (table.NextField(id, text))
                fields << QString::number(id) + QLatin1Char('=') + text;
            records << (table.IsRecordComplete() ? QString() : QStringLiteral("~")) +
                           fields.join(QLatin1Char('|'));
        }
        EXPECT_TRUE(table.Finish());
        return records;
    }

    QTemporaryDir dir_;
    Profile profile_{dir_.filePath(QStringLiteral("korvel.ini"))};
    test::RecordingNotifier notifier_;
};

// --- Preparation ------------------------------------------------------------------------

TEST_F(TextTableTest, ExportShowsOptionsThenTheSaveDialogAndRemembersTheFile)
{
    test::FakeTextTableDialogs dialogs;
    dialogs.exportPath = Path("calls.csv");
    TextTable table(false, profile_, notifier_);
    // With kStrColumnTitleFirst and no SetFieldNames, the names shown for the three fields are
    // Date, Time and Ext.
    ASSERT_TRUE(table.Prepare(3, kStrColumnTitleFirst, kSection, dialogs));
    EXPECT_EQ((QStringList{"options", "export"}), dialogs.steps);
    EXPECT_EQ((QStringList{"Date", "Time", "Ext"}), dialogs.shownNames);
    EXPECT_EQ(3, dialogs.shown.ActiveCount());
    // The first run has no remembered file, so the save dialog starts empty, and its filter offers
    // *.csv but no all-files entry "(*)".
    EXPECT_TRUE(dialogs.startPath.isEmpty());
    EXPECT_TRUE(dialogs.filter.contains(QStringLiteral("*.csv")));
    EXPECT_FALSE(dialogs.filter.contains(QStringLiteral("(*)")));
    // Once the file is chosen, both the path and the options are saved, the default separator type
    // as 1.
    EXPECT_EQ(dialogs.exportPath, profile_.GetString(kSection, QStringLiteral("File")));
    EXPECT_EQ(1, profile_.GetInt(kSection, QStringLiteral("SepType"), -1));

    table.BeginRecord();
    int field = 0;
    while (table.NextField(field))
        table.WriteField(QStringLiteral("v%1").arg(field), true);
    table.EndRecord();
    ASSERT_TRUE(table.Finish());
    // Records end with a lone LF, and the message counts the one record written.
    EXPECT_EQ(QByteArray("v0;v1;v2\n"), ReadFile(dialogs.exportPath));
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrRecordsExported, notifier_.messages[0].id);
    EXPECT_EQ(QStringList{"1"}, notifier_.messages[0].args);
    EXPECT_EQ(MessageIcon::Information, notifier_.messages[0].icon);

    // The next run starts at the remembered file.
    test::FakeTextTableDialogs again;
    again.acceptOptions = false;
    again.exportPath = Path("other.csv");
    TextTable next(false, profile_, notifier_);
    // Declining the options makes Prepare return false, yet StartPath already holds the file
    // remembered by the first run.
    EXPECT_FALSE(next.Prepare(3, kStrColumnTitleFirst, kSection, again));
    EXPECT_EQ(dialogs.exportPath, next.StartPath());
}

TEST_F(TextTableTest, ImportChoosesTheFileBeforeTheOptions)
{
    const QByteArray before = qgetenv("KORVEL_HOME");
    // KORVEL_HOME points at the temporary folder, so HomeFolder() lies inside it; the optional
    // lets the variable be restored before the test ends.
    auto home = std::make_optional<test::ScopedEnv>("KORVEL_HOME", QFile::encodeName(dir_.path()));
    WriteFile(Path("in.csv"), "a;b\n");
    test::FakeTextTableDialogs dialogs;
    dialogs.importPath = Path("in.csv");
    TextTable table(true, profile_, notifier_);
    table.SetFieldNames(Names(2));
    ASSERT_TRUE(table.Prepare(2, 0, kSection, dialogs));
    EXPECT_EQ((QStringList{"import", "options"}), dialogs.steps);
    // Without a remembered file, the open dialog starts in the Import folder of the home folder,
    // and import also offers "(*)" in its filter.
    EXPECT_EQ(HomeFolder() + QStringLiteral("/Import/"), dialogs.startPath);
    EXPECT_EQ(Names(2), dialogs.shownNames);
    EXPECT_TRUE(dialogs.filter.contains(QStringLiteral("*.csv")));
    EXPECT_TRUE(dialogs.filter.contains(QStringLiteral("(*)")));
    EXPECT_EQ(dialogs.importPath, profile_.GetString(kSection, QStringLiteral("File")));
    // Add and update are on and delete-all is off, as the defaults give.
    EXPECT_TRUE(table.Options().addNew);
    EXPECT_TRUE(table.Options().updateExisting);
    EXPECT_FALSE(table.Options().deleteAll);

    ASSERT_TRUE(table.ReadRecord());
    // The counts come only from these calls (two processed, one added, one updated), whatever
    // number of records was read.
    table.CountProcessed();
    table.CountProcessed();
    table.CountAdded();
    table.CountUpdated();
    EXPECT_FALSE(table.ReadRecord());
    ASSERT_TRUE(table.Finish());
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrImportCounts, notifier_.messages[0].id);
    EXPECT_EQ((QStringList{"2", "1", "1"}), notifier_.messages[0].args);

    test::FakeTextTableDialogs again;
    TextTable next(true, profile_, notifier_);
    // A cancelled open dialog ends Prepare before the options dialog, and that open dialog started
    // at the file remembered above.
    EXPECT_FALSE(next.Prepare(2, 0, kSection, again));
    EXPECT_EQ(dialogs.importPath, again.startPath);
    EXPECT_EQ(QStringList{"import"}, again.steps);

    // The tests after this one see the home they started with.
    home.reset();
    EXPECT_EQ(before, qgetenv("KORVEL_HOME"));
}

TEST_F(TextTableTest, CancelAndNoActiveFieldEndWithoutAMessage)
{
    test::FakeTextTableDialogs cancelOptions;
    cancelOptions.exportPath = Path("x.csv");
    cancelOptions.acceptOptions = false;
    cancelOptions.edit = [](TextTableOptions& o) { o.separatorType = kSeparatorTab; };
    // Declining the options writes nothing to the profile, even though the separator was changed
    // in the dialog.
    EXPECT_FALSE(TextTable(false, profile_, notifier_).Prepare(2, 0, kSection, cancelOptions));
    EXPECT_TRUE(profile_.Keys(kSection).isEmpty());

    test::FakeTextTableDialogs noneActive;
    noneActive.exportPath = Path("x.csv");
    noneActive.edit = [](TextTableOptions& o) {
        for (TextTablePosition& p : o.positions)
            p.active = false;
    };
    // With every position switched off, Prepare stops before the save dialog, yet the options are
    // already saved, so Active1 is 0.
    EXPECT_FALSE(TextTable(false, profile_, notifier_).Prepare(2, 0, kSection, noneActive));
    EXPECT_EQ((QStringList{"options"}), noneActive.steps);
    EXPECT_EQ(0, profile_.GetInt(kSection, QStringLiteral("Active1"), -1));

    test::FakeTextTableDialogs cancelFile;
    cancelFile.edit = [](TextTableOptions& o) { o.separatorType = kSeparatorTab; };
    // Cancelling the save dialog keeps the changed options (tab) but leaves no file key.
    EXPECT_FALSE(TextTable(false, profile_, notifier_).Prepare(2, 0, kSection, cancelFile));
    EXPECT_EQ(kSeparatorTab, profile_.GetInt(kSection, QStringLiteral("SepType"), -1));
    EXPECT_TRUE(profile_.GetString(kSection, QStringLiteral("File")).isEmpty());

    // None of these three ends reports a message or creates the file.
    EXPECT_TRUE(notifier_.messages.empty());
    EXPECT_FALSE(QFile::exists(Path("x.csv")));
}

TEST_F(TextTableTest, FileThatCannotBeOpenedReports25170)
{
    test::FakeTextTableDialogs import;
    import.importPath = Path("missing.csv");
    profile_.WriteString(kSection, QStringLiteral("File"), import.importPath);
    EXPECT_FALSE(TextTable(true, profile_, notifier_).Prepare(2, 0, kSection, import));

    test::FakeTextTableDialogs exportTo;
    exportTo.exportPath = Path("no/such/folder/out.csv");
    EXPECT_FALSE(TextTable(false, profile_, notifier_).Prepare(2, 0, kSection, exportTo));

    // A missing import file and a new file in a folder that does not exist both fail inside
    // Prepare with the same error, and the import message names the path with native separators.
    ASSERT_EQ(2u, notifier_.messages.size());
    for (const auto& m : notifier_.messages) {
        EXPECT_EQ(kStrErrorOpeningFile, m.id);
        EXPECT_EQ(MessageIcon::Error, m.icon);
    }
    EXPECT_EQ(QStringList{QDir::toNativeSeparators(import.importPath)}, notifier_.messages[0].args);
}

TEST_F(TextTableTest, ExportThatCannotBeSavedReports25172)
{
    QDir(dir_.path()).mkdir(QStringLiteral("gone"));
    const QString path = Path("gone/out.csv");
    TextTable table(false, profile_, notifier_);
    table.LoadOptions(1, 0, kSection);
    ASSERT_TRUE(table.TakeOptions(Separated(1)));
    ASSERT_TRUE(table.OpenFile(path));
    table.BeginRecord();
    table.EndRecord();
    // The folder is removed after OpenFile, so the failure only shows at Finish, as a saving error
    // rather than an opening one.
    ASSERT_TRUE(QDir(Path("gone")).removeRecursively());
    EXPECT_FALSE(table.Finish());
    ASSERT_EQ(1u, notifier_.messages.size());
    EXPECT_EQ(kStrErrorSavingFile, notifier_.messages[0].id);
    EXPECT_EQ(MessageIcon::Error, notifier_.messages[0].icon);
}

// --- Export format ----------------------------------------------------------------------

TEST_F(TextTableTest, SeparatedExportWritesSkipsBeforeEveryFieldButTheFirst)
{
    const std::vector<QStringList> row = {{"v0", "v1", "v2"}};
    TextTableOptions o = Separated(3);
    o.positions[1].skip = 2;
    // A skip of 2 on the second position writes two empty columns before it: "v0;" then ";;" then
    // "v1".
    EXPECT_EQ(QByteArray("v0;;;v1;v2\n"), Export(o, row));

    o = Separated(3);
    o.positions[0].skip = 2;
    // The first position's skip writes nothing, since no separator comes before the first field.
    EXPECT_EQ(QByteArray("v0;v1;v2\n"), Export(o, row));

    EXPECT_EQ(QByteArray("v0\tv1\tv2\n"), Export(Separated(3, kSeparatorTab), row));

    // Positions left to right, inactive ones left out; the header has the same layout.
    o = Separated(3);
    // Field 2 comes first, field 0 is off and its skip of 5 is not written, and field 1 follows
    // after one empty column.
    o.positions = {{2, true, 0, 16}, {0, false, 5, 16}, {1, true, 1, 16}};
    o.separatorText = QStringLiteral(",");
    o.firstLineIsHeader = true;
    EXPECT_EQ(QByteArray("F2,,F1\nv2,,v1\n"), Export(o, row));
    EXPECT_EQ(QStringList{"1"}, notifier_.messages.back().args);  // the header is not counted
}

TEST_F(TextTableTest, FixedWidthExportPadsCutsAndAligns)
{
    TextTableOptions o = FixedWidth({4, 4, 3});
    // With sizes 4, 4 and 3, "7" is right-aligned to "   7", "abcdef" is cut to "abcd" and "x" is
    // padded to "x  ". Every field, the last included, is followed by one blank: (4+1)+(4+1)+(3+1)
    // = 14 characters.
    EXPECT_EQ(QByteArray("   7 abcd x   \n"),
              Export(o, {{"7", "abcdef", "x"}}, /*rightAligned=*/{0}));
    o.firstLineIsHeader = true;
    // Header names are padded to the same widths but left-aligned, even where the field is
    // right-aligned, and an empty field gives only blanks.
    EXPECT_EQ(QByteArray("F0   F1   F2  \n 123 ab       \n"), Export(o, {{"123", "ab", ""}}, {0}));
}

TEST_F(TextTableTest, ExportWritesWindows1252)
{
    const QByteArray file =
        Export(Separated(4), {{QStringLiteral("M\u00fcller"), QStringLiteral("\u20ac5"),
                               QStringLiteral("\u0142"), ExcelText(QStringLiteral("0049"))}});
    // The literal is split after "\x80" so the 5 is not read as part of the hex escape. ü becomes
    // 0xFC and € becomes 0x80, ł has no byte and turns into '?', and ExcelText's no-break space
    // ends as 0xA0.
    EXPECT_EQ(QByteArray("M\xfcller;\x80"
                         "5;?;0049\xa0\n"),
              file);
}

TEST_F(TextTableTest, Utf8ExportStartsWithTheMarkAndKeepsEveryCharacter)
{
    // "\u0142" and the emoji have no Windows-1252 byte.
    const QStringList row = {QStringLiteral("M\u00e4rz \u20ac"), QStringLiteral("\u0142\U0001F600"),
                             QStringLiteral("x")};
    TextTableOptions o = Separated(3);
    o.encoding = kEncodingUtf8;
    o.firstLineIsHeader = true;
    // UTF-8 export begins with EF BB BF and keeps ł and the emoji, both of which Windows-1252
    // cannot hold.
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF"
                         "F0;F1;F2\n"
                         "M\xC3\xA4rz \xE2\x82\xAC;\xC5\x82\xF0\x9F\x98\x80;x\n"),
              Export(o, {row}));

    // Fixed widths count characters, not bytes.
    TextTableOptions fixed = FixedWidth({3, 2, 2});
    fixed.encoding = kEncodingUtf8;
    // The emoji is two UTF-16 units in a QString but fills one column. "März €" is cut to "Mär", ł
    // plus the emoji fills width 2 exactly, and "x" is right-aligned to " x".
    EXPECT_EQ(QByteArray("\xEF\xBB\xBF"
                         "M\xC3\xA4r \xC5\x82\xF0\x9F\x98\x80  x \n"),
              Export(fixed, {row}, {2}));
}

TEST_F(TextTableTest, Utf8FilesImportBackFieldForField)
{
    const std::vector<QStringList> rows = {
        {QStringLiteral("\u20ac 12"), QStringLiteral("B\u00e4r"),
         QStringLiteral("\u0142\U0001F600")},
        {QStringLiteral("\u00e4"), QString(), QStringLiteral("end")},
    };
    const QStringList expected = {QStringLiteral("0=\u20ac 12|1=B\u00e4r|2=\u0142\U0001F600"),
                                  QStringLiteral("0=\u00e4|1=|2=end")};
    TextTableOptions separated = Separated(3);
    separated.positions[2].skip = 1;
    separated.separatorText = QStringLiteral("\u00a7");  // two bytes in UTF-8
    TextTableOptions fixed = FixedWidth({4, 3, 3});
    // Trimming takes off the padding that fixed width adds, so the fields come back unchanged.
    fixed.trimSpaces = true;
    // Each layout is exported as UTF-8, checked for the mark, then read back both with and without
    // it.
    for (TextTableOptions o : {separated, Separated(3, kSeparatorTab), fixed}) {
        o.encoding = kEncodingUtf8;
        const QByteArray file = Export(o, rows);
        ASSERT_TRUE(file.startsWith("\xEF\xBB\xBF"));
        EXPECT_EQ(expected, Import(o, file)) << file.constData();
        // Without the mark, as other programs write it.
        EXPECT_EQ(expected, Import(o, file.mid(3))) << file.constData();
    }
}

TEST_F(TextTableTest, AFileWithTheUtf8MarkIsUtf8WhateverTheOptionSays)
{
    TextTableOptions o = Separated(2);
    ASSERT_EQ(kEncodingWindows1252, o.encoding);
    // The mark switches reading to UTF-8 although the options say Windows-1252.
    EXPECT_EQ((QStringList{"0=\u20ac|1=\u00e4", "0=\u00e4|1=x"}),
              Import(o, "\xEF\xBB\xBF\xE2\x82\xAC;\xC3\xA4\n\xC3\xA4;x\n"));
    o.firstLineIsHeader = true;
    // With a header, the line right after the mark is the one passed over.
    EXPECT_EQ((QStringList{"0=\u00e4|1=x"}), Import(o, "\xEF\xBB\xBF"
                                                       "F0;F1\n\xC3\xA4;x\n"));
    // Without the mark the bytes are Windows-1252, as always.
    o.firstLineIsHeader = false;
    // 0x80 reads as € and C3 A4 as the two characters Ã¤.
    EXPECT_EQ((QStringList{"0=\u20ac|1=\u00c3\u00a4"}), Import(o, "\x80;\xC3\xA4\n"));
}

// --- Import -----------------------------------------------------------------------------

TEST_F(TextTableTest, SeparatedImportSkipsColumnsAndIgnoresExtraOnes)
{
    TextTableOptions o = Separated(2);
    o.positions[0].skip = 2;
    // A skip of 2 on the first position passes over x and y, and columns after the last position
    // are ignored. A line with fewer columns gives an incomplete record holding the fields it did
    // find.
    EXPECT_EQ((QStringList{"0=a|1=b", "~0=z"}), Import(o, "x;y;a;b;extra\nz\n"));

    o = Separated(2);
    o.positions[1].skip = 2;
    // Fewer separators than the skip leave the field where the last one was found.
    EXPECT_EQ((QStringList{"0=a|1=b", "0=a|1=b", "~0=a", "~0="}), Import(o, "a;;;b\na;b\na\n\n"));

    // With tab separation the ';' is plain text, and the extra column d is ignored.
    EXPECT_EQ((QStringList{"0=a;b|1=c"}), Import(Separated(2, kSeparatorTab), "a;b\tc\td\n"));

    // Inactive positions take no column.
    o = Separated(3);
    o.positions = {{2, true, 0, 16}, {0, false, 0, 16}, {1, true, 0, 16}};
    // Columns a and b go to fields 2 and 1, and c lies beyond the last active position.
    EXPECT_EQ((QStringList{"2=a|1=b"}), Import(o, "a;b;c\n"));
}

TEST_F(TextTableTest, TrimOffKeepsBlanksExceptBehindTheLastField)
{
    const QByteArray line(" a ; b ;  c \t\n");
    // Without trimming, the blanks around a, b and c stay, but the trailing blank and tab after
    // the last field are removed.
    EXPECT_EQ((QStringList{"0= a |1= b |2=  c"}), Import(Separated(3), line));
    TextTableOptions o = Separated(3);
    o.trimSpaces = true;
    EXPECT_EQ((QStringList{"0=a|1=b|2=c"}), Import(o, line));
}

TEST_F(TextTableTest, FixedWidthImportStepsOverTheBlankAfterEachField)
{
    const TextTableOptions o = FixedWidth({3, 2});
    // With sizes 3 and 2, the byte after each field is passed over whatever it is (X), and a short
    // last field is still complete. A line ending inside or right after field 0 gives an
    // incomplete record, and bytes after the last field are ignored.
    EXPECT_EQ(
        (QStringList{"0=abc|1=de", "0=abc|1=de", "0=abc|1=d", "~0=abc", "~0=ab", "0=abc|1=de"}),
        Import(o, "abc de\nabcXde\nabc d\nabc\nab\nabc de  \n"));
    TextTableOptions trimmed = FixedWidth({3, 3});
    trimmed.trimSpaces = true;
    // Columns 0-2 " ab" and 4-6 " c " trim to "ab" and "c"; the blank at column 3 is passed over.
    EXPECT_EQ((QStringList{"0=ab|1=c"}), Import(trimmed, " ab  c \n"));
}

TEST_F(TextTableTest, HeaderLineIsPassedOver)
{
    TextTableOptions o = Separated(2);
    o.firstLineIsHeader = true;
    // The header is passed over even when it ends in CR LF, and the last line needs no line end.
    EXPECT_EQ((QStringList{"0=a|1=b"}), Import(o, "F0;F1\r\na;b"));
    // A file holding only the header, or nothing at all, yields no record.
    EXPECT_TRUE(Import(o, "F0;F1\n").isEmpty());
    EXPECT_TRUE(Import(o, "").isEmpty());
}

TEST_F(TextTableTest, IsFieldActiveLooksAtThePositionHoldingTheField)
{
    TextTable table(true, profile_, notifier_);
    table.LoadOptions(3, 0, kSection);
    TextTableOptions o = Separated(3);
    o.positions = {{2, true, 0, 16}, {0, false, 0, 16}, {1, true, 0, 16}};
    ASSERT_TRUE(table.TakeOptions(o));
    // Field 0 sits at an inactive position and field 3 is beyond the three fields, so both report
    // false.
    EXPECT_FALSE(table.IsFieldActive(0));
    EXPECT_TRUE(table.IsFieldActive(1));
    EXPECT_TRUE(table.IsFieldActive(2));
    EXPECT_FALSE(table.IsFieldActive(3));
}

// --- Damaged and unusual input ----------------------------------------------------------

TEST_F(TextTableTest, EveryKindOfLineEndEndsALine)
{
    const TextTableOptions o = Separated(2);
    EXPECT_EQ((QStringList{"0=a|1=1", "0=b|1=2", "0=c|1=3", "0=d|1=4"}),
              Import(o, "a;1\r\nb;2\rc;3\nd;4"));
    // A CR followed by CR LF is two line ends, and the second closes an empty line that gives an
    // incomplete record. A line end at the very end of the file adds no record.
    EXPECT_EQ((QStringList{"0=a|1=1", "~0="}), Import(o, "a;1\r\r\n"));
    EXPECT_EQ((QStringList{"~0=", "~0="}), Import(o, "\n\n"));
}

TEST_F(TextTableTest, NulBytesAreCharactersOfTheirField)
{
    // The length is passed because the literal holds NUL bytes, which would otherwise end it at
    // the first one.
    const QStringList records = Import(Separated(2), QByteArray("a\0b;c\0\n", 7));
    ASSERT_EQ(1, records.size());
    EXPECT_EQ(QStringLiteral("0=a") + QChar(0) + QStringLiteral("b|1=c") + QChar(0), records[0]);
}

TEST_F(TextTableTest, AnOverlongLineGivesAnIncompleteRecordAndReadingGoesOn)
{
    // A 50 MiB line, far above the reader's limit, gives an incomplete record with no fields,
    // although its first 100 bytes hold a separator; the next line is read normally.
    QByteArray data(50 * 1024 * 1024, 'x');
    data[100] = ';';
    data += "\nok;1\n";
    // The final 2 MiB of separators with no line end is also too long and gives another fieldless
    // incomplete record.
    data += QByteArray(2 * 1024 * 1024, ';');
    TextTableOptions o = Separated(1);
    // Separated(1) reads only the first column, so "ok;1" gives 0=ok.
    EXPECT_EQ((QStringList{"~", "0=ok", "~"}), Import(o, data));
}

TEST_F(TextTableTest, ExportedFilesImportBackFieldForField)
{
    const std::vector<QStringList> rows = {
        {QStringLiteral("M\u00fcller AG"), "030 1234", "", "12.50"},
        {"x", "", "last one", "0"},
    };
    // Builds the expected records from the active positions in their order, in the same form
    // Import produces.
    const auto expected = [&](const TextTableOptions& o) {
        QStringList records;
        for (const QStringList& row : rows) {
            QStringList fields;
            for (const TextTablePosition& p : o.positions) {
                if (p.active)
                    fields << QString::number(p.field) + QLatin1Char('=') + row[p.field];
            }
            records << fields.join(QLatin1Char('|'));
        }
        return records;
    };

    TextTableOptions separated = Separated(4);
    // Reordered positions with skips, an inactive position and a header, so every separated rule
    // makes the round trip.
    separated.positions = {{3, true, 0, 16}, {1, true, 2, 16}, {0, false, 0, 16}, {2, true, 1, 16}};
    separated.firstLineIsHeader = true;
    TextTableOptions tab = Separated(4, kSeparatorTab);
    // The widths fit the longest text of each field (Müller AG 9 of 12, 030 1234 8 of 8, last one
    // 8 of 9, 12.50 5 of 5), so nothing is cut and trimming removes the padding.
    TextTableOptions fixed = FixedWidth({12, 8, 9, 5});
    fixed.trimSpaces = true;
    for (const TextTableOptions& o : {separated, tab, fixed}) {
        // Field 3 is right-aligned; its padding is trimmed on import in fixed width, and separated
        // files come back equal without trimming.
        const QByteArray file = Export(o, rows, {3});
        EXPECT_EQ(expected(o), Import(o, file)) << file.constData();
    }
}

}  // namespace
}  // namespace korvel
