#pragma once
// What an X11 window manager reads of a top-level window, beyond what Qt
// tells it. Each does nothing on any other platform.
class QWidget;

namespace forms::qt::x11 {

// The window's name is empty, as its caption is.
void ClearName(QWidget& window);
// The task bar leaves the window out; before the window is shown.
void KeepOffTaskbar(QWidget& window);

}  // namespace forms::qt::x11
