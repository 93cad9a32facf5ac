/*
 * Turns stored page-setup strings into a Qt page layout and back, paints a QTextDocument page by
 * page with expanded header and footer bands, and converts an HTML report file into a PDF.
 * ApplyPageSettings, or a print dialog, must set up the device before PrintDocument, which takes
 * the page size straight from the device. PrintDocument paints a clone whose SVG images are
 * re-rendered for the device resolution. WriteReportPdf chains decoding, page setup and printing
 * into an in-memory buffer followed by one atomic save.
 */
#include "ui/print/report_printing.h"

#include "core/lang/text.h"
#include "core/platform/ansi.h"
#include "core/platform/atomic_save.h"
#include "core/resources/string_ids.h"
#include "ui/print/svg_images.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringDecoder>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <memory>

namespace korvel {
namespace {

// Fallback for a margin string that is not a usable number.
constexpr double kDefaultMargin = 0.5;   // inches
constexpr double kLeastPrintable = 1.0;  // inches of paper left between the margins
constexpr qreal kBandPointSize = 9;
// Pixels per inch that HTML sizes such as an image's width are written for.
constexpr double kScreenDpi = 96;

// Reads a margin in inches and accepts a comma as the decimal point: "0,75" gives 0.75, while
// empty, negative, infinite or unreadable text gives 0.5.
double Inches(const QString& text)
{
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value >= 0 ? value : kDefaultMargin;
}

// Shrinks a pair of opposite margins so that at least kLeastPrintable inches stay between them,
// taking from the larger one first.
void FitMargins(double& first, double& second, double length)
{
    // Example: 8.5 inches of paper with margins 7 and 1 leaves room 7.5. The sum 8 is too much, so
    // the smaller 1 stays and the larger becomes 6.5. Paper under one inch gives room 0 and both
    // margins 0.
    const double room = std::max(0.0, length - kLeastPrintable);
    if (first + second <= room)
        return;
    double& larger = first >= second ? first : second;
    double& smaller = first >= second ? second : first;
    // When both margins are large the smaller is capped at half the room: 5 and 4 on 8.5 inches
    // both become 3.75.
    smaller = std::min(smaller, room / 2);
    larger = room - smaller;
}

QString InchesText(double inches)
{
    // Rounded to thousandths before formatting, so 0.39370 is written as "0.394" and 0.5 as "0.5".
    return QString::number(std::round(inches * 1000) / 1000, 'g', 6);
}

// The three parts of a header or footer text with its codes replaced.
struct Band {
    QString parts[3];
    bool empty() const { return parts[0].isEmpty() && parts[1].isEmpty() && parts[2].isEmpty(); }
};

Band ExpandBand(const QString& text, int page, int pages, const QString& title)
{
    // Starts with one empty part; each "&b" opens a new part and every other code appends to the
    // last one.
    QStringList parts{QString()};
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A plain character, or an "&" that ends the text, is copied as is.
        if (c != u'&' || i + 1 == text.size()) {
            parts.last() += c;
            continue;
        }
        // Consumes the code character. Unknown codes keep both characters, so "&x" prints as "&x".
        const QChar code = text[++i];
        if (code == u'b')
            parts << QString();
        else if (code == u'p')
            parts.last() += QString::number(page);
        else if (code == u'P')
            parts.last() += QString::number(pages);
        else if (code == u'w')
            parts.last() += title;
        else if (code == u'&')
            parts.last() += u'&';
        else
            parts.last() += QString(c) + code;
    }
    // One "&b" puts what follows on the right; two put the middle in the centre.
    Band band;
    // Example: "&b&p&b" on page 3 gives the parts "", "3" and "", so the number is centred.
    band.parts[0] = parts[0];
    if (parts.size() == 2) {
        band.parts[2] = parts[1];
    } else if (parts.size() > 2) {
        band.parts[1] = parts[1];
        // More than two "&b" codes fold all remaining parts into the right part: "a&bb&bc&bd"
        // gives a, b and cd.
        band.parts[2] = parts.mid(2).join(QString());
    }
    return band;
}

void DrawBand(QPainter& painter, const Band& band, const QRectF& rect)
{
    // All three parts are drawn in the same full-width rectangle with different alignments, so
    // long parts can overlap.
    static constexpr Qt::Alignment kAlign[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    for (int i = 0; i < 3; ++i)
        if (!band.parts[i].isEmpty())
            painter.drawText(rect, kAlign[i] | Qt::AlignVCenter | Qt::TextSingleLine,
                             band.parts[i]);
}

}  // namespace

void ApplyPageSettings(const PageSettings& settings, QPagedPaintDevice& device)
{
    // Maps the Windows paper number to a Qt size id; an unknown number gives Custom, which falls
    // back to A4.
    QPageSize::PageSizeId id = QPageSize::id(settings.strings[kPagePaperSize].trimmed().toInt());
    if (id == QPageSize::Custom)
        id = QPageSize::A4;
    const QPageSize size(id);
    const QPageLayout::Orientation orientation =
        settings.strings[kPageOrientation].trimmed() == QLatin1StringView("2")
            ? QPageLayout::Landscape
            : QPageLayout::Portrait;
    // Paper dimensions are swapped for landscape, so left and right margins are fitted against the
    // width as printed.
    QSizeF paper = size.size(QPageSize::Inch);
    if (orientation == QPageLayout::Landscape)
        paper.transpose();
    double left = Inches(settings.strings[kPageMarginLeft]);
    double right = Inches(settings.strings[kPageMarginRight]);
    double top = Inches(settings.strings[kPageMarginTop]);
    double bottom = Inches(settings.strings[kPageMarginBottom]);
    FitMargins(left, right, paper.width());
    FitMargins(top, bottom, paper.height());
    device.setPageLayout(
        QPageLayout(size, orientation, QMarginsF(left, top, right, bottom), QPageLayout::Inch));
}

void TakePageLayout(const QPageLayout& layout, PageSettings& settings)
{
    const QMarginsF m = layout.margins(QPageLayout::Inch);
    settings.strings[kPageMarginBottom] = InchesText(m.bottom());
    settings.strings[kPageMarginLeft] = InchesText(m.left());
    settings.strings[kPageMarginRight] = InchesText(m.right());
    settings.strings[kPageMarginTop] = InchesText(m.top());
    settings.strings[kPageOrientation] =
        layout.orientation() == QPageLayout::Landscape ? QStringLiteral("2") : QStringLiteral("1");
    const int paper = layout.pageSize().windowsId();
    // Only a standard size with a Windows number in 1..255 replaces the stored paper; a custom
    // size leaves the previous number in place.
    if (layout.pageSize().id() != QPageSize::Custom && paper > 0 && paper < 256)
        settings.strings[kPagePaperSize] = QString::number(paper);
}

bool PrintDocument(QTextDocument& document, QPagedPaintDevice& device, const PageSettings& settings)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont bandFont = document.defaultFont();
    bandFont.setPointSizeF(kBandPointSize);
    // Metrics are taken against the device, so band heights are in device pixels like the page
    // rectangle below.
    const QFontMetricsF metrics(bandFont, &device);
    const QString& header = settings.strings[kPageHeader];
    const QString& footer = settings.strings[kPageFooter];
    const qreal bandHeight = metrics.height();
    // The gap between band and body is 0.6 of a text line, and space is reserved only for a band
    // whose text is non-empty.
    const qreal bandGap = metrics.height() * 0.6;
    const qreal headerSpace = header.isEmpty() ? 0 : bandHeight + bandGap;
    const qreal footerSpace = footer.isEmpty() ? 0 : bandHeight + bandGap;
    const QRectF page(0, 0, device.width(), device.height());
    // Body height never drops below one band line, which keeps the page size handed to the layout
    // positive on tiny paper.
    const QRectF body(0, headerSpace, page.width(),
                      std::max<qreal>(bandHeight, page.height() - headerSpace - footerSpace));

