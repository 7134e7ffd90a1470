// What the window manager of a user's desktop reads of each window: its
// type, which decides the frame it draws (a tool window's small caption bar,
// a dialog's frame), whether the task bar lists it, its caption, the window
// it stands over and the buttons it has; and what the program does when a
// window manager or another client acts on its windows. Read off an X server
// of the tests' own, where the programs run on Qt's X11 platform, some of
// them under a real window manager.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/hub.h"
#include "album/pictures.h"
#include "album/players.h"
#include "album/roster.h"
#include "editions/earlier/program.h"
#include "editions/preview/lessons.h"
#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "editions/runtime4/album.h"
#include "editions/runtime4/container.h"
#include "editions/runtime4/lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/media.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "helper_process.h"
#include "insertion-demo/ombrel.h"
#include "launcher/launcher.h"
#include "launcher/programs.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "player_shelf.h"
#include "shell/container.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using forms::testing::WindowHints;
using forms::testing::WindowType;
using player_shelf::Within;

using helper_process::Spawn;
using helper_process::Stop;

// An X server for this process alone: Xvfb picks a free display itself and
// says which, so that tests running side by side never meet.
class VirtualX : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(helper_process::StartXvfb(pid_)) << "Xvfb did not start";
        setenv("FORMS_TEST_PLATFORM", "xcb", 1);
    }
    void TearDown() override { Stop(pid_); }

private:
    pid_t pid_ = -1;
};

// Another client of the X server: what a window manager, a task bar or any
// other program may do to the program's windows, and what they read of them.
class OtherClient {
public:
    OtherClient() : c_(xcb_connect(nullptr, nullptr)) {
        if (!xcb_connection_has_error(c_)) root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~OtherClient() { xcb_disconnect(c_); }
    OtherClient(const OtherClient&) = delete;
    OtherClient& operator=(const OtherClient&) = delete;

    bool Connected() const { return root_ != 0; }
    xcb_window_t Root() const { return root_; }

    xcb_atom_t Atom(const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr);
        xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    std::vector<std::uint32_t> Property32(xcb_window_t w, xcb_atom_t name) {
        std::vector<std::uint32_t> values;
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        if (r && r->format == 32) {
            values.resize(std::size_t(xcb_get_property_value_length(r)) / 4);
            std::memcpy(values.data(), xcb_get_property_value(r), values.size() * 4);
        }
        std::free(r);
        return values;
    }

    // A request to the window manager, sent to the root window (ICCCM, EWMH).
    void Ask(xcb_window_t w, const char* type, std::array<std::uint32_t, 5> data) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = Atom(type);
        std::copy(data.begin(), data.end(), e.data.data32);
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }
    // As the window's minimise button does.
    void Minimise(xcb_window_t w) { Ask(w, "WM_CHANGE_STATE", {3, 0, 0, 0, 0}); }
    // As the window's entry on the task bar does.
    void ActivateFromTaskbar(xcb_window_t w) { Ask(w, "_NET_ACTIVE_WINDOW", {2, XCB_CURRENT_TIME, 0, 0, 0}); }

    // What a window manager that minimises only this window does to it.
    void MinimiseAlone(xcb_window_t w) {
        xcb_atom_t hidden = Atom("_NET_WM_STATE_HIDDEN");
        xcb_change_property(c_, XCB_PROP_MODE_APPEND, w, Atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 1, &hidden);
        const std::uint32_t iconic[2] = {3, XCB_NONE};
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, Atom("WM_STATE"), Atom("WM_STATE"), 32, 2, iconic);
        xcb_unmap_window(c_, w);
        xcb_flush(c_);
    }

    // 1 normal, 3 minimised, 0 withdrawn or not managed.
    std::uint32_t WmState(xcb_window_t w) {
        auto v = Property32(w, Atom("WM_STATE"));
        return v.empty() ? 0 : v[0];
    }
    bool Viewable(xcb_window_t w) {
        xcb_get_window_attributes_reply_t* r =
            xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return viewable;
    }
    // The window that the window manager made the active one.
    xcb_window_t ActiveWindow() {
        auto v = Property32(root_, Atom("_NET_ACTIVE_WINDOW"));
        return v.empty() ? XCB_NONE : v[0];
    }
    // The windows of the whole tree, at any depth, named so (WM_NAME or
    // _NET_WM_NAME), mapped or not.
    int WindowsNamed(const std::string& name, xcb_window_t under = 0) {
        if (!under) under = root_;
        int n = 0;
        xcb_query_tree_reply_t* r = xcb_query_tree_reply(c_, xcb_query_tree(c_, under), nullptr);
        if (!r) return 0;
        xcb_window_t* children = xcb_query_tree_children(r);
        for (int i = 0; i < xcb_query_tree_children_length(r); ++i) {
            if (Text(children[i], XCB_ATOM_WM_NAME) == name || Text(children[i], Atom("_NET_WM_NAME")) == name) ++n;
            n += WindowsNamed(name, children[i]);
        }
        std::free(r);
        return n;
    }
    std::string Text(xcb_window_t w, xcb_atom_t name) {
        xcb_get_property_reply_t* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, name, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr);
        std::string text;
        if (r && r->format == 8)
            text.assign(static_cast<const char*>(xcb_get_property_value(r)), std::size_t(xcb_get_property_value_length(r)));
        std::free(r);
        return text;
    }
    // The managed windows, bottom to top.
    std::vector<std::uint32_t> Stacking() { return Property32(root_, Atom("_NET_CLIENT_LIST_STACKING")); }

    xcb_window_t NewWindow() {
        xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(c_);
        return w;
    }
    void Map(xcb_window_t w) {
        xcb_map_window(c_, w);
        xcb_flush(c_);
    }
    void SetAtoms(xcb_window_t w, xcb_atom_t name, const std::vector<std::uint32_t>& atoms) {
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, name, XCB_ATOM_ATOM, 32, std::uint32_t(atoms.size()),
                            atoms.data());
        xcb_flush(c_);
    }
    void Forget(xcb_atom_t rootProperty) {
        xcb_delete_property(c_, root_, rootProperty);
        xcb_flush(c_);
    }
    void Destroy(xcb_window_t w) {
        xcb_destroy_window(c_, w);
        xcb_flush(c_);
    }
    // The managed window whose name is the text, or none.
    xcb_window_t Named(const std::string& name) {
        for (std::uint32_t w : Property32(root_, Atom("_NET_CLIENT_LIST"))) {
            xcb_get_property_reply_t* r = xcb_get_property_reply(
                c_, xcb_get_property(c_, 0, w, Atom("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
            bool found = r && std::string(static_cast<const char*>(xcb_get_property_value(r)),
                                          std::size_t(xcb_get_property_value_length(r))) == name;
            std::free(r);
            if (found) return w;
        }
        return XCB_NONE;
    }
    // The colours of the window's pixels, as the X server holds them.
    std::vector<std::uint32_t> Pixels(xcb_window_t w) {
        std::vector<std::uint32_t> pixels;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        if (!g) return pixels;
        xcb_get_image_reply_t* r = xcb_get_image_reply(
            c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, 0, 0, g->width, g->height, ~0u), nullptr);
        if (r && g->depth == 24) {
            pixels.resize(std::size_t(xcb_get_image_data_length(r)) / 4);
            std::memcpy(pixels.data(), xcb_get_image_data(r), pixels.size() * 4);
            for (std::uint32_t& p : pixels) p &= 0xFFFFFF;
        }
        std::free(r);
        std::free(g);
        return pixels;
    }
    // A mouse button pressed and released over the middle of the window.
    void Click(xcb_window_t w) {
        for (std::uint8_t type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
            xcb_button_press_event_t e{};
            e.response_type = type;
            e.detail = 1;
            e.root = root_;
            e.event = w;
            e.event_x = 40;
            e.event_y = 40;
            e.same_screen = 1;
            e.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
            xcb_send_event(c_, 0, w, type == XCB_BUTTON_PRESS ? XCB_EVENT_MASK_BUTTON_PRESS : XCB_EVENT_MASK_BUTTON_RELEASE,
                           reinterpret_cast<const char*>(&e));
        }
        xcb_flush(c_);
    }
    // The mouse's left button pressed and released at a point of the screen,
    // as a real mouse does: the window manager sees it too.
    void Press(QPoint at) {
        xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(at.x()),
                            std::int16_t(at.y()), 0);
        xcb_test_fake_input(c_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(c_);
    }
    // Where a window stands on the screen, without the frame round it.
    QRect Rect(xcb_window_t w) {
        QRect r;
        xcb_get_geometry_reply_t* g = xcb_get_geometry_reply(c_, xcb_get_geometry(c_, w), nullptr);
        xcb_translate_coordinates_reply_t* t =
            xcb_translate_coordinates_reply(c_, xcb_translate_coordinates(c_, w, root_, 0, 0), nullptr);
        if (g && t) r = QRect(t->dst_x, t->dst_y, g->width, g->height);
        std::free(g);
        std::free(t);
        return r;
    }
    // The keyboard goes to the window: it becomes the active one.
    void Focus(xcb_window_t w) {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, root_, XCB_CURRENT_TIME);
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, w, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

private:
    xcb_connection_t* c_;
    xcb_window_t root_ = 0;
};

// How often a wait looks again: the X server answers within a few
// milliseconds, and a test waits for many answers one after another.
constexpr std::chrono::milliseconds kLookAgain{5};

// Waits for a state of the X server alone: the program takes nothing meanwhile.
bool Sooner(const std::function<bool()>& holds, int seconds = 10) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    do {
        if (holds()) return true;
        std::this_thread::sleep_for(kLookAgain);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// Waits while the program takes what the X server sends it, until the
// condition holds (a condition may also act, for the next look: it looks
// again at the pace given, a user's, not at once).
bool Eventually(User& u, const std::function<bool()>& holds,
                std::chrono::milliseconds every = kLookAgain) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        u.Do([] {});
        if (holds()) return true;
        std::this_thread::sleep_for(every);
    } while (std::chrono::steady_clock::now() < end);
    return false;
}

