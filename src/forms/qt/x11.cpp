// What an X11 window manager reads of a window, where Qt says something else
// for it or nothing at all.
#include "forms/qt/x11.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>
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

}  // namespace forms::qt::x11