    // The user's document keeps its screen layout; pages are laid out on a copy.
    const std::unique_ptr<QTextDocument> doc(document.clone());
    // The scale is device DPI over 96: a 1200-DPI writer asks for 12.5, which RenderSvgFile clamps
    // to 4.
    RenderSvgImages(*doc, document.baseUrl(), device.logicalDpiX() / kScreenDpi);
    // Lays the document out with the device's font metrics and splits it into pages the size of
    // the body. An empty document still yields one page, so its header and footer print.
    doc->documentLayout()->setPaintDevice(&device);
    doc->setPageSize(body.size());
    const int pages = std::max(1, doc->pageCount());
    const QString title = doc->metaInformation(QTextDocument::DocumentTitle);

    QAbstractTextDocumentLayout::PaintContext context;
    // Paper is white whatever the desktop's colours are.
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < pages; ++i) {
        // Every page after the first needs newPage, and a refusal ends printing with false.
        if (i > 0 && !device.newPage())
            return false;
        painter.save();
        // Page i shows the layout's slice starting at i times the body height. The translation
        // moves that slice to the body's top edge, and the clip keeps the lines of neighbouring
        // pages out.
        painter.translate(body.left(), body.top() - i * body.height());
        const QRectF view(0, i * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        context.clip = view;
        doc->documentLayout()->draw(&painter, context);
        painter.restore();

        painter.save();
        painter.setFont(bandFont);
        painter.setPen(Qt::black);
        // Bands are expanded per page, so "&p" gets i + 1 and "&P" the total computed above.
        if (!header.isEmpty())
            DrawBand(painter, ExpandBand(header, i + 1, pages, title),
                     QRectF(0, 0, page.width(), bandHeight));
        if (!footer.isEmpty())
            DrawBand(painter, ExpandBand(footer, i + 1, pages, title),
                     QRectF(0, page.height() - bandHeight, page.width(), bandHeight));
        painter.restore();
    }
    return painter.end();
}

