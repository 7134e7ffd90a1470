// What an X11 window manager reads of a window, where Qt says something else
// for it or nothing at all.
#include "forms/qt/x11.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <xcb/xcb.h>

namespace forms::qt::x11 {

namespace {

xcb_connection_t* Connection() {
    // The offscreen platform may answer for X11 too, for its own drawing.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    auto* x = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x ? x->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(name), name), nullptr);
    xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

}  // namespace

void ClearName(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    // Qt gives a window with an empty title the program's name instead.
    auto id = xcb_window_t(window.winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, Atom(c, "_NET_WM_NAME"), Atom(c, "UTF8_STRING"), 8, 0, nullptr);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
}

void KeepOffTaskbar(QWidget& window) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    // Set on the window before it is mapped: Qt then adds its own states to
    // it, and the window manager reads it when it takes the window on.
    auto id = xcb_window_t(window.winId());
    xcb_atom_t state = Atom(c, "_NET_WM_STATE"), skip = Atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, id, state, XCB_ATOM_ATOM, 0, 1024), nullptr);
    bool set = false;
    if (r && r->format == 32) {
        auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0, n = xcb_get_property_value_length(r) / 4; i < n; ++i) set = set || atoms[i] == skip;
    }
    std::free(r);
    if (!set) xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 1, &skip);
    xcb_flush(c);
}

void SetOpener(QWidget& window, QWidget& opener) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    auto id = xcb_window_t(window.winId());
    auto parent = xcb_window_t(opener.winId());
    // Qt writes the opener of a dialog or tool window when it maps it.
    window.windowHandle()->setTransientParent(opener.windowHandle());
    if (!window.isVisible()) return;
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    bool named = r && r->format == 32 && xcb_get_property_value_length(r) == 4 &&
                 *static_cast<const xcb_window_t*>(xcb_get_property_value(r)) == parent;
    std::free(r);
    if (!named)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parent);
    xcb_flush(c);
}

void TellDecorations(QWidget& window, bool sizable, bool controlBox, bool minButton, bool maxButton) {
    xcb_connection_t* c = Connection();
    if (!c) return;
    // Qt tells a window without buttons only its functions, and leaves its
    // decorations to the window manager, which then draws them all.
    enum : std::uint32_t { Functions = 1, Decorations = 2 };
    enum : std::uint32_t { FuncResize = 2, FuncMove = 4, FuncMinimize = 8, FuncMaximize = 16, FuncClose = 32 };
    enum : std::uint32_t { Border = 2, ResizeHandles = 4, Title = 8, Menu = 16, Minimize = 32, Maximize = 64 };
    std::uint32_t functions = FuncMove, decorations = Border | Title;
    if (sizable) functions |= FuncResize, decorations |= ResizeHandles;
    if (controlBox) functions |= FuncClose, decorations |= Menu;
    if (controlBox && minButton) functions |= FuncMinimize, decorations |= Minimize;
    if (controlBox && maxButton) functions |= FuncMaximize, decorations |= Maximize;
    const std::uint32_t hints[5] = {Functions | Decorations, functions, decorations, 0, 0};
    xcb_atom_t motif = Atom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window.winId()), motif, motif, 32, 5, hints);
    xcb_flush(c);
}

namespace {

std::optional<QMargins> ReadExtents(xcb_connection_t* c, xcb_window_t id) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr);
    std::optional<QMargins> m;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 16) {
        // Left, right, top, bottom.
        auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(r));
        m = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
    }
    std::free(r);
    return m;
}

std::optional<xcb_window_t> Window32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name) {
    xcb_get_property_reply_t* r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, XCB_ATOM_WINDOW, 0, 1), nullptr);
    std::optional<xcb_window_t> v;
    if (r && r->format == 32 && xcb_get_property_value_length(r) == 4)
        v = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
    std::free(r);
    return v;
}

// Whether a window manager runs (its check window names itself) and says
// that it answers a request for the frame of a window not yet shown.
bool AnswersFrameRequests(xcb_connection_t* c, xcb_window_t root) {
    xcb_atom_t check = Atom(c, "_NET_SUPPORTING_WM_CHECK");
    std::optional<xcb_window_t> wm = Window32(c, root, check);
    if (!wm || Window32(c, *wm, check) != wm) return false;
    xcb_atom_t request = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        c, xcb_get_property(c, 0, root, Atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096), nullptr);
    bool answers = false;
    if (r && r->format == 32) {
        auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(r));
        for (int i = 0, n = xcb_get_property_value_length(r) / 4; i < n; ++i) answers = answers || atoms[i] == request;
    }
    std::free(r);
    return answers;
}

}  // namespace

