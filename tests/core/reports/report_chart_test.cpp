/*
 * Checks ChartSvg, which turns a ChartLook (kind, size, title) and a list of points (label,
 * number, value text) into SVG bytes. Parse reads every start element of the picture back, keeping
 * its attributes and, for text elements, its text. OfClass picks elements by their class
 * attribute. The tests can thus check bars, slices, labels and value texts by their geometry and
 * content instead of by the exact bytes. Attr reads one attribute as a number.
 */
#include "core/reports/report_chart.h"

#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

struct SvgItem {
    QString name;
    QXmlStreamAttributes attributes;
    // Empty for elements other than text.
    QString text;  // of a text element
};

// Every element of the picture; a failure when it is not well-formed XML.
std::vector<SvgItem> Parse(const QByteArray& svg)
{
    std::vector<SvgItem> items;
    QXmlStreamReader xml(svg);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The attributes are copied into the item, so they stay valid after the reader moves on.
        SvgItem item{xml.name().toString(), xml.attributes(), QString()};
        if (item.name == u"text")
            item.text = xml.readElementText();
        items.push_back(item);
    }
    // On a parse error the message and the whole picture are printed together.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << svg.constData();
    return items;
}

std::vector<SvgItem> OfClass(const std::vector<SvgItem>& items, const QString& cls)
{
    std::vector<SvgItem> found;
    for (const SvgItem& item : items)
        if (item.attributes.value(QStringLiteral("class")) == cls)
            found.push_back(item);
    return found;
}

double Attr(const SvgItem& item, const char* name)
{
    // A missing or non-numeric attribute reads as 0.
    return item.attributes.value(QLatin1StringView(name)).toDouble();
}

const ChartLook kBars{.kind = ChartKind::Bar, .width = 400, .height = 200, .title = QString()};
const ChartLook kPie{.kind = ChartKind::Pie, .width = 400, .height = 200, .title = QString()};

TEST(ReportChartTest, BarLengthsAreProportionalToTheValues)
{
    const std::vector<ChartPoint> points = {
        {QStringLiteral("Sales"), 12.5, QStringLiteral("12.50")},
        {QStringLiteral("Support"), 25, QStringLiteral("25.00")},
        {QStringLiteral("Idle"), 0, QStringLiteral("0.00")},
    };
    const auto items = Parse(ChartSvg(kBars, points));
    const auto bars = OfClass(items, QStringLiteral("bar"));
    ASSERT_EQ(3u, bars.size());
    // 25 against 12.5 gives a ratio of 2. The tolerance allows for coordinates rounded to two
    // decimals.
    EXPECT_NEAR(2.0, Attr(bars[1], "width") / Attr(bars[0], "width"), 0.01);
    // A zero value still yields a bar, three in all, with width 0.
    EXPECT_EQ(0, Attr(bars[2], "width"));
    // All bars start at the zero line, and the largest fills the room left of the values.
    EXPECT_EQ(Attr(bars[0], "x"), Attr(bars[1], "x"));
    // The longest bar must end inside the 400-wide picture, which leaves room for its value text.
    EXPECT_LT(Attr(bars[1], "x") + Attr(bars[1], "width"), 400);
    // Labels and value texts are the ones given, in order.
    const auto labels = OfClass(items, QStringLiteral("label"));
    const auto values = OfClass(items, QStringLiteral("value"));
    ASSERT_EQ(3u, labels.size());
    ASSERT_EQ(3u, values.size());
    EXPECT_EQ(QStringLiteral("Support"), labels[1].text);
    EXPECT_EQ(QStringLiteral("25.00"), values[1].text);
}

TEST(ReportChartTest, NegativeBarsRunLeftOfTheZeroLine)
{
    const std::vector<ChartPoint> points = {
        {QStringLiteral("a"), 30, QStringLiteral("30")},
        {QStringLiteral("b"), -10, QStringLiteral("-10")},
    };
    const auto bars = OfClass(Parse(ChartSvg(kBars, points)), QStringLiteral("bar"));
    ASSERT_EQ(2u, bars.size());
    const double zero = Attr(bars[0], "x");
    // The negative bar's right edge meets the positive bar's start. 30 against -10 makes the
    // widths stand 3 to 1.
    EXPECT_NEAR(zero, Attr(bars[1], "x") + Attr(bars[1], "width"), 0.02);
    EXPECT_NEAR(3.0, Attr(bars[0], "width") / Attr(bars[1], "width"), 0.01);
}

