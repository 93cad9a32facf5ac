#pragma once
// Report text for the preview's tests.
#include <QString>

namespace korvel::test {

// A call list as the shipped template writes it: styles in the head, a letterhead table, a
// grid whose head row gives the column widths, class-styled cells and a total row.
inline QString CallList(int rows)
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n<html><head>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
        "<title>Call list</title><style type=\"text/css\">"
        "body { font-size: 9pt; }\ntd.num { text-align: right; }\n"
        "tr.total td { background-color: #dde5ee; font-weight: bold; }\n"
        "table.grid { border-collapse: collapse; margin-bottom: 8pt; }</style></head>\n"
        "<body><table width=\"100%\"><tr><td>Acme</td><td align=\"right\">Office</td></tr>"
        "<tr><td>Street 1</td><td></td></tr></table>\n<h1>Call list</h1>\n"
        "<div><table class=\"grid\" width=\"100%\" border=\"1\" cellspacing=\"0\">\n"
        "<thead><tr><th width=\"10%\">#</th><th width=\"60%\">Number</th>"
        "<th width=\"30%\">Cost</th></tr></thead>\n");
    for (int i = 1; i <= rows; ++i)
        html += QStringLiteral("<tr><td class=\"num\">%1</td><td>0049 30 %1</td>"
                               "<td class=\"num\">%2.50</td></tr>\n")
                    .arg(i)
                    .arg(i % 7);
    html += QStringLiteral("<tr class=\"total\"><td colspan=\"2\">All calls: %1</td>"
                           "<td class=\"num\">9.99</td></tr>\n</table></div>\n"
                           "<p>End of report</p></body></html>\n")
                .arg(rows);
    return html;
}

}  // namespace korvel::test
