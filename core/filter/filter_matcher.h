#pragma once
// MatchCall prepared once for one filter and one settings database: every text condition is
// resolved into a table per record (destination, contact, project, employee, department,
// trunk), so testing a call reads integers and bytes only, allocates nothing and may run on
// several threads at once. Valid until the filter or the database changes (Rebuild).
#include "core/calls/call_record.h"
#include "core/filter/call_filter.h"
#include "core/filter/filter_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace korvel {

class CUserData;

class FilterMatcher {
public:
    FilterMatcher(const CallFilter& filter, const CUserData& userData);

    // MatchCall's answer.
    bool Matches(const CallRecord& call) const;
    // IsCallVisible's answer.
    bool Visible(const CallRecord& call) const { return !active_ || Matches(call) != invert_; }

    bool Active() const { return active_; }

private:
    struct Range {
        int32_t lower;
        int32_t upper;
    };

    bool MatchesTexts(const CallRecord& call) const;
    bool ContactMatches(const CallRecord& call) const;
    bool PartyNameMatches(const char* partyName) const;

    bool active_ = false;
    bool invert_ = false;

    bool outgoing_ = true;
    bool incoming_ = true;
    bool typePasses_[7] = {};

    bool dateFromOn_ = false;
    bool dateToOn_ = false;
    uint64_t dateFrom_ = 0;
    uint64_t dateTo_ = 0;
    bool timeOn_ = false;
    uint32_t timeFrom_ = 0;
    uint32_t timeTo_ = 0;

    // Bounds that are absent hold the widest value, so every test is two comparisons.
    bool durationOn_ = false;
    int64_t minDuration_ = 0;
    int64_t maxDuration_ = 0;
    bool ringTimeOn_ = false;
    int64_t minRingTime_ = 0;
    int64_t maxRingTime_ = 0;
    bool costOn_ = false;
    bool hasMinCost_ = false;
    bool hasMaxCost_ = false;
    double minCost_ = 0;
    double maxCost_ = 0;

    bool cdOn_ = false;
    char cd_[2] = {};
    bool accountCodeOn_ = false;
    char accountCode_[16] = {};
    std::size_t accountCodeLength_ = 0;
    bool dialedOn_ = false;
    bool dialedExact_ = false;
    char dialed_[32] = {};
    std::size_t dialedLength_ = 0;

    // Any of the text-resolved tests (destination .. trunk ranges) on.
    bool textsOn_ = false;

    bool destinationOn_ = false;
    bool unknownDestinations_ = false;
    std::size_t destinationCount_ = 0;
    std::vector<uint8_t> destinationPasses_;

    bool contactOn_ = false;
    bool unknownNumbers_ = false;
    bool contactExact_ = false;
    std::size_t contactCount_ = 0;
    std::vector<uint8_t> contactPasses_;
    char contact_[64] = {};
    std::size_t contactLength_ = 0;
    std::optional<AnsiCollationClasses> classes_;  // only when caller texts are compared

    bool projectOn_ = false;
    std::vector<uint8_t> projectPasses_;
    bool employeeOn_ = false;
    std::vector<uint8_t> employeePasses_;
    bool departmentOn_ = false;
    std::vector<uint8_t> departmentPasses_;

    bool extensionRangesOn_ = false;
    int extensionRangeCount_ = 0;
    Range extensionRanges_[kMaxFilterRanges] = {};

    bool carrierOn_ = false;
    int32_t carrier_ = 0;

    bool trunkGroupOn_ = false;
    std::vector<uint8_t> trunkPasses_;
    bool trunkRangesOn_ = false;
    int trunkRangeCount_ = 0;
    Range trunkRanges_[kMaxFilterRanges] = {};
};

}  // namespace korvel
