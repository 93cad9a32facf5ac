// The office's people and lines: employees by department, trunk groups, the contact
// directory and the projects that account codes book calls to.
#include "tools/korvel_demo/demo_numbers.h"
#include "tools/korvel_demo/demo_settings_parts.h"
#include "tools/korvel_demo/demo_tables.h"

#include <cstring>
#include <string>
#include <unordered_set>

namespace korvel {
namespace {

// Employees per department, in the order of DemoDepartments().
constexpr int kSmallDepartments[] = {4, 12, 6, 6, 4, 8, 14, 6};
// Each entry is a department's head count, matched by position with DemoDepartments(). The large
// profile has 20 departments, and those past kActivity's 8 entries get activity 2.
constexpr int kLargeDepartments[] = {12, 60, 25, 20, 10, 30, 70, 25, 20, 8,
                                     30, 60, 20, 10, 40, 10, 15, 5,  25, 5};
// How much a department's people telephone, by department (others: 2).
constexpr uint32_t kActivity[] = {2, 5, 3, 2, 1, 2, 6, 3};

// carrier is passed to DemoRouteOfCarrier. trunks is how many consecutive trunk numbers the group
// takes.
struct TrunkGroup {
    const char* name;
    int carrier;
    int trunks;
};
// The small groups give trunks 1..16 and the large ones 1..48, numbered in array order.
constexpr TrunkGroup kSmallTrunks[] = {
    {"Main lines", 0, 8}, {"City lines", 1, 4}, {"GSM gateway", 3, 4}};
constexpr TrunkGroup kLargeTrunks[] = {{"Main lines", 0, 8},    {"City lines", 1, 8},
                                       {"International", 2, 8}, {"GSM gateway", 3, 8},
                                       {"Backup lines", 4, 8},  {"Branch office", 5, 8}};

// Party names are not checked for uniqueness, so the 120 may repeat.
constexpr int kPartyNames = 120;

template <class T>
const char* PickWord(std::span<const T> words, DemoRandom& random)
{
    // Below gives a uniform index into words.
    return words[random.Below(words.size())];
}

DemoPartyName PartyNameOf(const QString& text)
{
    // The buffer is one byte longer than the copied width and zeroed first, so bytes after a short
    // name stay zero.
    char ansi[kPartyNameBytes + 1] = {};
    QStringToAnsi(text, ansi);
    DemoPartyName p{};
    std::memcpy(p.text, ansi, kPartyNameBytes);
    return p;
}

// Fills b_.ud with settings records and b_.plan with the lists the call generator draws from, all
// from the build's shared DemoRandom. The order of calls in Run fixes the draw sequence, so
// reordering the steps changes every output byte for a seed.
class DirectoryBuilder {
public:
    explicit DirectoryBuilder(DemoBuild& build)
        : b_(build)
        , r_(build.random)
    {}

    void Run()
    {
        BuildEmployees();
        BuildTrunks();
        BuildContacts();
        BuildProjects();
        BuildPartyNames();
    }

private:
    bool Large() const { return b_.request.profile == DemoProfile::Large; }

    // Retries until a first-name and surname pair is new. people_ is shared by employees and
    // mobile contacts, and the loop ends only while untried pairs remain.
    std::string UniquePersonName()
    {
        for (;;) {
            std::string name =
                std::string(PickWord(DemoFirstNames(), r_)) + " " + PickWord(DemoSurnames(), r_);
            if (people_.insert(name).second)
                return name;
        }
    }

    std::string UniqueAccountCode()
    {
        for (;;) {
            // Codes run from 9100 to 9999, 900 in all. A draw of 23 gives "9123".
            std::string code = "9" + std::to_string(100 + r_.Below(900));
            if (accountCodes_.insert(code).second)
                return code;
        }
    }

