/*
 * Renders labelled values as a bar or pie chart in SVG text. ChartSvg lets SvgText write the
 * canvas and optional title, then hands the points to DrawBars or DrawPie. These lay out one row
 * per point and append elements, and Finish closes the document. Text widths are estimated from
 * character counts, and Fit cuts texts to their reserved width. Every number passes through Num,
 * so the output ignores the locale.
 */
#include "core/reports/report_chart.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace korvel {
namespace {

constexpr double kFontSize = 11;
constexpr double kMinFontSize = 6;
// Average advance of a DejaVu Sans character at 1px: enough to reserve room for texts.
constexpr double kCharWidth = 0.58;
constexpr double kGap = 6;
// Cycled by point index in the pie and its legend; bars use only the first.
constexpr std::array<const char*, 10> kColours = {
    "#3a6ea5", "#e08a2c", "#4b9b5a", "#c8493f", "#8464b0",
    "#8c6d4f", "#d474b4", "#7f7f7f", "#b5b536", "#3fb0c0",
};
constexpr const char* kNegativeColour = "#c8493f";

// Coordinates with "." and at most two decimals, never in the locale's form.
QByteArray Num(double v)
{
    // Non-finite values and magnitudes that would print as 0.00 or -0.00 become a plain 0.
    if (!std::isfinite(v) || std::abs(v) < 0.005)
        return QByteArrayLiteral("0");
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
    if (ec != std::errc())
        return QByteArrayLiteral("0");
    QByteArray text(buffer, static_cast<qsizetype>(end - buffer));
    // Fixed format with two decimals always writes a point, so trimming stops there: 12.50 becomes
    // 12.5 and 100.00 becomes 100.
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text;
}

QByteArray Xml(const QString& text) { return EscapeXml(text).toUtf8(); }

// Cut to about maxWidth pixels at the given font size, with an ellipsis when cut.
QString Fit(const QString& text, double maxWidth, double fontSize)
{
    // The same product TextWidth gives must fit, whatever the rounding.
    const qsizetype chars = static_cast<qsizetype>(maxWidth / (fontSize * kCharWidth) + 1e-6);
    // Example: 60 px at size 10 allows 10 characters, so an 11-character label becomes its first 9
    // plus an ellipsis.
    if (text.size() <= chars)
        return text;
    if (chars <= 1)
        return QString();
    return text.left(chars - 1) + QChar(0x2026);
}

// Example: 10 characters at size 11 are taken as 63.8 px wide.
double TextWidth(const QString& text, double fontSize)
{
    return static_cast<double>(text.size()) * fontSize * kCharWidth;
}

// Accumulates the document bytes: the constructor writes the header, background and title, Text
// and Append add elements in call order, and Finish closes the root.
class SvgText {
public:
    SvgText(const ChartLook& look)
    {
        out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                Num(look.width) + "\" height=\"" + Num(look.height) + "\" viewBox=\"0 0 " +
                Num(look.width) + ' ' + Num(look.height) +
                "\" font-family=\"DejaVu Sans, Arial, Helvetica, sans-serif\">\n"
                "<rect x=\"0\" y=\"0\" width=\"" +
                Num(look.width) + "\" height=\"" + Num(look.height) + "\" fill=\"#ffffff\"/>\n";
        // The title's baseline sits at 16 px, inside the 25 px that ChartSvg reserves above the
        // plot.
        if (!look.title.isEmpty())
            out_ += "<text class=\"title\" x=\"" + Num(look.width / 2.0) + "\" y=\"" +
                    Num(kFontSize + 5) + "\" font-size=\"" + Num(kFontSize + 2) +
                    "\" font-weight=\"bold\" text-anchor=\"middle\" fill=\"#1f3a5f\">" +
                    Xml(Fit(look.title, look.width - 2 * kGap, kFontSize + 2)) + "</text>\n";
    }

    void Text(const char* cls, double x, double y, double size, const char* anchor,
              const QString& text)
    {
        out_ += QByteArray("<text class=\"") + cls + "\" x=\"" + Num(x) + "\" y=\"" + Num(y) +
                "\" font-size=\"" + Num(size) + "\" text-anchor=\"" + anchor +
                "\" fill=\"#1a1a1a\">" + Xml(text) + "</text>\n";
    }

    void Append(const QByteArray& bytes) { out_ += bytes; }

