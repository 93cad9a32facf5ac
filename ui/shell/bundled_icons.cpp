/*
 * Draws the toolbar's icons in code and hands them out by freedesktop icon name. BundledIcon looks
 * the name up in kShapes and wraps the matching Shape in a BundledIconEngine. Qt then asks that
 * engine to paint at whatever size and mode it needs. paint maps a centred square of the target
 * onto a 16 by 16 grid and calls Draw, which builds each shape from small helpers that share the
 * painter's pen and brush.
 */
#include "ui/shell/bundled_icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstring>

namespace korvel {

namespace {

// One value per drawing that Draw knows; kShapes ties each one to its name.
enum class Shape {
    Open,
    Close,
    Refresh,
    AutoRefresh,
    Filter,
    Undo,
    Clear,
    Reports,
    Print,
    Find,
    FindNext,
    Settings,
    Help,
    About
};

struct ShapeName {
    const char* name;
    Shape shape;
};

// Matched by exact, case-sensitive name in BundledIcon.
constexpr ShapeName kShapes[] = {
    {"document-open", Shape::Open},   {"document-close", Shape::Close},
    {"view-refresh", Shape::Refresh}, {"media-playlist-repeat", Shape::AutoRefresh},
    {"view-filter", Shape::Filter},   {"edit-undo", Shape::Undo},
    {"edit-clear", Shape::Clear},     {"x-office-document", Shape::Reports},
    {"document-print", Shape::Print}, {"edit-find", Shape::Find},
    {"go-down", Shape::FindNext},     {"configure", Shape::Settings},
    {"help-contents", Shape::Help},   {"help-about", Shape::About},
};

// Colours of the set: outlines, the accent, and light fillings.
const QColor kInk(45, 62, 80);
const QColor kAccent(47, 111, 181);
const QColor kPaper(250, 250, 250);
const QColor kFill(214, 228, 245);

// Draws a filled triangle with its point at tip, pointing along angleDegrees counted
// counter-clockwise from the right, as Qt's arcs are. The y terms are negated because screen y
// grows downwards. back runs size units behind the tip and side reaches 0.6 of size to each side,
// so the base is 1.2 size wide. The head takes the pen's colour, and the brush is cleared
// afterwards.
void ArrowHead(QPainter& p, QPointF tip, double angleDegrees, double size)
{
    const double a = angleDegrees * M_PI / 180.0;
    const QPointF back(-std::cos(a) * size, std::sin(a) * size);
    const QPointF side(std::sin(a) * size * 0.6, std::cos(a) * size * 0.6);
    QPolygonF head;
    head << tip << tip + back + side << tip + back - side;
    p.setBrush(p.pen().color());
    p.drawPolygon(head);
    p.setBrush(Qt::NoBrush);
}

// A sheet with its top right corner folded: the outline is filled with kPaper, then the fold's two
// edges are drawn over it.
void Page(QPainter& p)
{
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{3, 1.5}, {10, 1.5}, {13, 4.5}, {13, 14.5}, {3, 14.5}}));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({{10, 1.5}, {10, 4.5}, {13, 4.5}}));
}

void Magnifier(QPainter& p, QPointF centre, double radius)
{
    p.setBrush(kFill);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
    QPen handle = p.pen();
    handle.setWidthF(2.4);
    p.setPen(handle);
    const double d = radius * 0.72;
    p.drawLine(centre + QPointF(d, d), centre + QPointF(d + 4, d + 4));
}

