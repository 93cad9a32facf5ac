#pragma once
// Var values as the output shows them, and pieces rendered with them. Texts that repeat
// (dates, names, money amounts) are formatted once per report and kept as UTF-8.
#include "core/calls/call_field_text.h"
#include "core/filter/filter_state.h"
#include "core/prefs/preferences.h"
#include "core/reports/report_buffer.h"
#include "core/reports/template_parser.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace korvel {

// What vars show besides the group record.
struct ReportValues {
    FilterPeriod period{};        // from_date .. to_time
    PackedDateTime reportTime{};  // report_date, report_time
    bool pageBreak = true;        // page_break
    QString language;             // language
    QString reportType;           // report_type, e.g. "Employee:"
    QString reportDetail;         // report_detail
    ReportTexts texts;            // report_company .. report_text2
};

// How values are written into the output.
enum class ValueEscaping {
    None,  // as they are (csv, txt, ...)
    Html,  // "&", "<" and ">" as entities, so call data cannot carry markup into a page
};

// Whether any byte is "&", "<" or ">".
bool HasMarkup(const char* bytes, std::size_t n);

// Formatted texts by an integer key: small keys in an array, others in a bounded hash table.
class TextCache {
public:
    struct Entry {
        QByteArray text;
        bool clean = true;  // no markup characters: written as it is even into HTML

        Entry() = default;
        explicit Entry(QByteArray bytes)
            : text(std::move(bytes))
            , clean(!HasMarkup(text.constData(), static_cast<std::size_t>(text.size())))
        {}
    };

    TextCache() = default;
    // A copy starts with the texts already made, but never points into the original's storage.
    TextCache(const TextCache& other)
        : direct_(other.direct_)
        , has_(other.has_)
        , slots_(other.slots_)
        , values_(other.values_)
    {}
    TextCache& operator=(const TextCache&) = delete;

    template <typename Make>
    const Entry& Get(uint64_t key, Make make)
    {
        // Neighbouring calls often share a value (the date, the employee).
        if (last_ && key == lastKey_)
            return *last_;
        lastKey_ = key;
        if (key < kDirect) {
            if (key >= has_.size()) {
                has_.resize(key + 1, 0);
                direct_.resize(key + 1);
            }
            if (!has_[key]) {
                direct_[key] = Entry(make());
                has_[key] = 1;
            }
            return *(last_ = &direct_[key]);
        }
        std::size_t at = Find(key);
        if (slots_[at].value < 0) {
            at = Insert(key, Entry(make()));
        }
        return *(last_ = &values_[static_cast<std::size_t>(slots_[at].value)]);
    }

private:
    struct Slot {
        uint64_t key;
        int32_t value;  // into values_; -1 empty
    };
    static constexpr uint64_t kDirect = 1 << 16;
    static constexpr std::size_t kMaxMapped = 1 << 16;

    // The slot holding key, or the empty slot where it belongs.
    std::size_t Find(uint64_t key);
    std::size_t Insert(uint64_t key, Entry value);

    const Entry* last_ = nullptr;
    uint64_t lastKey_ = 0;
    std::vector<Entry> direct_;
    std::vector<uint8_t> has_;
    std::vector<Slot> slots_;  // power of two, at most half full
    std::vector<Entry> values_;
};

class ReportRenderer {
public:
    ReportRenderer(const CallTextContext& ctx, const ReportValues& values, ValueEscaping escaping);
    // A copy renders the same texts and may work on another thread beside the original.
    ReportRenderer(const ReportRenderer&) = default;

    // Appends texts[0], value 0, texts[1], ..., texts[n] to out.
    void RenderPiece(const TemplatePiece& piece, const CallRecord& record, int total, int index,
                     ReportBuffer& out);

private:
    // Views into a cache or into value_, valid until the next call.
    QByteArrayView Value(const VarSlot& slot, const CallRecord& record, int total, int index);
    QByteArrayView DateValue(const PackedDate& date, int modifier);
    QByteArrayView TimeValue(int hour, int minute, int modifier);
    QByteArrayView DurationValue(int64_t seconds, int modifier);
    QByteArrayView CostValue(double cost, int modifier);
    QByteArrayView ColumnValue(int column, const CallRecord& record);
    QByteArrayView Number(int64_t n);
    QByteArrayView Ansi(const char* bytes, std::size_t n);
    // The column text of record, formatted at most once per key.
    QByteArrayView Cached(TextCache& cache, uint64_t key, int column, const CallRecord& record);
    QByteArrayView Take(const TextCache::Entry& entry);
    QByteArray ColumnText(int column, const CallRecord& record) const;
    // clean: value is known to hold no markup characters.
    void Append(QByteArrayView value, bool clean, ReportBuffer& out) const;

    CallTextContext ctx_;
    ValueEscaping escaping_;
    TextCache::Entry fixed_[kTemplateFieldCount];  // language .. report_text2
    bool clean_ = false;                           // of the last value
    QByteArray value_;                             // scratch
    char digits_[32] = {};                         // numbers and durations, without allocating
    char shownNumber_[32] = {};                    // the dialed number with its dashes
    QByteArray padded_;                            // scratch
    TextCache dates_, times_, durations_, costs_, exts_, trunks_, ringTimes_;
    TextCache employees_, departments_, contacts_, trunkGroups_, projects_, carriers_, types_,
        directions_, destinations_, unknownDestination_;
    FilterPeriod period_;
    PackedDateTime reportTime_;
    bool pageBreak_;
};

}  // namespace korvel
