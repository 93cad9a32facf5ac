// The stored page setup on a PDF writer, and documents printed to PDF as a reader sees them:
// pages, page numbers where the header or footer puts them, and forced page breaks.
#include "support/pdf_pages.h"
#include "ui/print/report_printing.h"

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cmath>

namespace korvel {
namespace {

using test::PdfPage;
using test::ReadPdfPages;

// Sets the paper and orientation strings and one margin string for all four sides; the header,
// footer and page-number fields stay as a default-constructed PageSettings leaves them.
PageSettings Settings(const char* paper, const char* orientation, const char* margin = "0.5")
{
    PageSettings s;
    s.strings[kPagePaperSize] = QString::fromLatin1(paper);
    s.strings[kPageOrientation] = QString::fromLatin1(orientation);
    for (int i : {kPageMarginBottom, kPageMarginLeft, kPageMarginRight, kPageMarginTop})
        s.strings[i] = QString::fromLatin1(margin);
    return s;
}

// Applies the settings to a PDF writer on an in-memory buffer, opened first, and returns the
// writer's layout, so a layout can be checked without writing a file.
QPageLayout AppliedLayout(const PageSettings& s)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    ApplyPageSettings(s, writer);
    return writer.pageLayout();
}

TEST(ApplyPageSettings, PaperNumbersOrientationAndInchMargins)
{
    // Orientation 1 is portrait and 2 is landscape; the last two rows show an empty string and
    // unknown numbers (9999, 7) both ending as A4 portrait.
    const struct {
        const char* paper;
        const char* orientation;
        QPageSize::PageSizeId size;
        QPageLayout::Orientation turned;
    } cases[] = {
        {"9", "1", QPageSize::A4, QPageLayout::Portrait},
        {"1", "2", QPageSize::Letter, QPageLayout::Landscape},
        {"5", "1", QPageSize::Legal, QPageLayout::Portrait},
        {"8", "2", QPageSize::A3, QPageLayout::Landscape},
        {"11", "1", QPageSize::A5, QPageLayout::Portrait},
        {"", "", QPageSize::A4, QPageLayout::Portrait},
        {"9999", "7", QPageSize::A4, QPageLayout::Portrait},
    };
    for (const auto& c : cases) {
        const QPageLayout layout = AppliedLayout(Settings(c.paper, c.orientation, "0.75"));
        EXPECT_EQ(c.size, layout.pageSize().id()) << c.paper;
        EXPECT_EQ(c.turned, layout.orientation()) << c.orientation;
        // Margins are compared in inches because the strings are inches: 0.75 in is 54 points, and
        // the 0.01 tolerance absorbs rounding in the unit conversion.
        const QMarginsF m = layout.margins(QPageLayout::Inch);
        EXPECT_NEAR(0.75, m.left(), 0.01) << c.paper;
        EXPECT_NEAR(0.75, m.top(), 0.01) << c.paper;
    }
}

TEST(ApplyPageSettings, UnreadableMarginsAreHalfAnInchAndHugeOnesLeavePaperToPrintOn)
{
    // A word and a negative number fall back to half an inch, and the decimal comma still reads as
    // 0.25. The 40-inch bottom cannot fit on A4, about 11.69 in high, so it is cut down. It must
    // leave roughly an inch of height and still exceed five inches, which shows it was reduced
    // rather than reset.
    PageSettings s = Settings("9", "1");
    s.strings[kPageMarginLeft] = QStringLiteral("wide");
    s.strings[kPageMarginRight] = QStringLiteral("-1");
    s.strings[kPageMarginTop] = QStringLiteral("0,25");  // written with a decimal comma
    s.strings[kPageMarginBottom] = QStringLiteral("40");
    const QMarginsF m = AppliedLayout(s).margins(QPageLayout::Inch);
    EXPECT_NEAR(0.5, m.left(), 0.01);
    EXPECT_NEAR(0.5, m.right(), 0.01);
    EXPECT_NEAR(0.25, m.top(), 0.01);
    const double a4Height = QPageSize(QPageSize::A4).size(QPageSize::Inch).height();
    EXPECT_LE(m.top() + m.bottom(), a4Height - 0.99);
    EXPECT_GT(m.bottom(), 5);
}

TEST(TakePageLayout, AChosenLayoutComesBackAsTheStrings)
{
    PageSettings s;
    TakePageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                               QMarginsF(0.75, 1, 0.25, 0.5), QPageLayout::Inch),
                   s);
    // QMarginsF takes left, top, right and bottom, so 0.75, 1, 0.25 and 0.5 come back in that
    // order; Letter is expected as paper 1 and landscape as 2.
    EXPECT_EQ(QStringLiteral("0.75"), s.strings[kPageMarginLeft]);
    EXPECT_EQ(QStringLiteral("1"), s.strings[kPageMarginTop]);
    EXPECT_EQ(QStringLiteral("0.25"), s.strings[kPageMarginRight]);
    EXPECT_EQ(QStringLiteral("0.5"), s.strings[kPageMarginBottom]);
    EXPECT_EQ(QStringLiteral("2"), s.strings[kPageOrientation]);
    EXPECT_EQ(QStringLiteral("1"), s.strings[kPagePaperSize]);

    // Millimetres from a dialog become round inches again; a paper without a Windows number
    // keeps the stored one.
    TakePageLayout(QPageLayout(QPageSize(QSizeF(100, 100), QPageSize::Millimeter),
                               QPageLayout::Portrait, QMarginsF(12.7, 12.7, 12.7, 25.4),
                               QPageLayout::Millimeter),
                   s);
    // 12.7 mm / 25.4 = 0.5 in and 25.4 mm = 1 in, written without trailing zeros; the paper stays
    // 1 from the Letter layout taken above.
    EXPECT_EQ(QStringLiteral("0.5"), s.strings[kPageMarginLeft]);
    EXPECT_EQ(QStringLiteral("1"), s.strings[kPageMarginBottom]);
    EXPECT_EQ(QStringLiteral("1"), s.strings[kPageOrientation]);
    EXPECT_EQ(QStringLiteral("1"), s.strings[kPagePaperSize]);

    // Here the writer's own layout is taken back: A3 landscape with 0.6-inch margins must give the
    // same strings that were applied.
    const PageSettings applied = Settings("8", "2", "0.6");
    PageSettings back;
    TakePageLayout(AppliedLayout(applied), back);
    // Starting at kPageMarginBottom skips the header and footer strings below it, which a page
    // layout does not carry.
    for (int i = kPageMarginBottom; i < kPageSettingCount; ++i)
        EXPECT_EQ(applied.strings[i], back.strings[i]) << kPageSettingNames[i];
}

