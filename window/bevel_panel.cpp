#include "bevel_panel.h"

#include <QPainter>
#include <qdrawutil.h>

namespace {
constexpr int kBevelWidth = 1;
constexpr int kBevelGap = 2;
}  // namespace

BevelPanel::BevelPanel(QWidget* parent) : QWidget(parent) {}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int inset = kBevelWidth + kBevelGap;
    qDrawShadePanel(&painter, rect(), palette(), /*sunken=*/false, kBevelWidth);
    qDrawShadePanel(&painter, rect().adjusted(inset, inset, -inset, -inset), palette(),
                    /*sunken=*/true, kBevelWidth);
}
