#pragma once
// The pieces BuildDemoSettings is made of; internal to korvel-demo.
#include "core/platform/ansi.h"
#include "tools/korvel_demo/demo_settings.h"

#include <QString>

namespace korvel {

struct DemoSizes {
    int carriers;
    int prefixesPerCarrier;  // 0: the dialing plan alone
    int destinations;        // 0: countries, area codes and special numbers alone
    int contacts;
    int projects;
};

DemoSizes DemoSizesOf(DemoProfile profile);

struct DemoBuild {
    const DemoSettingsRequest& request;
    DemoSizes sizes;
    DemoRandom& random;
    CUserData& ud;
    DemoCallPlan& plan;
};

// Carriers with their local and incoming rates, prefixes, destinations with their rates;
// fills the plan's area and country codes and the carrier selection code.
void BuildDemoRates(DemoBuild& build);

// The route the exchange uses a carrier's trunks for.
DemoRoute DemoRouteOfCarrier(int carrier);

// Employees, trunks, contacts, projects; fills the plan's extensions, trunks, contacts,
// projects and party names. Needs the plan's area and country codes.
void BuildDemoDirectory(DemoBuild& build);

// A UTF-8 table text into a Windows-1252 field.
template <std::size_t N>
void SetDemoText(char (&field)[N], const char* utf8)
{
    QStringToAnsi(QString::fromUtf8(utf8), field);
}

}  // namespace korvel
