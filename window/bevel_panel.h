#pragma once

#include <QFrame>

// A panel framed by a raised outer bevel and a lowered inner bevel, two pixels
// apart, the classic look of a sunken group on a raised plate.
class BevelPanel : public QFrame {
public:
    explicit BevelPanel(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
