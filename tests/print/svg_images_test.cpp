// Chart pictures of a report document drawn from their SVG files at a chosen scale.
#include "ui/print/svg_images.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace korvel {
namespace {

const char kSvg[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="50" height="20">)"
    R"(<rect x="0" y="0" width="25" height="20" fill="#ff0000"/></svg>)";

TEST(SvgImages, PicturesAreDrawnAtTheirHtmlSizeTimesTheScale)
{
    QTemporaryDir dir;
    QFile svg(dir.filePath(QStringLiteral("c.svg")));
    ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
    svg.write(kSvg);
    svg.close();
    QTextDocument doc;
    doc.setHtml(QStringLiteral(R"(<img src="c.svg" width="100" height="40">)"
                               R"(<img src="missing.svg" width="10" height="10">)"));
    const QUrl base = QUrl::fromLocalFile(dir.filePath(QStringLiteral("r.htm")));
    RenderSvgImages(doc, base, 3);

    const QImage image =
        doc.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("c.svg"))).value<QImage>();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(QSize(300, 120), image.size());
    EXPECT_DOUBLE_EQ(3.0, image.devicePixelRatio());
    // The left half is the red rectangle, stretched to the HTML size; the rest stays white.
    EXPECT_EQ(qRgb(255, 0, 0), image.pixel(10, 60));
    EXPECT_EQ(qRgb(255, 255, 255), image.pixel(290, 60));
    // A picture that cannot be read is left to the document.
    EXPECT_FALSE(doc.resource(QTextDocument::ImageResource, QUrl(QStringLiteral("missing.svg")))
                     .canConvert<QImage>());
}

}  // namespace
}  // namespace korvel
