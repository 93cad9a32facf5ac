/*
 * Maps the numbered template names to their text and back. The three name tables are indexed by
 * the header's enums, so their order must match them. By number, an out-of-range value gives "".
 * By name, FindName compares without case up to an upper index, which lets callers limit fields to
 * what a group, sort or filter accepts. ReadTemplateNumber reads unsigned decimals and saturates
 * instead of overflowing.
 */
#include "core/reports/template_fields.h"

#include <iterator>

namespace korvel {
namespace {

constexpr const char* kTags[kTemplateTagCount] = {"report", "group", "record",
                                                  "var",    "text",  "chart"};

constexpr const char* kAttributes[kTemplateAttributeCount] = {
    "equal",    "less",  "greater", "type",     "field",    "filter",    "sort",         "reverse",
    "notempty", "width", "align",   "zerofill", "modifier", "min_total", "min_duration", "min_cost",
};

constexpr const char* kFields[kTemplateFieldCount] = {
    "date",           "time",           "ext",          "number",       "destination",
    "duration",       "cost",           "employee",     "department",   "contact",
    "trunk",          "group",          "acc",          "cd",           "direction",
    "type",           "carrier",        "ringtime",     "project",      "list_ext",
    "list_acc",       "list_trunk",     "zeroindex",    "index",        "total",
    "from_date",      "from_time",      "to_date",      "to_time",      "report_date",
    "report_time",    "page_break",     "language",     "report_type",  "report_detail",
    "report_company", "report_address", "report_phone", "report_text1", "report_text2",
};

constexpr const char* kModifiers[] = {"raw", "year", "month", "day", "hour", "min", "sec"};
constexpr const char* kAligns[] = {"left", "center", "right"};

template <std::size_t N>
int FindName(const char* const (&names)[N], QStringView name, int last)
{
    // The bound cuts the search short: FindTemplateField("index", kLastFilterField) stops at
    // zeroindex (22) and returns -1 for index (23).
    for (int i = 0; i <= last && i < static_cast<int>(N); ++i)
        if (name.compare(QLatin1StringView(names[i]), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

}  // namespace

const char* TemplateTagName(int tag)
{
    return tag >= 0 && tag < kTemplateTagCount ? kTags[tag] : "";
}

const char* TemplateAttributeName(int attribute)
{
    return attribute >= 0 && attribute < kTemplateAttributeCount ? kAttributes[attribute] : "";
}

const char* TemplateFieldName(int field)
{
    return field >= 0 && field < kTemplateFieldCount ? kFields[field] : "";
}

int FindTemplateField(QStringView name, int lastField)
{
    return FindName(kFields, name, lastField);
}

int FindTemplateModifier(QStringView name)
{
    return FindName(kModifiers, name, static_cast<int>(std::size(kModifiers)) - 1);
}

int FindTemplateAlign(QStringView name)
{
    const int align = FindName(kAligns, name, 2);
    // An unknown or empty name aligns left.
    return align < 0 ? kAlignLeft : align;
}

int64_t ReadTemplateNumber(QStringView text)
{
    // The value saturates at 2^53 (9007199254740992). Because it never exceeds that before the
    // next multiply by ten, the product stays within int64.
    constexpr int64_t kMax = int64_t{1} << 53;
    int64_t value = 0;
    for (const QChar c : text) {
        // Reading stops at the first non-digit: "12px" gives 12, and "-5" or " 5" give 0.
        if (c < u'0' || c > u'9')
            break;
        value = value * 10 + (c.unicode() - u'0');
        if (value > kMax)
            value = kMax;
    }
    return value;
}

}  // namespace korvel
