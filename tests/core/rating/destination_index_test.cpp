// The destination trie answers exactly as the settings' code map does.
#include "core/rating/destination_index.h"

#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace korvel {
namespace {

// Walks the trie one byte at a time from Root, casting each char to unsigned char so a byte such
// as 0xE9 steps as 233 rather than as a negative value, and returns the Destination of the node
// reached, so the index answers for the whole code.
int Lookup(const DestinationIndex& index, const std::string& code)
{
    int32_t node = index.Root();
    for (const char c : code)
        node = index.Step(node, static_cast<unsigned char>(c));
    return index.Destination(node);
}

TEST(DestinationIndex, AgreesWithTheCodeMap)
{
    std::mt19937 rng(42);
    const std::string chars = "0123456789";
    test::UDBuilder b;
    // The fixed codes cover the empty code, a duplicate "49", a '#' and a full 31-character code;
    // the random codes use only the digits 0 to 3, so they nest and repeat often.
    std::vector<std::string> codes = {
        "", "1", "49", "4930", "44", "4420", "49", "4#1", std::string(31, '7')};
    while (codes.size() < 400) {
        std::string code;
        for (int n = 1 + int(rng() % 5); n > 0; --n)
            code += chars[rng() % 4];
        codes.push_back(code);
    }
    for (std::size_t i = 0; i < codes.size(); ++i)
        b.Destination(codes[i].c_str(), ("Country " + std::to_string(i % 7)).c_str(),
                      ("City " + std::to_string(i)).c_str());
    const CUserData ud = b.Build();
    DestinationIndex index;
    index.Build(ud);

    std::vector<std::string> probes = {
        "", "4", "493", "4#", "4#1", "4#12", std::string(31, '7'), std::string(32, '7'), "\xE9"};
    // Every prefix of every code, plus one digit past its end: "49" gives "", "4", "49" and "490".
    for (const std::string& code : codes)
        for (std::size_t n = 0; n <= code.size() + 1; ++n)
            probes.push_back((code + "0").substr(0, n));
    for (int i = 0; i < 2000; ++i) {
        std::string probe;
        for (int n = int(rng() % 7); n > 0; --n)
            probe += chars[rng() % 5];
        probes.push_back(probe);
    }
    for (const std::string& probe : probes)
        ASSERT_EQ(ud.FindDestination(probe.c_str(), probe.size()), Lookup(index, probe))
            << "\"" << probe << "\"";
}

TEST(DestinationIndex, EmptyDatabaseFindsNothing)
{
    const CUserData ud = test::UDBuilder().Build();
    DestinationIndex index;
    index.Build(ud);
    // With no destinations, both the empty code and a real one give -1.
    EXPECT_EQ(-1, Lookup(index, ""));
    EXPECT_EQ(-1, Lookup(index, "49"));
}

}  // namespace
}  // namespace korvel