// Watches, while the program takes what the X server sends it, that the
// condition holds for the whole of the time given. Real time: what the
// program waits for from a window manager is measured on the real clock.
bool Throughout(User& u, std::chrono::milliseconds span, const std::function<bool()>& holds) {
    auto end = std::chrono::steady_clock::now() + span;
    do {
        u.Do([] {});
        if (!holds()) return false;
        std::this_thread::sleep_for(kLookAgain);
    } while (std::chrono::steady_clock::now() < end);
    return true;
}

// The program gives a minimised window back on its own at once, or once a
// turn of the user's to another window has settled (300 ms): what it leaves
// minimised for twice that long after it has seen the window go, it leaves.
constexpr std::chrono::milliseconds kLeftAlone{600};

// Once the program has seen its window minimised.
bool SeenMinimised(User& u, xcb_window_t w) {
    return Eventually(u, [&] {
        bool minimised = false;
        u.Do([&] {
            QWidget* widget = QWidget::find(WId(w));
            minimised = widget && widget->isMinimized();
        });
        return minimised;
    });
}

// The tests of this kind run under openbox, a light window manager of the
// kind that draws a minimise button on every window, started on the tests'
// X server for each test and ended with it.
class UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(x.Connected());
        // A window manager that runs marks the root window: this one's mark,
        // not one that an earlier one left.
        xcb_atom_t check = x.Atom("_NET_SUPPORTING_WM_CHECK");
        x.Forget(check);
        pid_ = Spawn({"openbox", "--sm-disable"});
        ASSERT_GT(pid_, 0);
        // A busy machine may take a while to start it.
        ASSERT_TRUE(Sooner([&] { return !x.Property32(x.Root(), check).empty(); }, 30)) << "openbox did not start";
        // It marks the root window before it takes on windows, and a window
        // mapped meanwhile may stay unmanaged: a window of the tests' own
        // tells when it does.
        xcb_window_t probe = x.NewWindow();
        EXPECT_TRUE(Sooner(
            [&] {
                x.Map(probe);
                return x.WmState(probe) == 1;
            },
            30))
            << "openbox takes on no window";
        x.Destroy(probe);
    }
    void TearDown() override { Stop(pid_); }

    // Once the window manager has made `window` the active one, as the
    // program asked, with the container in view beneath it.
    bool ActiveOverItsContainer(User& u, xcb_window_t window, xcb_window_t container) {
        return Eventually(u, [&] {
            return x.WmState(window) == 1 && x.WmState(container) == 1 && x.ActiveWindow() == window;
        });
    }

    OtherClient x;

private:
    pid_t pid_ = -1;
};

// A window as a handler opens it.
template <class T, ShowMode Mode = ShowMode::Modal>
Form* Open(User& u) {
    u.Do([] { Get<T>().Show(Mode); });
    return u.Find<T>();
}

struct KindCase {
    const char* what;
    std::function<Definition()> program;
    std::function<Form*(User&)> window;
    WindowType type;
    bool onTaskbar;
    bool modal;
    const char* caption;
};

const char* Name(WindowType t) {
    switch (t) {
    case WindowType::Normal: return "normal";
    case WindowType::Dialog: return "dialog";
    case WindowType::Utility: return "utility";
    case WindowType::Other: return "other";
    }
    return "?";
}

