/*
 * Checks how ReportRenderer turns one compiled template piece into text for a single call: field
 * values, width and alignment, modifiers, report-wide values and counters, and HTML escaping. Show
 * wraps the var markup between text elements that render "[" and "]", so padding and empty output
 * show in the expected string. SetUp fills one call record, and Show builds a fresh renderer each
 * time, so a test may change call_ or values_ between calls.
 */
#include "core/reports/report_renderer.h"

#include "core/format/money.h"
#include "core/format/texts.h"
#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

#include <cstring>

namespace korvel {
namespace {

class ReportRendererTest : public ::testing::Test {
protected:
    // Zeroes the whole record so unset fields read as zero, then sets every index field to -1
    // before giving employee 0, the one user in ud_; the last employee test shows that -1 renders
    // as nothing.
    void SetUp() override
    {
        texts_.Load();
        std::memset(&call_, 0, sizeof call_);
        call_.employee = call_.contact = call_.destination = call_.trunkIndex = -1;
        call_.carrier = call_.department = call_.project = -1;
        call_.start = PackedDateTime{PackedDate{2003, 2, 3}, 14, 5};
        // 3725 seconds is 3600 + 120 + 5, which is 1 hour, 2 minutes and 5 seconds: the 1:02:05
        // and the parts 1, 2 and 5 that the duration cases expect.
        call_.duration = 3725;
        call_.cost = 1.5;
        call_.extension = 42;
        call_.employee = 0;
    }

    // Renders for call_ into a fresh buffer and decodes that buffer as UTF-8; index defaults to 1
    // and total to 0, and the counter and width cases override them.
    QString Show(const char* var, ValueEscaping escaping = ValueEscaping::None, int total = 0,
                 int index = 1)
    {
        ReportRenderer renderer(ctx_, values_, escaping);
        const TemplatePiece piece =
            CompilePiece(QStringLiteral("<text>[</text>") + QString::fromUtf8(var) +
                         QStringLiteral("<text>]</text>"));
        ReportBuffer out;
        renderer.RenderPiece(piece, call_, total, index, out);
        return QString::fromUtf8(out.data(), static_cast<qsizetype>(out.size()));
    }

