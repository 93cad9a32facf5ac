#pragma once
// The error a template raises while it is parsed or evaluated. It never leaves the report
// generator: GenerateReport turns it into a message and a result code.
#include <QString>

namespace korvel {

enum ReportErrorCode {
    kTemplateTagNotClosed = 1,       // no ">" or "/>" after a tag name
    kTemplateClosingTagMissing = 2,  // no (matching) closing tag
    kTemplateNoReportElement = 3,    // raised by nobody; reported directly
    kTemplateCancelled = 4,          // Escape during evaluation
    kTemplateBadChart = 9,           // a chart with an unknown name, or with no group to show
};

class CReportException {
public:
    CReportException(int code, QString text)
        : code_(code)
        , text_(std::move(text))
    {}
    int Code() const { return code_; }
    // The searched text from the offending tag's "<" to its end.
    const QString& Text() const { return text_; }

private:
    int code_;
    QString text_;
};

// The part of an error text a message shows: up to the first line break or 64 characters,
// whichever comes first, and "..." when it was cut.
QString ReportErrorExcerpt(const QString& text);

// Message id of codes 1..3 (25175..25177) and of a bad chart; 0 for code 4 and unknown codes.
int ReportErrorStringId(int code);

}  // namespace korvel
