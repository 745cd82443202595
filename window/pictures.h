#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QSize>
#include <QString>

// The window's pictures are SVG resources, ":/<name>.svg", drawn at the
// screen's pixel density. A transparent picture leaves out every pixel of its
// bottom-left pixel's colour, so a label drawn on white stands on the panel's
// own face.
//
// Drawing an SVG with text takes longer than the rest of the window together,
// so the build draws each picture once at pixel density 1 and keeps its pixels
// as ":/baked/<name>.pixels"; at that density the window takes those.
enum class PictureGround { Opaque, Transparent };

// The picture for the window: the baked one when the density is 1 and the
// build baked it at this size, otherwise drawn from the SVG now.
QPixmap Picture(const QString& name, QSize size, qreal devicePixelRatio, PictureGround ground);

// Draws the picture from its SVG.
QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio,
                      PictureGround ground);

// The baked picture, or a null pixmap when there is none of that size.
QPixmap BakedPicture(const QString& name, QSize size);

// The bytes of a baked picture, as BakedPicture reads them back: a header of
// four 32-bit words in the byte order of the machine the build is for (a mark,
// the width, the height, the QImage format), then the rows in that format:
// RGB32 when the picture is opaque, otherwise premultiplied ARGB32.
QByteArray BakePicture(const QPixmap& picture);
