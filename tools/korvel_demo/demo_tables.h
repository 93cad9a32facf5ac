#pragma once
// Built-in tables the demo data is made from: country calling codes, the home country's area
// codes, and the words of names. Texts are UTF-8; the builder converts them to Windows-1252.
#include <span>

namespace korvel {

// Rate zones of international destinations, from neighbours to satellite networks.
enum DemoZone {
    kZoneNeighbour = 0,
    kZoneEurope,
    kZoneFar,
    kZoneRest,
    kZoneSatellite,
    kZoneCount
};

struct DemoCountry {
    const char* code;  // calling code
    const char* name;
    int zone;
    int weight;  // how often the office calls there
};

struct DemoArea {
    const char* code;  // area code without the trunk prefix 0
    const char* city;
    int weight;
};

inline constexpr const char kHomeCountryCode[] = "49";
inline constexpr const char kHomeAreaCode[] = "69";  // Frankfurt am Main

std::span<const DemoCountry> DemoCountries();
std::span<const DemoArea> DemoHomeAreas();

std::span<const char* const> DemoFirstNames();
std::span<const char* const> DemoSurnames();
std::span<const char* const> DemoDepartments();  // the small office's eight come first
std::span<const char* const> DemoTrades();
std::span<const char* const> DemoLegalForms();
std::span<const char* const> DemoProjectNames();

}  // namespace korvel