TEST(WindowManager, EachBorderKindReachesItAsItsOwnTypeWithItsCaption) {
    const KindCase cases[] = {
        // The main program: its container, a tool window, a dialog frame, a
        // sizable tool window and a player, the one kind the task bar lists.
        {"container", shell::DorvaneProgram, [](User& u) -> Form* { return u.Find<shell::MDIForm1>(); },
         WindowType::Normal, true, false, "Velmora del 1997/98"},
        {"exit confirmation (tool window)", shell::DorvaneProgram,
         [](User& u) -> Form* {
             u.Click(u.Find<shell::Starter>()->Label4);
             return u.Find<shell::Quit>();
         },
         WindowType::Utility, false, true, "Richiesta di Uscita...."},
        {"fair gallery (dialog frame)", shell::DorvaneProgram, Open<album::FutShow_Image>, WindowType::Dialog, false,
         true, "Le Immagini della Gita al FuturShow di Bologna....."},
        {"gated gallery (sizable tool window)", shell::DorvaneProgram, Open<album::FutShow_Girl>,
         WindowType::Utility, false, true, "Le Ragazze del FuturShow..."},
        {"video player (fixed single, on the task bar)", shell::DorvaneProgram, Open<album::Videor>,
         WindowType::Normal, true, true, "Esecutore di Video....."},
        // The earlier build: a tool window with a close box and no caption.
        {"earlier build's fair photograph, no caption", earlier::QuadrivelProgram, Open<album::Topa>,
         WindowType::Utility, false, true, ""},
        // The version-4 build: a dialog with a menu bar, and a sizable window
        // on the task bar that is shown, not opened modally.
        {"version-4 exercise viewer (dialog frame, menu bar)", runtime4::QuadrivelsProgram, Open<runtime4::Esercizi>,
         WindowType::Dialog, false, true, "Esercizi Durante L'anno......."},
        {"version-4 fair gallery (sizable, on the task bar)", runtime4::QuadrivelsProgram,
         Open<runtime4::FutShow_Image, ShowMode::Modeless>, WindowType::Normal, true, false, "Form1"},
        // The preview edition: its start window and its two kinds of pop-up.
        {"preview start window (sizable, on the task bar)", preview::PireldaProgram,
         [](User& u) -> Form* { return u.Find<preview::Starter>(); }, WindowType::Normal, true, false, "Velmora "},
        {"preview notice (tool window)", preview::PireldaProgram, Open<preview::DEMO>, WindowType::Utility, false,
         true, "AVVISO..."},
        {"preview course index (dialog frame)", preview::PireldaProgram, Open<preview::Programma>,
         WindowType::Dialog, false, true, "Il Programma Svolto nella Nostra Classe"},
        // The launcher and the stand-alone demonstration: start windows.
        {"launcher (fixed single, on the task bar)", launcher::TarvioProgram,
         [](User& u) -> Form* { return u.Find<launcher::ClosingAutorunner>(); }, WindowType::Normal, true, false,
         "Classe Velmora 1997 - 1998    (Autorun)"},
        {"insertion-sort demonstration (dialog frame)", ombrel::OmbrelProgram,
         [](User& u) -> Form* { return u.Find<ombrel::Inserzione>(); }, WindowType::Dialog, false, false,
         "Ordinamento per Inserzione......"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(c.program(), {}, [&](User& u) {
            Form* f = c.window(u);
            ASSERT_NE(f, nullptr);
            std::optional<WindowHints> h = u.Hints(*f);
            ASSERT_TRUE(h.has_value()) << "the window is not on the screen";
            EXPECT_STREQ(Name(h->Type), Name(c.type));
            EXPECT_EQ(h->OnTaskbar, c.onTaskbar);
            EXPECT_EQ(h->Modal, c.modal);
            EXPECT_EQ(h->Name, c.caption);
            EXPECT_EQ(h->IcccmName, c.caption);
        });
    }
}

// A window whose caption a handler changes.
class Titled : public PopUp {
public:
    Titled()
        : PopUp({.Caption = "", .ClientWidth = 3000, .ClientHeight = 1500,
                 .BorderStyle = BorderStyle::FixedToolWindow}) {}
};

TEST(WindowManager, ACaptionEmptiedOrFilledAtRunTimeReachesItAsItIs) {
    Definition d;
    d.Title = "titled";
    d.Start = [] { Get<Titled>().Show(); };
    forms::testing::Run(d, {}, [](User& u) {
        Titled* t = u.Find<Titled>();
        ASSERT_NE(t, nullptr);
        for (const char* caption : {"", "Una finestra", "", "Un'altra"}) {
            SCOPED_TRACE(caption);
            u.Do([&] { t->Caption = caption; });
            std::optional<WindowHints> h = u.Hints(*t);
            ASSERT_TRUE(h.has_value());
            EXPECT_EQ(h->Name, caption);
            EXPECT_EQ(h->IcccmName, caption);
        }
    });
}

struct DecorCase {
    const char* what;
    std::function<Definition()> program;
    // Opens the window; returns it and the window it should stand over.
    std::function<std::pair<Form*, Form*>(User&)> window;
    bool systemMenu, minimize, maximize;
};

// The pop-up, opened by a handler of the window that the user works in.
template <class T, class Opener, ShowMode Mode = ShowMode::Modal>
std::pair<Form*, Form*> Over(User& u) {
    u.Do([] { Get<T>().Show(Mode); });
    return {u.Find<T>(), u.Find<Opener>()};
}

TEST_F(UnderWindowManager, EachPopUpStandsOverItsOpenerWithOnlyTheButtonsItHas) {
    using shell::MDIForm1;
    const DecorCase cases[] = {
        // The main program's pop-ups of each kind: no control box, no button.
        {"exit confirmation (tool window)", shell::DorvaneProgram,
         [](User& u) -> std::pair<Form*, Form*> {
             u.Click(u.Find<shell::Starter>()->Label4);
             return {u.Find<shell::Quit>(), u.Find<MDIForm1>()};
         },
         false, false, false},
        {"fair gallery (dialog frame)", shell::DorvaneProgram, Over<album::FutShow_Image, MDIForm1>, false, false,
         false},
        {"gated gallery (sizable tool window)", shell::DorvaneProgram, Over<album::FutShow_Girl, MDIForm1>, false,
         false, false},
        {"video player (fixed single, on the task bar)", shell::DorvaneProgram, Over<album::Videor, MDIForm1>, false,
         false, false},
        {"sound player over the roster (a pop-up over a pop-up)", shell::DorvaneProgram,
         [](User& u) -> std::pair<Form*, Form*> {
             u.Do([] { Get<album::alunni>().Show(ShowMode::Modal); });
             auto* roster = u.Find<album::alunni>();
             if (!roster) return {nullptr, nullptr};
             u.Click(roster->Label12);  // the name that shows the sound icon
             u.Click(roster->mnm);
             return {u.Find<album::Auders1>(), roster};
         },
         false, false, false},
        // The other builds' windows that keep their control box.
        {"earlier build's fair photograph (tool window, close box)", earlier::QuadrivelProgram,
         Over<album::Topa, MDIForm1>, true, false, false},
        {"version-4 exercise viewer (dialog frame, menu bar)", runtime4::QuadrivelsProgram,
         Over<runtime4::Esercizi, runtime4::MDIForm1>, true, false, false},
        {"version-4 fair gallery (sizable, on the task bar, not modal: a window of its own)",
         runtime4::QuadrivelsProgram,
         [](User& u) -> std::pair<Form*, Form*> {
             return {Over<runtime4::FutShow_Image, runtime4::MDIForm1, ShowMode::Modeless>(u).first, nullptr};
         },
         true, true, true},
        {"preview notice over the start window", preview::PireldaProgram, Over<preview::DEMO, preview::Starter>, true,
         false, false},
        // Windows that nothing opened.
        {"container", shell::DorvaneProgram,
         [](User& u) -> std::pair<Form*, Form*> { return {u.Find<MDIForm1>(), nullptr}; }, true, true, true},
        {"insertion-sort demonstration", ombrel::OmbrelProgram,
         [](User& u) -> std::pair<Form*, Form*> { return {u.Find<ombrel::Inserzione>(), nullptr}; }, true, false,
         false},
        {"launcher", launcher::TarvioProgram,
         [](User& u) -> std::pair<Form*, Form*> { return {u.Find<launcher::ClosingAutorunner>(), nullptr}; }, true,
         false, false},
    };
    for (const DecorCase& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(c.program(), {}, [&](User& u) {
            // The script runs on a thread of its own, where the trace above is not seen.
            const char* what = c.what;
            auto [f, opener] = c.window(u);
            ASSERT_NE(f, nullptr) << what;
            std::optional<WindowHints> h = u.Hints(*f);
            ASSERT_TRUE(h.has_value()) << what << ": the window is not on the screen";
            EXPECT_EQ(h->TransientFor, opener)
                << what << ": stands over " << (h->TransientFor ? h->TransientFor->TypeName() : "nothing");
            EXPECT_TRUE(h->Decorations) << what << ": the window manager would draw every button";
            EXPECT_EQ(h->SystemMenu, c.systemMenu) << what;
            EXPECT_EQ(h->MinimizeButton, c.minimize) << what;
            EXPECT_EQ(h->MaximizeButton, c.maximize) << what;
            EXPECT_EQ(h->Closable, c.systemMenu) << what;
        });
    }
}

// Openbox minimises a pop-up with the window beneath it, which the task bar
// lists, and brings the two back together.
TEST_F(UnderWindowManager, AModalPopUpMinimisedGoesAndComesBackWithItsOpener) {
    forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
        u.Click(u.Find<shell::Starter>()->Label3);
        auto* jokes = u.Find<shell::Bombe>();
        ASSERT_NE(jokes, nullptr);
        auto popUp = u.Hints(*jokes), container = u.Hints(*u.Find<shell::MDIForm1>());
        ASSERT_TRUE(popUp && container);
        ASSERT_TRUE(ActiveOverItsContainer(u, popUp->Window, container->Window));

        x.Minimise(popUp->Window);
        ASSERT_TRUE(Sooner([&] { return x.WmState(popUp->Window) == 3; })) << "the window manager did not minimise it";
        EXPECT_TRUE(Sooner([&] { return x.WmState(container->Window) == 3; }))
            << "the container stays in view, and takes no click";
        // The container is on the task bar: the program leaves the two there,
        // also well after the window manager has done with them.
        EXPECT_TRUE(SeenMinimised(u, popUp->Window) && SeenMinimised(u, container->Window));
        EXPECT_TRUE(Throughout(u, kLeftAlone, [&] {
            return x.WmState(popUp->Window) == 3 && x.WmState(container->Window) == 3;
        })) << "a minimised window came back by itself";

        x.ActivateFromTaskbar(container->Window);
        EXPECT_TRUE(Eventually(u, [&] {
            return x.WmState(popUp->Window) == 1 && x.Viewable(popUp->Window) && x.Viewable(container->Window);
        })) << "the pop-up did not come back with the container";
        auto stack = x.Stacking();
        auto at = [&](std::uint32_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
        EXPECT_GT(at(popUp->Window), at(container->Window)) << "the pop-up is beneath the container";

        u.Click(jokes->Label4);
        EXPECT_EQ(u.Find<shell::Bombe>(), nullptr);
    });
}

