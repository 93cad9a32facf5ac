/*
 * Renders template pieces into a report buffer by writing each piece's literal texts and, between
 * them, the value of each var slot as Value and its helpers format it. Each helper returns a view
 * into a cache, into digits_ or into the value_ scratch, and sets clean_ when the text is known to
 * hold no markup; Append then copies the text or escapes it as entities. Repeated texts are
 * formatted once per key in a TextCache, which holds small keys in an array and others in a
 * linear-probing table that it empties once it holds kMaxMapped values. A view lasts only until
 * the next value is asked for, so RenderPiece pads or appends it first.
 */
#include "core/reports/report_renderer.h"

#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/platform/ansi.h"
#include "core/settings/user_data.h"

#include <array>
#include <cstring>

namespace korvel {
namespace {

// n's decimal digits at to, left-aligned; returns their count (at most 20).
std::size_t WriteNumber(int64_t n, char* to)
{
    char buf[24];
    char* p = buf + sizeof buf;
    // Negating in unsigned arithmetic also covers the lowest int64: 0 - 2^63 wraps to 2^63, so its
    // 19 digits print correctly.
    uint64_t u = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    do {
        *--p = static_cast<char>('0' + u % 10);
        u /= 10;
    } while (u);
    // Example: -42 leaves "2" and then "4" in the digits, and the sign makes three characters.
    if (n < 0)
        *--p = '-';
    const auto length = static_cast<std::size_t>(buf + sizeof buf - p);
    std::memcpy(to, p, length);
    return length;
}

// Texts shown inside attribute values of the page must not end them.
QByteArray ColumnBytes(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    // A double quote becomes a single quote so that the text cannot end an attribute value.
    bytes.replace('"', '\'');
    return bytes;
}

qsizetype CharCount(const QByteArray& utf8)
{
    qsizetype n = 0;
    for (const char c : utf8)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

// Byte length of the first `chars` characters.
qsizetype PrefixBytes(const QByteArray& utf8, qsizetype chars)
{
    qsizetype seen = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) {
            // Reaching the lead byte of character number `chars` means its offset is the prefix
            // length. For "aéb" and chars 2 that offset is 3, and a shorter text returns its whole
            // size.
            if (seen == chars)
                return i;
            ++seen;
        }
    }
    return utf8.size();
}

void ApplyWidth(const VarSlot& slot, QByteArray& value)
{
    if (slot.width <= 0)
        return;
    const qsizetype width = slot.width;
    qsizetype length = CharCount(value);
    // Truncation is by character count, so a multibyte character is never cut in half.
    if (length > width) {
        value.truncate(PrefixBytes(value, width));
        length = width;
    }
    const qsizetype pad = width - length;
    if (pad == 0)
        return;
    switch (slot.align) {
    case kAlignCenter: {
        const qsizetype before = pad / 2;
        // For an odd pad the extra space goes after the value: a pad of 5 puts 2 spaces before and
        // 3 after.
        value.prepend(before, ' ');
        value.append(pad - before, ' ');
        break;
    }
    case kAlignRight: value.prepend(pad, slot.zeroFill ? '0' : ' '); break;
    default: value.append(pad, ' '); break;
    }
}

// Built at compile time and indexed by byte value, so Append checks each byte with a single
// lookup.
constexpr auto kEscaped = [] {
    std::array<bool, 256> table{};
    table['&'] = table['<'] = table['>'] = true;
    return table;
}();

// The multiply spreads the key's bits upward, and Find takes its start slot from bit 40 up.
uint64_t Mix(uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }

}  // namespace

// Eight bytes at a time: most values have none.
bool HasMarkup(const char* bytes, std::size_t n)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighs = 0x8080808080808080ull;
    auto hasByte = [](uint64_t word, uint8_t byte) {
        // XOR turns any byte equal to the wanted one into zero. The expression that follows is
        // nonzero exactly when the word holds a zero byte.
        const uint64_t x = word ^ (kOnes * byte);
        return ((x - kOnes) & ~x & kHighs) != 0;
    };
    while (n > 0) {
        uint64_t word = 0;
        const std::size_t take = n < 8 ? n : 8;
        std::memcpy(&word, bytes, take);  // missing bytes stay 0, which is no markup
        if (hasByte(word, '&') || hasByte(word, '<') || hasByte(word, '>'))
            return true;
        bytes += take;
        n -= take;
    }
    return false;
}

std::size_t TextCache::Find(uint64_t key)
{
    // Slots are allocated on first use, with 1024 empty slots (value -1). The size stays a power
    // of two so that the mask can wrap probes.
    if (slots_.empty())
        slots_.assign(1024, Slot{0, -1});
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = static_cast<std::size_t>(Mix(key) >> 40) & mask;
    // Linear probing stops at the key's own slot or at the first empty slot.
    while (slots_[at].value >= 0 && slots_[at].key != key)
        at = (at + 1) & mask;
    return at;
}

