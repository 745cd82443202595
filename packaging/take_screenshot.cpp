// Draws the program's window after one lookup, for the metainfo's screenshot:
// the program's own window class over the given bus.db, drawn by Qt itself, so
// any platform serves (the build uses the offscreen one and needs no display).
// Usage: take_screenshot BUS_DB MANUFACTURER CODE OUTPUT.png

#include "window/main_window.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

#include <cstdio>
#include <filesystem>

namespace {

int Fail(const char* why) {
    std::fprintf(stderr, "take_screenshot: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 5) {
        return Fail("usage: take_screenshot BUS_DB MANUFACTURER CODE OUTPUT.png");
    }
    const std::filesystem::path file = argv[1];
    if (!std::filesystem::is_regular_file(file)) {
        return Fail("no such database");  // opening it would create an empty one
    }
    TForm1 form([file] { return CodeDatabase(file); });
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* box = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    if (list == nullptr || field == nullptr || box == nullptr) {
        return Fail("the window lacks its list, field or definition box");
    }

    const int entry = list->findText(QString::fromUtf8(argv[2]));
    if (entry < 0) {
        return Fail("the database has no such manufacturer");
    }
    list->setCurrentIndex(entry);
    field->setText(QString::fromUtf8(argv[3]));  // a changed code looks itself up
    if (box->toPlainText().isEmpty() ||
        box->toPlainText() == QStringLiteral("No Definition Available")) {
        return Fail("the database has no definition of that code");
    }

    form.show();
    field->setFocus();
    QApplication::processEvents();
    if (!form.grab().save(QString::fromLocal8Bit(argv[4]), "PNG")) {
        return Fail("cannot write the picture");
    }
    return 0;
}
