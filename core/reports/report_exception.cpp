/*
 * Turns a report error into what a message shows: a short excerpt of the text where the error was
 * found, and the message id that belongs to its code.
 */
#include "core/reports/report_exception.h"

#include "core/resources/string_ids.h"

namespace korvel {

QString ReportErrorExcerpt(const QString& text)
{
    constexpr qsizetype kMaxExcerpt = 64;
    qsizetype cut = text.size();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || text[i] == u'\r') {
            cut = i;
            break;
        }
    }
    if (cut > kMaxExcerpt)
        cut = kMaxExcerpt;
    // When neither limit cut the text, it comes back whole with no "..."; a 70-character single
    // line becomes its first 64 characters plus "...".
    if (cut == text.size())
        return text;
    return text.left(cut) + QStringLiteral("...");
}

int ReportErrorStringId(int code)
{
    switch (code) {
    case kTemplateTagNotClosed: return kStrTemplateTagNotClosed;
    case kTemplateClosingTagMissing: return kStrTemplateClosingTagMissing;
    case kTemplateNoReportElement: return kStrTemplateReportTagMissing;
    case kTemplateBadChart: return kStrTemplateBadChart;
    default: return 0;
    }
}

}  // namespace korvel
