#include "pictures.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

QPixmap RenderPicture(const QString& resource, QSize size, qreal devicePixelRatio,
                      PictureGround ground) {
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QSvgRenderer(resource).render(&painter);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    if (ground == PictureGround::Transparent) {
        const QColor key = image.pixelColor(0, image.height() - 1);
        pixmap.setMask(pixmap.createMaskFromColor(key, Qt::MaskInColor));
    }
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}