    CUserData ud_ = test::UDBuilder().User(42, "", "Zo\xeb", "Sales").Build();
    Preferences prefs_;
    CallTexts texts_;
    // Declared after ud_, prefs_ and texts_ so that all three are constructed before the context
    // is built from them.
    CallTextContext ctx_{ud_, prefs_, texts_};
    ReportValues values_;
    CallRecord call_;
};

TEST_F(ReportRendererTest, WidthAlignAndZeroFill)
{
    struct Case {
        const char* attrs;
        const char* shown;
    };
    // Each case renders index 42. Zero fill shows with right alignment, while centring pads with
    // blanks and puts the odd spare blank on the right (one before, two after). Width 1 cuts the
    // text to "4", width 0 leaves it whole, and with no align the value sits on the left.
    const Case cases[] = {
        {R"(width="5" align="right" zerofill="1")", "[00042]"},
        {R"(width="5" align="center" zerofill="1")", "[ 42  ]"},
        {R"(width="5" align="right")", "[   42]"},
        {R"(width="5")", "[42   ]"},
        {R"(width="1" align="right")", "[4]"},
        {R"(width="0" align="right")", "[42]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.shown),
                  Show((std::string("<var field=\"index\" ") + c.attrs + "/>").c_str(),
                       ValueEscaping::None, 0, 42))
            << c.attrs;
    // Widths count characters, not bytes.
    EXPECT_EQ(QStringLiteral("[Zoë |]"),
              Show(R"(<var field="employee" width="4"/><text>|</text>)"));
}

TEST_F(ReportRendererTest, ModifiersOfDurationDateTimeAndCost)
{
    EXPECT_EQ(QStringLiteral("[1:02:05]"), Show(R"(<var field="duration"/>)"));
    EXPECT_EQ(QStringLiteral("[3725]"), Show(R"(<var field="duration" modifier="raw"/>)"));
    EXPECT_EQ(QStringLiteral("[1]"), Show(R"(<var field="duration" modifier="hour"/>)"));
    EXPECT_EQ(QStringLiteral("[2]"), Show(R"(<var field="duration" modifier="min"/>)"));
    EXPECT_EQ(QStringLiteral("[5]"), Show(R"(<var field="duration" modifier="sec"/>)"));
    // A modifier the field has no part for, such as year on a duration, hour on a date, sec on a
    // time or day on a cost, leaves the whole value in its usual form.
    EXPECT_EQ(QStringLiteral("[1:02:05]"), Show(R"(<var field="duration" modifier="year"/>)"));
    EXPECT_EQ(QStringLiteral("[2003]"), Show(R"(<var field="date" modifier="year"/>)"));
    EXPECT_EQ(QStringLiteral("[2]"), Show(R"(<var field="date" modifier="month"/>)"));
    EXPECT_EQ(QStringLiteral("[3]"), Show(R"(<var field="date" modifier="day"/>)"));
    EXPECT_EQ(QLatin1Char('[') + ShortDateText(call_.start.date) + QLatin1Char(']'),
              Show(R"(<var field="date" modifier="hour"/>)"));
    EXPECT_EQ(QStringLiteral("[14]"), Show(R"(<var field="time" modifier="hour"/>)"));
    EXPECT_EQ(QStringLiteral("[5]"), Show(R"(<var field="time" modifier="min"/>)"));
    EXPECT_EQ(QLatin1Char('[') + TimeText(14, 5) + QLatin1Char(']'),
              Show(R"(<var field="time" modifier="sec"/>)"));
    // A raw cost prints with six decimals, the %f form.
    EXPECT_EQ(QStringLiteral("[1.500000]"), Show(R"(<var field="cost" modifier="raw"/>)"));
    EXPECT_EQ(QLatin1Char('[') + FormatMoney(ud_.Money(), 1.5, 0, true, true) + QLatin1Char(']'),
              Show(R"(<var field="cost" modifier="day"/>)"));
}

TEST_F(ReportRendererTest, ReportValuesAndCounters)
{
    values_.period = FilterPeriod{PackedDateTime{PackedDate{2024, 1, 2}, 0, 0},
                                  PackedDateTime{PackedDate{2024, 1, 31}, 23, 59}};
    values_.reportTime = PackedDateTime{PackedDate{2024, 2, 1}, 7, 30};
    values_.pageBreak = false;
    values_.reportType = QStringLiteral("Employee:");
    // report_company reads texts.text[0] and report_text2 reads texts.text[4].
    values_.texts.text[0] = QStringLiteral("ACME \"best\"");
    values_.texts.text[4] = QStringLiteral("line 5");
    EXPECT_EQ(QStringLiteral("[2]"), Show(R"(<var field="from_date" modifier="day"/>)"));
    EXPECT_EQ(QStringLiteral("[59]"), Show(R"(<var field="to_time" modifier="min"/>)"));
    EXPECT_EQ(QStringLiteral("[7]"), Show(R"(<var field="report_time" modifier="hour"/>)"));
    EXPECT_EQ(QStringLiteral("[0]"), Show(R"(<var field="page_break"/>)"));
    EXPECT_EQ(QStringLiteral("[Employee:]"), Show(R"(<var field="report_type"/>)"));
    EXPECT_EQ(QStringLiteral("[ACME \"best\"]"), Show(R"(<var field="report_company"/>)"));
    EXPECT_EQ(QStringLiteral("[line 5]"), Show(R"(<var field="report_text2"/>)"));
    // zeroindex is index minus one (7 gives 6), and the upper-case TOTAL still reads the total
    // passed in, 9.
    EXPECT_EQ(
        QStringLiteral("[7 6 9]"),
        Show(
            R"(<var field="index"/><text> </text><var field="zeroindex"/><text> </text><var field="TOTAL"/>)",
            ValueEscaping::None, 9, 7));
    // Both an empty list field and an unknown field name render as nothing.
    EXPECT_EQ(QStringLiteral("[]"), Show(R"(<var field="list_ext"/><var field="bogus"/>)"));
}

TEST_F(ReportRendererTest, CallTextsHaveQuotesReplacedAndHtmlEscaped)
{
    // Nine bytes copy the eight characters and their terminating NUL.
    std::memcpy(call_.partyName, "<i>\"A&B\"", 9);
    EXPECT_EQ(QStringLiteral("[<i>'A&B']"), Show(R"(<var field="contact"/>)"));
    EXPECT_EQ(QStringLiteral("[&lt;i&gt;'A&amp;B']"),
              Show(R"(<var field="contact"/>)", ValueEscaping::Html));
    // Template text is the template's own markup and stays as it is.
    EXPECT_EQ(QStringLiteral("[<b>&lt;i&gt;'A&amp;B']"),
              Show(R"(<text><b></text><var field="contact"/>)", ValueEscaping::Html));
    // Report texts keep their double quotes, while the ampersand is still escaped.
    values_.texts.text[0] = QStringLiteral("Smith & \"Sons\"");
    EXPECT_EQ(QStringLiteral("[Smith &amp; \"Sons\"]"),
              Show(R"(<var field="report_company"/>)", ValueEscaping::Html));
    // Padding is counted before escaping.
    EXPECT_EQ(QStringLiteral("[&lt;i&gt;]"),
              Show(R"(<var field="contact" width="3"/>)", ValueEscaping::Html));
}

TEST_F(ReportRendererTest, EmployeeAndExtensionColumns)
{
    // ext goes through ExtensionText with the form held in default preferences.
    EXPECT_EQ(QStringLiteral("[Zoë]"), Show(R"(<var field="employee"/>)"));
    EXPECT_EQ(QLatin1Char('[') + ExtensionText(42, prefs_.extensionForm) + QLatin1Char(']'),
              Show(R"(<var field="ext"/>)"));
    call_.employee = -1;
    EXPECT_EQ(QStringLiteral("[]"), Show(R"(<var field="employee"/>)"));
}

}  // namespace
}  // namespace korvel
