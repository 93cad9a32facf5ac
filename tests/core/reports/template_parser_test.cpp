/*
 * Tests the report template parser. One group locates a tag together with its attributes, body and
 * matching end, and raises CReportException with a code and an excerpt. Others compile a template
 * piece into alternating literal texts and var slots, read numbers, and cut error excerpts. The
 * rest compile element filters and test calls against them. Helpers wrap the parser: Literal
 * decodes a compiled text, ParseError turns a thrown exception into a comparable pair, and Filter
 * builds the four filter attributes.
 */
#include "core/reports/report_element_filter.h"
#include "core/reports/report_exception.h"
#include "core/reports/template_parser.h"
#include "core/settings/ud_builder.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

QString Literal(const TemplatePiece& piece, std::size_t i)
{
    // Compiled texts are stored as UTF-8 bytes and decoded back for comparison.
    return QString::fromUtf8(piece.texts[i]);
}

// The error a parse raises: code and the excerpt a message would show.
std::pair<int, QString> ParseError(const QString& text, int tag, bool hasBody)
{
    // Returns {0, empty} when nothing is thrown, so a parse that wrongly succeeds fails the
    // comparison.
    TemplateElement e;
    try {
        FindTemplateElement(text, 0, tag, hasBody, e);
    } catch (const CReportException& x) {
        return {x.Code(), x.Text()};
    }
    return {0, QString()};
}

TEST(TemplateElementTest, FindsBodyAttributesAndEnd)
{
    const QString text = QStringLiteral(R"(xx<group field = " employee " sort="cost">B</group>yy)");
    TemplateElement e;
    // start is the index of '<'. end lies just past the closing tag (size - 2, before "yy").
    // Attribute values are trimmed of surrounding spaces, and attributes that are absent stay
    // empty.
    ASSERT_TRUE(FindTemplateElement(text, 0, kTagGroup, true, e));
    EXPECT_EQ(2, e.start);
    EXPECT_EQ(text.size() - 2, e.end);
    EXPECT_EQ(QStringLiteral("B"), e.body.toString());
    EXPECT_EQ(QStringLiteral("employee"), e.attributes[kAttrField]);
    EXPECT_EQ(QStringLiteral("cost"), e.attributes[kAttrSort]);
    EXPECT_TRUE(e.attributes[kAttrReverse].isEmpty());
    // Starting the search at index 3, past the only opening tag, finds nothing.
    EXPECT_FALSE(FindTemplateElement(text, 3, kTagGroup, true, e));
    // Tag names are case-sensitive.
    EXPECT_FALSE(FindTemplateElement(QStringLiteral("<GROUP></GROUP>"), 0, kTagGroup, true, e));
}

// Inner group tags raise the depth, so the body ends at the closing tag that matches the outer
// opening.
TEST(TemplateElementTest, NestingOfTheSameTagIsCounted)
{
    const QString text =
        QStringLiteral("<group a><group b>inner</group><group c></group>tail</group>after");
    TemplateElement e;
    ASSERT_TRUE(FindTemplateElement(text, 0, kTagGroup, true, e));
    EXPECT_EQ(QStringLiteral("<group b>inner</group><group c></group>tail"), e.body.toString());
    EXPECT_EQ(text.indexOf(QStringLiteral("after")), e.end);
}

// The excerpt starts at the offending tag, not at the start of the text. A body-less tag like var
// counts as unclosed without "/>".
TEST(TemplateElementTest, ErrorsCarryTheTextFromTheTag)
{
    EXPECT_EQ(std::make_pair(int{kTemplateTagNotClosed}, QStringLiteral("<group x")),
              ParseError(QStringLiteral("ab<group x"), kTagGroup, true));
    EXPECT_EQ(std::make_pair(int{kTemplateTagNotClosed}, QStringLiteral("<var field=\"x\">")),
              ParseError(QStringLiteral("<var field=\"x\">"), kTagVar, false));
    EXPECT_EQ(std::make_pair(int{kTemplateClosingTagMissing}, QStringLiteral("<text>abc")),
              ParseError(QStringLiteral("..<text>abc"), kTagText, true));
    // One closing tag for two openings.
    EXPECT_EQ(kTemplateClosingTagMissing,
              ParseError(QStringLiteral("<group><group></group>"), kTagGroup, true).first);
}

