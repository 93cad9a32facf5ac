// korvel-fuzz-seeds DIR: writes DIR/settings_file_fuzz/*.dat, DIR/filter_file_fuzz/*.dat and
// DIR/catalog_fuzz/*.lna|lng, small valid inputs that carry each fuzz target past its format checks. Every file stays
// under 64 KiB so the fuzzer can still mutate it quickly.
#include "core/filter/call_filter.h"
#include "core/filter/filter_file.h"
#include "core/filter/saved_filters.h"
#include "core/lang/base_catalog.h"
#include "core/lang/language_catalog.h"
#include "core/platform/ansi.h"
#include "core/platform/atomic_save.h"
#include "core/platform/notifier.h"
#include "fuzz/fuzz_fixture.h"
#include "tools/korvel_demo/demo_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace korvel;

namespace {

// Fits accepts only sizes strictly below this, so a seed of exactly 65536 bytes is rejected.
constexpr qint64 kMaxSeedBytes = 64 * 1024;

// Up to count records spread evenly over the set, so every kind of entry the demo makes
// (countries, cities, special numbers; local, national, international prefixes) stays in.
template <typename Record>
void Thin(std::vector<Record>& set, std::size_t count)
{
    // Picks indexes i*size/count for each i below count, so the first record always stays and the
    // picks spread to the end; 10 records with count 4 keep indexes 0, 2, 5 and 7. Sets already at
    // or below count are left alone.
    if (set.size() <= count)
        return;
    std::vector<Record> kept;
    for (std::size_t i = 0; i < count; ++i)
        kept.push_back(set[i * set.size() / count]);
    set = std::move(kept);
}

bool Fits(const QString& path)
{
    const qint64 size = QFileInfo(path).size();
    std::printf("%s: %lld bytes\n", qPrintable(path), static_cast<long long>(size));
    // A size of 0 fails too, so a missing or empty file counts as a failed seed; the size is
    // printed either way.
    return size > 0 && size < kMaxSeedBytes;
}

bool WriteSettings(const QDir& dir)
{
    struct Cut {
        const char* name;
        std::size_t perSet;
        std::size_t destinations;
    };
    // Three seeds of growing size; perSet caps each list, while destinations have their own cap,
    // 32 in the largest.
    const Cut cuts[] = {{"office_3.dat", 3, 3}, {"office_8.dat", 8, 8}, {"office_24.dat", 24, 32}};
    for (const Cut& cut : cuts) {
        DemoSettingsRequest request;
        // Every seed starts from the same full demo year, 2024, and is only cut down afterwards.
        request.firstYear = 2024;
        request.firstMonth = 1;
        request.lastYear = 2024;
        request.lastMonth = 12;
        CUserData ud;
        DemoCallPlan plan;
        BuildDemoSettings(request, ud, plan);
        Thin(ud.destinations, cut.destinations);
        Thin(ud.users, cut.perSet);
        Thin(ud.trunks, cut.perSet);
        Thin(ud.contacts, cut.perSet);
        Thin(ud.holidays, cut.perSet);
        Thin(ud.rateHistory, cut.perSet);
        Thin(ud.projects, cut.perSet);
        // Each prefix list is thinned on its own, so every kind of prefix keeps up to perSet
        // entries.
        for (auto& prefixes : ud.prefixes)
            Thin(prefixes, cut.perSet);
        const QString path = dir.filePath(QString::fromLatin1(cut.name));
        // A non-zero Exchange result or a file that Fits rejects ends the loop with false; seeds
        // written before it stay on disk.
        if (ud.Exchange(true, path) != 0 || !Fits(path))
            return false;
    }
    return true;
}

template <std::size_t N>
void SetText(char (&field)[N], const char* stored)
{
    // The field's own size N bounds the copy, and strlen gives the stored text's length without
    // its terminator.
    CopyAnsi(field, N, stored, std::strlen(stored));
}

// Every criterion on, each naming something the fuzz office has.
CallFilter EveryCriterion(const CUserData& office)
{
    // Starting from ResetFilter means every field not set below keeps its reset value.
    CallFilter f;
    ResetFilter(f);
    f.local = 1;
    f.cdOn = 1;
    std::memcpy(f.cdPattern, "?1", 2);
    f.dialedOn = 1;
    SetText(f.dialedPattern, "55*");
    f.dialedExact = 0;
    f.destinationOn = 1;
    // The names come from the first destination, contact, user, trunk and project, so the office
    // must have at least one of each; the source size is the record field's, as those names are
    // fixed-size fields.
    CopyAnsi(f.destination, sizeof f.destination, office.destinations[0].country,
             sizeof office.destinations[0].country);
    f.contactOn = 1;
    CopyAnsi(f.contact, sizeof f.contact, office.contacts[0].name, sizeof office.contacts[0].name);
    f.dateFromOn = 1;
    f.dateFrom = PackedDateTime{PackedDate{2024, 3, 1}, 6, 30};
    f.dateToOn = 1;
    f.dateTo = PackedDateTime{PackedDate{2024, 3, 31}, 22, 0};
    f.timeOn = 1;
    f.timeFrom = FilterTimeOfDay{7, 0};
    f.timeTo = FilterTimeOfDay{19, 30};
    f.durationOn = 1;
    f.minDuration = 5;
    f.maxDuration = 3600;
    f.costOn = 1;
    f.minCost = 0.1;
    f.maxCost = 50.0;
    f.employeeOn = 1;
    CopyAnsi(f.employee, sizeof f.employee, office.users[0].name, sizeof office.users[0].name);
    f.departmentOn = 1;
    CopyAnsi(f.department, sizeof f.department, office.users[0].department,
             sizeof office.users[0].department);
    f.extensionRangesOn = 1;
    // The count matches the three bound pairs copied in by the loop below.
    f.extensionRangeCount = 3;
    const int32_t extensionBounds[][2] = {{100, 101}, {-1, 50}, {200, -1}};
    for (int i = 0; i < 3; ++i) {
        f.extensionLower[i] = extensionBounds[i][0];
        f.extensionUpper[i] = extensionBounds[i][1];
    }
    f.accountCodeOn = 1;
    SetText(f.accountCode, "1*");
    f.carrierOn = 1;
    f.carrier = 1;
    f.trunkGroupOn = 1;
    CopyAnsi(f.trunkGroup, sizeof f.trunkGroup, office.trunks[0].group,
             sizeof office.trunks[0].group);
    f.trunkRangesOn = 1;
    f.trunkRangeCount = 2;
    f.trunkLower[0] = 1;
    f.trunkUpper[0] = 2;
    f.trunkLower[1] = 3;
    f.trunkUpper[1] = -1;
    f.ringTimeOn = 1;
    f.minRingTime = 1;
    f.maxRingTime = 30;
    f.projectOn = 1;
    CopyAnsi(f.project, sizeof f.project, office.projects[0].name, sizeof office.projects[0].name);
    return f;
}

// The other side of each choice: inverted, prefix matches instead of exact ones, unknown
// numbers and destinations, incoming only.
CallFilter OtherChoices(const CUserData& office)
{
    // Built on EveryCriterion so every criterion stays on and only the values changed below differ
    // between the two seeds.
    CallFilter f = EveryCriterion(office);
    f.invert = 1;
    f.outgoing = 0;
    f.international = 0;
    f.userType[1] = 0;
    f.contactExact = 0;
    SetText(f.contact, "Ho");
    f.unknownNumbers = 1;
    f.unknownDestinations = 1;
    f.departmentExact = 0;
    SetText(f.department, "Sa");
    f.trunkGroupExact = 0;
    SetText(f.trunkGroup, "Ma");
    f.projectExact = 0;
    SetText(f.project, "Al");
    // The dialed criterion goes the other way: exact matching on, with a full number in place of
    // the 55* pattern.
    f.dialedExact = 1;
    SetText(f.dialedPattern, "5500037");
    f.timeFrom = FilterTimeOfDay{20, 0};  // a window across midnight
    f.timeTo = FilterTimeOfDay{6, 0};
    f.minCost = -1.0;
    f.maxDuration = -1;
    return f;
}

SavedFilter Named(const char* name, const CallFilter& filter)
{
    // The braces zero every member before the name and filter are set.
    SavedFilter saved{};
    SetText(saved.name, name);
    saved.filter = filter;
    return saved;
}

// The slots of the first file version were shorter; loading must still take them.
bool WriteOldVersion(const QString& path, const std::vector<SavedFilter>& list)
{
    FilterFileHeader header{};
    header.magic = kFilterFileMagic;
    // Only the version field marks the file as old; magic and count are filled as for the current
    // format.
    header.version = kFilterFileVersionOld;
    header.count = static_cast<uint32_t>(list.size());
    AtomicSave file(path);
    if (!file.Open() || !file.Write(&header, sizeof header))
        return false;
    for (const SavedFilter& saved : list) {
        // Only the first kFilterFileOldSlotSize bytes of each current slot are written, so the old
        // layout is taken as the leading part of the new one.
        if (!file.Write(&saved, kFilterFileOldSlotSize))
            return false;
    }
    // Any failed open or write returns before Commit, so Commit runs only after the header and
    // every slot went through.
    return file.Commit();
}

bool WriteFilters(const QDir& dir)
{
    CUserData office;
    BuildFuzzOffice(office);
    CallFilter allCalls;
    ResetFilter(allCalls);
    const std::vector<SavedFilter> list = {Named("Every criterion", EveryCriterion(office)),
                                           Named("Other choices", OtherChoices(office)),
                                           Named("All calls", allCalls)};
    SilentNotifier notifier;
    const QString every = dir.filePath(QStringLiteral("every_criterion.dat"));
    const QString choices = dir.filePath(QStringLiteral("both_choices.dat"));
    const QString old = dir.filePath(QStringLiteral("old_version.dat"));
    // every_criterion.dat holds only the first filter, while both_choices.dat and old_version.dat
    // hold all three; the chain stops at the first save or size failure.
    return SaveFilterFile(every, {list[0]}, notifier) == 0 && Fits(every) &&
           SaveFilterFile(choices, list, notifier) == 0 && Fits(choices) &&
           WriteOldVersion(old, list) && Fits(old);
}

// The base catalogue as the build writes it, and a short translation of a few texts of every
// kind with some aliases, which the fuzzer can change far faster than the whole catalogue.
bool WriteCatalogs(const QDir& dir)
{
    const LanguageCatalog base = BuildBaseCatalog();
    LanguageCatalog few;
    // Takes every 24th entry with " (%1)" appended to its English text; a 1000-entry base would
    // give 42 entries, indexes 0 through 984.
    for (std::size_t i = 0; i < base.EntryCount(); i += 24)
        few.Append(base.Entries()[i].key, base.EntryText(i) + QStringLiteral(" (%1)"));
    // Every 16th alias is copied with its key and target unchanged.
    for (std::size_t i = 0; i < base.Aliases().size(); i += 16)
        few.AppendAlias(base.Aliases()[i].key, base.Aliases()[i].target);
    const QString basePath = dir.filePath(QStringLiteral("korvel.lna"));
    const QString fewPath = dir.filePath(QStringLiteral("few_texts.lng"));
    return base.Save(basePath) == 0 && Fits(basePath) && few.Save(fewPath) == 0 && Fits(fewPath);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Exactly one argument, the output folder; anything else exits with 2 before any folder is
    // made.
    if (argc != 2) {
        std::fputs("Usage: korvel-fuzz-seeds DIR\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QDir settings(out.filePath(QStringLiteral("settings_file_fuzz")));
    const QDir filters(out.filePath(QStringLiteral("filter_file_fuzz")));
    const QDir catalogs(out.filePath(QStringLiteral("catalog_fuzz")));
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(settings.path()) || !QDir().mkpath(filters.path()) ||
        !QDir().mkpath(catalogs.path())) {
        std::fputs("korvel-fuzz-seeds: cannot create the folders\n", stderr);
        return 1;
    }
    // The three writers run in order and the first failure skips the rest, so earlier seeds stay
    // on disk.
    if (!WriteSettings(settings) || !WriteFilters(filters) || !WriteCatalogs(catalogs)) {
        std::fputs("korvel-fuzz-seeds: a seed could not be written or is too large\n", stderr);
        return 1;
    }
    return 0;
}
