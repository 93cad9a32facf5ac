#pragma once
// What a workspace does with each call while loading or rebuilding: rate it with its settings
// and test it against the current filter, prepared once per pass. Shared by the workspace's
// sources only.
#include "core/calls/call_loader.h"
#include "core/filter/filter_matcher.h"
#include "core/workspace/workspace.h"

namespace korvel {

// Rates with the workspace's settings and tests against a filter prepared once per pass.
class Workspace::Processor final : public CallProcessor {
public:
    explicit Processor(const Workspace& ws)
        : ws_(ws)
        , matcher_(ws.filter_.Current(), ws.userData_)
    {}
    void Rate(CallRecord& call) const override { ws_.rater_.ClassifyCall(call, ws_.prefs_.rating); }
    bool Accept(const CallRecord& call) const override
    {
        return !ws_.filter_.FilterActive() || matcher_.Visible(call);
    }

private:
    const Workspace& ws_;
    FilterMatcher matcher_;
};

}  // namespace korvel
