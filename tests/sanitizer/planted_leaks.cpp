// Linked into a copy of the program (window/main.cpp) for the sanitizer
// build's planted-leak tests: Vantrel's own code leaks twice, from the events
// a real session delivers, so that LeakSanitizer must report both however the
// platform reaches the window. The first key the program receives and the
// first paint each allocate a CodeDatabase (and with it its SQLite
// connection) and drop it.

#include "code_database.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

// Written through a volatile pointer, so that the allocation is not elided.
CodeDatabase* volatile lastPlanted = nullptr;

// Out of line and never merged with its twin, so that each names its own
// frame in the leak's stack.
[[gnu::noipa]] void PlantedLeakOnKey() {
    lastPlanted = new CodeDatabase(CodeDatabase::FileBesideProgram());
    lastPlanted = nullptr;
}

[[gnu::noipa]] void PlantedLeakOnPaint() {
    lastPlanted = new CodeDatabase(CodeDatabase::FileBesideProgram());
    lastPlanted = nullptr;
}

class LeakPlanter : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && !leakedOnKey_) {
            leakedOnKey_ = true;
            PlantedLeakOnKey();
        } else if (event->type() == QEvent::Paint && !leakedOnPaint_) {
            leakedOnPaint_ = true;
            PlantedLeakOnPaint();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool leakedOnKey_ = false;
    bool leakedOnPaint_ = false;
};

// Runs as the program's QApplication is made, before the window exists.
void InstallLeakPlanter() {
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new LeakPlanter(application));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallLeakPlanter)
