#pragma once
// What an X11 window manager reads of a top-level window, beyond what Qt
// tells it, and what the X server tells of the windows that Qt keeps to
// itself. Each does nothing on any other platform.
#include <QtCore/QMargins>
#include <QtGui/qwindowdefs.h>
#include <functional>
#include <optional>

class QWidget;

namespace forms::qt::x11 {

// The window's name is empty, as its caption is.
void ClearName(QWidget& window);
// The task bar leaves the window out; before the window is shown.
void KeepOffTaskbar(QWidget& window);
// The window manager keeps the window above the window that opened it, and
// minimises and restores the two together. Before the window is shown, and
// again once it is: Qt names no opener for a window that it takes for a
// main window, and would take away one named before.
void SetOpener(QWidget& window, QWidget& opener);
// The frame and buttons that the window manager draws and the functions it
// offers: only those that the window has.
void TellDecorations(QWidget& window, bool sizable, bool controlBox, bool minButton, bool maxButton);
// The frame that the window manager draws round the window, as it tells it
// (_NET_FRAME_EXTENTS). Before the window is first shown, `ask` asks it of a
// window manager that answers such a request, and waits a moment for the
// answer. Nothing where no window manager tells it.
std::optional<QMargins> FrameExtents(QWidget& window, bool ask);

// Calls back, on the program's thread, when a window was destroyed (by
// another client, when it is one of the program's top-level windows: the
// callback says whether it was), and when the user turned to one of the
// program's windows (pressed a mouse button on it, or made it the active one),
// and with no window (0) when the window manager has since minimised or
// restored one of them: the turn came before that.
void Watch(std::function<bool(WId)> destroyed, std::function<void(WId)> turnedTo);

// Where the program owns the clipboard and a clipboard manager runs, asks the
// manager to take what is on it, and lets it fetch it: at the end, before the
// program's connection goes and the clipboard with it. Waits for the manager's
// answer for `limitMs` milliseconds at most; returns at once otherwise.
void HandClipboardOver(int limitMs);

}  // namespace forms::qt::x11
