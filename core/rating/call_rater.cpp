// Classification of a call: who made it, on which trunk and carrier, to whom and where.
#include "core/rating/call_rater.h"

#include "core/platform/bit_count.h"
#include "core/rating/dialed_number.h"
#include "core/settings/fixed_text.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

namespace korvel {
namespace {

bool IsCarrier(int32_t carrier) { return carrier >= 0 && carrier < kCarrierCount; }

// Where the dashes of the shown number stand among the characters of the number as dialed.
uint32_t DashPositions(const char (&shown)[32])
{
    uint32_t dashes = 0;
    int dialed = 0;
    for (int i = 0; i < kShownNumberCapacity && shown[i] != 0; ++i) {
        if (shown[i] == '-')
            dashes |= 1u << dialed;
        else
            ++dialed;
    }
    return dashes;
}

// The destination code tried: the prefix's international code and digits of the number.
void TraceDestinationCode(RatingTrace& trace, const char* intlCode, const char* digits,
                          int digitCount, int destination)
{
    TraceEntry entry{.step = TraceStep::kDestinationCode, .index = destination};
    const std::size_t code = strnlen(intlCode, sizeof(UDPrefix::intlCode));
    const std::size_t room = sizeof entry.text - 1;
    const std::size_t head = std::min(code, room);
    std::memcpy(entry.text, intlCode, head);
    std::memcpy(entry.text + head, digits,
                std::min(static_cast<std::size_t>(std::max(digitCount, 0)), room - head));
    trace.Add(entry);
}

}  // namespace

CallRater::CallRater(const CUserData& data)
    : data_(data)
{
    Rebuild();
}

void CallRater::Rebuild()
{
    for (int c = 0; c < kCarrierCount; ++c)
        prefixIndex_[c].Build(data_.prefixes[c].data(), data_.prefixes[c].size());
    destinationIndex_.Build(data_);

    rateBlocks_.clear();
    destinationRate_.clear();
    destinationRate_.reserve(data_.destinations.size() * kCarrierCount);
    std::unordered_map<std::string, uint32_t> known;
    for (const UDDestination& d : data_.destinations)
        for (const UDRateBlock& block : d.rate) {
            const std::string bytes(reinterpret_cast<const char*>(&block), sizeof block);
            const auto [it, added] = known.try_emplace(bytes, uint32_t(rateBlocks_.size()));
            if (added)
                rateBlocks_.push_back(block);
            destinationRate_.push_back(it->second);
        }

    holidayKeys_.clear();
    for (const UDHoliday& h : data_.holidays)
        holidayKeys_.push_back(HolidayKey(h));
    std::sort(holidayKeys_.begin(), holidayKeys_.end());
    BuildDayTable();
}

const UDRateBlock& CallRater::DestinationRate(int destination, int carrier) const
{
    const std::size_t at = std::size_t(destination) * kCarrierCount + std::size_t(carrier);
    // Read in place when the set has grown since Rebuild.
    if (at >= destinationRate_.size())
        return data_.destinations[destination].rate[carrier];
    return rateBlocks_[destinationRate_[at]];
}

int CallRater::FindPrefix(int carrier, const char* number) const
{
    return FindPrefix(carrier, number, static_cast<int>(std::strlen(number)));
}

int CallRater::FindPrefix(int carrier, const char* number, int length) const
{
    if (!IsCarrier(carrier))
        return -1;
    const int found = prefixIndex_[carrier].Find(number, length);
    // An index built before the set last changed must not reach past its end.
    return found < static_cast<int>(data_.prefixes[carrier].size()) ? found : -1;
}

void CallRater::ClassifyCall(CallRecord& call, const RatingOptions& options,
                             RatingTrace* trace) const
{
    if (trace)
        Classify<true>(call, options, trace);
    else
        Classify<false>(call, options, nullptr);
}

// One body for both: the plain instantiation compiles every step of the trace away.
template <bool kTraced>
void CallRater::Classify(CallRecord& call, const RatingOptions& options, RatingTrace* trace) const
{
    call.dialedNumber[sizeof call.dialedNumber - 1] = 0;
    call.accountCode[sizeof call.accountCode - 1] = 0;
    // The shown number's length, followed through the dashes put in.
    int length = static_cast<int>(FixedTextLength(call.dialedNumber));
    call.callType = 0;
    call.cost = 0;
    call.isLocal = 0;
    call.isFree = 0;
    // The dashes go into a copy; the record keeps the number as dialed.
    char shown[32];
    std::memcpy(shown, call.dialedNumber, sizeof shown);
    uint32_t dashes = 0;

    // With the link on, the account code names a project
    // and never an employee.
    int foundBy = kFoundByExtension;
    if (data_.header.linkAccToProjects) {
        call.project = data_.FindProject(call.accountCode);
        call.employee = data_.FindEmployeeByExtension(call.extension);
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kProject,
                        .index = call.project,
                        .detail = data_.FindProjectRecord(call.accountCode)});
    } else {
        call.project = -1;
        call.employee = data_.FindEmployeeByAccountCode(call.accountCode);
        if (call.employee >= 0)
            foundBy = kFoundByAccountCode;
        else
            call.employee = data_.FindEmployeeByExtension(call.extension);
    }
    if constexpr (kTraced)
        trace->Add({.step = TraceStep::kEmployee, .index = call.employee, .detail = foundBy});
    call.department = call.employee >= 0 ? data_.EmployeeDepartment(call.employee) : -1;

    // A trunk naming no valid carrier rates on the first one.
    call.trunkIndex = data_.FindTrunk(call.trunk);
    call.carrier = 0;
    if (call.trunkIndex >= 0 && IsCarrier(data_.trunks[call.trunkIndex].carrier))
        call.carrier = data_.trunks[call.trunkIndex].carrier;
    if constexpr (kTraced)
        trace->Add({.step = TraceStep::kTrunk,
                    .index = call.trunkIndex,
                    .detail = call.carrier,
                    .number = {call.trunk}});

    // The contact is looked up before any dash goes in.
    call.contact = data_.FindContact(call.dialedNumber);
    call.destination = -1;
    if constexpr (kTraced)
        trace->Add({.step = TraceStep::kContact,
                    .index = call.contact,
                    .detail = data_.FindContactRecord(call.dialedNumber)});
    if constexpr (kTraced)
        if (call.direction == kIncoming && options.incomingLocal)
            trace->Add({.step = TraceStep::kIncomingAsLocal});

    if (!(call.direction == kIncoming && options.incomingLocal)) {
        // The prefix set is the trunk's carrier's; the rates may be another's.
        call.isLocal = 1;
        int best = -1;
        const char* code = "";
        const int winner = FindPrefix(call.carrier, call.dialedNumber, length);
        if (winner >= 0) {
            const UDPrefix& p = data_.prefixes[call.carrier][winner];
            best = static_cast<int>(FixedTextLength(p.prefix));
            call.callType = p.callType;
            code = p.intlCode;
            call.isLocal =
                p.callType == 0 || (p.callType >= 3 && (p.flags & kPrefixTreatAsLocal)) ? 1 : 0;
            call.isFree = (p.flags & kPrefixFree) ? 1 : 0;
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kPrefix,
                            .index = winner,
                            .detail = call.carrier,
                            .number = {call.callType, call.isLocal, call.isFree}});
            if (p.changeCarrierTo != 0 && IsCarrier(p.changeCarrierTo - 1)) {
                call.carrier = p.changeCarrierTo - 1;
                if constexpr (kTraced)
                    trace->Add({.step = TraceStep::kCarrierChanged, .detail = call.carrier});
            }
        } else if constexpr (kTraced) {
            trace->Add({.step = TraceStep::kNoPrefix, .detail = call.carrier});
        }

        // The dash after the prefix goes in only when at least two characters follow it.
        if (best > 0 && best < length - 1 &&
            (call.isLocal ? options.dashLocal : options.dashToll) && InsertDash(shown, best)) {
            dashes |= 1u << best;
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kDashAfterPrefix, .number = {best}});
            ++best;
            ++length;
        }

        // The destination: the international code grown digit by digit, never by the
        // number's last digit; the longest code that exists wins.
        if (!call.isLocal) {
            int32_t node = destinationIndex_.Root();
            for (std::size_t k = 0; k < sizeof(UDPrefix::intlCode) && code[k] != 0; ++k)
                node = destinationIndex_.Step(node, static_cast<unsigned char>(code[k]));
            int found = -1;
            for (int i = best; i <= length && node != DestinationIndex::kNone; ++i) {
                const int destination = destinationIndex_.Destination(node);
                const bool exists = destination >= 0 && static_cast<std::size_t>(destination) <
                                                            data_.destinations.size();
                if (exists) {
                    call.destination = destination;
                    found = i;
                }
                if constexpr (kTraced)
                    TraceDestinationCode(*trace, code, shown + best, i - best,
                                         exists ? destination : -1);
                if (i < length - 1)
                    node = destinationIndex_.Step(node, static_cast<unsigned char>(shown[i]));
            }
            // Behind the dash after the prefix, when there is one.
            if constexpr (kTraced)
                trace->Add({.step = TraceStep::kDestination, .index = call.destination});
            if (options.dashCode && call.destination >= 0 && found - best > 0 && found < length &&
                InsertDash(shown, found)) {
                dashes |= 1u << (found - static_cast<int>(CountBits(dashes)));
                ++length;
                if constexpr (kTraced)
                    trace->Add({.step = TraceStep::kDashAfterCode, .number = {found}});
            }
        }
    }

    // USA format for every call, incoming ones included.
    if (options.usaFormat && length >= 11 && shown[0] == '1') {
        FormatUsaNumber(shown);
        dashes = DashPositions(shown);
        if constexpr (kTraced)
            trace->Add({.step = TraceStep::kUsaFormat});
    }
    call.dialedDashes = dashes;
    if constexpr (kTraced) {
        TraceEntry number{.step = TraceStep::kShownNumber};
        std::memcpy(number.text, shown, sizeof number.text);
        number.text[sizeof number.text - 1] = 0;
        trace->Add(number);
    }

    CalculateCost(call, trace);
}

}  // namespace korvel
