// The window's answer to one key, beside the page's (bench/web_page.mjs):
//
//   KeyToAnswer/Window/default   the fifth character of a code typed into
//                                Edit1 of TForm1 on the default bus.db, until
//                                the definition box has painted its new text
//
// Ford is picked, and the codes go round a few that Ford answers, so every
// key runs a lookup that finds a row. The window is on Qt's offscreen platform.

#include "window/main_window.h"
#include "registration.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <utility>

namespace {

// The first four characters, and the key that completes the code.
constexpr std::array<std::pair<const char*, char>, 5> kCodes{{
    {"P042", '0'}, {"P030", '0'}, {"P017", '1'}, {"P010", '1'}, {"P044", '2'}}};

void EnsureApplication() {
    static int argc = 1;
    static char name[] = "vantrel-key-bench";
    static char* argv[] = {name, nullptr};
    static const QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    static_cast<void>(application);
}

void KeyToAnswerWindow(benchmark::State& state) {
    EnsureApplication();
    TForm1 form([] { return CodeDatabase(VANTREL_DEFAULT_BUS_DB); });
    form.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&form));
    auto* list = form.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    auto* field = form.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    auto* box = form.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    list->setCurrentIndex(list->findText(QStringLiteral("Ford")));
    std::size_t next = 0;
    for (auto _ : state) {
        const auto& [start, key] = kCodes[next++ % kCodes.size()];
        state.PauseTiming();
        field->setText(QString::fromLatin1(start));
        state.ResumeTiming();
        QTest::keyClick(field, key);
        box->viewport()->repaint();
    }
    if (box->toPlainText() == QStringLiteral("No Definition Available")) {
        state.SkipWithError("Ford answered none of the codes");
    }
}

const bool kRegistered = [] {
    bench::Add("KeyToAnswer/Window/default", benchmark::kMicrosecond, KeyToAnswerWindow);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
