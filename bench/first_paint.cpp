#include "first_paint.h"

#include "window/form_layout.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace bench {
namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        return false;
    }
};

template <typename Widget>
Widget* Place(QWidget* parent, const QRect& geometry) {
    auto* widget = new Widget(parent);
    widget->setGeometry(geometry);
    return widget;
}

QFrame* PlacePanel(QWidget* parent, const QRect& geometry) {
    auto* panel = Place<QFrame>(parent, geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

QLabel* PlaceLabel(QWidget* parent, const QRect& geometry, const char* text) {
    auto* label = Place<QLabel>(parent, geometry);
    label->setText(QString::fromLatin1(text));
    return label;
}

}  // namespace

void ShowUntilFirstPaint(QWidget& window) {
    PaintWatch watch;
    window.installEventFilter(&watch);
    window.show();
    // The paint event comes inside the pass that paints the whole window, and
    // processEvents returns only once that pass is over.
    while (!watch.painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window.removeEventFilter(&watch);
}

std::unique_ptr<QWidget> MakeBareWindow() {
    using namespace form_layout;
    auto window = std::make_unique<QWidget>();
    window->setFixedSize(kClientSize);

    auto* panel1 = Place<QWidget>(window.get(), kPanel1);
    PlaceLabel(panel1, kImage1, "Vantrel");

    auto* panel2 = Place<QWidget>(window.get(), kPanel2);
    auto* panel3 = PlacePanel(panel2, kPanel3);
    PlaceLabel(panel3, kImage2, "Select Manufacturer :\n\nEnter DTC :");
    Place<QComboBox>(panel3, kComboBox1);
    Place<QLineEdit>(panel3, kEdit1);

    auto* panel4 = Place<QWidget>(panel2, kPanel4);
    PlaceLabel(panel4, kImage3, "DTC Definition:");

    auto* panel5 = PlacePanel(panel2, kPanel5);
    Place<QPlainTextEdit>(panel5, kMemo1);

    Place<QPushButton>(panel2, kButton1)->setText(QStringLiteral("E&xit"));
    return window;
}

}  // namespace bench
