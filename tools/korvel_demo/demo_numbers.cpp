/*
 * Builds dialable telephone numbers from the call plan's weighted area and country codes plus
 * random digits. Writer appends text and digits into a caller's 32-byte array, stopping at 31
 * characters and keeping it NUL-terminated. The per-kind helpers compose a fixed prefix with
 * digits. MakeDemoNumber picks the helper by kind, and FillDemoWildcards turns '*' placeholders
 * into digits. The number and order of random draws fix every later draw, so changing a helper
 * changes all output for a seed.
 */
#include "tools/korvel_demo/demo_numbers.h"

#include <cstring>

namespace korvel {
namespace {

// Mobile network codes after the leading 01.
constexpr const char* kMobileBlocks[] = {"51", "52", "57", "59", "60", "62", "63", "70", "71",
                                         "72", "73", "74", "75", "76", "77", "78", "79"};

// Holds a reference to the output array. length_ always equals the index of the terminating NUL.
class Writer {
public:
    explicit Writer(char (&out)[32])
        : out_(out)
    {
        out_[0] = 0;
    }

    void Text(const char* text)
    {
        // Text beyond 31 characters is dropped silently, and the NUL is rewritten after each
        // append.
        for (; *text != 0 && length_ < 31; ++text)
            out_[length_++] = *text;
        out_[length_] = 0;
    }
    // With first other than '0', the first digit comes from first..'9'. For example, '2' gives
    // Below(8), which is '2'..'9'. All other digits come from Digit(), which is '0'..'9'.
    void Digits(DemoRandom& random, int count, char first = '0')
    {
        for (int i = 0; i < count && length_ < 31; ++i)
            out_[length_++] = i == 0 && first != '0'
                                  ? static_cast<char>(first + random.Below('9' - first + 1))
                                  : random.Digit();
        out_[length_] = 0;
    }
    int Length() const { return length_; }

private:
    char (&out_)[32];
    int length_ = 0;
};

// Area code and subscriber together have ten or eleven digits; subscribers never start with
// 0 or 1 (those begin prefixes and special numbers).
void National(const DemoCallPlan& plan, DemoRandom& random, Writer& w)
{
    const char* area = plan.areaCodes[plan.areaWeights.Pick(random)].text;
    w.Text("0");
    w.Text(area);
    // Chance(300) gives eleven digits 30% of the time. With a three-digit area code, 7 or 8
    // subscriber digits follow.
    const int total = random.Chance(300) ? 11 : 10;
    w.Digits(random, total - static_cast<int>(std::strlen(area)), '2');
}

// Local numbers have 7 or 8 digits, the first one 2..9.
void Local(DemoRandom& random, Writer& w) { w.Digits(random, random.Between(7, 8), '2'); }

void International(const DemoCallPlan& plan, DemoRandom& random, Writer& w)
{
    const char* country = plan.countryCodes[plan.countryWeights.Pick(random)].text;
    const int codeLength = static_cast<int>(std::strlen(country));
    w.Text("00");
    w.Text(country);
    // For a code starting with '1', the code plus the digits written make 11. Code "1" therefore
    // gets 10 digits.
    if (country[0] == '1') {
        // North American numbering: area code and number, ten digits after the 1.
        w.Digits(random, 11 - codeLength, '2');
        return;
    }
    // The subscriber gets 9..11 digits minus the code length, and never fewer than 6. For a
    // 2-digit code and a draw of 9 that is 7; for a 4-digit code and 9 it is 5, raised to 6.
    int subscriber = random.Between(9, 11) - codeLength;
    if (subscriber < 6)
        subscriber = 6;
    w.Digits(random, subscriber, '1');
}

}  // namespace

int MakeDemoNumber(DemoNumberKind kind, const DemoCallPlan& plan, DemoRandom& random,
                   char (&out)[32])
{
    Writer w(out);
    switch (kind) {
    case DemoNumberKind::Local: Local(random, w); break;
    case DemoNumberKind::National: National(plan, random, w); break;
    case DemoNumberKind::Mobile: {
        const std::size_t block = random.Below(std::size(kMobileBlocks));
        w.Text("01");
        w.Text(kMobileBlocks[block]);
        // The Chance draw happens only for blocks starting with '5'. Half of those get 8 digits,
        // every other block gets 7.
        w.Digits(random, kMobileBlocks[block][0] == '5' && random.Chance(500) ? 8 : 7);
        break;
    }
    case DemoNumberKind::International: International(plan, random, w); break;
    case DemoNumberKind::FreePhone:
        w.Text("0800");
        w.Digits(random, 7, '1');
        break;
    case DemoNumberKind::Premium:
        w.Text("0900");
        // The digit after 0900 is "1" or "3", each half the time.
        w.Text(random.Chance(500) ? "1" : "3");
        w.Digits(random, 6);
        break;
    case DemoNumberKind::Service:
        w.Text("0180");
        w.Digits(random, 1, '1');
        w.Digits(random, 6);
        break;
    // The carrier selection prefix is written first, then a national or international number as
    // for the plain kinds.
    case DemoNumberKind::SelectNational:
        w.Text(plan.carrierSelect.text);
        National(plan, random, w);
        break;
    case DemoNumberKind::SelectInternational:
        w.Text(plan.carrierSelect.text);
        International(plan, random, w);
        break;
    }
    return w.Length();
}

// Copies at most 31 characters. Each '*' takes a fresh digit, so "**" can become any of 00..99.
int FillDemoWildcards(const char* number, DemoRandom& random, char (&out)[32])
{
    int n = 0;
    for (; number[n] != 0 && n < 31; ++n)
        out[n] = number[n] == '*' ? random.Digit() : number[n];
    out[n] = 0;
    return n;
}

}  // namespace korvel
