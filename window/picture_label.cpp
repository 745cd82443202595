#include "window/picture_label.h"

#include "window/pictures.h"

#include <QPaintEngine>
#include <QPainter>

PictureLabel::PictureLabel(QWidget* parent) : QLabel(parent) {}

void PictureLabel::SetPicture(const QString& name) {
    name_ = name;
    picture_ = QPixmap();
    update();
}

void PictureLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The density of what is painted on: the window's backing store, or a
    // pixmap the label is rendered into.
    const qreal density = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const QColor ink = palette().color(foregroundRole());
    if (picture_.isNull() || picture_.devicePixelRatio() != density || ink_ != ink) {
        picture_ = InkedPicture(name_, size(), density, ink);
        ink_ = ink;
    }
    painter.drawPixmap(0, 0, picture_);
}
