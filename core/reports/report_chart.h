#pragma once
// A report chart as SVG 1.1 text: bars or pie slices of labelled values. Pure: the same points
// give the same bytes whatever the locale.
#include <QByteArray>
#include <QString>

#include <span>

namespace korvel {

enum class ChartKind {
    Bar,
    Pie
};

struct ChartLook {
    ChartKind kind = ChartKind::Bar;
    int width = 480;  // pixels
    int height = 240;
    QString title;  // plain text; empty: no title line
};

struct ChartPoint {
    QString label;      // plain text as the report shows it
    double value = 0;   // what the bar length or slice angle is proportional to
    QString valueText;  // plain text as the report shows the value
};

// Bars run from a zero line, to the left for negative values. A pie shows the positive values
// only; the legend still names every point.
QByteArray ChartSvg(const ChartLook& look, std::span<const ChartPoint> points);

// "&", "<", ">", '"' and "'" as XML entities.
QString EscapeXml(const QString& text);

}  // namespace korvel
