// Keeps the Qt windows in step with the program's windows at every turn of
// the pump: which are shown, where, how large, with what caption and kind.
#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

#include "forms/program.h"
#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"
#include "forms/qt/x11.h"
#include "forms/view.h"

namespace forms::qt {

std::map<const Form*, FormView*>& Views() {
    static std::map<const Form*, FormView*> views;
    return views;
}

std::map<const Form*, FrameWindow*>& Frames() {
    static std::map<const Form*, FrameWindow*> frames;
    return frames;
}

}  // namespace forms::qt

namespace forms::view {

using namespace forms::qt;

namespace {

bool ToolWindow(const Form& f) {
    return f.BorderStyle == BorderStyle::FixedToolWindow || f.BorderStyle == BorderStyle::SizableToolWindow;
}

// The window manager draws a window's frame from its type: a tool window is
// a utility window, with the small caption bar where the desktop has one; a
// window listed on the task bar is a normal one; any other is a dialog.
Qt::WindowFlags FlagsOf(const Form& f) {
    Qt::WindowFlags flags = ToolWindow(f) ? Qt::Tool : f.ShowInTaskbar ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (f.ControlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (f.ControlBox && f.MinButton) flags |= Qt::WindowMinimizeButtonHint;
    if (f.ControlBox && f.MaxButton) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

bool Sizable(const Form& f) {
    return f.BorderStyle == BorderStyle::Sizable || f.BorderStyle == BorderStyle::SizableToolWindow;
}

// The window that a pop-up (or a dialog of the toolkit's, f null) stands
// over: the one the user worked in when it came, else the container. A window
// on the task bar that is shown without being modal is a window of its own:
// it stands over none, goes alone when minimised, and the others may come in
// front of it.
QWidget* OpenerOf(Program& p, const Form* f, const QWidget* top) {
    if (f && f->ShowInTaskbar && !p.IsModal(*f)) return nullptr;
    for (Form* g : {p.Active(), p.ContainerForm()}) {
        if (!g || g == f || !g->Loaded()) continue;
        QWidget* w = WindowOf(g);
        if (w && w != top && w->isVisible()) return w;
    }
    return nullptr;
}

// Some window managers minimise any window, whatever buttons it has, and
// minimise a pop-up without the window beneath it, which then stays in
// view but takes no input. A window without a minimise button comes back
// when the user turns to one of the program's windows that is in view, and
// at once when nothing left on the screen or the task bar could bring it
// back.
WId userTurnedTo = 0;
std::chrono::steady_clock::time_point turnedAt;

// A window manager that minimises a pop-up may hand the focus to the window
// beneath it before it minimises that one too: a turn counts once it has
// stood this long with nothing minimised or restored since.
constexpr std::chrono::milliseconds kTurnSettles{300};

// The toolkit's dialogs open (message boxes, the save dialog), the last one
// on top: each is a modal window of the program's as long as it is open.
std::vector<QDialog*> dialogs;

void GiveBackMinimised(Program& p) {
    // The window that the user turned to, if it is still in view: the turn
    // may have come before the window manager minimised it too.
    bool turned = false;
    if (userTurnedTo) {
        auto age = std::chrono::steady_clock::now() - turnedAt;
        if (age < kTurnSettles) {
            // Look again then: the timer wakes the pump.
            static QTimer lookAgain;
            lookAgain.setSingleShot(true);
            if (!lookAgain.isActive()) lookAgain.start(std::chrono::ceil<std::chrono::milliseconds>(kTurnSettles - age));
        } else {
            QWidget* to = QWidget::find(std::exchange(userTurnedTo, 0));
            to = to ? to->window() : nullptr;
            turned = to && to->isVisible() && !to->isMinimized();
        }
    }
    std::vector<QWidget*> back;
    bool reachable = false;
    for (Form* f : p.LoadedForms()) {
        QWidget* top = f->Kind() == FormKind::Page || !f->Visible ? nullptr : WindowOf(f);
        if (!top || !top->isVisible()) continue;
        bool minimised = top->isMinimized();
        if (!minimised || f->ShowInTaskbar) reachable = true;
        if (minimised && !(f->ControlBox && f->MinButton)) back.push_back(top);
    }
    for (QDialog* d : dialogs) {
        if (!d->isVisible()) continue;
        if (d->isMinimized()) back.push_back(d);
        else reachable = true;
    }
    if (back.empty() || (reachable && !turned)) return;
    for (QWidget* w : back) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    QWidget* top = dialogs.empty() ? nullptr : dialogs.back();
    if (Form* a = p.Active(); a && !top) top = WindowOf(a);
    if (top && top->isVisible()) {
        top->raise();
        top->activateWindow();
    }
}

// A window that another client destroyed is closed, as by its close box,
// but also where it has none or a modal window stands over it: a modal
// window gone gives the input back, the container gone ends the program.
bool Destroyed(WId id) {
    if (!Program::Running()) return false;
    // A dialog of the toolkit's gone is answered as its way out: a message
    // box as by its only button, the save dialog as cancelled.
    for (QDialog* d : dialogs) {
        if (d->internalWinId() == id) {
            d->reject();
            return true;
        }
    }
    Program& p = Program::Current();
    for (Form* f : p.LoadedForms()) {
        QWidget* top = f->Kind() == FormKind::Page ? nullptr : WindowOf(f);
        if (top && top->internalWinId() == id) {
            p.Unload(*f);
            return true;
        }
    }
    return false;
}

// What a window's view was last given, so that only the program's own
// changes of place and size reach the window: what the user does to a window
// with the mouse stays the user's.
std::map<const Form*, QRect> placedBefore;

// The frame that a window's last placing went by, until the window manager
// has shown the window with the frame it really draws.
struct Framing {
    std::optional<QMargins> by;
    bool settled = false;
};
std::map<const Form*, Framing> framings;

// On an axis where the program centred the window on the screen, by the
// same arithmetic as CenterForm.
bool Centred(Twips pos, Twips size, Twips screen) { return pos == (float(screen) - float(size)) / 2.0f; }

// Places a window: its frame's top-left corner at its Left and Top, except
// on an axis where the program centred it on the screen, where the frame
// that the window manager really draws round it is centred. Where that
// frame is not known, the window's own corner goes to Left and Top.
void Place(const Form& f, QWidget& top, const std::optional<QMargins>& frame) {
    QPoint at(PxI(f.Left), PxI(f.Top));
    if (!frame) {
        top.move(at);
        return;
    }
    ScreenSize screen = Screen();
    QSize outer = top.size();
    auto corner = [](int at, Twips pos, Twips size, Twips screen, int framed) {
        return Centred(pos, size, screen) ? int(std::lround((Px(screen) - framed) / 2.0)) : at;
    };
    int x = corner(at.x(), f.Left, f.Width, screen.Width, outer.width() + frame->left() + frame->right());
    int y = corner(at.y(), f.Top, f.Height, screen.Height, outer.height() + frame->top() + frame->bottom());
    // The window itself, inside the frame the window manager draws round it.
    top.setGeometry(QRect(QPoint(x + frame->left(), y + frame->top()), outer));
}

// Returns whether the window came on the screen at this turn.
bool SyncForm(Program& p, Form* f, QRect& before) {
    QWidget* top = nullptr;
    FormView* v = ViewOf(f);
    FrameWindow* frame = Frames().count(f) ? Frames()[f] : nullptr;
    if (f->Kind() == FormKind::Page) {
        Form* c = p.ContainerForm();
        FormView* parent = c ? ViewOf(c) : nullptr;
        if (!v) {
            v = new FormView(f, parent);
            Views()[f] = v;
        }
        v->setGeometry(PxI(f->Left), PxI(f->Top), PxI(f->ClientWidth()), PxI(f->ClientHeight()));
    } else {
        if (!v) {
            // The container, and a window with menus, stand in a frame with a menu bar.
            if (f->Kind() == FormKind::Container || !f->Menus().empty()) {
                frame = new FrameWindow(f);
                Frames()[f] = frame;
                v = frame->client;
                frame->setWindowFlags(f->Kind() == FormKind::Container ? Qt::Window : FlagsOf(*f));
            } else {
                v = new FormView(f, nullptr);
                v->setWindowFlags(FlagsOf(*f));
            }
            Views()[f] = v;
        }
        top = frame ? static_cast<QWidget*>(frame) : v;
        if (f->Kind() == FormKind::Container) {
            Form* menuPage = nullptr;
            for (Form* g : p.LoadedForms())
                if (g->Kind() == FormKind::Page && g->Visible && !g->Menus().empty()) menuPage = g;
            frame->ShowMenusOf(menuPage);
        } else if (frame) {
            frame->ShowMenusOf(f);
        }
        QSize client(PxI(f->ClientWidth()), PxI(f->ClientHeight()));
        if (before.size() != client) {
            // The container's menu bar takes its room from the pages; a window
            // of its own keeps its client area below its bar.
            QSize outer = client;
            if (frame && f->Kind() != FormKind::Container) outer.rheight() += PxI(kMenuBarHeight);
            if (Sizable(*f) || f->Kind() == FormKind::Container) top->resize(outer);
            else top->setFixedSize(outer);
        }
        QRect placed(PxI(f->Left), PxI(f->Top), client.width(), client.height());
        if (placed.topLeft() != before.topLeft() || !before.isValid() ||
            (placed.size() != before.size() && (Centred(f->Left, f->Width, Screen().Width) ||
                                                Centred(f->Top, f->Height, Screen().Height)))) {
            Framing& framing = framings[f];
            framing = {top->isVisible() ? x11::FrameExtents(*top, false) : std::nullopt, false};
            Place(*f, *top, framing.by);
        }
        before = placed;
        if (top->windowTitle() != Q(f->Caption)) {
            top->setWindowTitle(Q(f->Caption));
            if (f->Caption.empty()) x11::ClearName(*top);
        }
        if (!f->Icon.Empty() && top->windowIcon().isNull()) {
            QPixmap pm(32, 32);
            pm.fill(Qt::transparent);
            QPainter painter(&pm);
            DrawPicture(painter, f->Icon, QRectF(0, 0, 32, 32), true);
            painter.end();
            top->setWindowIcon(QIcon(pm));
        }
    }
    v->SyncFromModel();
    QWidget* shown = top ? top : v;
    bool visible = f->Visible && !p.Ending();
    bool cameOn = false;
    if (visible && !shown->isVisible()) {
        if (f->Kind() == FormKind::TopLevel)
            shown->setWindowModality(p.IsModal(*f) ? Qt::ApplicationModal : Qt::NonModal);
        if (top) {
            // What Qt's flags and title do not say: that an empty caption is
            // empty (Qt would show the program's name), that the task bar
            // leaves the window out, and which buttons the frame has.
            if (f->Caption.empty()) x11::ClearName(*top);
            if (!f->ShowInTaskbar) x11::KeepOffTaskbar(*top);
            x11::TellDecorations(*top, Sizable(*f) || f->Kind() == FormKind::Container, f->ControlBox, f->MinButton,
                                 f->MaxButton);
        }
        QWidget* opener = f->Kind() == FormKind::TopLevel ? OpenerOf(p, f, top) : nullptr;
        if (opener) x11::SetOpener(*top, *opener);
        if (top) {
            // Placed by the frame that the window manager will draw round
            // it, where it tells that before the window is shown.
            Framing& framing = framings[f];
            framing = {x11::FrameExtents(*top, true), false};
            if (framing.by) Place(*f, *top, framing.by);
        }
        shown->show();
        if (opener) x11::SetOpener(*top, *opener);
        cameOn = true;
        // The offscreen platform (tests) has no stacking of its own to change.
        if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
            if (f->Kind() == FormKind::Page) v->raise();
            if (top) {
                top->raise();
                top->activateWindow();
            }
        }
    } else if (!visible && shown->isVisible()) {
        shown->hide();
    } else if (top && visible && !framings[f].settled && top->windowHandle() && top->windowHandle()->isExposed()) {
        // Shown: placed again if the frame that the window manager really
        // drew is not the one the placing went by.
        Framing& framing = framings[f];
        framing.settled = true;
        std::optional<QMargins> drawn = x11::FrameExtents(*top, false);
        if (drawn && drawn != framing.by) Place(*f, *top, framing.by = drawn);
    }
    return cameOn;
}

}  // namespace

void Sync(Program& p) {
    static const bool watching = (x11::Watch(Destroyed,
                                             [](WId w) {
                                                 // Turning again to the same window is the same turn.
                                                 if (w != userTurnedTo) turnedAt = std::chrono::steady_clock::now();
                                                 userTurnedTo = w;
                                             }),
                                  true);
    (void)watching;
    GiveBackMinimised(p);
    std::vector<FormView*> cameOn;
    for (Form* f : p.LoadedForms())
        if (SyncForm(p, f, placedBefore[f])) cameOn.push_back(ViewOf(f));
    for (auto& [f, frame] : Frames()) frame->FitClient();
    // A window that came on the screen takes the keyboard, once every other
    // window that went has gone (a hidden page gives its focus away).
    for (FormView* v : cameOn)
        if (v && v->form && v->form->Kind() != FormKind::Container) v->TakeFocus();
}

void ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {
// The widgets of windows that are unloaded and not yet destroyed, out of sight.
std::map<const Form*, QWidget*> detached;
}  // namespace

void Detach(Form& f) {
    placedBefore.erase(&f);
    framings.erase(&f);
    if (auto it = Frames().find(&f); it != Frames().end()) {
        it->second->form = nullptr;
        it->second->client->form = nullptr;
        it->second->hide();
        detached[&f] = it->second;
        Frames().erase(it);
        Views().erase(&f);
        return;
    }
    if (auto it = Views().find(&f); it != Views().end()) {
        FormView* v = it->second;
        v->form = nullptr;
        v->hide();
        // A page's widget may belong to a container that is going too.
        v->setParent(nullptr);
        detached[&f] = v;
        Views().erase(it);
    }
}

void Destroy(Form& f) {
    Detach(f);
    // Deleted here and now: a deletion left to Qt's event loop would never
    // come, since the program runs its own pump and never starts one.
    if (auto it = detached.find(&f); it != detached.end()) {
        QWidget* w = it->second;
        detached.erase(it);
        delete w;
    }
}

}  // namespace forms::view

namespace forms::qt {

int RunDialog(QDialog& dialog) {
    using namespace forms::view;
    Program& p = Program::Current();
    // A handler of a program that is ending opens nothing more.
    if (p.Ending()) return QDialog::Rejected;
    Sync(p);
    // Every dialog of the toolkit's wears the face by one and the same
    // palette: the style keeps the buttons it has drawn under the palette's
    // key, and a palette of each dialog's own would add a new set to the
    // style's cache with each dialog, megabytes of them. The first dialog,
    // made before the palette was there, takes it up here.
    static const bool faced = [] {
        QPalette face = FacePalette();
        face.setResolveMask(0);
        QApplication::setPalette(face, "QDialog");
        return true;
    }();
    (void)faced;
    dialog.setPalette(QPalette());
    dialog.setWindowModality(Qt::ApplicationModal);
    // Over the window the user works in, as the program's own pop-ups stand,
    // so that the window manager minimises and restores the two together.
    QPointer<QWidget> opener = OpenerOf(p, nullptr, &dialog);
    if (opener) x11::SetOpener(dialog, *opener);
    dialogs.push_back(&dialog);
    dialog.show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        dialog.raise();
        dialog.activateWindow();
    }
    // The program's own pump, as for its modal windows: a dialog minimised
    // alone comes back as they do, and one destroyed by another client ends.
    while (dialog.isVisible() && !p.Ending()) {
        // Qt may name its hidden group window in place of the opener after
        // the dialog is mapped: the opener is named again at every turn.
        if (opener) x11::SetOpener(dialog, *opener);
        Sync(p);
        ProcessEvents();
        if (!dialog.isVisible() || p.Ending()) break;
        p.Sys().Idle(std::nullopt);
    }
    std::erase(dialogs, &dialog);
    dialog.hide();
    return dialog.result();
}

}  // namespace forms::qt
