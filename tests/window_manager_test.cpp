// What the window manager of a user's desktop reads of each window: its
// type, which decides the frame it draws (a tool window's small caption bar,
// a dialog's frame), whether the task bar lists it, its caption, the window
// it stands over and the buttons it has; and what the program does when a
// window manager or another client acts on its windows. Read off an X server
// of the tests' own, where the programs run on Qt's X11 platform, some of
// them under a real window manager.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "album/galleries.h"
#include "album/gate.h"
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
#include "forms/media.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "insertion-demo/ombrel.h"
#include "launcher/launcher.h"
#include "launcher/programs.h"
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

// A helper program that ends with this process, even when a test aborts,
// and whose output goes nowhere, so that it holds no pipe of the test
// runner's open. `keep` is a descriptor that it inherits.
pid_t Spawn(const std::vector<std::string>& args, int keep = -1) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t parent = getpid();
    pid_t pid = fork();
    if (pid != 0) return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(127);
    int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != keep) close(fd);
    execvp(argv[0], argv.data());
    _exit(127);
}

// Asked to end, a helper program gets a few seconds to do it before it is
// killed: an X server that lingers over its clients holds up no test.
void Stop(pid_t& pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 250 && waitpid(pid, nullptr, WNOHANG) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (waitpid(pid, nullptr, WNOHANG) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

// An X server for this process alone: Xvfb picks a free display itself and
// says which, so that tests running side by side never meet.
class VirtualX : public ::testing::Environment {
public:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", "1024x768x24"},
                     fds[1]);
        ASSERT_GE(pid_, 0);
        close(fds[1]);
        std::string display;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n') display += ch;
        close(fds[0]);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + display).c_str(), 1);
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
    void Forget(xcb_atom_t rootProperty) {
        xcb_delete_property(c_, root_, rootProperty);
        xcb_flush(c_);
    }
    void Destroy(xcb_window_t w) {
        xcb_destroy_window(c_, w);
        xcb_flush(c_);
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

// Waits for a state of the X server alone: the program takes nothing meanwhile.
bool Sooner(const std::function<bool()>& holds, int seconds = 10) {
    for (int i = 0; i < seconds * 50; ++i) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

// Waits while the program takes what the X server sends it, until the
// condition holds (a condition may also act, for the next look).
bool Eventually(User& u, const std::function<bool()>& holds) {
    for (int i = 0; i < 500; ++i) {
        u.Do([] {});
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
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
        {"version-4 fair gallery (sizable, on the task bar, not modal)", runtime4::QuadrivelsProgram,
         Over<runtime4::FutShow_Image, runtime4::MDIForm1, ShowMode::Modeless>, true, true, true},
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
        ASSERT_TRUE(Sooner([&] { return x.WmState(popUp->Window) == 1 && x.WmState(container->Window) == 1; }));

        x.Minimise(popUp->Window);
        ASSERT_TRUE(Sooner([&] { return x.WmState(popUp->Window) == 3; })) << "the window manager did not minimise it";
        EXPECT_TRUE(Sooner([&] { return x.WmState(container->Window) == 3; }))
            << "the container stays in view, and takes no click";
        // The container is on the task bar: the program leaves the two there.
        for (int turn = 0; turn < 20; ++turn) u.Do([] {});
        EXPECT_EQ(x.WmState(popUp->Window), 3u);
        EXPECT_EQ(x.WmState(container->Window), 3u);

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

// A window manager that minimises the pop-up alone leaves the container in
// view, where a click or the focus finds the program waiting for the pop-up.
TEST(WindowManager, APopUpMinimisedAloneComesBackWhenTheUserTurnsToTheWindowBeneath) {
    const TurnCase cases[] = {
        {"a click on the container", [](OtherClient& x, xcb_window_t w) { x.Click(w); }},
        {"the container made the active window", [](OtherClient& x, xcb_window_t w) { x.Focus(w); }},
    };
    OtherClient x;
    ASSERT_TRUE(x.Connected());
    for (const TurnCase& c : cases) {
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
            })) << "the pop-up stays minimised";
            u.Click(jokes->Label4);
            EXPECT_EQ(u.Find<shell::Bombe>(), nullptr);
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

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new VirtualX);
    return RUN_ALL_TESTS();
}
