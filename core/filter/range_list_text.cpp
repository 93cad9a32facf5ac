/*
 * Converts between the comma-separated range text and the parallel lower and upper bound arrays.
 * ParseRangeList fills the arrays from text, and RangeListText renders them back through a number
 * formatter supplied by the caller.
 */
#include "core/filter/range_list_text.h"

#include <QStringList>

#include <algorithm>

namespace korvel {

namespace {

int32_t LeadingNumber(QStringView text)
{
    int64_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            break;
        // The value saturates at INT32_MAX, so a long run of digits cannot overflow. "12ab" gives
        // 12 and "x" gives 0.
        value = std::min<int64_t>(value * 10 + (c.unicode() - u'0'), INT32_MAX);
    }
    return static_cast<int32_t>(value);
}

}  // namespace

void ParseRangeList(const QString& text, int32_t& count, int32_t* lower, int32_t* upper,
                    int capacity)
{
    count = 0;
    std::fill(lower, lower + capacity, 0);
    std::fill(upper, upper + capacity, 0);
    for (const QStringView item : QStringView(text).split(u',')) {
        if (count >= capacity)
            break;
        if (item.isEmpty())
            continue;
        const qsizetype dash = item.indexOf(u'-');
        if (dash < 0) {
            lower[count] = upper[count] = LeadingNumber(item);
        } else {
            if (item.indexOf(u'-', dash + 1) >= 0)
                continue;
            // An empty side becomes -1, an open bound: "-50" stores -1..50 and "7-" stores 7..-1.
            lower[count] = dash == 0 ? -1 : LeadingNumber(item.left(dash));
            upper[count] = dash == item.size() - 1 ? -1 : LeadingNumber(item.mid(dash + 1));
        }
        ++count;
    }
}

QString RangeListText(int32_t count, const int32_t* lower, const int32_t* upper,
                      const std::function<QString(int32_t)>& numberText)
{
    QStringList items;
    for (int32_t i = 0; i < count; ++i) {
        QString item;
        if (lower[i] != -1)
            item = numberText(lower[i]);
        // Equal bounds print once. An open upper bound leaves a trailing dash and an open lower
        // bound a leading one, so 7..-1 prints "7-" and -1..50 prints "-50".
        if (upper[i] != lower[i]) {
            item += u'-';
            if (upper[i] != -1)
                item += numberText(upper[i]);
        }
        items.append(item);
    }
    return items.join(u',');
}

}  // namespace korvel