std::size_t TextCache::Insert(uint64_t key, Entry value)
{
    if (values_.size() >= kMaxMapped) {
        // A report of mostly distinct values: stop remembering the old ones.
        values_.clear();
        slots_.assign(slots_.size(), Slot{0, -1});
    } else if ((values_.size() + 1) * 2 > slots_.size()) {
        // The new empty table is swapped in, so `old` holds the previous slots to be placed again.
        // Indexes into values_ do not change.
        std::vector<Slot> old(slots_.size() * 2, Slot{0, -1});
        old.swap(slots_);
        for (const Slot& s : old)
            if (s.value >= 0)
                slots_[Find(s.key)] = s;
    }
    const std::size_t at = Find(key);
    slots_[at] = Slot{key, static_cast<int32_t>(values_.size())};
    values_.push_back(std::move(value));
    return at;
}

ReportRenderer::ReportRenderer(const CallTextContext& ctx, const ReportValues& values,
                               ValueEscaping escaping)
    : ctx_(ctx)
    , escaping_(escaping)
    , period_(values.period)
    , reportTime_(values.reportTime)
    , pageBreak_(values.pageBreak)
{
    // The fixed texts are converted once, and each Entry records whether the text holds markup.
    fixed_[kFieldLanguage] = TextCache::Entry(values.language.toUtf8());
    fixed_[kFieldReportType] = TextCache::Entry(values.reportType.toUtf8());
    fixed_[kFieldReportDetail] = TextCache::Entry(values.reportDetail.toUtf8());
    for (int i = 0; i < kReportTextCount; ++i)
        fixed_[kFieldReportCompany + i] = TextCache::Entry(values.texts.text[i].toUtf8());
}

void ReportRenderer::RenderPiece(const TemplatePiece& piece, const CallRecord& record, int total,
                                 int index, ReportBuffer& out)
{
    // texts has one more element than slots, so the texts and values alternate and the piece ends
    // on a text.
    out.append(piece.texts[0].constData(), static_cast<std::size_t>(piece.texts[0].size()));
    for (std::size_t i = 0; i < piece.slots.size(); ++i) {
        const VarSlot& slot = piece.slots[i];
        // Resetting clean_ before each value means any value path that does not set it gets
        // scanned for markup.
        clean_ = false;
        const QByteArrayView value = Value(slot, record, total, index);
        // Padding goes into a copy, because the view may point into a cache entry that later
        // values reuse. Spaces and zeros add no markup, so clean_ still holds.
        if (slot.width > 0) {
            padded_.clear();
            padded_.append(value.data(), value.size());
            ApplyWidth(slot, padded_);
            Append(padded_, clean_, out);
        } else {
            Append(value, clean_, out);
        }
        const QByteArray& text = piece.texts[i + 1];
        out.append(text.constData(), static_cast<std::size_t>(text.size()));
    }
}