struct CentreCase {
    const char* what;
    std::function<Definition()> program;
    std::function<Form*(User&)> window;
    bool comesOn = true;  // the window comes on the screen at the script's step, not at start-up
};

// The frame that the window manager drew round a window, once it has.
std::optional<QRectF> Framed(OtherClient& x, xcb_window_t w) {
    auto extents = x.Property32(w, x.Atom("_NET_FRAME_EXTENTS"));  // left, right, top, bottom
    if (extents.size() != 4 || x.WmState(w) != 1 || !x.Viewable(w)) return std::nullopt;
    return QRectF(x.Rect(w).adjusted(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3])));
}

// A window of each border kind that the program centres on the screen;
// `atOnce`: a window that a step of the user brings on the screen stands
// centred as it comes, before the program has heard of the frame drawn
// round it.
void ExpectEachCentredByItsFrame(OtherClient& x, bool atOnce) {
    const CentreCase cases[] = {
        {"container (sizable)", shell::DorvaneProgram, [](User& u) -> Form* { return u.Find<shell::MDIForm1>(); },
         false},
        {"exit confirmation (tool window)", shell::DorvaneProgram,
         [](User& u) -> Form* {
             u.Click(u.Find<shell::Starter>()->Label4);
             return u.Find<shell::Quit>();
         }},
        {"fair gallery (dialog frame)", shell::DorvaneProgram, Open<album::FutShow_Image>},
        {"gated gallery (sizable tool window)", shell::DorvaneProgram, Open<album::FutShow_Girl>},
        {"video player (fixed single)", shell::DorvaneProgram, Open<album::Videor>},
        {"version-4 exercise viewer (dialog frame, menu bar)", runtime4::QuadrivelsProgram, Open<runtime4::Esercizi>},
        {"preview octal window (dialog frame, centred as it first shows)", preview::PireldaProgram,
         Open<preview::Ottale>},
        {"version-4 container, enlarged and centred again for the jokes page", runtime4::QuadrivelsProgram,
         [](User& u) -> Form* {
             u.Click(u.Find<runtime4::Starter>()->Label3);
             return u.Find<runtime4::MDIForm1>();
         },
         false},
    };
    for (const CentreCase& c : cases) {
        SCOPED_TRACE(c.what);
        Options o;
        o.ScreenWidth = 1024, o.ScreenHeight = 768;  // the X server's
        forms::testing::Run(c.program(), o, [&](User& u) {
            const char* what = c.what;
            Form* f = c.window(u);
            ASSERT_NE(f, nullptr) << what;
            auto h = u.Hints(*f);
            ASSERT_TRUE(h) << what;
            QRectF framed;
            auto centred = [&] {
                std::optional<QRectF> r = Framed(x, h->Window);
                if (r) framed = *r;
                return r && std::abs(r->center().x() - 512) <= 1 && std::abs(r->center().y() - 384) <= 1;
            };
            auto where = [&] {
                QRect r = framed.toRect();
                return std::to_string(r.x()) + ", " + std::to_string(r.y()) + ", " + std::to_string(r.width()) +
                       " x " + std::to_string(r.height());
            };
            if (atOnce && c.comesOn) {
                ASSERT_TRUE(Sooner([&] { return Framed(x, h->Window).has_value(); })) << what << ": never framed";
                EXPECT_TRUE(centred()) << what << ": it came on the screen with its frame at " << where();
            }
            EXPECT_TRUE(Eventually(u, centred)) << what << ": the frame stands at " << where();
            EXPECT_TRUE(Throughout(u, std::chrono::milliseconds(300), centred))
                << what << ": moved on to " << where();
        });
    }
}

// A window that the program centres on the screen stands centred by the
// frame that the window manager really draws round it, whatever the border
// kind, where the frames of the program's own reckoning are larger; asked
// of the window manager before the window is shown, it stands there at once.
TEST_F(UnderWindowManager, ACentredWindowsFrameIsCentredOnTheScreen) { ExpectEachCentredByItsFrame(x, true); }

// A window manager that tells the frame only of a window it has taken on:
// the window is centred once it is shown.
TEST_F(UnderWindowManager, ACentredWindowsFrameIsCentredWhereItIsToldOnlyOnceShown) {
    xcb_atom_t supported = x.Atom("_NET_SUPPORTED"), request = x.Atom("_NET_REQUEST_FRAME_EXTENTS");
    auto atoms = x.Property32(x.Root(), supported);
    ASSERT_NE(std::find(atoms.begin(), atoms.end(), request), atoms.end()) << "openbox answers no such request";
    std::erase(atoms, request);
    x.SetAtoms(x.Root(), supported, atoms);
    ExpectEachCentredByItsFrame(x, false);
}

// With no window manager there is no frame: the window's own corner stands
// where the program placed it.
TEST(WindowManager, WithNoWindowManagerAWindowStandsWhereTheProgramPlacedIt) {
    OtherClient x;
    ASSERT_TRUE(x.Connected());
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        u.Click(u.Find<shell::Starter>()->Label4);
        for (Form* f : {static_cast<Form*>(u.Find<shell::MDIForm1>()), static_cast<Form*>(u.Find<shell::Quit>())}) {
            ASSERT_NE(f, nullptr);
            auto h = u.Hints(*f);
            ASSERT_TRUE(h);
            QPoint placed(int(std::lround(f->Left / 15)), int(std::lround(f->Top / 15)));
            EXPECT_TRUE(Sooner([&] { return x.Rect(h->Window).topLeft() == placed; }))
                << f->TypeName() << " stands at " << x.Rect(h->Window).x() << ", " << x.Rect(h->Window).y();
        }
    });
}

