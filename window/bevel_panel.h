#pragma once

#include <QWidget>

// A panel framed by a raised outer bevel and a lowered inner bevel, two pixels
// apart, the classic look of a sunken group on a raised plate.
//
// It is a plain widget that paints its bevels rather than a QFrame: assistive
// technology shows a QFrame as a frame, which screen readers take for a window
// of its own, and they then stay silent about the controls inside it.
class BevelPanel : public QWidget {
public:
    explicit BevelPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