void ReportRenderer::Append(QByteArrayView value, bool clean, ReportBuffer& out) const
{
    // The fast paths are a known clean value, plain output, or one scan that finds no markup.
    if (clean || escaping_ == ValueEscaping::None ||
        !HasMarkup(value.data(), static_cast<std::size_t>(value.size()))) {
        out.append(value.data(), static_cast<std::size_t>(value.size()));
        return;
    }
    const char* p = value.data();
    const char* const end = p + value.size();
    const char* run = p;
    for (; p != end; ++p) {
        if (!kEscaped[static_cast<unsigned char>(*p)])
            continue;
        const char* entity;
        switch (*p) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        default: continue;
        }
        // Each run of bytes between escaped characters is written with a single append.
        out.append(run, static_cast<std::size_t>(p - run));
        out.append(entity);
        run = p + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

QByteArrayView ReportRenderer::Number(int64_t n)
{
    // Digits and a minus sign never need escaping.
    clean_ = true;
    return QByteArrayView(digits_, static_cast<qsizetype>(WriteNumber(n, digits_)));
}

// A Windows-1252 field as UTF-8; digits and dashes, the usual content, are copied as they are.
QByteArrayView ReportRenderer::Ansi(const char* bytes, std::size_t n)
{
    // The field is read only as far as AnsiLength says.
    const std::size_t len = AnsiLength(bytes, n);
    bool plain = true;
    for (std::size_t i = 0; i < len; ++i)
        plain = plain && static_cast<unsigned char>(bytes[i]) < 0x80 && bytes[i] != '"';
    // Plain ASCII without quotes is returned as a view into the record's own bytes, with no
    // conversion.
    if (plain) {
        clean_ = !HasMarkup(bytes, len);
        return QByteArrayView(bytes, static_cast<qsizetype>(len));
    }
    // Other text is converted and has its quotes replaced. clean_ stays false, so Append checks
    // it.
    value_ = ColumnBytes(AnsiToQString(bytes, len));
    return value_;
}

QByteArrayView ReportRenderer::Value(const VarSlot& slot, const CallRecord& r, int total, int index)
{
    switch (slot.field) {
    case kFieldDate: return DateValue(r.start.date, slot.modifier);
    case kFieldFromDate: return DateValue(period_.start.date, slot.modifier);
    case kFieldToDate: return DateValue(period_.end.date, slot.modifier);
    case kFieldReportDate: return DateValue(reportTime_.date, slot.modifier);
    case kFieldTime: return TimeValue(r.start.hour, r.start.minute, slot.modifier);
    case kFieldFromTime: return TimeValue(period_.start.hour, period_.start.minute, slot.modifier);
    case kFieldToTime: return TimeValue(period_.end.hour, period_.end.minute, slot.modifier);
    case kFieldReportTime: return TimeValue(reportTime_.hour, reportTime_.minute, slot.modifier);
    case kFieldDuration: return DurationValue(r.duration, slot.modifier);
    case kFieldCost: return CostValue(r.cost, slot.modifier);
    // The widening keeps index - 1 from overflowing int.
    case kFieldZeroIndex: return Number(int64_t{index} - 1);
    case kFieldIndex: return Number(index);
    case kFieldTotal: return Number(total);
    case kFieldPageBreak: return pageBreak_ ? QByteArrayView("1") : QByteArrayView("0");
    case kFieldLanguage:
    case kFieldReportType:
    case kFieldReportDetail:
    case kFieldReportCompany:
    case kFieldReportAddress:
    case kFieldReportPhone:
    case kFieldReportText1:
    case kFieldReportText2: return Take(fixed_[slot.field]);
    default:
        if (slot.field >= kFieldExt && slot.field <= kFieldProject)
            return ColumnValue(slot.field, r);
        return QByteArrayView();  // list_ext, list_acc, list_trunk and unknown fields
    }
}

QByteArrayView ReportRenderer::DateValue(const PackedDate& date, int modifier)
{
    switch (modifier) {
    case kModYear: return Number(date.year);
    case kModMonth: return Number(date.month);
    case kModDay: return Number(date.day);
    default: break;
    }
    // Dates of this era fit the cache's array.
    const bool compact = date.year >= 1980 && date.year < 2100 && date.month < 16 && date.day < 32;
    const uint64_t key =
        compact ? uint64_t{date.year - 1980u} * 512 + uint64_t{date.month} * 32 + date.day
                : (uint64_t{date.year} << 16) | (uint64_t{date.month} << 8) | date.day;
    return Take(dates_.Get(key, [&] { return ShortDateText(date).toUtf8(); }));
}

QByteArrayView ReportRenderer::TimeValue(int hour, int minute, int modifier)
{
    switch (modifier) {
    case kModHour: return Number(hour);
    case kModMin: return Number(minute);
    default: break;
    }
    // 23:59 gives 23 * 256 + 59 = 6143, a key in the array.
    const uint64_t key = static_cast<uint64_t>(hour) * 256 + static_cast<uint64_t>(minute);
    return Take(times_.Get(key, [&] { return TimeText(hour, minute).toUtf8(); }));
}

QByteArrayView ReportRenderer::DurationValue(int64_t seconds, int modifier)
{
    switch (modifier) {
    case kModRaw: return Number(seconds);
    case kModHour: return Number(seconds / 3600);
    case kModMin: return Number(seconds / 60 % 60);
    case kModSec: return Number(seconds % 60);
    default: break;
    }
    // Negative durations and those of 1000 hours or more go through DurationText. Shorter ones
    // have at most three hour digits plus six tail bytes, which fits digits_.
    if (seconds < 0 || seconds >= 1000 * 3600) {
        value_ = DurationText(seconds).toUtf8();
        return value_;
    }
    // DurationText's "h:mm:ss" without a QString per call.
    const int s = static_cast<int>(seconds);
    const std::size_t hours = WriteNumber(s / 3600, digits_);
    // Example: 3725 seconds gives hours "1", then 6 % 6 = 0, 62 % 10 = 2, 5 / 10 = 0 and 5, so the
    // text is "1:02:05".
    const char tail[6] = {':', char('0' + s / 600 % 6), char('0' + s / 60 % 10),
                          ':', char('0' + s % 60 / 10), char('0' + s % 10)};
    std::memcpy(digits_ + hours, tail, sizeof tail);
    clean_ = true;
    return QByteArrayView(digits_, static_cast<qsizetype>(hours + sizeof tail));
}

QByteArrayView ReportRenderer::CostValue(double cost, int modifier)
{
    if (modifier == kModRaw) {
        // Raw costs are formatted with six decimals on every call and are not cached.
        value_ = QByteArray::number(cost, 'f', 6);
        return value_;
    }
    uint64_t bits;
    // The key is the double's bit pattern, so equal amounts share one text, while 0.0 and -0.0 get
    // separate entries.
    std::memcpy(&bits, &cost, sizeof bits);
    return Take(costs_.Get(
        bits, [&] { return FormatMoney(ctx_.userData.Money(), cost, 0, true, true).toUtf8(); }));
}

QByteArray ReportRenderer::ColumnText(int column, const CallRecord& record) const
{
    return ColumnBytes(CallFieldText(ctx_, record, column));
}

QByteArrayView ReportRenderer::Take(const TextCache::Entry& entry)
{
    clean_ = entry.clean;
    return entry.text;
}

QByteArrayView ReportRenderer::Cached(TextCache& cache, uint64_t key, int column,
                                      const CallRecord& record)
{
    // The text for a key is made from the first record seen with that key, and later records with
    // the same key reuse it.
    return Take(cache.Get(key, [&] { return ColumnText(column, record); }));
}

QByteArrayView ReportRenderer::ColumnValue(int column, const CallRecord& r)
{
    // Negative indexes have been returned before this lambda is used. The cast through uint32
    // keeps the key from sign-extending.
    auto index = [](int32_t i) { return static_cast<uint64_t>(static_cast<uint32_t>(i)); };
    switch (column) {
    case kFieldExt: return Cached(exts_, r.extension, column, r);
    case kFieldNumber:
        ShownDialedNumber(r, shownNumber_);
        return Ansi(shownNumber_, sizeof shownNumber_);
    case kFieldDestination:
        // As DestinationText: nothing for local calls, "Unknown" for outgoing calls without a
        // destination; the name depends on the call type's form.
        if (r.isLocal)
            return QByteArrayView();
        if (r.destination < 0 ||
            static_cast<std::size_t>(r.destination) >= ctx_.userData.destinations.size()) {
            if (r.direction == kIncoming)
                return QByteArrayView();
            // Every outgoing call without a destination shares key 0 in its own cache.
            return Cached(unknownDestination_, 0, column, r);
        }
        if (r.callType >= 0 && r.callType < 8)
            return Cached(destinations_, index(r.destination) * 8 + index(r.callType), column, r);
        break;
    case kFieldEmployee:
        if (r.employee < 0)
            return QByteArrayView();
        return Cached(employees_, index(r.employee), column, r);
    case kFieldDepartment:
        if (r.department < 0)
            return QByteArrayView();
        return Cached(departments_, index(r.department), column, r);
    case kFieldContact:
        if (r.contact >= 0)
            return Cached(contacts_, index(r.contact), column, r);
        return Ansi(r.partyName, sizeof r.partyName);
    // The raw trunk value is the key; values of 65536 or more go to the hash table.
    case kFieldTrunk: return Cached(trunks_, r.trunk, column, r);
    case kFieldGroup:
        if (r.trunkIndex < 0)
            return QByteArrayView();
        return Cached(trunkGroups_, index(r.trunkIndex), column, r);
    case kFieldAcc: return Ansi(r.accountCode, sizeof r.accountCode);
    case kFieldCd: return Ansi(r.disposition, sizeof r.disposition);
    // Only two keys are used: 1 for incoming calls and 0 for all others.
    case kFieldDirection: return Cached(directions_, r.direction == kIncoming ? 1 : 0, column, r);
    case kFieldType:
        if (r.callType >= 0 && r.callType <= 6)
            return Cached(types_, index(r.callType), column, r);
        break;
    case kFieldCarrier:
        if (r.carrier < 0 || r.carrier >= kCarrierCount)
            return QByteArrayView();
        return Cached(carriers_, index(r.carrier), column, r);
    case kFieldRingtime: return Cached(ringTimes_, r.ringTime, column, r);
    case kFieldProject:
        if (r.project < 0)
            return QByteArrayView();
        return Cached(projects_, index(r.project), column, r);
    default: break;
    }
    // Fields without a cache, and call types outside the ranges above, are formatted anew into
    // value_. clean_ stays false, so the text is scanned.
    value_ = ColumnText(column, r);
    return value_;
}

}  // namespace korvel