// The version-4 build's fair gallery is a window beside the container, on
// the task bar with buttons of its own: it stands over no window, goes alone
// when minimised, a click on the container brings the container in front,
// and back on the gallery its first picture shows again.
TEST_F(UnderWindowManager, TheVersion4FairGalleryIsAWindowOfItsOwn) {
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;  // the X server's
    for (int i = 1; i <= 12; ++i) o.DiscFiles.push_back("fut" + std::to_string(i) + ".bmp");
    forms::testing::Run(runtime4::QuadrivelsProgram(), o, [&](User& u) {
        u.Click(u.Find<runtime4::Starter>()->Label2);
        u.Click(u.Find<runtime4::Disavventure>()->Label2);
        u.Click(u.Find<runtime4::FutShow1>()->Label1);
        auto* g = u.Find<runtime4::FutShow_Image>();
        ASSERT_NE(g, nullptr);
        auto gallery = u.Hints(*g), container = u.Hints(*u.Find<runtime4::MDIForm1>());
        ASSERT_TRUE(gallery && container);
        ASSERT_TRUE(ActiveOverItsContainer(u, gallery->Window, container->Window));
        EXPECT_TRUE(x.Property32(gallery->Window, XCB_ATOM_WM_TRANSIENT_FOR).empty()) << "it stands over a window";
        auto above = [&](xcb_window_t top, xcb_window_t beneath) {
            auto stack = x.Stacking();
            auto at = [&](std::uint32_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
            return at(top) > at(beneath);
        };

        QRect placed = x.Rect(gallery->Window);
        x.Minimise(gallery->Window);
        ASSERT_TRUE(Sooner([&] { return x.WmState(gallery->Window) == 3; })) << "the window manager did not minimise it";
        EXPECT_TRUE(SeenMinimised(u, gallery->Window));
        EXPECT_TRUE(Throughout(u, kLeftAlone, [&] {
            return x.WmState(gallery->Window) == 3 && x.WmState(container->Window) == 1 &&
                   x.Viewable(container->Window);
        })) << "the container went with it, or the gallery came back by itself";
        x.ActivateFromTaskbar(gallery->Window);
        // Where it was, once the window manager has done showing it come back,
        // and the program has seen it made the active window again.
        ASSERT_TRUE(Eventually(u, [&] {
            return x.WmState(gallery->Window) == 1 && x.Viewable(gallery->Window) &&
                   x.Rect(gallery->Window) == placed && x.ActiveWindow() == gallery->Window && u.Active() == g;
        })) << "the task bar did not bring it back";

        u.Click(*g->v[0]);
        ASSERT_EQ(g->ima.Picture.Source, "fut2.bmp");
        // A click on the container where the gallery leaves it in sight.
        QRect c = x.Rect(container->Window), w = x.Rect(gallery->Window);
        QPoint onContainer = c.bottomRight() - QPoint(10, 10), onGallery = w.topLeft() + QPoint(50, 50);
        ASSERT_FALSE(w.contains(onContainer));
        ASSERT_FALSE(c.contains(onGallery));
        x.Press(onContainer);
        // Until the program too has seen the container made the active window.
        EXPECT_TRUE(Eventually(u, [&] {
            return above(container->Window, gallery->Window) && x.ActiveWindow() == container->Window &&
                   u.Active() == u.Find<runtime4::MDIForm1>();
        })) << "the container stays behind the gallery";
        EXPECT_EQ(g->ima.Picture.Source, "fut2.bmp");
        // Back on the gallery: the first picture again, the icons as they were.
        x.Press(onGallery);
        EXPECT_TRUE(Eventually(u, [&] {
            return above(gallery->Window, container->Window) && g->ima.Picture.Source == "fut1.bmp";
        })) << "the gallery shows " << g->ima.Picture.Source;
        EXPECT_TRUE(g->v[1]->Visible);
        EXPECT_TRUE(u.ScreenShowsModel(*g));
    });
}

// A window that has no minimise button, on no task bar, and stands over
// nothing: once minimised, nothing could bring it back.
TEST_F(UnderWindowManager, AWindowWithNothingToBringItBackIsNotLeftMinimised) {
    forms::testing::Run(ombrel::OmbrelProgram(), {}, [&](User& u) {
        auto h = u.Hints(*u.Find<ombrel::Inserzione>());
        ASSERT_TRUE(h);
        ASSERT_TRUE(Sooner([&] { return x.WmState(h->Window) == 1; }));
        x.Minimise(h->Window);
        ASSERT_TRUE(Sooner([&] { return x.WmState(h->Window) == 3; }));
        EXPECT_TRUE(Eventually(u, [&] { return x.WmState(h->Window) == 1 && x.Viewable(h->Window); }));
        EXPECT_FALSE(u.Ended());
    });
}

struct DestroyCase {
    const char* what;
    std::function<Definition()> program;
    bool jokesOpen;                      // the jokes window open over the main menu
    std::function<Form*(User&)> victim;  // the window that another client destroys
    bool ends;
};

TEST_F(UnderWindowManager, AWindowDestroyedByAnotherClientClosesAsByItsCloseBox) {
    const DestroyCase cases[] = {
        {"an open modal pop-up", shell::DorvaneProgram, true, [](User& u) -> Form* { return u.Find<shell::Bombe>(); },
         false},
        {"the container, under an open modal pop-up", shell::DorvaneProgram, true,
         [](User& u) -> Form* { return u.Find<shell::MDIForm1>(); }, true},
        {"the container", shell::DorvaneProgram, false, [](User& u) -> Form* { return u.Find<shell::MDIForm1>(); },
         true},
        {"the demonstration's only window", ombrel::OmbrelProgram, false,
         [](User& u) -> Form* { return u.Find<ombrel::Inserzione>(); }, true},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(c.program(), {}, [&](User& u) {
            if (c.jokesOpen) u.Click(u.Find<shell::Starter>()->Label3);
            Form* victim = c.victim(u);
            ASSERT_NE(victim, nullptr);
            auto h = u.Hints(*victim);
            ASSERT_TRUE(h);
            x.Destroy(h->Window);
            if (c.ends) {
                EXPECT_TRUE(Eventually(u, [&] { return u.Ended(); })) << "the program runs on";
                return;
            }
            EXPECT_TRUE(Eventually(u, [&] { return u.Find<shell::Bombe>() == nullptr; })) << "the pop-up stays open";
            // The main menu takes the user's clicks again.
            u.Click(u.Find<shell::Starter>()->Label4);
            EXPECT_NE(u.Find<shell::Quit>(), nullptr);
        });
    }
}

// A window opened and closed again and again, as a user does: each closing
// takes its window off the X server and its widgets out of the toolkit, while
// the program runs on.
struct ClosingCase {
    const char* what;
    std::function<Definition()> program;
    std::function<void(User&)> open;
    std::function<void(User&)> close;
    const char* caption;
};

// The widgets of the toolkit: how many, and how many stand in a window
// captioned so. The toolkit's own widget for the screen, which it makes when
// it first needs it and keeps, is not the program's.
std::pair<int, int> Widgets(User& u, const char* caption) {
    std::pair<int, int> n;
    u.Do([&] {
        for (QWidget* w : QApplication::allWidgets()) {
            if (w->windowType() == Qt::Desktop) continue;
            ++n.first;
            n.second += w->window()->windowTitle() == QString::fromUtf8(caption);
        }
    });
    return n;
}

TEST(WindowManager, AWindowClosedAgainAndAgainLeavesNothingBehind) {
    const char* jokes = "Le Bombe e le Cavolate di Tutto l'anno....";
    const ClosingCase cases[] = {
        {"the jokes window, by its back link", shell::DorvaneProgram,
         [](User& u) { u.Click(u.Find<shell::Starter>()->Label3); },
         [](User& u) { u.Click(u.Find<shell::Bombe>()->Label4); }, jokes},
        {"the exit confirmation, left with \"Uhm, Forse rimango...\"", shell::DorvaneProgram,
         [](User& u) { u.Click(u.Find<shell::Starter>()->Label4); },
         [](User& u) { u.Click(u.Find<shell::Quit>()->Label1); }, "Richiesta di Uscita...."},
        {"the preview's jokes window, by its back link", preview::PireldaProgram,
         [](User& u) { u.Click(u.Find<preview::Starter>()->Label3); },
         [](User& u) { u.Click(u.Find<preview::Bombe>()->Label4); }, jokes},
        {"the preview's jokes window, by its close box", preview::PireldaProgram,
         [](User& u) { u.Click(u.Find<preview::Starter>()->Label3); },
         [](User& u) { u.Close(*u.Find<preview::Bombe>()); }, jokes},
    };
    for (const ClosingCase& c : cases) {
        Options o;
        o.DiscFiles = {"BOMBe.rtf"};
        forms::testing::Run(c.program(), o, [&](User& u) {
            // On the script's thread, where its failures are reported.
            SCOPED_TRACE(c.what);
            OtherClient x;
            ASSERT_TRUE(x.Connected());
            const int before = Widgets(u, c.caption).first;
            for (int round = 1; round <= 10; ++round) {
                SCOPED_TRACE("round " + std::to_string(round));
                c.open(u);
                ASSERT_TRUE(Eventually(u, [&] { return x.WindowsNamed(c.caption) == 1; }));
                c.close(u);
                EXPECT_TRUE(Eventually(u, [&] { return x.WindowsNamed(c.caption) == 0; }))
                    << x.WindowsNamed(c.caption) << " windows left on the X server";
                auto [all, of] = Widgets(u, c.caption);
                EXPECT_EQ(of, 0);
                EXPECT_EQ(all, before);
            }
            EXPECT_FALSE(u.Ended());
        });
    }
}

struct TurnCase {
    const char* how;
    std::function<void(OtherClient&, xcb_window_t)> turnTo;
};

// What the user does to the window beneath: clicks it, or turns to it.
const TurnCase kTurns[] = {
        {"a click on the container", [](OtherClient& x, xcb_window_t w) { x.Click(w); }},
        {"the container made the active window", [](OtherClient& x, xcb_window_t w) { x.Focus(w); }},
    };

// A window manager that minimises the pop-up alone leaves the container in
// view, where a click or the focus finds the program waiting for the pop-up.
TEST(WindowManager, APopUpMinimisedAloneComesBackWhenTheUserTurnsToTheWindowBeneath) {
    OtherClient x;
    ASSERT_TRUE(x.Connected());
    for (const TurnCase& c : kTurns) {
        SCOPED_TRACE(c.how);
        forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
            u.Click(u.Find<shell::Starter>()->Label3);
            auto* jokes = u.Find<shell::Bombe>();
            ASSERT_NE(jokes, nullptr);
            auto popUp = u.Hints(*jokes), container = u.Hints(*u.Find<shell::MDIForm1>());
            ASSERT_TRUE(popUp && container);
            ASSERT_TRUE(Sooner([&] { return x.Viewable(popUp->Window); }));
            x.MinimiseAlone(popUp->Window);
            ASSERT_TRUE(Sooner([&] { return !x.Viewable(popUp->Window); }));
            // The user tries again until the program has seen the pop-up go.
            EXPECT_TRUE(Eventually(u, [&] {
                if (x.Viewable(popUp->Window)) return true;
                c.turnTo(x, container->Window);
                return false;
            }, std::chrono::milliseconds(20))) << "the pop-up stays minimised";
            u.Click(jokes->Label4);
            EXPECT_EQ(u.Find<shell::Bombe>(), nullptr);
        });
    }
}

