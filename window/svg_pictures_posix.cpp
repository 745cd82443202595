#include "window/pictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QString SvgResource(const QString& name) {
    return QStringLiteral(":/") + name + QStringLiteral(".svg");
}

// Turns an opaque drawing of ink on a plain ground into the ink's alpha alone:
// a pixel of the ground's grey becomes fully transparent, one of the ink's
// fully opaque, and a smoothed edge pixel in between keeps its share.
void KeyOutGround(QImage& image) {
    const int ground = qGray(image.pixel(0, image.height() - 1));
    for (int row = 0; row < image.height(); ++row) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(row));
        for (int column = 0; column < image.width(); ++column) {
            const int alpha = qAbs(qGray(pixels[column]) - ground);
            pixels[column] = qPremultiply(qRgba(0, 0, 0, alpha));
        }
    }
}

}  // namespace

QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio,
                      PictureGround ground) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer(SvgResource(name)).render(&painter);
    }
    if (ground == PictureGround::Transparent) {
        KeyOutGround(image);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
