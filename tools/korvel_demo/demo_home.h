#pragma once
// Writes a whole demo home folder: korvel.dat and the monthly call files under Calls/.
#include "tools/korvel_demo/demo_options.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace korvel {

struct DemoFileReport {
    QString path;
    uint64_t calls;
};

struct DemoHomeReport {
    QString error;  // empty on success
    int carriers = 0, destinations = 0, employees = 0, trunks = 0, contacts = 0, projects = 0;
    int prefixes = 0;  // of all carriers
    std::vector<DemoFileReport> callFiles;
    double settingsSeconds = 0;
    double callSeconds = 0;  // generating and writing every call file
};

// Creates options.outDir when missing and replaces the files it writes. false with
// report.error when a folder or file cannot be written.
bool WriteDemoHome(const DemoOptions& options, DemoHomeReport& report);

}  // namespace korvel
