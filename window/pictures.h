#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The window's pictures are SVG resources, drawn at the screen's pixel density.
// A transparent picture leaves out every pixel of its bottom-left pixel's
// colour, so a label drawn on white stands on the panel's own face.
enum class PictureGround { Opaque, Transparent };

QPixmap RenderPicture(const QString& resource, QSize size, qreal devicePixelRatio,
                      PictureGround ground);