// --- The toolkit's own windows: the message boxes and the save dialog ---

// The dialog of the toolkit's that the program has open: its X window, or 0.
xcb_window_t OpenDialog(User& u) {
    xcb_window_t id = 0;
    u.Do([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible()) id = xcb_window_t(w->winId());
    });
    return id;
}

// The user presses a button of the open dialog: a message box's OK, the save
// dialog's Cancel.
void Answer(User& u) {
    u.Do([] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            QAbstractButton* button = nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(w)) button = box->button(QMessageBox::Ok);
            if (auto* save = qobject_cast<QFileDialog*>(w))
                if (auto* buttons = save->findChild<QDialogButtonBox*>()) button = buttons->button(QDialogButtonBox::Cancel);
            if (button) {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        }
    });
}

Options WithRealDialogs() {
    Options o;
    o.RealDialogs = true;
    return o;
}

// Main menu, album hub, fair page, "Ragazze...": the gate, inside the container.
album::Pass* ReachGate(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    if (auto* hub = u.Find<album::Disavventure>()) u.Click(hub->Label2);
    if (auto* fair = u.Find<album::FutShow1>()) u.Click(fair->Label2);
    return u.Find<album::Pass>();
}

// Main menu, course index, the exercises icon: the viewer, inside the container.
lessons::Esercizi* ReachViewer(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    if (auto* index = u.Find<lessons::Programma>()) u.Click(index->Image4);
    return u.Find<lessons::Esercizi>();
}

Form* Container(User& u) { return u.Find<shell::MDIForm1>(); }

struct DialogCase {
    const char* what;
    std::function<Definition()> program;
    std::function<void(User&)> open;     // the user's steps up to the dialog
    std::function<Form*(User&)> opener;  // the window the dialog stands over
    const char* message;                 // the message box's text; null for the save dialog
};

const DialogCase kDialogs[] = {
    {"the gate's refusal", shell::DorvaneProgram,
     [](User& u) {
         if (auto* gate = ReachGate(u)) u.Click(gate->Label1);
     },
     Container, "ACCESSO NEGATO!!"},
    {"the version-4 gate's consent", runtime4::QuadrivelsProgram,
     [](User& u) {
         u.Click(u.Find<runtime4::Starter>()->Label2);
         if (auto* hub = u.Find<runtime4::Disavventure>()) u.Click(hub->Label2);
         if (auto* fair = u.Find<runtime4::FutShow1>()) u.Click(fair->Label2);
         auto* gate = u.Find<runtime4::Pass>();
         if (!gate) return;
         u.Do([gate] { gate->RichTextBox1.Text = "7kvetra"; });
         u.Click(gate->Label1);
     },
     [](User& u) -> Form* { return u.Find<runtime4::MDIForm1>(); }, "ACCESSO CONSENTITO... "},
    {"the export's save dialog", shell::DorvaneProgram,
     [](User& u) {
         if (auto* viewer = ReachViewer(u)) u.Click(viewer->Label1);
     },
     Container, nullptr},
    {"the export's error message", shell::DorvaneProgram,
     [](User& u) {
         auto* viewer = ReachViewer(u);
         if (!viewer) return;
         u.Click(viewer->Label1);
         Answer(u);  // the save dialog cancelled
     },
     Container, "Si è verificato un piccolo errore, per favore riprovare!!"},
    {"a video player's message, over the player", shell::DorvaneProgram,
     [](User& u) {
         u.Do([] {
             album::DriveLetter = "o";
             Get<album::Videor>().Show(ShowMode::Modal);
         });
     },
     [](User& u) -> Form* { return u.Find<album::Videor>(); }, " Spiacenti, il programma supporta fino alla lettera N!"},
    {"the staying launcher's message", launcher::TrelvikProgram,
     [](User& u) { u.Click(u.Find<launcher::StayingAutorunner>()->Label1); },
     [](User& u) -> Form* { return u.Find<launcher::StayingAutorunner>(); }, "risproa"},
    {"the closing launcher's message", launcher::Tarvio4Program,
     [](User& u) { u.Click(u.Find<launcher::ClosingAutorunner>()->Label1); },
     [](User& u) -> Form* { return u.Find<launcher::ClosingAutorunner>(); },
     "Si è verificato un errore, per Favore riprovare!!"},
};

TEST_F(UnderWindowManager, EachToolkitDialogStandsOverTheWindowThatOpenedIt) {
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(c.program(), WithRealDialogs(), [&](User& u) {
            const char* what = c.what;
            c.open(u);
            Form* opener = c.opener(u);
            ASSERT_NE(opener, nullptr) << what;
            xcb_window_t dialog = OpenDialog(u);
            ASSERT_NE(dialog, 0u) << what << ": no dialog open";
            if (c.message) {
                ASSERT_FALSE(u.Messages().empty()) << what;
                EXPECT_EQ(u.Messages().back().Text, c.message) << what;
            }
            auto h = u.Hints(*opener);
            ASSERT_TRUE(h) << what;
            std::vector<std::uint32_t> over;
            EXPECT_TRUE(Eventually(u, [&] {
                over = x.Property32(dialog, XCB_ATOM_WM_TRANSIENT_FOR);
                return over == std::vector<std::uint32_t>{h->Window};
            })) << what << ": stands over " << (over.empty() ? 0u : over[0]) << ", not over " << h->Window;
            Answer(u);
            EXPECT_TRUE(Eventually(u, [&] { return OpenDialog(u) != dialog; })) << what << ": the dialog stays";
        });
        album::ClearDriveLetter();
    }
}

