#include "window/pictures.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <array>
#include <cstdint>
#include <cstring>

namespace {

// "VPX1" read as a native word: a file baked for the other byte order fails the check.
constexpr std::uint32_t kBakedMark = 0x31585056;
constexpr qsizetype kHeaderBytes = 4 * sizeof(std::uint32_t);

// An opaque picture stays RGB32, as drawing made it: making a pixmap of it then
// skips looking through every pixel for transparency.
bool Bakeable(QImage::Format format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

QString BakedResource(const QString& name) {
    return QStringLiteral(":/baked/") + name + QStringLiteral(".pixels");
}

}  // namespace

QPixmap Picture(const QString& name, QSize size, qreal devicePixelRatio, PictureGround ground) {
    if (devicePixelRatio == 1.0) {
        QPixmap baked = BakedPicture(name, size);
        if (!baked.isNull()) {
            return baked;
        }
    }
    return RenderPicture(name, size, devicePixelRatio, ground);
}

QPixmap InkedPicture(const QString& name, QSize size, qreal devicePixelRatio, const QColor& ink) {
    QImage image = Picture(name, size, devicePixelRatio, PictureGround::Transparent).toImage();
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(QRect(QPoint(), image.size()), ink);
    }
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

QPixmap BakedPicture(const QString& name, QSize size) {
    const QResource resource(BakedResource(name));
    if (!resource.isValid()) {
        return {};
    }
    // Without copying when the resource is stored uncompressed, as the build stores it.
    const QByteArray bytes = resource.uncompressedData();
    std::array<std::uint32_t, 4> header{};
    const qsizetype rowBytes = static_cast<qsizetype>(size.width()) * 4;
    if (size.isEmpty() || bytes.size() != kHeaderBytes + rowBytes * size.height()) {
        return {};
    }
    std::memcpy(header.data(), bytes.constData(), kHeaderBytes);
    const auto format = static_cast<QImage::Format>(header[3]);
    if (header[0] != kBakedMark || header[1] != static_cast<std::uint32_t>(size.width()) ||
        header[2] != static_cast<std::uint32_t>(size.height()) || !Bakeable(format)) {
        return {};
    }
    // Copied into an image of its own: resource data need not be aligned as
    // QImage wants its rows.
    QImage image(size, format);
    for (int row = 0; row < size.height(); ++row) {
        std::memcpy(image.scanLine(row), bytes.constData() + kHeaderBytes + row * rowBytes,
                    static_cast<std::size_t>(rowBytes));
    }
    return QPixmap::fromImage(std::move(image));
}

QByteArray BakePicture(const QPixmap& picture) {
    QImage image = picture.toImage();
    if (!Bakeable(image.format())) {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
    }
    const std::array<std::uint32_t, 4> header = {
        kBakedMark, static_cast<std::uint32_t>(image.width()),
        static_cast<std::uint32_t>(image.height()), static_cast<std::uint32_t>(image.format())};
    const qsizetype rowBytes = static_cast<qsizetype>(image.width()) * 4;
    QByteArray bytes(reinterpret_cast<const char*>(header.data()), kHeaderBytes);
    bytes.reserve(kHeaderBytes + rowBytes * image.height());
    for (int row = 0; row < image.height(); ++row) {
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(row)), rowBytes);
    }
    return bytes;
}
