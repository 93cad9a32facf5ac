#pragma once
// SVG pictures of a report document (its charts) drawn by Qt SVG at a chosen scale, so that the
// preview needs no image plugin and paper gets them sharper than screen pixels.
#include <QImage>
#include <QSizeF>
#include <QUrl>

class QTextDocument;

namespace korvel {

// The SVG file at path drawn at scale times size (its own size where size is empty) on white,
// with the device pixel ratio that shows it at size. A null image when the file cannot be read.
QImage RenderSvgFile(const QString& path, QSizeF size, double scale);

// Replaces every ".svg" image of document, resolved against base, by a picture rendered at
// scale times its size. Pictures that cannot be read are left as they are.
void RenderSvgImages(QTextDocument& document, const QUrl& base, double scale);

}  // namespace korvel