// A circle with an arrow along it, from startDegrees over spanDegrees (counter-clockwise).
void CircleArrow(QPainter& p, QRectF circle, double startDegrees, double spanDegrees)
{
    // Qt takes arc angles in sixteenths of a degree.
    p.drawArc(circle, qRound(startDegrees * 16), qRound(spanDegrees * 16));
    const double end = (startDegrees + spanDegrees) * M_PI / 180.0;
    const QPointF c = circle.center();
    const double r = circle.width() / 2;
    // The arc's end point, with y negated for the screen. For Refresh, a start of 120 and a span
    // of -300 end at -180 degrees, which on its 11-unit circle is (2.5, 8).
    const QPointF tip(c.x() + r * std::cos(end), c.y() - r * std::sin(end));
    // The tangent points along the direction of travel.
    const double tangent = startDegrees + spanDegrees + (spanDegrees > 0 ? 90 : -90);
    // The head sits 1.5 units beyond the end along the tangent. For Refresh the tangent is -270,
    // that is straight up, so the tip is at (2.5, 6.5).
    ArrowHead(
        p,
        tip + QPointF(std::cos(tangent * M_PI / 180) * 1.5, -std::sin(tangent * M_PI / 180) * 1.5),
        tangent, 3.2);
}

// Changes only the colour and width, so the round caps and joins set at the start of Draw are
// kept.
void UsePen(QPainter& p, const QColor& colour, double width)
{
    QPen pen = p.pen();
    pen.setColor(colour);
    pen.setWidthF(width);
    p.setPen(pen);
}

// A red cross in the square from (left, top), side long.
void Cross(QPainter& p, double left, double top, double side)
{
    UsePen(p, QColor(190, 40, 40), 2);
    p.drawLine(QPointF(left, top), QPointF(left + side, top + side));
    p.drawLine(QPointF(left + side, top), QPointF(left, top + side));
}

// A white letter centred on a filled accent circle. Afterwards the pen is white and the font is
// bold at 10 pixels.
void Letter(QPainter& p, const QString& letter)
{
    p.setBrush(kAccent);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, letter);
}