std::optional<QMargins> FrameExtents(QWidget& window, bool ask) {
    xcb_connection_t* c = Connection();
    if (!c) return std::nullopt;
    auto id = xcb_window_t(window.winId());
    std::optional<QMargins> m = ReadExtents(c, id);
    xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (m || !ask || !AnswersFrameRequests(c, root)) return m;
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = id;
    e.type = Atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
    // A window manager answers at once, or a moment later on a busy machine;
    // one that has not answered within a second is waited for no longer: the
    // frame is then read once the window is shown.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    while (!(m = ReadExtents(c, id)) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return m;
}

namespace {

class Watcher : public QAbstractNativeEventFilter {
public:
    std::function<bool(WId)> destroyed;
    std::function<void(WId)> turnedTo;
    xcb_atom_t wmState = XCB_ATOM_NONE;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        switch (e->response_type & ~0x80) {
        case 0: {
            // What Qt still asks of a window that is gone fails; nobody needs to hear of it.
            auto* error = reinterpret_cast<xcb_generic_error_t*>(e);
            return gone_.count(error->resource_id) > 0;
        }
        case XCB_DESTROY_NOTIFY: {
            auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
            if (d->event == d->window && destroyed && destroyed(d->window)) gone_.insert(d->window);
            return false;
        }
        case XCB_PROPERTY_NOTIFY:
            // The window manager minimised or restored a window after the
            // turn: the turn came before, and no longer tells of the user.
            if (reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == wmState && turnedTo) turnedTo(0);
            return false;
        case XCB_BUTTON_PRESS:
            if (turnedTo) turnedTo(reinterpret_cast<xcb_button_press_event_t*>(e)->event);
            return false;
        case XCB_FOCUS_IN: {
            auto* f = reinterpret_cast<xcb_focus_in_event_t*>(e);
            bool grab = f->mode == XCB_NOTIFY_MODE_GRAB || f->mode == XCB_NOTIFY_MODE_UNGRAB;
            bool pointer = f->detail == XCB_NOTIFY_DETAIL_POINTER || f->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT ||
                           f->detail == XCB_NOTIFY_DETAIL_NONE;
            if (!grab && !pointer && turnedTo) turnedTo(f->event);
            return false;
        }
        default: return false;
        }
    }

private:
    std::set<std::uint32_t> gone_;
};

}  // namespace

void Watch(std::function<bool(WId)> destroyed, std::function<void(WId)> turnedTo) {
    if (!Connection()) return;
    static Watcher* watcher = [] {
        auto* w = new Watcher;
        QCoreApplication::instance()->installNativeEventFilter(w);
        return w;
    }();
    watcher->destroyed = std::move(destroyed);
    watcher->turnedTo = std::move(turnedTo);
    watcher->wmState = Atom(Connection(), "WM_STATE");
}

namespace {

// The clipboard manager's answer to a request of the window's.
class Answer : public QAbstractNativeEventFilter {
public:
    explicit Answer(xcb_window_t requestor) : requestor_(requestor) {}
    bool came = false;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        if ((e->response_type & ~0x80) != XCB_SELECTION_NOTIFY ||
            reinterpret_cast<xcb_selection_notify_event_t*>(e)->requestor != requestor_)
            return false;
        came = true;
        return true;
    }

private:
    xcb_window_t requestor_;
};

}  // namespace

void HandClipboardOver(int limitMs) {
    xcb_connection_t* c = Connection();
    if (!c || !QGuiApplication::clipboard()->ownsClipboard()) return;
    xcb_atom_t manager = Atom(c, "CLIPBOARD_MANAGER");
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, manager), nullptr);
    bool runs = owner && owner->owner != XCB_NONE;
    std::free(owner);
    if (!runs) return;
    // The manager tells a window of the program's when it has taken the
    // clipboard: one that only waits for that.
    xcb_window_t requestor = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, requestor, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, 0,
                      0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    Answer answer(requestor);
    QCoreApplication::instance()->installNativeEventFilter(&answer);
    // With no list of forms in the property, the manager takes every form the
    // clipboard offers. It asks Qt's clipboard for them meanwhile, which
    // answers while the events are taken here.
    xcb_convert_selection(c, requestor, manager, Atom(c, "SAVE_TARGETS"), Atom(c, "_VELMORA_CLIPBOARD_SAVED"),
                          XCB_CURRENT_TIME);
    xcb_flush(c);
    QDeadlineTimer deadline(limitMs, Qt::PreciseTimer);
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    while (!answer.came && !deadline.hasExpired()) {
        wake.start(std::max<qint64>(1, deadline.remainingTime()));
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::instance()->removeNativeEventFilter(&answer);
    xcb_destroy_window(c, requestor);
    xcb_flush(c);
}

}  // namespace forms::qt::x11
