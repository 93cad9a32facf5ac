#pragma once
// The command line of korvel-demo.
#include <QString>
#include <QStringList>

#include <cstdint>

namespace korvel {

enum class DemoProfile {
    Small,
    Large
};

struct DemoOptions {
    QString outDir;
    uint64_t calls = 20000;
    int months = 3;
    uint64_t seed = 1;
    DemoProfile profile = DemoProfile::Small;
    int endYear = 0;  // 0: the current month
    int endMonth = 0;
};

inline constexpr uint64_t kMaxDemoCalls = 1000000000;
inline constexpr int kMaxDemoMonths = 240;

struct DemoOptionsResult {
    bool ok = false;
    bool help = false;  // --help given: print the usage and stop
    QString error;      // why the arguments were refused
    DemoOptions options;
};

// arguments without the program name. Checks every value; the months must lie in 1980..2099.
DemoOptionsResult ParseDemoOptions(const QStringList& arguments, int currentYear, int currentMonth);

QString DemoUsageText();

}  // namespace korvel