TEST(TemplateElementTest, AttributeNamesAreFoundAsPlainText)
{
    // No type attribute, but "type" occurs inside a value: the look-up reads on from there.
    const auto a = ReadTemplateAttributes(QStringLiteral(R"( field="report_type" width="7")"));
    EXPECT_EQ(QStringLiteral("report_type"), a[kAttrField]);
    // The lookup for "type" matches inside "report_type" and takes the next quoted value, which is
    // width's "7".
    EXPECT_EQ(QStringLiteral("7"), a[kAttrType]);
    EXPECT_EQ(QStringLiteral("7"), a[kAttrWidth]);
    // A name without "=" and quotes after it gives nothing.
    const auto b = ReadTemplateAttributes(QStringLiteral(R"( sort)"));
    EXPECT_TRUE(b[kAttrSort].isEmpty());
}

// Markup outside text elements is dropped, and even an empty piece keeps one text, so there is
// always one more text than slots.
TEST(TemplatePieceTest, OnlyTextElementsReachTheOutput)
{
    const TemplatePiece none = CompilePiece(QStringLiteral("\n  <p>markup</p>\n   "));
    ASSERT_EQ(1u, none.texts.size());
    EXPECT_TRUE(none.texts[0].isEmpty());

    // "A" and "B" join because the junk between them is discarded. Attribute values such as RIGHT
    // and Hour are matched without regard to case, and an unknown field becomes kFieldNone.
    const TemplatePiece p = CompilePiece(QStringLiteral(
        "<text>A</text>\n  junk <text>B</text><var field=\"ext\" width=\"4\" align=\"RIGHT\" "
        "zerofill=\"1\" modifier=\"Hour\"/>\n<text>C</text><var field=\"nothing\"/>"));
    ASSERT_EQ(3u, p.texts.size());
    ASSERT_EQ(2u, p.slots.size());
    EXPECT_EQ(QStringLiteral("AB"), Literal(p, 0));
    EXPECT_EQ(QStringLiteral("C"), Literal(p, 1));
    EXPECT_EQ(QString(), Literal(p, 2));
    EXPECT_EQ(kFieldExt, p.slots[0].field);
    EXPECT_EQ(4, p.slots[0].width);
    EXPECT_EQ(kAlignRight, p.slots[0].align);
    EXPECT_TRUE(p.slots[0].zeroFill);
    EXPECT_EQ(kModHour, p.slots[0].modifier);
    EXPECT_EQ(kFieldNone, p.slots[1].field);
    EXPECT_EQ(kModNone, p.slots[1].modifier);
}

TEST(TemplatePieceTest, AVarWithoutSlashSwallowsTextUpToTheNextSlash)
{
    // The first var lacks "/>", so it runs to the next "/>" and swallows "lost" and the second
    // var.
    const TemplatePiece p = CompilePiece(QStringLiteral(
        "<var field=\"ext\"><text>lost</text><var field=\"time\"/><text>kept</text>"));
    ASSERT_EQ(1u, p.slots.size());
    EXPECT_EQ(kFieldExt, p.slots[0].field);  // the first field attribute wins
    EXPECT_EQ(QStringLiteral("kept"), Literal(p, 1));
    EXPECT_TRUE(p.texts[0].isEmpty());
}

// Width is capped at kMaxVarWidth. Numbers read only leading digits: a sign or leading letter
// gives 0, and huge values stop at 2^53.
TEST(TemplatePieceTest, WidthIsCappedAndNumbersReadLeadingDigits)
{
    const TemplatePiece p = CompilePiece(QStringLiteral("<var field=\"ext\" width=\"99999\"/>"));
    EXPECT_EQ(kMaxVarWidth, p.slots[0].width);
    EXPECT_EQ(12, ReadTemplateNumber(u"12ab"));
    EXPECT_EQ(0, ReadTemplateNumber(u"-5"));
    EXPECT_EQ(0, ReadTemplateNumber(u"x1"));
    EXPECT_EQ(int64_t{1} << 53, ReadTemplateNumber(u"99999999999999999999999999"));
}

