#pragma once

// Start-up as a user sees it: a window shown and painted once. Shared by the
// start-up benchmark and the one-window program that peak memory is read from.

#include <memory>

class QWidget;

namespace bench {

// Shows the window and runs the event loop until the window has had its first
// paint event and the pass that painted it has finished, children included.
void ShowUntilFirstPaint(QWidget& window);

// A window with the same kinds of widgets as Vantrel's, at the same places, and
// nothing else: no database, no pictures (the labels hold plain text), the
// application's font and palette.
std::unique_ptr<QWidget> MakeBareWindow();

}  // namespace bench
