// RenderPicture on Windows, where Qt's SVG module is not built (Debian offers
// no source of it to build from): the picture the build baked at pixel
// density 1, from the same SVG on the Linux side, scaled smoothly to the
// screen's density. Transparent pictures were baked with their ground keyed
// out, so the scaled ones keep their alpha.

#include "window/pictures.h"

QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio, PictureGround) {
    const QSize pixels = size * devicePixelRatio;
    QPixmap picture = BakedPicture(name, size);
    if (picture.isNull()) {
        picture = QPixmap(pixels);
        picture.fill(Qt::transparent);
    } else if (picture.size() != pixels) {
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}
