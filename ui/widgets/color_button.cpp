/*
 * Draws a colour button as two 3-D rings around an inset swatch, and lets a click choose a new
 * colour. The clicked signal runs ChooseColor, which passes a valid choice to SetColor. SetColor
 * stores the colour, repaints and emits ColorChanged, but only when the colour differs. Painting
 * reads isDown both for the ring colours and for the swatch offset, so a pressed button looks
 * sunk.
 */
#include "ui/widgets/color_button.h"

#include "ui/widgets/color_ref.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace korvel {
namespace {

// Pixels between the button's edge and the swatch on each side; at the 48 x 22 size hint the
// swatch is 38 x 12.
constexpr int kSwatchInset = 5;

// One ring of a 3-D edge: topLeft along the top and left, bottomRight along the bottom and right.
void DrawRing(QPainter& p, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    p.setPen(topLeft);
    // The top-left lines stop one pixel short, so the bottom-right pen owns the bottom-left and
    // top-right corner pixels.
    p.drawLine(r.left(), r.bottom() - 1, r.left(), r.top());
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.bottom(), r.right(), r.top());
}

}  // namespace

ColorButton::ColorButton(ColorRef color, QWidget* parent)
    : QAbstractButton(parent)
    , color_(color)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &ColorButton::ChooseColor);
}

void ColorButton::SetColor(ColorRef color)
{
    // Returning on an equal colour keeps a repeated SetColor from repainting or emitting
    // ColorChanged.
    if (color == color_)
        return;
    color_ = color;
    update();
    Q_EMIT ColorChanged(color_);
}

QSize ColorButton::sizeHint() const { return {48, 22}; }

QRect ColorButton::SwatchRect() const
{
    QRect r = rect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset, -kSwatchInset);
    // Moving one pixel right and down while pressed matches the swapped, sunken rings.
    if (isDown())
        r.translate(1, 1);
    return r;
}

void ColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect outer = rect();
    // The inner ring sits one pixel inside the outer one.
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    p.fillRect(outer, pal.color(QPalette::Button));
    // Light and dark shadow outside, highlight and shadow inside; pressed swaps each ring.
    const QColor light = pal.color(QPalette::Midlight);
    const QColor darkShadow = pal.color(QPalette::Shadow);
    const QColor highlight = pal.color(QPalette::Light);
    const QColor shadow = pal.color(QPalette::Dark);
    if (isDown()) {
        DrawRing(p, outer, darkShadow, light);
        DrawRing(p, inner, shadow, highlight);
    } else {
        DrawRing(p, outer, light, darkShadow);
        DrawRing(p, inner, highlight, shadow);
    }
    // A disabled button shows only the frame, with no swatch and no focus frame.
    if (!isEnabled())
        return;

    const QRect swatch = SwatchRect();
    p.fillRect(swatch, ToQColor(color_));
    p.setPen(Qt::black);
    // A one-pixel pen draws a QRect one pixel wider and taller, so shrinking by one keeps the
    // outline on the swatch's own edge pixels.
    p.drawRect(swatch.adjusted(0, 0, -1, -1));
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame lies one pixel outside the swatch.
        focus.rect = swatch.adjusted(-1, -1, 1, 1);
        focus.backgroundColor = pal.color(QPalette::Button);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

void ColorButton::ChooseColor()
{
    // The dialog opens on the current colour.
    const QColor chosen = QColorDialog::getColor(ToQColor(color_), this);
    // A cancelled dialog gives an invalid colour and changes nothing.
    if (chosen.isValid())
        SetColor(ToColorRef(chosen));
}

}  // namespace korvel
