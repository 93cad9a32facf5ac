// A call file of arbitrary bytes is loaded, rated against a small office and filtered; the
// store must stay consistent whatever the records hold.
#include "core/calls/call_loader.h"
#include "core/filter/call_filter.h"
#include "core/filter/filter_matcher.h"
#include "core/platform/ansi.h"
#include "core/platform/progress.h"
#include "core/rating/call_rater.h"
#include "core/settings/user_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>

namespace {

using namespace korvel;

// The prefix starts zeroed; digits and international code are copied as ANSI text, and carrier
// change and flags default to 0.
UDPrefix Prefix(const char* digits, int32_t type, const char* intl, int32_t change = 0,
                int32_t flags = 0)
{
    UDPrefix p{};
    p.callType = type;
    CopyAnsi(p.prefix, digits);
    CopyAnsi(p.intlCode, intl);
    p.changeCarrierTo = change;
    p.flags = flags;
    return p;
}

// Built once on first use and shared by the rater and every matcher, so each input is rated
// against the same tables.
const CUserData& Office()
{
    static CUserData ud = [] {
        CUserData d;
        // Every carrier gets the same cost modifier and rate periods; carrier 1 differs only by
        // its flags and pulse value.
        for (int c = 0; c < kCarrierCount; ++c) {
            d.carriers[c].costModifier = 100;
            d.carriers[c].localRate.period[0] = UDRatePeriod{0.1, 60, 8, 0, 18, 0, 0x8010};
            d.carriers[c].localRate.period[1] = UDRatePeriod{0.05, 1, 18, 0, 8, 0, 0x8030};
            d.carriers[c].incomingRate.period[0] = UDRatePeriod{0.01, 0, 0, 0, 0, 0, 0x800C};
        }
        d.carriers[1].flags = 1 << 3;
        d.carriers[1].pulseValue = 0.2;
        d.prefixes[0] = {Prefix("", 0, ""), Prefix("0", 1, "49"), Prefix("00", 2, ""),
                         Prefix("01*", 3, "", 2, 1), Prefix("0800", 4, "", 0, 2)};
        // Both prefix tables hold the same five entries.
        d.prefixes[1] = d.prefixes[0];
        UDDestination dest{};
        CopyAnsi(dest.code, "4930");
        CopyAnsi(dest.country, "Germany");
        CopyAnsi(dest.city, "Berlin");
        dest.rate[0].period[0] = UDRatePeriod{1.0, 60, 0, 0, 0, 0, 0x8000};
        dest.rate[0].roundTo = 30;
        dest.rate[0].flags = 1;
        d.destinations.push_back(dest);
        UDUser u{};
        u.extension = 100;
        CopyAnsi(u.name, "Ann");
        u.costModifier = 50;
        d.users.push_back(u);
        UDTrunk t{};
        t.trunk = 1;
        t.carrier = 1;
        d.trunks.push_back(t);
        d.holidays.push_back(PackedDate{0, 5, 1});
        d.header.weeklyHoliday[6] = 1;
        d.header.roundCost = 1;
        d.header.exchangeRate = 30;
        // Rebuild runs after every table is filled.
        d.Rebuild();
        return d;
    }();
    return ud;
}

// The processor holds references, so the rater and matcher must outlive it; both live in
// LLVMFuzzerTestOneInput's scope or longer.
class Processor final : public CallProcessor {
public:
    Processor(const CallRater& rater, const FilterMatcher& matcher)
        : rater_(rater)
        , matcher_(matcher)
    {}
    void Rate(CallRecord& call) const override { rater_.ClassifyCall(call, options_); }
    bool Accept(const CallRecord& call) const override { return matcher_.Visible(call); }

private:
    const CallRater& rater_;
    const FilterMatcher& matcher_;
    RatingOptions options_{true, true, true, true, false};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // One temporary folder for the whole run; each input overwrites the same file.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fuzz.kvl"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // The rater is built once from the office, like the tables it uses.
    static const CallRater rater(Office());
    // Each input gets a fresh filter and matcher, with incoming set to 0 after the reset.
    CallFilter filter;
    ResetFilter(filter);
    filter.incoming = 0;
    const FilterMatcher matcher(filter, Office());
    const Processor processor(rater, matcher);
    CallStore store;
    NullProgress progress;
    const int result = LoadCallFile(store, path, false, processor, progress);
    // A size that is a multiple of 64 must load without error, the empty input included.
    if (size % 64 == 0 && result != kLoadOk)
        std::abort();
    // A 130-byte input may yield at most 2 calls, and visible rows never exceed loaded calls.
    if (store.visibleCount > store.count || store.count > size / 64)
        std::abort();
    // Each loaded call's dialed number and party name must end with a NUL inside its array.
    for (uint32_t i = 0; i < store.count; ++i) {
        const CallRecord& c = store.calls[i];
        if (std::memchr(c.dialedNumber, 0, sizeof c.dialedNumber) == nullptr ||
            std::memchr(c.partyName, 0, sizeof c.partyName) == nullptr)
            std::abort();
    }
    return 0;
}
