#pragma once
// The selection a report, group or record element makes with its filter, equal, less and
// greater attributes.
#include "core/calls/call_record.h"
#include "core/reports/template_fields.h"

#include <QString>

#include <array>
#include <cstdint>

namespace korvel {

class CUserData;

struct ElementFilter {
    int field = kFieldNone;  // 0..22; kFieldNone: every call passes
    int64_t equal = -1;      // -1: no bound
    int64_t less = -1;
    int64_t greater = -1;

    bool Active() const { return field != kFieldNone; }
};

// Bounds of direction and type are read from the built-in English names ("Outgoing",
// "Local", "user2", ...); a name that is none of them leaves that bound off.
ElementFilter CompileElementFilter(const std::array<QString, kTemplateAttributeCount>& attrs);

// position: the call's place in the element's input (zeroindex).
bool ElementFilterPasses(const ElementFilter& filter, const CallRecord& call, uint32_t position,
                         const CUserData& userData);

}  // namespace korvel
