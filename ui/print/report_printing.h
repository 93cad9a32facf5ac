#pragma once
// Printing a report: the stored page setup applied to a printer or a PDF writer, the document
// laid out on its pages with the header and footer texts drawn on every page, and a written
// report turned into a PDF file. QPagedPaintDevice covers QPrinter and QPdfWriter alike.
#include "ui/print/page_settings.h"

#include <QString>

class QPageLayout;
class QPagedPaintDevice;
class QTextDocument;

namespace korvel {

// Paper (Windows paper number; unknown ones give A4), orientation ("2" landscape, else portrait)
// and margins (inches; unreadable ones 0.5, too large ones shrunk to leave a printable area).
void ApplyPageSettings(const PageSettings& settings, QPagedPaintDevice& device);

// A layout chosen by the user back into the strings: margins in inches, orientation, paper
// (a paper without a Windows number keeps the stored one).
void TakePageLayout(const QPageLayout& layout, PageSettings& settings);

// Lays document out on the device's pages as they are set up (ApplyPageSettings or a print
// dialog) and paints it page after page, honouring the page breaks of its blocks and tables.
// The header and footer texts are drawn on every page: "&b" splits left, centre and right
// parts, "&p" is the page number, "&P" the page count, "&w" the title, "&&" an "&". False when
// the device cannot be painted on.
bool PrintDocument(QTextDocument& document, QPagedPaintDevice& device,
                   const PageSettings& settings);

// A written report's text in the charset it declares; without a declaration UTF-8 when the
// bytes are valid UTF-8, else the Windows code page.
QString DecodeReportHtml(const QByteArray& bytes);

// The HTML file at htmlPath (in the charset it declares) as a PDF at pdfPath with the page
// setup and page numbers of settings. The old file at pdfPath stays until the new one is
// whole. False with *error set (a message for the user) when reading or writing fails.
// Needs a QGuiApplication.
bool WriteReportPdf(const QString& htmlPath, const QString& pdfPath, const PageSettings& settings,
                    QString* error);

}  // namespace korvel
