// The page setup as the profile keeps it, and the header or footer the page-number choice makes.
#include "core/platform/profile.h"
#include "ui/print/page_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(PageSettings, AnEmptyProfileGivesTheDefaults)
{
    // An empty Profile holds no keys, so every value here is a fallback; the expected array
    // follows the index order of kPageSettingNames, so each string is checked against its own
    // key's default.
    const PageSettings s = LoadPageSettings(Profile());
    const char* const expected[] = {"", "", "0.5", "0.5", "0.5", "0.5", "1", "9"};
    for (int i = 0; i < kPageSettingCount; ++i)
        EXPECT_EQ(QString::fromLatin1(expected[i]), s.strings[i]) << kPageSettingNames[i];
    EXPECT_EQ(0, s.pageNo);
    EXPECT_EQ(1, s.pagePos);
    EXPECT_EQ(2, s.pageAlign);
}

TEST(PageSettings, StoreWritesEveryKeyUnderItsNameAndLoadReadsItBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("korvel.ini"));
    PageSettings s;
    const char* const values[] = {"&w&b&p", "x", "0.75", "1", "0.25", "2", "2", "1"};
    for (int i = 0; i < kPageSettingCount; ++i)
        s.strings[i] = QString::fromLatin1(values[i]);
    s.pageNo = 1;
    s.pagePos = 0;
    s.pageAlign = 1;
    {
        Profile profile(path);
        StorePageSettings(profile, s);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The raw text is searched rather than parsed, so each key=value line only has to appear
    // somewhere; a failure prints the missing line and then the whole file.
    for (const char* line : {"[PageSettings]", "header=&w&b&p", "margin_bottom=0.75",
                             "paper_size=1", "PageNo=1", "PagePos=0", "PageAlign=1"})
        EXPECT_TRUE(text.contains(line)) << line << "\n" << text.constData();

    // A new Profile on the same path has to read the file again, so the round trip goes through
    // what was written.
    const PageSettings back = LoadPageSettings(Profile(path));
    for (int i = 0; i < kPageSettingCount; ++i)
        EXPECT_EQ(s.strings[i], back.strings[i]) << kPageSettingNames[i];
    EXPECT_EQ(1, back.pageNo);
    EXPECT_EQ(0, back.pagePos);
    EXPECT_EQ(1, back.pageAlign);
}

TEST(PageSettings, HeaderAndFooterFollowThePageNumberChoice)
{
    // pagePos 0 puts the number in the header and 1 in the footer; pageAlign 0, 1, 2 give &p,
    // &b&p&b and &b&p. For example, 1/1/1 clears the header and sets the footer to &b&p&b.
    const struct {
        int pageNo, pagePos, pageAlign;
        const char* header;
        const char* footer;
    } cases[] = {
        {0, 0, 1, "", ""},  // no page numbers: a stored header goes too
        {1, 0, 0, "&p", ""}, {1, 0, 1, "&b&p&b", ""}, {1, 0, 2, "&b&p", ""},
        {1, 1, 0, "", "&p"}, {1, 1, 1, "", "&b&p&b"}, {1, 1, 2, "", "&b&p"},
    };
    for (const auto& c : cases) {
        PageSettings s;
        // Both strings start non-empty, so each case shows that the side not chosen is cleared
        // rather than left as it was.
        s.strings[kPageHeader] = QStringLiteral("old header");
        s.strings[kPageFooter] = QStringLiteral("old footer");
        s.pageNo = c.pageNo;
        s.pagePos = c.pagePos;
        s.pageAlign = c.pageAlign;
        ComputeHeaderFooter(s);
        // Names a failing case as pageNo/pagePos/pageAlign.
        const std::string what = std::to_string(c.pageNo) + "/" + std::to_string(c.pagePos) + "/" +
                                 std::to_string(c.pageAlign);
        EXPECT_EQ(QString::fromLatin1(c.header), s.strings[kPageHeader]) << what;
        EXPECT_EQ(QString::fromLatin1(c.footer), s.strings[kPageFooter]) << what;
    }
}

}  // namespace
}  // namespace korvel