// --- Printed pages ---------------------------------------------------------------------------

class PrintedPdf : public ::testing::Test {
protected:
    // Prints the HTML into out.pdf in the fixture's temporary folder and returns the pages as
    // pdftotext reads them. The writer sits in its own block, so it is destroyed before the file
    // is read. Each call overwrites the same path.
    std::vector<PdfPage> Print(const QString& html, const PageSettings& settings)
    {
        QTextDocument document;
        document.setHtml(html);
        const QString path = dir_.filePath(QStringLiteral("out.pdf"));
        {
            QPdfWriter writer(path);
            ApplyPageSettings(settings, writer);
            EXPECT_TRUE(PrintDocument(document, writer, settings));
        }
        return ReadPdfPages(path);
    }

    QTemporaryDir dir_;
};

QString Rows(int count)
{
    // Each first cell reads row1 to rowN as a single word, so printed rows can be counted and
    // placed by their words.
    QString html = QStringLiteral("<table border=\"1\">");
    for (int i = 1; i <= count; ++i)
        html += QStringLiteral("<tr><td>row%1</td><td>cell</td></tr>").arg(i);
    return html + QStringLiteral("</table>");
}

// The words that are exactly the text, on one page.
std::vector<test::PdfWord> Words(const PdfPage& page, const QString& text)
{
    std::vector<test::PdfWord> found;
    for (const test::PdfWord& w : page.words)
        if (w.text == text)
            found.push_back(w);
    return found;
}