    void BuildEmployees()
    {
        const std::span<const int> sizes = Large() ? std::span<const int>(kLargeDepartments)
                                                   : std::span<const int>(kSmallDepartments);
        // Extension = base + stride × department + position + 1. For example, the small profile's
        // department 2, first person is 200 + 40 + 1 = 241. Strides exceed the largest head count
        // (14 < 20, 70 < 100), so department ranges never overlap.
        const uint32_t base = Large() ? 1000 : 200;
        const uint32_t stride = Large() ? 100 : 20;
        const int roaming = Large() ? 10 : 2;  // field staff in Sales without a desk telephone
        for (std::size_t d = 0; d < sizes.size(); ++d) {
            for (int j = 0; j < sizes[d]; ++j) {
                UDUser u{};
                // The last `roaming` people of department 1 get no extension. In the small profile
                // that is positions 10 and 11 of 12.
                const bool noDesk = d == 1 && j >= sizes[d] - roaming;
                u.extension = noDesk ? kNoExtension
                                     : base + stride * static_cast<uint32_t>(d) +
                                           static_cast<uint32_t>(j) + 1;
                SetDemoText(u.name, UniquePersonName().c_str());
                SetDemoText(u.department, DemoDepartments()[d]);
                // Short-circuit: people without a desk always get a code and use no Chance draw.
                // Others get one 15% of the time.
                if (noDesk || r_.Chance(150))
                    CopyAnsi(u.accountCode, UniqueAccountCode().c_str());
                u.costModifier = 100;
                b_.ud.users.push_back(u);
                if (u.extension != kNoExtension) {
                    b_.plan.extensions.push_back(u.extension);
                    // extensionWeights stays index-aligned with extensions, and only people with a
                    // desk are added to either.
                    b_.plan.extensionWeights.Add(d < std::size(kActivity) ? kActivity[d] : 2);
                }
            }
        }
        // Starts one stride past the last department, so these extensions match nobody. Small
        // gives 450, 455 and 459; large gives 3090, 3095 and 3099.
        const uint32_t unknownBase = base + stride * static_cast<uint32_t>(sizes.size());
        b_.plan.unknownExtensions = {unknownBase + 90, unknownBase + 95, unknownBase + 99};
    }

    void BuildTrunks()
    {
        const std::span<const TrunkGroup> groups = Large()
                                                       ? std::span<const TrunkGroup>(kLargeTrunks)
                                                       : std::span<const TrunkGroup>(kSmallTrunks);
        uint32_t number = 1;
        for (const TrunkGroup& g : groups) {
            for (int i = 0; i < g.trunks; ++i, ++number) {
                UDTrunk t{};
                t.trunk = number;
                t.carrier = g.carrier;
                SetDemoText(t.group, g.name);
                b_.ud.trunks.push_back(t);
                b_.plan.routeTrunks[DemoRouteOfCarrier(g.carrier)].push_back(number);
            }
        }
        // After the loop, number is one past the last trunk, 17 for small and 49 for large.
        b_.plan.unknownTrunks = {number, 99};
    }

    // The country a dialed international number goes to, by its longest calling code.
    static const DemoCountry* CountryOf(const char* number)
    {
        // number + 2 skips the leading "00". Of codes "3" and "35", a number starting "0035" picks
        // "35" as the longer match. Returns nullptr when no code matches.
        const DemoCountry* best = nullptr;
        std::size_t bestLength = 0;
        for (const DemoCountry& c : DemoCountries()) {
            const std::size_t n = std::strlen(c.code);
            if (n > bestLength && std::strncmp(number + 2, c.code, n) == 0) {
                best = &c;
                bestLength = n;
            }
        }
        return best;
    }

