// Keeps the Qt windows in step with the program's windows at every turn of
// the pump: which are shown, where, how large, with what caption and kind.
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>
#include <chrono>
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

// The window that a pop-up stands over: the one the user worked in when it
// came, else the container.
QWidget* OpenerOf(Program& p, const Form& f, const QWidget* top) {
    for (Form* g : {p.Active(), p.ContainerForm()}) {
        if (!g || g == &f || !g->Loaded()) continue;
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
    if (back.empty() || (reachable && !turned)) return;
    for (QWidget* w : back) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    if (Form* a = p.Active())
        if (QWidget* w = WindowOf(a); w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
}

// A window that another client destroyed is closed, as by its close box,
// but also where it has none or a modal window stands over it: a modal
// window gone gives the input back, the container gone ends the program.
bool Destroyed(WId id) {
    if (!Program::Running()) return false;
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
        if (placed.topLeft() != before.topLeft() || !before.isValid()) top->move(placed.topLeft());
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
        QWidget* opener = f->Kind() == FormKind::TopLevel ? OpenerOf(p, *f, top) : nullptr;
        if (opener) x11::SetOpener(*top, *opener);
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
