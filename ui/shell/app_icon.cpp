/*
 * Paints the program's icon at any pixel size: a blue gradient rounded square with a white handset
 * over three bars. Every measure is a fraction of the size, so each size is drawn rather than
 * scaled. AppIcon gathers six such pixmaps into one QIcon.
 */
#include "ui/shell/app_icon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace korvel {

QPixmap AppPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QLinearGradient gradient(0, 0, 0, s);
    gradient.setColorAt(0, QColor(52, 120, 198));
    gradient.setColorAt(1, QColor(24, 70, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // Inset by half a pixel so the antialiased edge is not cut off. The corner radius is 18% of
    // the size, for example about 11.5 pixels at 64.
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.18, s * 0.18);

    // A handset: two ear pieces joined by an arc.
    QPainterPath handset;
    handset.moveTo(s * 0.22, s * 0.40);
    handset.cubicTo(s * 0.22, s * 0.22, s * 0.78, s * 0.22, s * 0.78, s * 0.40);
    QPen pen(Qt::white, s * 0.11, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(handset);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(s * 0.14, s * 0.38, s * 0.20, s * 0.12), s * 0.04, s * 0.04);
    p.drawRoundedRect(QRectF(s * 0.66, s * 0.38, s * 0.20, s * 0.12), s * 0.04, s * 0.04);

    // Bars of a call list below it.
    p.setBrush(QColor(255, 255, 255, 200));
    for (int i = 0; i < 3; ++i)
        p.drawRect(QRectF(s * 0.22, s * (0.60 + 0.10 * i), s * (i == 1 ? 0.44 : 0.56), s * 0.05));
    return pixmap;
}

QIcon AppIcon()
{
    QIcon icon;
    // QIcon can then pick among pixmaps drawn at each of these sizes.
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(AppPixmap(size));
    return icon;
}

}  // namespace korvel