// Openbox minimises a dialog with the window it stands over, and brings the
// two back together when the user turns to that window on the task bar.
TEST_F(UnderWindowManager, AToolkitDialogMinimisedGoesAndComesBackWithItsOpener) {
    for (const DialogCase* c : {&kDialogs[0], &kDialogs[2]}) {
        SCOPED_TRACE(c->what);
        forms::testing::Run(c->program(), WithRealDialogs(), [&](User& u) {
            const char* what = c->what;
            c->open(u);
            xcb_window_t dialog = OpenDialog(u);
            auto container = u.Hints(*Container(u));
            ASSERT_TRUE(dialog && container) << what;
            ASSERT_TRUE(Sooner([&] { return x.WmState(dialog) == 1 && x.WmState(container->Window) == 1; })) << what;

            x.Minimise(dialog);
            ASSERT_TRUE(Sooner([&] { return x.WmState(dialog) == 3; })) << what << ": the window manager did not minimise it";
            EXPECT_TRUE(Sooner([&] { return x.WmState(container->Window) == 3; }))
                << what << ": the container stays in view, and takes no click";

            x.ActivateFromTaskbar(container->Window);
            EXPECT_TRUE(Eventually(u, [&] {
                return x.WmState(dialog) == 1 && x.Viewable(dialog) && x.Viewable(container->Window);
            })) << what << ": the dialog did not come back with the container";
            auto stack = x.Stacking();
            auto at = [&](std::uint32_t w) { return std::find(stack.begin(), stack.end(), w) - stack.begin(); };
            EXPECT_GT(at(dialog), at(container->Window)) << what << ": the dialog is beneath the container";

            Answer(u);
            EXPECT_TRUE(Eventually(u, [&] { return OpenDialog(u) != dialog; })) << what << ": the dialog stays";
        });
    }
}

// A window manager that minimises the dialog alone leaves the container in
// view: a click on it or a turn to it gives the dialog back.
TEST(WindowManager, AToolkitDialogMinimisedAloneComesBackWhenTheUserTurnsToTheWindowBeneath) {
    OtherClient x;
    ASSERT_TRUE(x.Connected());
    for (const DialogCase* c : {&kDialogs[0], &kDialogs[2]})
        for (const TurnCase& turn : kTurns) {
            SCOPED_TRACE(std::string(c->what) + ", " + turn.how);
            forms::testing::Run(c->program(), WithRealDialogs(), [&](User& u) {
                const char* what = c->what;
                c->open(u);
                xcb_window_t dialog = OpenDialog(u);
                auto container = u.Hints(*Container(u));
                ASSERT_TRUE(dialog && container) << what;
                ASSERT_TRUE(Sooner([&] { return x.Viewable(dialog); })) << what;
                x.MinimiseAlone(dialog);
                ASSERT_TRUE(Sooner([&] { return !x.Viewable(dialog); })) << what;
                // Nothing gives it back before the user turns to the container.
                EXPECT_TRUE(SeenMinimised(u, dialog)) << what;
                EXPECT_TRUE(Throughout(u, kLeftAlone, [&] { return !x.Viewable(dialog); }))
                    << what << ": came back by itself";
                // The user tries again until the program has seen the dialog go.
                EXPECT_TRUE(Eventually(u, [&] {
                    if (x.Viewable(dialog)) return true;
                    turn.turnTo(x, container->Window);
                    return false;
                }, std::chrono::milliseconds(20))) << what << ": the dialog stays minimised";
                Answer(u);
                EXPECT_TRUE(Eventually(u, [&] { return OpenDialog(u) != dialog; })) << what << ": the dialog stays";
            });
        }
}

struct DestroyedDialogCase {
    const char* what;
    std::function<Definition()> program;
    std::function<void(User&)> open;
    // What the program does after, while it goes on; false when it ends.
    std::function<void(User&, OtherClient&)> after;
};

// The close box of the window, as the window manager works it.
void CloseByWindowManager(User& u, OtherClient& x, const Form& f) {
    auto h = u.Hints(f);
    ASSERT_TRUE(h);
    x.Ask(h->Window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
    EXPECT_TRUE(Eventually(u, [&] { return u.Ended(); })) << "the close box does nothing";
}

TEST_F(UnderWindowManager, AToolkitDialogDestroyedByAnotherClientCountsAsClosed) {
    const DestroyedDialogCase cases[] = {
        {"the gate's refusal: the handler clears the box, the back link and the close box work",
         shell::DorvaneProgram,
         [](User& u) {
             auto* gate = ReachGate(u);
             if (!gate) return;
             u.Do([gate] { gate->RichTextBox1.Text = "parola"; });
             u.Click(gate->Label1);
         },
         [](User& u, OtherClient& x) {
             auto* gate = u.Find<album::Pass>();
             ASSERT_NE(gate, nullptr);
             EXPECT_EQ(gate->RichTextBox1.Text.get(), "");
             u.Click(gate->Label4);
             auto* fair = u.Find<album::FutShow1>();
             ASSERT_NE(fair, nullptr);
             EXPECT_TRUE(fair->Visible) << "the back link does nothing";
             CloseByWindowManager(u, x, *Container(u));
         }},
        {"the save dialog: cancelled, the export's error shows, then the back link and the close box work",
         shell::DorvaneProgram,
         [](User& u) {
             if (auto* viewer = ReachViewer(u)) u.Click(viewer->Label1);
         },
         [](User& u, OtherClient& x) {
             EXPECT_TRUE(Eventually(u, [&] { return OpenDialog(u) != 0; })) << "no error message";
             ASSERT_EQ(u.Messages().size(), 1u);
             EXPECT_EQ(u.Messages().back().Text, "Si è verificato un piccolo errore, per favore riprovare!!");
             Answer(u);
             auto* viewer = u.Find<lessons::Esercizi>();
             ASSERT_NE(viewer, nullptr);
             u.Click(viewer->Label4);
             auto* index = u.Find<lessons::Programma>();
             ASSERT_NE(index, nullptr);
             EXPECT_TRUE(index->Visible) << "the back link does nothing";
             CloseByWindowManager(u, x, *Container(u));
         }},
        {"the staying launcher's message: the launcher answers again", launcher::TrelvikProgram,
         [](User& u) { u.Click(u.Find<launcher::StayingAutorunner>()->Label1); },
         [](User& u, OtherClient& x) {
             auto* launcher = u.Find<launcher::StayingAutorunner>();
             ASSERT_NE(launcher, nullptr);
             u.Click(launcher->Label1);
             EXPECT_EQ(u.Messages().size(), 2u) << "the link does nothing";
             Answer(u);
             CloseByWindowManager(u, x, *launcher);
         }},
        {"the closing launcher's message: the launcher ends", launcher::Tarvio4Program,
         [](User& u) { u.Click(u.Find<launcher::ClosingAutorunner>()->Label1); }, nullptr},
    };
    for (const DestroyedDialogCase& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(c.program(), WithRealDialogs(), [&](User& u) {
            const char* what = c.what;
            c.open(u);
            xcb_window_t dialog = OpenDialog(u);
            ASSERT_NE(dialog, 0u) << what;
            x.Destroy(dialog);
            EXPECT_TRUE(Eventually(u, [&] { return u.Ended() || OpenDialog(u) != dialog; }))
                << what << ": the dialog stays open";
            if (!c.after) {
                EXPECT_TRUE(Eventually(u, [&] { return u.Ended(); })) << what << ": the program runs on";
                return;
            }
            EXPECT_FALSE(u.Ended()) << what;
            c.after(u, x);
        });
    }
}

// The toolkit's windows, their buttons and the container's menu bar stand in the button
// face of the program's own windows, on the screen.
TEST(WindowManager, TheToolkitsDialogsAndTheMenuBarWearTheButtonFace) {
    struct FaceCase {
        const char* what;
        std::function<void(User&)> open;
        // The window and the part of it that shows the face.
        std::function<std::pair<WId, QRect>()> where;
        // A part that the style shades from its top to its bottom (a button):
        // its middle grey is nearer the face's than the toolkit's.
        bool shaded = false;
    };
    // A dialog's strip along its top, where nothing stands on its face.
    auto dialog = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(w) && w->isVisible()) return std::pair{w->winId(), QRect(0, 0, w->width(), 4)};
        return std::pair{WId(0), QRect()};
    };
    // Inside a dialog's button, off its frame.
    auto button = [](QDialogButtonBox::StandardButton which) {
        return [which] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<QDialog*>(w);
                auto* buttons = d && d->isVisible() ? d->findChild<QDialogButtonBox*>() : nullptr;
                if (QPushButton* b = buttons ? buttons->button(which) : nullptr) {
                    QRect r(b->mapTo(d, QPoint(0, 0)), b->size());
                    return std::pair{d->winId(), r.adjusted(3, 3, -3, -3)};
                }
            }
            return std::pair{WId(0), QRect()};
        };
    };
    auto openGateBox = [](User& u) { if (auto* gate = ReachGate(u)) u.Click(gate->Label1); };
    auto openSaveDialog = [](User& u) { if (auto* viewer = ReachViewer(u)) u.Click(viewer->Label1); };
    const FaceCase cases[] = {
        {"a message box", openGateBox, dialog},
        {"a message box's button", openGateBox, button(QDialogButtonBox::Ok), true},
        {"the save dialog", openSaveDialog, dialog},
        {"the save dialog's button", openSaveDialog, button(QDialogButtonBox::Cancel), true},
        {"the container's menu bar", [](User& u) { ReachViewer(u); },
         [] {
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (auto* frame = qobject_cast<QMainWindow*>(w); frame && frame->isVisible() && frame->menuWidget())
                     return std::pair{w->winId(), frame->menuWidget()->geometry()};
             return std::pair{WId(0), QRect()};
         }},
    };
    for (const FaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        forms::testing::Run(shell::DorvaneProgram(), WithRealDialogs(), [&](User& u) {
            const char* what = c.what;
            c.open(u);
            // The face, and none of the toolkit's own light grey, once it is painted.
            const QRgb face = qRgb(0xC0, 0xC0, 0xC0), toolkits = qRgb(0xEF, 0xEF, 0xEF);
            int inFace = 0, inToolkits = 0, middle = -1;
            EXPECT_TRUE(Eventually(u, [&] {
                u.Do([&] {
                    auto [window, part] = c.where();
                    inFace = inToolkits = 0, middle = -1;
                    if (!window) return;
                    QImage screen = QGuiApplication::primaryScreen()->grabWindow(window).toImage();
                    std::vector<int> greys;
                    for (int y = part.top(); y <= part.bottom(); ++y)
                        for (int x = part.left(); x <= part.right(); ++x) {
                            if (!screen.valid(x, y)) continue;
                            inFace += screen.pixel(x, y) == face;
                            inToolkits += screen.pixel(x, y) == toolkits;
                            greys.push_back(qGray(screen.pixel(x, y)));
                        }
                    if (greys.empty()) return;
                    std::nth_element(greys.begin(), greys.begin() + greys.size() / 2, greys.end());
                    middle = greys[greys.size() / 2];
                });
                if (c.shaded) return middle >= 0 && std::abs(middle - qGray(face)) < std::abs(middle - qGray(toolkits));
                return inFace > 0 && inToolkits == 0;
            })) << what << ": " << inFace << " pixels in the button face, " << inToolkits << " in #EFEFEF, the middle grey "
                << middle;
        });
    }
}


