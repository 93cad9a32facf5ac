// The settings database is read from disk as it is; any bytes must load or be refused without
// harm, and whatever loads must rebuild and rate calls, with the explanation of each rating.
#include "core/calls/call_field_text.h"
#include "core/calls/call_record.h"
#include "core/platform/ansi.h"
#include "core/prefs/preferences.h"
#include "core/rating/call_rater.h"
#include "core/rating/rating_trace.h"
#include "core/rating/rating_trace_text.h"
#include "core/settings/user_data.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using namespace korvel;

constexpr int kCalls = 8;

// Digits of a stored number or code, a "*" standing for any digit, then tail.
template <std::size_t N>
void DialNumber(CallRecord& call, const char (&stored)[N], const char* tail)
{
    std::size_t length = 0;
    const std::size_t storedLength = AnsiLength(stored, N);
    for (std::size_t i = 0; i < storedLength && length + 1 < sizeof call.dialedNumber; ++i)
        call.dialedNumber[length++] = stored[i] == '*' ? '5' : stored[i];
    for (; *tail != 0 && length + 1 < sizeof call.dialedNumber; ++tail)
        call.dialedNumber[length++] = *tail;
}

template <typename Record>
const Record* Pick(const std::vector<Record>& set, int i)
{
    return set.empty() ? nullptr : &set[static_cast<std::size_t>(i) % set.size()];
}

// Calls made of what the database holds itself (its extensions, trunks, account codes,
// destination codes, prefixes, contacts and holidays), so rating follows its paths past the
// first failed look-up, as it does on the calls the office really made.
CallRecord OwnCall(const CUserData& ud, int i)
{
    CallRecord call{};
    const UDUser* user = Pick(ud.users, i);
    call.extension = user ? user->extension : 100u + static_cast<uint32_t>(i);
    const UDTrunk* trunk = Pick(ud.trunks, i);
    call.trunk = trunk ? trunk->trunk : static_cast<uint32_t>(i);
    const std::vector<UDPrefix>& prefixes = ud.prefixes[i % kCarrierCount];
    if (const UDDestination* d = i % 4 == 0 ? Pick(ud.destinations, i) : nullptr)
        DialNumber(call, d->code, "4711");
    else if (const UDPrefix* p = i % 4 == 1 ? Pick(prefixes, i) : nullptr)
        DialNumber(call, p->prefix, "987654");
    else if (const UDContact* c = i % 4 == 2 ? Pick(ud.contacts, i) : nullptr)
        DialNumber(call, c->number, "");
    else
        std::memcpy(call.dialedNumber, "5551234", 8);
    if (const UDProject* project = i % 3 == 0 ? Pick(ud.projects, i) : nullptr)
        CopyAnsi(call.accountCode, sizeof call.accountCode, project->accountCode,
                 sizeof project->accountCode);
    else if (user && i % 3 == 1)
        CopyAnsi(call.accountCode, sizeof call.accountCode, user->accountCode,
                 sizeof user->accountCode);
    PackedDate day{2024, 3, static_cast<uint8_t>(1 + i * 3)};
    if (const UDHoliday* holiday = i % 2 == 0 ? Pick(ud.holidays, i) : nullptr) {
        day = *holiday;
        if (day.year == 0)
            day.year = 2024;
    }
    call.start = PackedDateTime{day, static_cast<uint8_t>(i * 5 % 24), static_cast<uint8_t>(50)};
    call.duration = i == 5 ? 2 * 86400 + 17 : 7 + i * 97;
    call.direction = i % 5 == 4 ? kIncoming : kOutgoing;
    if (i == 6)
        call.suppliedCost = 1.25;
    if (i == 7)
        call.meteringPulses = 12;
    return call;
}

bool SameRating(const CallRecord& a, const CallRecord& b)
{
    return std::memcmp(&a.cost, &b.cost, sizeof a.cost) == 0 && a.callType == b.callType &&
           a.dialedDashes == b.dialedDashes && a.employee == b.employee &&
           a.trunkIndex == b.trunkIndex && a.destination == b.destination &&
           a.contact == b.contact && a.carrier == b.carrier && a.department == b.department &&
           a.project == b.project && a.isLocal == b.isLocal && a.isFree == b.isFree;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static const Preferences prefs;
    static const CallTexts texts = [] {
        CallTexts t;
        t.Load();
        return t;
    }();
    const QString path = dir.filePath(QStringLiteral("korvel.dat"));

    // A file without the hash tag holds old-style passwords, and adopting them hashes all
    // four with Argon2id at about 150 ms each: the fuzzer would spend its time hashing. So
    // every input gets the tag, and the four hash entries stay as the input gives them;
    // the old-style path has its own tests.
    std::vector<uint8_t> bytes(data, data + size);
    constexpr std::size_t tagAt = offsetof(UDHeader, passwordTag);
    constexpr std::size_t tagSize = sizeof kPasswordHashTag;
    if (bytes.size() >= tagAt + tagSize)
        std::memcpy(bytes.data() + tagAt, kPasswordHashTag, tagSize);

    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    CUserData ud;
    if (ud.Exchange(false, path) != 0)
        return 0;
    ud.Rebuild();

    CallRater rater(ud);
    rater.Rebuild();
    const CallTextContext ctx{ud, prefs, texts};
    RatingTrace trace;
    for (int i = 0; i < kCalls; ++i) {
        CallRecord call = OwnCall(ud, i);
        trace.Clear();
        rater.ClassifyCall(call, prefs.rating, &trace);
        CallRecord untraced = OwnCall(ud, i);
        rater.ClassifyCall(untraced, prefs.rating);
        // The explanation must tell the rating's own story.
        if (!SameRating(call, untraced))
            __builtin_trap();
        (void)FormatRatingTrace(trace, ctx, call);
    }
    return 0;
}