QString DecodeReportHtml(const QByteArray& bytes)
{
    // A charset declared in the HTML wins unless it is UTF-8 or unsupported. Those fall through to
    // a strict UTF-8 check, so bytes that claim UTF-8 but are invalid still end in AnsiToQString.
    QStringDecoder declared = QStringDecoder::decoderForHtml(bytes);
    if (declared.isValid() && declared.name() != QLatin1StringView("UTF-8"))
        return declared.decode(bytes);
    // Stateless decoding of the whole buffer at once lets hasError tell whether any byte sequence
    // was invalid.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return AnsiToQString(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool WriteReportPdf(const QString& htmlPath, const QString& pdfPath, const PageSettings& settings,
                    QString* error)
{
    // Every failure reports through this lambda. The message names the path with native
    // separators, and error may be null.
    const auto fail = [&](int messageId, const QString& path) {
        if (error)
            *error = FormatText(messageId, {QDir::toNativeSeparators(path)});
        return false;
    };
    QFile in(htmlPath);
    if (!in.open(QIODevice::ReadOnly))
        return fail(kStrErrorOpeningFile, htmlPath);
    QTextDocument document;
    // With the file URL as base, relative image names such as chart SVGs resolve next to the HTML
    // file.
    document.setBaseUrl(QUrl::fromLocalFile(htmlPath));
    document.setHtml(DecodeReportHtml(in.readAll()));
    in.close();

    // The PDF is built in memory, so nothing at pdfPath changes when painting fails.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The writer is scoped to this block, so it is destroyed before the buffer's bytes are
        // read.
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Korvel"));
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        // Page setup must be applied before PrintDocument reads the device size.
        ApplyPageSettings(settings, writer);
        if (!PrintDocument(document, writer, settings))
            return fail(kStrErrorSavingFile, pdfPath);
    }
    if (!SaveFileAtomically(pdfPath, pdf.data()))
        return fail(kStrErrorSavingFile, pdfPath);
    return true;
}

}  // namespace korvel
