#pragma once
// The demo office's settings database and the call plan that goes with it.
#include "core/settings/user_data.h"
#include "tools/korvel_demo/demo_call_plan.h"
#include "tools/korvel_demo/demo_options.h"

#include <cstdint>

namespace korvel {

struct DemoSettingsRequest {
    DemoProfile profile = DemoProfile::Small;
    uint64_t seed = 1;
    // The months the calls cover: dated holidays and exchange rates are written for them.
    int firstYear = 0;
    int firstMonth = 1;
    int lastYear = 0;
    int lastMonth = 12;
};

// Clears ud and fills it (not rebuilt: the program sorts on loading), and fills plan with what
// the call generator needs. The same request always gives the same records.
void BuildDemoSettings(const DemoSettingsRequest& request, CUserData& ud, DemoCallPlan& plan);

}  // namespace korvel
