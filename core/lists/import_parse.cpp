/*
 * Reads imported text columns into numbers and into fixed-size char arrays. LeadingCount builds on
 * LeadingNumber, and CopyLeadingRun fills a record's array for ParseField.
 */
#include "core/lists/import_parse.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace korvel {

int64_t LeadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Once value reaches this limit, later digits are dropped instead of multiplied in, so value *
    // 10 + 9 can never overflow.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 10 - 10;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        if (value < kLimit)
            value = value * 10 + (text[i].unicode() - u'0');
    }
    // For example, " -42abc" gives -42, "+7" gives 7 and "abc" gives 0.
    return negative ? -value : value;
}

uint32_t LeadingCount(const QString& text)
{
    const int64_t value = LeadingNumber(text);
    if (value < 0)
        return 0;
    return static_cast<uint32_t>(std::min<int64_t>(value, std::numeric_limits<uint32_t>::max()));
}

void CopyLeadingRun(const QString& text, const char* allowed, int maxLength, char* dst,
                    std::size_t n)
{
    if (n == 0)
        return;
    std::memset(dst, 0, n);
    // n - 1 keeps at least one zero byte at the end, so dst is always terminated.
    const qsizetype limit =
        std::min<qsizetype>({text.size(), maxLength, static_cast<qsizetype>(n - 1)});
    for (qsizetype i = 0; i < limit; ++i) {
        const char16_t c = text[i].unicode();
        // The first NUL, non-ASCII or disallowed character ends the copy. With digits allowed,
        // "12a3" gives "12".
        if (c == 0 || c > 127 || !std::strchr(allowed, static_cast<char>(c)))
            break;
        dst[i] = static_cast<char>(c);
    }
}

}  // namespace korvel