    QByteArray Finish()
    {
        out_ += "</svg>\n";
        return out_;
    }

private:
    QByteArray out_;
};

QByteArray Tooltip(const ChartPoint& p)
{
    return "<title>" + Xml(p.label + QStringLiteral(": ") + p.valueText) + "</title>";
}

void DrawBars(SvgText& svg, const ChartLook& look, double top, std::span<const ChartPoint> points)
{
    const double bottom = look.height - kGap;
    // Rows split the plot height equally, and the font follows the row height within 6 to 11. A
    // chart 240 px tall with 10 points gets rows of 22.8 and font size 11.
    const double rowHeight = (bottom - top) / static_cast<double>(points.size());
    const double fontSize = std::clamp(rowHeight * 0.75, kMinFontSize, kFontSize);
    double labelWidth = 0;
    double valueWidth = 0;
    // Starting both at 0 keeps zero within the range, so the zero line lies inside the plot.
    double low = 0;
    double high = 0;
    for (const ChartPoint& p : points) {
        labelWidth = std::max(labelWidth, TextWidth(p.label, fontSize));
        valueWidth = std::max(valueWidth, TextWidth(p.valueText, fontSize));
        low = std::min(low, p.value);
        high = std::max(high, p.value);
    }
    // The label and value columns are capped at 35% and 25% of the width, and Fit cuts longer
    // texts.
    labelWidth = std::min(labelWidth, look.width * 0.35);
    valueWidth = std::min(valueWidth, look.width * 0.25);
    const double left = kGap + labelWidth + kGap;
    // right is never left of left, so a narrow chart gives zero-width bars.
    const double right = std::max(left, look.width - kGap - valueWidth - kGap);
    const double span = high - low;
    const auto x = [&](double v) {
        // Maps values linearly from low..high onto left..right. With no spread, or an infinite
        // one, every value maps to left. Example: low -50, high 150, left 100 and right 300 put 0
        // at 150.
        return span > 0 && std::isfinite(span) ? left + (v - low) / span * (right - left) : left;
    };
    const double zero = x(0);
    const double thickness = std::min(rowHeight * 0.7, 28.0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& p = points[i];
        const double rowTop = top + static_cast<double>(i) * rowHeight;
        const double middle = rowTop + rowHeight / 2;
        const double baseline = middle + fontSize * 0.35;
        svg.Text("label", kGap + labelWidth, baseline, fontSize, "end",
                 Fit(p.label, labelWidth, fontSize));
        const double end = std::isfinite(p.value) ? x(p.value) : zero;
        // The bar runs between the zero line and the value, so negative bars extend leftward.
        svg.Append("<rect class=\"bar\" x=\"" + Num(std::min(zero, end)) + "\" y=\"" +
                   Num(middle - thickness / 2) + "\" width=\"" + Num(std::abs(end - zero)) +
                   "\" height=\"" + Num(thickness) + "\" fill=\"" +
                   (p.value < 0 ? kNegativeColour : kColours[0]) + "\">" + Tooltip(p) +
                   "</rect>\n");
        svg.Text("value", look.width - kGap, baseline, fontSize, "end",
                 Fit(p.valueText, valueWidth, fontSize));
    }
    svg.Append("<line x1=\"" + Num(zero) + "\" y1=\"" + Num(top) + "\" x2=\"" + Num(zero) +
               "\" y2=\"" + Num(bottom) + "\" stroke=\"#606060\" stroke-width=\"1\"/>\n");
}

void DrawPie(SvgText& svg, const ChartLook& look, double top, std::span<const ChartPoint> points)
{
    const double bottom = look.height - kGap;
    const double height = bottom - top;
    // The diameter is the smaller of the plot height and half the width less two margins, and the
    // pie sits at the left margin.
    const double radius = std::max(0.0, std::min(height, look.width * 0.5 - 2 * kGap) / 2);
    const double cx = kGap + radius;
    const double cy = top + height / 2;
    double sum = 0;
    // Only positive finite values share the circle; the other points get a legend row but no
    // slice.
    for (const ChartPoint& p : points)
        if (p.value > 0 && std::isfinite(p.value))
            sum += p.value;
    double angle = 0;  // radians clockwise from twelve o'clock
    for (std::size_t i = 0; i < points.size() && sum > 0; ++i) {
        const ChartPoint& p = points[i];
        if (!(p.value > 0) || !std::isfinite(p.value))
            continue;
        const double sweep = p.value / sum * 2 * std::numbers::pi;
        // Colours are indexed by point, not by slice, so skipped points still leave each legend
        // box matching its slice.
        const QByteArray colour = kColours[i % kColours.size()];
        // An SVG arc whose ends coincide draws nothing, so a slice of the whole circle becomes a
        // circle and the loop stops.
        if (sweep >= 2 * std::numbers::pi - 1e-9) {
            svg.Append("<circle class=\"slice\" cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) +
                       "\" r=\"" + Num(radius) + "\" fill=\"" + colour + "\">" + Tooltip(p) +
                       "</circle>\n");
            break;
        }
        // Angles run clockwise from twelve o'clock, so x uses sin and y uses minus cos, because
        // SVG's y axis points down.
        const double x1 = cx + radius * std::sin(angle);
        const double y1 = cy - radius * std::cos(angle);
        angle += sweep;
        const double x2 = cx + radius * std::sin(angle);
        const double y2 = cy - radius * std::cos(angle);
        // The large-arc flag is 1 past half a turn, and a sweep flag of 1 draws clockwise, as the
        // angle grows.
        svg.Append("<path class=\"slice\" d=\"M" + Num(cx) + ' ' + Num(cy) + " L" + Num(x1) + ' ' +
                   Num(y1) + " A" + Num(radius) + ' ' + Num(radius) + " 0 " +
                   (sweep > std::numbers::pi ? '1' : '0') + " 1 " + Num(x2) + ' ' + Num(y2) +
                   " Z\" fill=\"" + colour + "\" stroke=\"#ffffff\" stroke-width=\"1\">" +
                   Tooltip(p) + "</path>\n");
    }
    // The legend beside the pie: a colour box, the label, the value.
    const double rowHeight = std::min(kFontSize * 1.7, height / static_cast<double>(points.size()));
    // Legend rows are at most 18.7 px high and shrink so that all points fit.
    const double fontSize = std::clamp(rowHeight * 0.75, kMinFontSize, kFontSize);
    const double left = cx + radius + 2 * kGap;
    const double box = fontSize * 0.9;
    double valueWidth = 0;
    for (const ChartPoint& p : points)
        valueWidth = std::max(valueWidth, TextWidth(p.valueText, fontSize));
    // Values take at most 45% of the width right of the legend's left edge; labels get the rest.
    valueWidth = std::min(valueWidth, (look.width - left) * 0.45);
    const double labelLeft = left + box + kGap;
    const double labelWidth = std::max(0.0, look.width - kGap - valueWidth - kGap - labelLeft);
    const double legendTop = cy - rowHeight * static_cast<double>(points.size()) / 2;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const ChartPoint& p = points[i];
        const double middle = legendTop + (static_cast<double>(i) + 0.5) * rowHeight;
        const double baseline = middle + fontSize * 0.35;
        svg.Append("<rect x=\"" + Num(left) + "\" y=\"" + Num(middle - box / 2) + "\" width=\"" +
                   Num(box) + "\" height=\"" + Num(box) + "\" fill=\"" +
                   kColours[i % kColours.size()] + "\"/>\n");
        svg.Text("label", labelLeft, baseline, fontSize, "start",
                 Fit(p.label, labelWidth, fontSize));
        svg.Text("value", look.width - kGap, baseline, fontSize, "end",
                 Fit(p.valueText, valueWidth, fontSize));
    }
}

}  // namespace

QString EscapeXml(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        // All five special characters become entities, so text can go in content or in either kind
        // of quoted attribute.
        case '&': out += QLatin1StringView("&amp;"); break;
        case '<': out += QLatin1StringView("&lt;"); break;
        case '>': out += QLatin1StringView("&gt;"); break;
        case '"': out += QLatin1StringView("&quot;"); break;
        case '\'': out += QLatin1StringView("&apos;"); break;
        default:
            // Control characters are not allowed in XML 1.0 at all.
            if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r')
                out += c;
            break;
        }
    }
    return out;
}

QByteArray ChartSvg(const ChartLook& look, std::span<const ChartPoint> points)
{
    SvgText svg(look);
    const double top = look.title.isEmpty() ? kGap : kFontSize + 14;
    // Nothing is drawn without points or without room below the top, so the row height never comes
    // from dividing by zero.
    if (!points.empty() && look.height - kGap > top) {
        if (look.kind == ChartKind::Pie)
            DrawPie(svg, look, top, points);
        else
            DrawBars(svg, look, top, points);
    }
    return svg.Finish();
}

}  // namespace korvel
