#include "window/bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace {
constexpr int kBevelWidth = 1;
constexpr int kBevelGap = 2;
}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

// Drawn in whole device pixels: at a fractional pixel density the panel's
// right and bottom edges fall inside a pixel that the panel only partly
// covers, and lines drawn there in the panel's own units are cut off.
void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const qreal density = devicePixelRatioF();
    painter.scale(1 / density, 1 / density);
    const QRect pixels(0, 0, static_cast<int>(std::floor(width() * density)) - 1,
                       static_cast<int>(std::floor(height() * density)) - 1);
    const int line = std::max(1, static_cast<int>(std::lround(kBevelWidth * density)));
    const int inset = line + static_cast<int>(std::lround(kBevelGap * density));
    qDrawShadePanel(&painter, pixels, palette(), /*sunken=*/false, line);
    qDrawShadePanel(&painter, pixels.adjusted(inset, inset, -inset, -inset), palette(),
                    /*sunken=*/true, line);
}