// Draws on a 16 by 16 grid.
void Draw(QPainter& p, Shape shape, bool on)
{
    // Every shape starts from this ink pen with round ends. The engine's paint saves and restores
    // the painter around Draw, so what a shape leaves behind does not leak out.
    p.setPen(QPen(kInk, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    switch (shape) {
    case Shape::Open: {
        p.drawPolyline(
            QPolygonF({{1.5, 13.5}, {1.5, 3}, {6, 3}, {7.5, 4.5}, {13, 4.5}, {13, 6.5}}));
        QPolygonF front({{1.5, 13.5}, {4, 6.5}, {15, 6.5}, {12.5, 13.5}});
        p.setBrush(kAccent);
        p.drawPolygon(front);
        break;
    }
    case Shape::Close:
        Page(p);
        Cross(p, 6, 7, 4.5);
        break;
    case Shape::Refresh:
        UsePen(p, kAccent, 2);
        // Clockwise over 300 of the 360 degrees, leaving the gap at the upper left where the head
        // sits.
        CircleArrow(p, QRectF(2.5, 2.5, 11, 11), 120, -300);
        break;
    case Shape::AutoRefresh: {
        // on is the icon's On state, used for a toggled auto refresh: a light rounded square fills
        // the background. No other shape uses on.
        if (on) {
            p.setBrush(kFill);
            UsePen(p, kFill, 0.5);
            p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
            p.setBrush(Qt::NoBrush);
        }
        UsePen(p, kAccent, 1.8);
        // Two 140-degree arcs on opposite halves of the same circle, each with its own head.
        CircleArrow(p, QRectF(2.5, 2.5, 11, 11), 160, -140);
        CircleArrow(p, QRectF(2.5, 2.5, 11, 11), -20, -140);
        break;
    }
    case Shape::Filter: {
        QPolygonF funnel({{1.5, 2.5}, {14.5, 2.5}, {9.5, 8.5}, {9.5, 14}, {6.5, 12.5}, {6.5, 8.5}});
        p.setBrush(kAccent);
        p.drawPolygon(funnel);
        break;
    }
    case Shape::Undo:
        UsePen(p, kAccent, 2);
        // The arc starts at its top, (8.5, 4), and runs 200 degrees clockwise; the straight line
        // carries that top point left towards the head at (3, 5).
        p.drawArc(QRectF(3.5, 4, 10, 9), 90 * 16, -200 * 16);
        ArrowHead(p, QPointF(3, 5), 180, 3.4);
        p.drawLine(QPointF(8.5, 4), QPointF(4.5, 5));
        break;
    case Shape::Clear: {
        // Filter's funnel drawn smaller and pale, leaving room for the cross at the bottom right.
        QPolygonF funnel({{1.5, 2.5}, {12.5, 2.5}, {8.5, 7.5}, {8.5, 12}, {5.5, 10.5}, {5.5, 7.5}});
        p.setBrush(kFill);
        p.drawPolygon(funnel);
        Cross(p, 10, 9.5, 4.5);
        break;
    }
    case Shape::Reports:
        Page(p);
        UsePen(p, kAccent, 1.3);
        // The first line, at 6.5, stops at 8.5 like a heading; the two below it run to 11.
        for (const double y : {6.5, 9.0, 11.5})
            p.drawLine(QPointF(5, y), QPointF(y < 7 ? 8.5 : 11, y));
        break;
    case Shape::Print:
        // Paper, then the printer body, then the printed sheet, in that order so that each one
        // covers the one before.
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(kAccent);
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.2, 1.2);
        p.setBrush(kPaper);
        p.drawRect(QRectF(4, 10, 8, 4.5));
        break;
    case Shape::Find: Magnifier(p, QPointF(6.5, 6.5), 4.5); break;
    case Shape::FindNext:
        Magnifier(p, QPointF(5.5, 5.5), 3.8);
        UsePen(p, kAccent, 1.8);
        p.drawLine(QPointF(13, 6.5), QPointF(13, 11.5));
        ArrowHead(p, QPointF(13, 15), -90, 3.4);
        break;
    case Shape::Settings: {
        QPainterPath gear;
        // Eight tooth circles of radius 1.6 on a ring of 5.8 around a 5.2 body. Winding fill and
        // simplified() merge them into one outline, so the pen draws only the outer edge and no
        // seams. The paper hole goes on top.
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            const QPointF c(8 + std::cos(a) * 5.8, 8 + std::sin(a) * 5.8);
            gear.addEllipse(c, 1.6, 1.6);
        }
        gear.addEllipse(QPointF(8, 8), 5.2, 5.2);
        gear.setFillRule(Qt::WindingFill);
        p.setBrush(kAccent);
        p.drawPath(gear.simplified());
        p.setBrush(kPaper);
        p.drawEllipse(QPointF(8, 8), 2, 2);
        break;
    }
    case Shape::Help: Letter(p, QStringLiteral("?")); break;
    case Shape::About: Letter(p, QStringLiteral("i")); break;
    }
}

// Holds only the shape, and every request is drawn afresh.
class BundledIconEngine final : public QIconEngine {
public:
    explicit BundledIconEngine(Shape shape)
        : shape_(shape)
    {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Draws in the largest centred square of rect. For a 24 by 16 rect, side is 16, the origin
        // moves 4 to the right and the scale is 1.
        const double side = std::min(rect.width(), rect.height());
        painter->translate(rect.x() + (rect.width() - side) / 2,
                           rect.y() + (rect.height() - side) / 2);
        painter->scale(side / 16.0, side / 16.0);
        // A disabled icon is the same drawing at 35% opacity; every other mode looks like Normal.
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        Draw(*painter, shape_, state == QIcon::On);
        painter->restore();
    }

    // Paints into a transparent pixmap of the asked size, so no size is scaled from another.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }

    // The shape is the engine's whole state, so a copy needs nothing more.
    QIconEngine* clone() const override { return new BundledIconEngine(shape_); }

private:
    Shape shape_;
};

}  // namespace

// A linear search over the fourteen names; the QIcon takes ownership of the new engine.
QIcon BundledIcon(const char* themeName)
{
    for (const ShapeName& s : kShapes)
        if (std::strcmp(s.name, themeName) == 0)
            return QIcon(new BundledIconEngine(s.shape));
    return QIcon();
}

}  // namespace korvel