TEST_F(PrintedPdf, ACentredHeaderPageNumberStandsAtTheTopMiddleOfEveryPage)
{
    PageSettings s = Settings("9", "1");
    s.pageNo = 1;
    s.pagePos = 0;
    s.pageAlign = 1;
    // pageNo 1, pagePos 0 and pageAlign 1 give the centred header; it is asserted first, so a
    // later failure is about printing rather than ComputeHeaderFooter.
    ComputeHeaderFooter(s);
    ASSERT_EQ(QStringLiteral("&b&p&b"), s.strings[kPageHeader]);
    // 150 rows on A4 portrait with half-inch margins are expected to run over at least three
    // pages.
    const std::vector<PdfPage> pages = Print(Rows(150), s);
    ASSERT_GE(pages.size(), 3u);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const PdfPage& page = pages[i];
        const auto number = Words(page, QString::number(i + 1));
        ASSERT_EQ(1u, number.size()) << "page " << i + 1 << ": " << page.Text().toStdString();
        // The word's horizontal centre must lie within 6 points of the page centre; y counts down
        // from the top, so yMax below 72 points is inside the first inch.
        EXPECT_NEAR(page.width / 2, (number[0].xMin + number[0].xMax) / 2, 6) << i + 1;
        EXPECT_LT(number[0].yMax, 72) << i + 1;  // within the top inch
    }
    // Every row is printed once, and the body leaves the header alone.
    int rows = 0;
    for (const PdfPage& page : pages)
        for (const test::PdfWord& w : page.words)
            if (w.text.startsWith(QStringLiteral("row"))) {
                ++rows;
                // &page - pages.data() is this page's index; each row's top must lie below the
                // bottom of that page's number, and [0] relies on the assert above having found
                // exactly one.
                EXPECT_GT(w.yMin, Words(page, QString::number(&page - pages.data() + 1))[0].yMax);
            }
    EXPECT_EQ(150, rows);
}

TEST_F(PrintedPdf, FooterPartsSplitLeftCentreAndRightOnPortraitA4AndLandscapeLetter)
{
    for (const char* paper : {"9", "1"}) {
        // Only the string "1" is Letter, printed landscape, while "9" is A4 portrait; the shorter
        // landscape page gets 120 rows against 80, and both must reach two pages.
        const bool letter = paper[1] == '\0' && paper[0] == '1';
        PageSettings s = Settings(paper, letter ? "2" : "1");
        // &b splits the footer into left, centre and right parts, &p is the page number, &P the
        // page count and && one ampersand; page 2 of 3 shows Page2/3 in the middle.
        s.strings[kPageFooter] = QStringLiteral("Left&bPage&p/&P&bRight&&Co");
        const std::vector<PdfPage> pages = Print(Rows(letter ? 120 : 80), s);
        ASSERT_GE(pages.size(), 2u) << paper;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const PdfPage& page = pages[i];
            // A4 portrait is 595 x 842 points, Letter landscape 792 x 612.
            EXPECT_NEAR(letter ? 792 : 595, page.width, 1) << paper;
            EXPECT_NEAR(letter ? 612 : 842, page.height, 1) << paper;
            const auto left = Words(page, QStringLiteral("Left"));
            const auto centre =
                Words(page, QStringLiteral("Page%1/%2").arg(i + 1).arg(pages.size()));
            // pdftotext -bbox writes XML with the ampersand escaped, and ReadPdfPages keeps the
            // word text as written, so the literal ampersand is looked for as &amp;.
            const auto right = Words(page, QStringLiteral("Right&amp;Co"));
            ASSERT_EQ(1u, left.size()) << paper << " page " << i + 1;
            ASSERT_EQ(1u, centre.size())
                << paper << " page " << i + 1 << ": " << page.Text().toStdString();
            ASSERT_EQ(1u, right.size()) << paper << " page " << i + 1;
            // 36 points is half an inch, so the left part starts at the left margin and the right
            // part ends at width minus 36; yMin below height - 72 puts the footer in the bottom
            // inch.
            EXPECT_NEAR(36, left[0].xMin, 3);  // the half-inch margin
            EXPECT_NEAR(page.width / 2, (centre[0].xMin + centre[0].xMax) / 2, 6);
            EXPECT_NEAR(page.width - 36, right[0].xMax, 3);
            EXPECT_GT(left[0].yMin, page.height - 72);
        }
    }
}

