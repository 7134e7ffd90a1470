// Keeps the Qt windows in step with the program's windows at every turn of
// the pump: which are shown, where, how large, with what caption and kind.
#include <QGuiApplication>
#include <QPainter>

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
            // empty (Qt would show the program's name), and that the task bar
            // leaves the window out.
            if (f->Caption.empty()) x11::ClearName(*top);
            if (!f->ShowInTaskbar) x11::KeepOffTaskbar(*top);
        }
        shown->show();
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

void Detach(Form& f) {
    placedBefore.erase(&f);
    if (auto it = Frames().find(&f); it != Frames().end()) {
        it->second->form = nullptr;
        it->second->client->form = nullptr;
        it->second->hide();
        it->second->deleteLater();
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
        v->deleteLater();
        Views().erase(it);
    }
}

}  // namespace forms::view
