/*
 * Tests ReportPieces, which cuts report HTML into pieces that can be appended one after another,
 * and ReportBrowser, which shows a report file and fills it in over time. Lines, Joined and Whole
 * turn HTML into plain-text lines through QTextDocument. This lets the appended pieces be compared
 * with the whole file parsed at once. The browser tests cover Open, Complete, the Completed
 * signal, WholeDocument, StopFilling and FillNow, and they check that the table parts of a filled
 * preview keep one set of formats.
 */
#include "gui/report_html.h"
#include "support/print_qstring.h"
#include "ui/reports/report_browser.h"
#include "ui/reports/report_pieces.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <gtest/gtest.h>

namespace korvel {
namespace {

// The text line by line; the empty block Qt keeps between two tables is no text.
QStringList Lines(const QTextDocument& doc)
{
    // SkipEmptyParts also drops any other empty line, so only non-empty text is compared.
    return doc.toPlainText().split(u'\n', Qt::SkipEmptyParts);
}

QStringList Joined(const ReportPieces& pieces)
{
    QTextDocument doc;
    // The first piece becomes the document and later pieces are inserted at its end, the way the
    // browser appends them.
    doc.setHtml(pieces.Piece(0));
    for (qsizetype i = 1; i < pieces.Count(); ++i) {
        QTextCursor end(&doc);
        end.movePosition(QTextCursor::End);
        end.insertHtml(pieces.Piece(i));
    }
    return Lines(doc);
}

QStringList Whole(const QString& html)
{
    QTextDocument doc;
    doc.setHtml(html);
    return Lines(doc);
}

TEST(ReportPieces, CutsOnlyBetweenRowsOfOuterTablesAndLosesNothing)
{
    // An inner table, a commented-out row and a '>' inside an attribute value, none of which may
    // be taken as a place to cut.
    const QString nested = QStringLiteral(
        "<html><head><style>td { color: red; }</style></head><body>"
        "<table><tr><td><table><tr><td>in 1</td></tr><tr><td>in 2</td></tr></table></td></tr>"
        "<!-- <tr><td>not a row</td></tr> -->"
        "<tr><td title=\"a > b\">out 2</td></tr><tr><td>out 3</td></tr></table></body></html>");
    // For each case: the HTML, the first and later piece sizes passed to the constructor, and the
    // piece count expected.
    const struct {
        const char* name;
        QString html;
        qsizetype first;
        qsizetype piece;
        qsizetype count;
    } cases[] = {
        {"short", test::CallList(3), 100000, 10, 1},
        {"no body tag", QStringLiteral("<table><tr><td>1</td></tr><tr><td>2</td></tr></table>"), 1,
         1, 1},
        // Every row after the letterhead begins a piece; the head row never does.
        {"row by row", test::CallList(20), test::CallList(0).indexOf(u"<thead>"), 1, 22},
        {"nested", nested, 1, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReportPieces pieces(c.html, c.first, c.piece);
        EXPECT_EQ(c.count, pieces.Count());
        // Whatever the cuts, the appended pieces give the same text lines as the whole HTML.
        EXPECT_EQ(Whole(c.html), Joined(pieces));
        for (qsizetype i = 0; i < pieces.Count(); ++i) {
            const QString piece = pieces.Piece(i);
            // Only the first piece may hold the header row.
            EXPECT_FALSE(piece.contains(u"<thead>") && i > 0) << i;
            // Both inner rows sit in the same piece, so no cut falls inside the nested table.
            EXPECT_FALSE(piece.contains(u"in 1") != piece.contains(u"in 2")) << i;
            if (i > 0) {
                // Each later piece repeats the head's style block so its rows are styled like the
                // first.
                EXPECT_TRUE(piece.contains(u"<style")) << i;
            }
        }
    }
}

TEST(ReportPieces, ReopensWhatWasOpenAtTheCut)
{
    // The first piece is about the size of a 20-call list and later pieces take up to 500
    // characters, which gives more than two pieces for 40 calls.
    const ReportPieces pieces(test::CallList(40), test::CallList(20).size(), 500);
    ASSERT_GT(pieces.Count(), 2);
    const QString second = pieces.Piece(1);
    // The second piece reopens the div and the grid table with their attributes before its rows,
    // and the first piece closes both.
    EXPECT_TRUE(second.contains(
        u"<div><table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\"><tr>"));
    EXPECT_TRUE(pieces.Piece(0).endsWith(u"</table></div>"));
    EXPECT_TRUE(pieces.EndsInTable(0));
    // EndsInTable is true for a piece cut inside a table and false for the last piece.
    EXPECT_FALSE(pieces.EndsInTable(pieces.Count() - 1));
}

class GuiReportBrowser : public ::testing::Test {
protected:
    // Overwrites the one report file in the temporary folder and returns its path.
    QString Write(const QString& html)
    {
        QFile f(path_);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        return path_;
    }

    QTemporaryDir dir_;
    // Declared after dir_ so that dir_ is constructed before filePath is called on it.
    QString path_ = dir_.filePath(QStringLiteral("report.htm"));
};

// Filled in steps, the preview ends with the document the whole file gives: the same text,
// the head's styles on the last rows, one set of column widths.
TEST_F(GuiReportBrowser, ALongReportFillsInToTheWholeReport)
{
    // 1500 calls are too many to be shown at once, so the preview fills in steps.
    const QString html = test::CallList(1500);
    ReportBrowser browser;
    browser.resize(800, 600);
    browser.show();
    QSignalSpy completed(&browser, &ReportBrowser::Completed);
    browser.Open(Write(html));
    // Just after Open only the start is shown: the first row is there but not the "All calls"
    // total.
    EXPECT_FALSE(browser.Complete());
    EXPECT_TRUE(browser.toPlainText().contains(u"0049 30 1\n"));
    EXPECT_FALSE(browser.toPlainText().contains(u"All calls"));
    // The whole report is there for printing before the screen has it all.
    EXPECT_EQ(Whole(html), Lines(browser.WholeDocument()));
    // Waits up to 60 seconds for the Completed signal.
    ASSERT_TRUE(completed.wait(60000));
    EXPECT_TRUE(browser.Complete());
    EXPECT_EQ(Whole(html), Lines(*browser.document()));

    const QList<QTextFrame*> frames = browser.document()->rootFrame()->childFrames();
    ASSERT_GT(frames.size(), 3);
    // The first child frame is not part of the grid; the second is the grid's first part, whose
    // widths the other parts must repeat.
    const auto grid = qobject_cast<QTextTable*>(frames[1])->format();
    ASSERT_EQ(3, grid.columnWidthConstraints().size());
    // The parts of the grid join without a gap or a frame edge between them; the grid's own
    // frame closes it at the end.
    for (qsizetype i = 1; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        const auto format = qobject_cast<QTextTable*>(frames[i])->format();
        EXPECT_EQ(grid.columnWidthConstraints(), format.columnWidthConstraints());
        const bool last = i + 1 == frames.size();
        // Only the last part keeps a border of 1. The others have none and no margin toward their
        // neighbours, so the parts read as one table.
        EXPECT_EQ(last ? 1 : 0, format.border());
        if (!last) {
            EXPECT_EQ(0, format.bottomMargin());
        }
        if (i > 1) {
            EXPECT_EQ(0, format.topMargin());
        }
    }
    QTextCursor total = browser.document()->find(QStringLiteral("All calls"));
    ASSERT_FALSE(total.isNull());
    // The total cell's background shows that the head's styles reach the last appended rows.
    EXPECT_EQ(QColor(0xdd, 0xe5, 0xee),
              total.currentTable()->cellAt(total).format().background().color());
    // The same font on the first and the last row, the right-aligned column still so.
    const auto height = [&browser](const QTextBlock& block) {
        return browser.document()->documentLayout()->blockBoundingRect(block).height();
    };
    const QTextCursor firstRow = browser.document()->find(QStringLiteral("0049 30 1"));
    const QTextCursor lastRow = browser.document()->find(QStringLiteral("0049 30 1500"));
    ASSERT_FALSE(firstRow.isNull() || lastRow.isNull());
    EXPECT_EQ(height(firstRow.block()), height(lastRow.block()));
    QTextTable* table = lastRow.currentTable();
    const QTextBlock cost =
        table->cellAt(table->cellAt(lastRow).row(), 2).firstCursorPosition().block();
    EXPECT_EQ(Qt::AlignRight, cost.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    EXPECT_EQ(height(firstRow.block()), height(cost));
}

TEST_F(GuiReportBrowser, AShortReportIsShownWholeAndClosingWhileFillingStopsIt)
{
    ReportBrowser browser;
    QSignalSpy completed(&browser, &ReportBrowser::Completed);
    // Five calls fit at once, so the shown document is the whole document itself.
    browser.Open(Write(test::CallList(5)));
    EXPECT_TRUE(browser.Complete());
    EXPECT_EQ(browser.document(), &browser.WholeDocument());
    EXPECT_EQ(QUrl::fromLocalFile(path_), browser.source());

    // Opening a new file while nothing is filling switches the source at once.
    browser.Open(Write(test::CallList(1500)));
    EXPECT_EQ(QUrl::fromLocalFile(path_), browser.source());
    // After StopFilling, pending events add nothing, so the report stays incomplete and Completed
    // is never emitted.
    browser.StopFilling();
    QCoreApplication::processEvents();
    EXPECT_FALSE(browser.Complete());
    EXPECT_EQ(0, completed.count());
    // FillNow finishes the fill synchronously and emits Completed once.
    browser.FillNow();
    EXPECT_TRUE(browser.Complete());
    EXPECT_EQ(1, completed.count());
    EXPECT_EQ(Whole(test::CallList(1500)), Lines(*browser.document()));
}

}  // namespace
}  // namespace korvel