// The video's window stands on its player's caption bar, covering none of it,
// by the frame the window manager really drew round the video.
TEST_F(UnderWindowManager, AVideoStandsJustAbovePlayersCaptionBar) {
    MediaDevices media(MediaDevices::Sound::None);
    media.SetLoadLimit(60);
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;  // the X server's, with room above the player
    o.Settings["drives/d"] = DISC_DIR;
    o.RealMedia = &media;
    forms::testing::Run(player_shelf::ShelfProgram(), o, [&](User& u) {
        // The drive is known already: the player starts its video as it opens.
        u.Do([] { album::DriveLetter = "d"; });
        album::Videor& v = player_shelf::Open<album::Videor>(u, &player_shelf::PlayerShelf::OpenVideor);
        QWidget* player = nullptr;
        u.Do([&] { player = forms::qt::WindowOf(&v); });
        ASSERT_NE(player, nullptr);
        ASSERT_TRUE(Within(u, 30, [&] { return !player->windowHandle()->frameMargins().isNull(); }))
            << "no window manager framed the player";
        ASSERT_TRUE(Within(u, 60, [&] { return media.State(v.MMControl1).VideoShown; })) << "no video shown";
        DeviceState s;
        QRect p;
        // Where it ends up, once the window manager has framed it too.
        Within(u, 10, [&] {
            s = media.State(v.MMControl1);
            p = player->frameGeometry();
            return s.VideoTop + s.VideoHeight == p.top() && s.VideoHeight > s.PictureHeight;
        });
        EXPECT_GT(s.VideoHeight, s.PictureHeight) << "the video's window has no caption bar";
        EXPECT_EQ(s.VideoTop + s.VideoHeight, p.top());
        EXPECT_NEAR(s.VideoLeft + s.VideoWidth / 2.0, p.left() + p.width() / 2.0, 1);
    });
    album::ClearDriveLetter();
}

// A window that shows a frame of the sample films: pictures and drawings in
// many colours, not the black of a window that has no picture yet.
bool ShowsFilm(OtherClient& x, xcb_window_t w) {
    std::vector<std::uint32_t> pixels = x.Pixels(w);
    if (pixels.empty()) return false;
    std::sort(pixels.begin(), pixels.end());
    const auto black = std::size_t(std::upper_bound(pixels.begin(), pixels.end(), 0x101010u) - pixels.begin());
    const auto colours = std::size_t(std::unique(pixels.begin(), pixels.end()) - pixels.begin());
    return black * 2 < pixels.size() && colours >= 100;
}

// Another client destroys the video's window: the player takes it for the
// window's close, and each later run of the film shows the film again, in a
// window of its own, painted with the film's pictures.
TEST_F(UnderWindowManager, AVideoWindowDestroyedByAnotherClientShowsTheFilmAgainAtTheNextRun) {
    MediaDevices media(MediaDevices::Sound::None);
    media.SetLoadLimit(60);
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;
    o.Settings["drives/d"] = DISC_DIR;
    o.RealMedia = &media;
    forms::testing::Run(player_shelf::ShelfProgram(), o, [&](User& u) {
        // The drive is known already: the player starts its video as it opens.
        u.Do([] { album::DriveLetter = "d"; });
        album::Videor& v = player_shelf::Open<album::Videor>(u, &player_shelf::PlayerShelf::OpenVideor);
        auto shown = [&] { return media.State(v.MMControl1).VideoShown; };
        ASSERT_TRUE(Within(u, 60, shown)) << "no video shown";
        xcb_window_t first = XCB_NONE;
        ASSERT_TRUE(Eventually(u, [&] { return (first = x.Named("elettro.avi")) && ShowsFilm(x, first); }))
            << "the film is not on the screen";
        x.Destroy(first);
        EXPECT_TRUE(Within(u, 10, [&] { return !shown(); })) << "the video's window is still taken for shown";
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE("run " + std::to_string(run) + " after the window was destroyed");
            u.Click(v.go);
            EXPECT_TRUE(Within(u, 60, shown));
            xcb_window_t again = XCB_NONE;
            EXPECT_TRUE(Eventually(u, [&] {
                again = x.Named("elettro.avi");
                return again && again != first && x.Viewable(again) && ShowsFilm(x, again);
            })) << "the film is not on the screen";
        }
        u.Click(v.Label4);
        EXPECT_EQ(media.Held(), 0);
    });
    album::ClearDriveLetter();
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new VirtualX);
    return RUN_ALL_TESTS();
}
