/*
 * Rasterises SVG files with QSvgRenderer and puts the pictures into a QTextDocument's resources in
 * place of its .svg images. RenderSvgImages walks every text fragment and resolves each SVG image
 * name against a base URL. It renders the file at the requested scale with RenderSvgFile and
 * registers the result under two URLs so the layout finds it. The pictures carry a device pixel
 * ratio, so they keep their layout size while holding more pixels.
 */
#include "ui/print/svg_images.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

// A picture of a few thousand pixels a side is plenty for any paper and keeps PDFs small.
constexpr double kMaxScale = 4;
// Cap on each side in pixels, applied after scaling.
constexpr int kMaxSide = 8192;

}  // namespace

QImage RenderSvgFile(const QString& path, QSizeF size, double scale)
{
    QSvgRenderer svg(path);
    if (!svg.isValid())
        return QImage();
    const QSizeF own = svg.defaultSize();
    // Each missing or non-positive dimension is taken from the SVG's own size independently.
    if (size.width() <= 0)
        size.setWidth(own.width());
    if (size.height() <= 0)
        size.setHeight(own.height());
    // Example: a size of 300 by 150 at scale 12.5 is clamped to 4 and gives 1200 by 600 pixels;
    // scales below 1 render at 1.
    scale = std::clamp(scale, 1.0, kMaxScale);
    const QSize pixels(std::clamp(static_cast<int>(std::ceil(size.width() * scale)), 1, kMaxSide),
                       std::clamp(static_cast<int>(std::ceil(size.height() * scale)), 1, kMaxSide));
    // RGB32 has no alpha, so transparent parts of the SVG come out white.
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    // The ratio comes from the width: 1200 pixels for 300 units gives 4, so the image lays out 300
    // wide.
    image.setDevicePixelRatio(static_cast<qreal>(pixels.width()) / std::max(1.0, size.width()));
    return image;
}

void RenderSvgImages(QTextDocument& document, const QUrl& base, double scale)
{
    QSet<QString> done;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QString name = image.name();
            // Each name is rendered once, at the width and height of its first occurrence, and
            // later uses of the same name get that picture.
            if (done.contains(name) ||
                !name.endsWith(QLatin1StringView(".svg"), Qt::CaseInsensitive))
                continue;
            done.insert(name);
            const QUrl url = base.resolved(QUrl(name));
            // Only files on disk are rendered; other names stay as the document had them.
            if (!url.isLocalFile())
                continue;
            const QImage picture = RenderSvgFile(
                url.toLocalFile(),
                QSizeF(std::max(0.0, image.width()), std::max(0.0, image.height())), scale);
            if (picture.isNull())
                continue;
            // Looked up by the name as written or as resolved against the document's own base.
            document.addResource(QTextDocument::ImageResource, QUrl(name), picture);
            document.addResource(QTextDocument::ImageResource,
                                 document.baseUrl().resolved(QUrl(name)), picture);
        }
    }
}

}  // namespace korvel
