#pragma once

#include <QColor>
#include <QLabel>
#include <QPixmap>
#include <QString>

// A label whose text is shown as a picture, ":/<name>.svg" drawn to the label's
// size with its ink in the palette's text colour (pictures.h).
//
// It paints the picture itself instead of holding it as the QLabel's pixmap,
// so assistive technology still knows it as a label: its accessible name is
// its text, and its buddy is the control it names. The picture is drawn anew
// whenever the text colour or the pixel density it lands on has changed since
// the last paint: after a change of palette or colour scheme, or on a screen of
// another density.
class PictureLabel : public QLabel {
public:
    explicit PictureLabel(QWidget* parent);

    void SetPicture(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QPixmap picture_;
    QColor ink_;
};
