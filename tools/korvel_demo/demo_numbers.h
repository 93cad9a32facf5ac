#pragma once
// Telephone numbers of the demo's national numbering plan, as an extension dials them.
// Each writes NUL-terminated digits into out[32] and allocates nothing.
#include "tools/korvel_demo/demo_call_plan.h"

namespace korvel {

enum class DemoNumberKind {
    Local,           // subscriber number of the office's own area
    National,        // 0, area code, subscriber
    Mobile,          // 015x, 016x, 017x
    International,   // 00, country code, subscriber
    FreePhone,       // 0800
    Premium,         // 0900
    Service,         // 0180
    SelectNational,  // carrier selection code, then a national number
    SelectInternational,
};

// Number of digits written.
int MakeDemoNumber(DemoNumberKind kind, const DemoCallPlan& plan, DemoRandom& random,
                   char (&out)[32]);

// A contact number with every "*" replaced by a digit.
int FillDemoWildcards(const char* number, DemoRandom& random, char (&out)[32]);

}  // namespace korvel