TEST(ReportChartTest, DegenerateSetsGiveAValidPicture)
{
    struct Case {
        const char* name;
        ChartLook look;
        std::vector<ChartPoint> points;
        std::size_t shapes;  // bars or slices
    };
    // Expected shape counts: zero values still give zero-width bars, but a pie of zeros draws no
    // slice. The negative pie slice is dropped, leaving the two positive ones. A single value
    // fills the whole pie with one slice.
    const std::vector<Case> cases = {
        {"empty bars", kBars, {}, 0},
        {"empty pie", kPie, {}, 0},
        {"zero bars", kBars, {{"a", 0, "0"}, {"b", 0, "0"}}, 2},
        {"zero pie", kPie, {{"a", 0, "0"}, {"b", 0, "0"}}, 0},
        {"negative pie", kPie, {{"a", -3, "-3"}, {"b", 1, "1"}, {"c", 1, "1"}}, 2},
        {"whole pie", kPie, {{"a", 5, "5"}}, 1},
        {"tiny picture",
         ChartLook{ChartKind::Bar, 64, 64, QStringLiteral("A long title")},
         {{"a", 1, "1"}},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray svg = ChartSvg(c.look, c.points);
        const auto items = Parse(svg);
        // Dividing by a zero total or a zero width would show up as nan or inf in the text.
        EXPECT_FALSE(svg.contains("nan") || svg.contains("inf"));
        const std::size_t shapes = OfClass(items, QStringLiteral("bar")).size() +
                                   OfClass(items, QStringLiteral("slice")).size();
        EXPECT_EQ(c.shapes, shapes);
        ASSERT_FALSE(items.empty());
        EXPECT_EQ(QStringLiteral("svg"), items[0].name);
        // The root element must be svg, and its width must be the look's width.
        EXPECT_EQ(c.look.width, Attr(items[0], "width"));
    }
}

TEST(ReportChartTest, PieSlicesShareTheCircleByValue)
{
    const std::vector<ChartPoint> points = {
        {QStringLiteral("a"), 3, QStringLiteral("3")},
        {QStringLiteral("b"), 1, QStringLiteral("1")},
    };
    const auto items = Parse(ChartSvg(kPie, points));
    const auto slices = OfClass(items, QStringLiteral("slice"));
    ASSERT_EQ(2u, slices.size());
    // Three quarters take the long way round; the last quarter ends where the first began.
    const QString first = slices[0].attributes.value(QStringLiteral("d")).toString();
    const QString second = slices[1].attributes.value(QStringLiteral("d")).toString();
    EXPECT_TRUE(first.contains(QStringLiteral(" 0 1 1 "))) << first.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral(" 0 0 1 "))) << second.toStdString();
    // Split on spaces, tokens 2 and 3 of the path are the line to the first arc point, with "L"
    // joined to x. Tokens 9 and 10 are where the arc ends.
    const QString start = first.section(u' ', 2, 3).mid(1);  // after "L"
    const QString end = second.section(u' ', 9, 10);
    EXPECT_EQ(start, end);
    // The legend names both.
    EXPECT_EQ(2u, OfClass(items, QStringLiteral("label")).size());
}

TEST(ReportChartTest, TextsAreEscapedAndNumbersIgnoreTheLocale)
{
    const std::vector<ChartPoint> points = {
        {QStringLiteral("<b>R&D \"West\" 'A'</b>"), 1234.567, QStringLiteral("1.234,57 €")},
        {QStringLiteral("x"), 0.333, QStringLiteral("0,33 €")},
    };
    ChartLook look = kBars;
    look.title = QStringLiteral("Cost & <calls>");
    // A German default locale would print decimal commas. It is restored right after drawing so
    // other tests are unaffected.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray svg = ChartSvg(look, points);
    QLocale::setDefault(before);
    const auto items = Parse(svg);
    // All five XML special characters in a label are escaped, and the title is escaped likewise.
    EXPECT_TRUE(svg.contains("&lt;b&gt;R&amp;D &quot;West&quot; &apos;A&apos;&lt;/b&gt;"));
    EXPECT_TRUE(svg.contains("Cost &amp; &lt;calls&gt;"));
    EXPECT_EQ(QStringLiteral("<b>R&D \"West\" 'A'</b>"),
              OfClass(items, QStringLiteral("label"))[0].text);
    // The value text is drawn as given, whatever the locale.
    EXPECT_EQ(QStringLiteral("1.234,57 €"), OfClass(items, QStringLiteral("value"))[0].text);
    // Every coordinate is a plain decimal number with a point.
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+(\\.[0-9]{1,2})?$"));
    for (const SvgItem& item : items) {
        for (const char* name : {"x", "y", "width", "height", "x1", "x2", "y1", "y2", "r"}) {
            const QLatin1StringView attribute(name);
            if (item.attributes.hasAttribute(attribute)) {
                EXPECT_TRUE(number.match(item.attributes.value(attribute)).hasMatch())
                    << item.name.toStdString() << ' ' << name;
            }
        }
    }
}

}  // namespace
}  // namespace korvel