// The excerpt ends at the first \n or \r with "..." added, or after 64 characters. Exactly 64
// characters gets no ellipsis.
TEST(ReportExcerptTest, CutsAtTheFirstLineOr64Characters)
{
    const QString line20 = QStringLiteral("<group field=\"ext\">x");
    ASSERT_EQ(20, line20.size());
    EXPECT_EQ(line20 + QStringLiteral("..."),
              ReportErrorExcerpt(line20 + QStringLiteral("\nmore")));
    EXPECT_EQ(line20 + QStringLiteral("..."), ReportErrorExcerpt(line20 + QStringLiteral("\r\n")));
    const QString long100(100, u'a');
    EXPECT_EQ(QString(64, u'a') + QStringLiteral("..."), ReportErrorExcerpt(long100));
    EXPECT_EQ(QString(64, u'a'), ReportErrorExcerpt(QString(64, u'a')));
    EXPECT_EQ(QStringLiteral("<text>"), ReportErrorExcerpt(QStringLiteral("<text>")));
}

// Only the filter, equal, less and greater attributes are set. All others stay empty.
ElementFilter Filter(const char* field, const char* equal, const char* less = "",
                     const char* greater = "")
{
    std::array<QString, kTemplateAttributeCount> a;
    a[kAttrFilter] = QString::fromLatin1(field);
    a[kAttrEqual] = QString::fromLatin1(equal);
    a[kAttrLess] = QString::fromLatin1(less);
    a[kAttrGreater] = QString::fromLatin1(greater);
    return CompileElementFilter(a);
}

// Names are matched without regard to case, and an unknown name gives -1, meaning no bound.
// Employee values act as presence: "7" becomes 1. "25s" reads as 25, and an empty bound is -1.
TEST(ElementFilterTest, ConvertsValuesByField)
{
    EXPECT_EQ(0, Filter("direction", "outgoing").equal);
    EXPECT_EQ(1, Filter("DIRECTION", "Incoming").equal);
    EXPECT_EQ(-1, Filter("direction", "Ausgehend").equal);  // not a name: no bound
    EXPECT_EQ(2, Filter("type", "International").equal);
    EXPECT_EQ(4, Filter("type", "USER2").equal);
    EXPECT_EQ(-1, Filter("type", "user5").equal);
    EXPECT_EQ(1, Filter("employee", "7").equal);
    EXPECT_EQ(0, Filter("employee", "0").equal);
    EXPECT_EQ(25, Filter("duration", "", "25s").less);
    EXPECT_EQ(-1, Filter("duration", "").greater);
    EXPECT_EQ(kFieldNone, Filter("index", "1").field);  // 23 and above cannot filter
    EXPECT_FALSE(Filter("nonsense", "1").Active());
}

TEST(ElementFilterTest, TestsEachBoundOnTheCallsValue)
{
    // Only the carrier registered here with an empty name exists, and the call uses it, so the
    // carrier test fails.
    const CUserData ud = test::UDBuilder().Carrier(2, "").Build();
    CallRecord call{};
    call.employee = -1;
    call.contact = -1;
    call.duration = 30;
    call.cost = 1.999;
    call.direction = kIncoming;
    call.carrier = 2;
    // Copies "Bob" with its terminator, giving the call a party name.
    std::memcpy(call.partyName, "Bob", 4);

    struct Case {
        const char* field;
        const char* equal;
        const char* less;
        const char* greater;
        uint32_t position;
        bool passes;
    };
    const Case cases[] = {
        {"duration", "30", "", "", 0, true},
        {"duration", "", "30", "", 0, false},
        {"duration", "", "31", "29", 0, true},
        {"cost", "1", "", "", 0, false},  // 199 hundredths against 100
        {"cost", "", "2", "1", 0, true},
        {"direction", "Incoming", "", "", 0, true},
        {"direction", "Outgoing", "", "", 0, false},
        {"employee", "0", "", "", 0, true},  // has no employee
        {"contact", "1", "", "", 0, true},   // a caller name counts
        {"carrier", "1", "", "", 0, false},  // carrier 3 has no name
        {"zeroindex", "", "10", "", 9, true},
        {"zeroindex", "", "10", "", 10, false},
        {"date", "5", "", "", 0, true},         // date and time: always equal ...
        {"time", "", "5", "", 0, false},        // ... never less or greater
        {"destination", "1", "", "", 0, true},  // not supported: no effect
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.passes, ElementFilterPasses(Filter(c.field, c.equal, c.less, c.greater), call,
                                                c.position, ud))
            << c.field << " " << c.equal << "/" << c.less << "/" << c.greater;
}

}  // namespace
}  // namespace korvel