    void BuildContacts()
    {
        std::unordered_set<std::string> numbers;
        // Duplicate numbers are skipped without counting, so drawing continues until the
        // configured count of distinct numbers is reached.
        while (static_cast<int>(b_.ud.contacts.size()) < b_.sizes.contacts) {
            // Bands: 0..39 national, 40..59 local, 60..79 mobile, 80..94 international, and 95..99
            // national with a wildcard ending.
            const uint64_t kind = r_.Below(100);
            char number[32];
            MakeDemoNumber(kind < 40   ? DemoNumberKind::National
                           : kind < 60 ? DemoNumberKind::Local
                           : kind < 80 ? DemoNumberKind::Mobile
                           : kind < 95 ? DemoNumberKind::International
                                       : DemoNumberKind::National,
                           b_.plan, r_, number);
            if (kind >= 95) {
                // A company's whole extension range: the last two digits are any.
                const std::size_t n = std::strlen(number);
                // Every kind used here yields at least two characters. The stars are replaced by
                // digits through FillDemoWildcards.
                number[n - 1] = number[n - 2] = '*';
            }
            // The check runs after wildcarding, so two draws differing only in their last two
            // digits count as one.
            if (!numbers.insert(number).second)
                continue;

            std::string name;
            // Mobile contacts get person names that are unique across employees too. International
            // contacts get a country suffix when CountryOf finds one. The rest get a legal form.
            if (kind >= 60 && kind < 80) {
                name = UniquePersonName();
            } else {
                name = std::string(PickWord(DemoSurnames(), r_)) + " " + PickWord(DemoTrades(), r_);
                if (kind >= 80 && kind < 95) {
                    if (const DemoCountry* c = CountryOf(number))
                        name += std::string(" (") + c->name + ")";
                } else {
                    name += std::string(" ") + PickWord(DemoLegalForms(), r_);
                }
            }
            UDContact c{};
            CopyAnsi(c.number, number);
            SetDemoText(c.name, name.c_str());
            b_.ud.contacts.push_back(c);

            DemoDigits digits{};
            CopyAnsi(digits.text, number);
            // contactNumbers and contactParty stay index-aligned with ud.contacts.
            b_.plan.contactNumbers.push_back(digits);
            b_.plan.contactParty.push_back(PartyNameOf(QString::fromUtf8(name.c_str())));
        }
    }

    void BuildProjects()
    {
        const std::span<const char* const> names = DemoProjectNames();
        for (int k = 0; k < b_.sizes.projects; ++k) {
            // Names cycle once the list is used up, with a round number added from the second
            // round. With 10 names, k = 12 gives names[2] + " 2" and code "1013".
            std::string name = names[static_cast<std::size_t>(k) % names.size()];
            if (k >= static_cast<int>(names.size()))
                name += " " + std::to_string(k / static_cast<int>(names.size()) + 1);
            const std::string code = std::to_string(1001 + k);
            UDProject p{};
            CopyAnsi(p.accountCode, code.c_str());
            SetDemoText(p.name, name.c_str());
            b_.ud.projects.push_back(p);
            DemoAccount a{};
            CopyAnsi(a.text, code.c_str());
            b_.plan.projectCodes.push_back(a);
        }
    }

    // Callers as the network names them: an initial and a surname, at most ten characters.
    void BuildPartyNames()
    {
        for (int i = 0; i < kPartyNames; ++i) {
            const QString first = QString::fromUtf8(PickWord(DemoFirstNames(), r_));
            const QString surname = QString::fromUtf8(PickWord(DemoSurnames(), r_));
            // left(1) takes the first UTF-16 unit of the first name, giving the form "A. Surname".
            // PartyNameOf then cuts it to kPartyNameBytes.
            const QString text = first.left(1) + QStringLiteral(". ") + surname;
            b_.plan.partyNames.push_back(PartyNameOf(text));
        }
    }

    DemoBuild& b_;
    // A reference to the build's generator, so every draw here advances the state the rest of the
    // build continues from.
    DemoRandom& r_;
    std::unordered_set<std::string> people_;
    std::unordered_set<std::string> accountCodes_;
};

}  // namespace

void BuildDemoDirectory(DemoBuild& build) { DirectoryBuilder(build).Run(); }

}  // namespace korvel