TEST_F(PrintedPdf, APageBreakBeforeABlockStartsANewPage)
{
    // Breaks come from the pb11 and pb12 class rule and from an inline style on the last table;
    // pb10 has no rule, so three breaks give four pages.
    const QString html = QStringLiteral(
        "<html><head><style>.pb11, .pb12 { page-break-before: always; }</style></head><body>"
        "<h2 class=\"pb10\">First</h2><p>one</p>"
        "<h2 class=\"pb11\">Second</h2><p>two</p>"
        "<h2 class=\"pb12\">Third</h2><table><tr><td>three</td></tr></table>"
        "<table style=\"page-break-before: always\"><tr><td>four</td></tr></table>"
        "</body></html>");
    const std::vector<PdfPage> pages = Print(html, Settings("9", "1"));
    ASSERT_EQ(4u, pages.size());
    // Text() joins a page's words with single spaces, so each page must hold only its heading and
    // text, with no header or footer words.
    EXPECT_EQ(QStringLiteral("First one"), pages[0].Text());
    EXPECT_EQ(QStringLiteral("Second two"), pages[1].Text());
    EXPECT_EQ(QStringLiteral("Third three"), pages[2].Text());
    EXPECT_EQ(QStringLiteral("four"), pages[3].Text());
}

// --- A report file as PDF --------------------------------------------------------------------

TEST(WriteReportPdf, ReadsTheDeclaredCharsetAndWritesTheFile)
{
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("r.htm"));
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes follow the windows-1252 charset the meta tag declares; the expected é, ü and euro
    // sign appear only if the file is decoded by that charset.
    f.write("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
            "charset=windows-1252\"></head><body><p>Caf\xe9 M\xfcller \x80 5</p></body></html>");
    f.close();
    PageSettings s;
    s.pageNo = 1;
    // Only pageNo is set, so ComputeHeaderFooter adds a page number; the trailing 1 in the
    // expected text is that number.
    ComputeHeaderFooter(s);
    const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
    QString error;
    ASSERT_TRUE(WriteReportPdf(html, pdf, s, &error)) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    const std::vector<PdfPage> pages = ReadPdfPages(pdf);
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(QString::fromUtf8("Café Müller € 5 1"), pages[0].Text());
}

TEST(WriteReportPdf, AFailedWriteSaysWhereAndLeavesNothing)
{
    QTemporaryDir dir;
    const QString html = dir.filePath(QStringLiteral("r.htm"));
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<p>x</p>");
    f.close();
    QString error;
    // The folder "missing" does not exist, so writing fails; the error must name the PDF path, and
    // no file may be left there.
    const QString pdf = dir.filePath(QStringLiteral("missing/r.pdf"));
    EXPECT_FALSE(WriteReportPdf(html, pdf, PageSettings(), &error));
    EXPECT_TRUE(error.contains(pdf)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));

    error.clear();
    // A missing HTML file fails as well; the error names the input, and no PDF is created.
    EXPECT_FALSE(WriteReportPdf(dir.filePath(QStringLiteral("none.htm")),
                                dir.filePath(QStringLiteral("n.pdf")), PageSettings(), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("none.htm"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("n.pdf"))));
}

}  // namespace
}  // namespace korvel
