#pragma once

#include <QByteArray>
#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

// The window's pictures are SVG resources, ":/<name>.svg", drawn at the
// screen's pixel density. A transparent picture is a label drawn in one dark
// ink on a plain ground: its bottom-left pixel gives the ground's colour, and
// every pixel keeps only how far it is from that colour, as its alpha. What is
// left is the ink's shape with its smoothed edges, which the window paints in
// the palette's text colour, so a label stands on the panel's own face in light
// and dark colour schemes alike, with no fringe of the old ground around it.
//
// Drawing an SVG with text takes longer than the rest of the window together,
// so the build draws each picture once at pixel density 1 and keeps its pixels
// as ":/baked/<name>.pixels"; at that density the window takes those.
enum class PictureGround { Opaque, Transparent };

// The picture for the window: the baked one when the density is 1 and the
// build baked it at this size, otherwise drawn from the SVG now.
QPixmap Picture(const QString& name, QSize size, qreal devicePixelRatio, PictureGround ground);

// Draws the picture from its SVG (on Windows: scales the baked one).
QPixmap RenderPicture(const QString& name, QSize size, qreal devicePixelRatio,
                      PictureGround ground);

// A transparent picture with its ink in this colour, each pixel keeping its alpha.
QPixmap InkedPicture(const QString& name, QSize size, qreal devicePixelRatio, const QColor& ink);

// The baked picture, or a null pixmap when there is none of that size.
QPixmap BakedPicture(const QString& name, QSize size);

// The bytes of a baked picture, as BakedPicture reads them back: a header of
// four 32-bit words in the byte order of the machine the build is for (a mark,
// the width, the height, the QImage format), then the rows in that format:
// RGB32 when the picture is opaque, otherwise premultiplied ARGB32.
QByteArray BakePicture(const QPixmap& picture);
