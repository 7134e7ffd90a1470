// The end of a program as the desktop meets it: the real program, started
// through its own main on an X server of the test's own, driven by a user's
// clicks and keys, its last window closed, and the process gone. What the
// user copied goes to a clipboard manager, where one runs; the process
// lingers for nothing else.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "forms/codepage.h"
#include "helper_process.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

using helper_process::Spawn;
using helper_process::Stop;

// xdotool's clicks and keys, as the user's hand gives them.
bool Hand(const std::vector<std::string>& args) {
    std::vector<std::string> all{"xdotool"};
    all.insert(all.end(), args.begin(), args.end());
    pid_t pid = Spawn(all);
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An X server for this process alone: Xvfb picks a free display and says which.
class VirtualX : public ::testing::Environment {
public:
    void SetUp() override {
        ASSERT_TRUE(helper_process::StartXvfb(pid_)) << "Xvfb did not start";
        // The programs run on the X server, whatever the tests around ask for.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    void TearDown() override { Stop(pid_); }

private:
    pid_t pid_ = -1;
};

// The next event of the connection, waiting until the deadline at most.
xcb_generic_event_t* NextEvent(xcb_connection_t* c, Clock::time_point deadline) {
    for (;;) {
        if (xcb_generic_event_t* e = xcb_poll_for_event(c)) return e;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || xcb_connection_has_error(c)) return nullptr;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&p, 1, int(left));
    }
}

// A client of the X server: what the user sees of the program's windows, and,
// where the test says so, the desktop's clipboard manager.
class Desktop {
public:
    Desktop() : c_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(c_)) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        window_ = xcb_generate_id(c_);
        const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, window_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(c_);
    }
    ~Desktop() { xcb_disconnect(c_); }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    bool Connected() const { return root_ != 0; }

    xcb_atom_t Atom(const char* name) {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, std::strlen(name), name), nullptr);
        xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    // The shown top-level window with this caption, or none.
    xcb_window_t Shown(const std::string& caption) {
        xcb_window_t found = XCB_NONE;
        auto* tree = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (!tree) return found;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0, n = xcb_query_tree_children_length(tree); i < n && !found; ++i)
            if (Viewable(children[i]) && Text(children[i], XCB_ATOM_WM_NAME) == caption) found = children[i];
        std::free(tree);
        return found;
    }
    std::string Text(xcb_window_t w, xcb_atom_t property) {
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                         nullptr);
        std::string text;
        if (r && r->format == 8)
            text.assign(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r));
        std::free(r);
        return text;
    }
    bool Viewable(xcb_window_t w) {
        auto* r = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        bool viewable = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        return viewable;
    }
    // The window that has the keyboard.
    xcb_window_t Focus() {
        auto* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        xcb_window_t focus = r ? r->focus : xcb_window_t(XCB_NONE);
        std::free(r);
        return focus;
    }
    // What the window shows in a rectangle of its client area, given in twips.
    std::string Picture(xcb_window_t w, const std::array<int, 4>& twips) {
        auto* r = xcb_get_image_reply(c_,
                                      xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, w, twips[0] / 15, twips[1] / 15,
                                                    twips[2] / 15, twips[3] / 15, ~0u),
                                      nullptr);
        std::string picture;
        if (r) picture.assign(reinterpret_cast<const char*>(xcb_get_image_data(r)), xcb_get_image_data_length(r));
        std::free(r);
        return picture;
    }
    xcb_window_t Owner(const char* selection) {
        auto* r = xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, Atom(selection)), nullptr);
        xcb_window_t owner = r ? r->owner : xcb_window_t(XCB_NONE);
        std::free(r);
        return owner;
    }

    // Becomes the desktop's clipboard manager, which takes what is on the
    // clipboard when its owner asks (or, `answers` false, never answers).
    void ManageClipboard(bool answers) {
        answers_ = answers;
        xcb_set_selection_owner(c_, window_, Atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
        xcb_flush(c_);
    }
    // Takes the events that came, answering what a clipboard manager is asked.
    void Serve() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & ~0x80) == XCB_SELECTION_REQUEST)
                Answer(*reinterpret_cast<xcb_selection_request_event_t*>(e));
            std::free(e);
        }
    }
    int SaveRequests() const { return saveRequests_; }
    // The text the manager took from the clipboard, as UTF-8.
    const std::optional<std::string>& Saved() const { return saved_; }

private:
    void Answer(const xcb_selection_request_event_t& r) {
        if (r.selection != Atom("CLIPBOARD_MANAGER") || r.target != Atom("SAVE_TARGETS")) return;
        ++saveRequests_;
        if (!answers_) return;
        std::optional<std::string> targets = Fetch(Atom("TARGETS"));
        xcb_atom_t utf8 = Atom("UTF8_STRING");
        bool offered = false;
        for (std::size_t i = 0; targets && i + 4 <= targets->size(); i += 4)
            offered = offered || *reinterpret_cast<const std::uint32_t*>(targets->data() + i) == utf8;
        if (offered) saved_ = Fetch(utf8);
        xcb_selection_notify_event_t n{};
        n.response_type = XCB_SELECTION_NOTIFY;
        n.time = r.time;
        n.requestor = r.requestor;
        n.selection = r.selection;
        n.target = r.target;
        n.property = saved_ ? r.property : xcb_atom_t(XCB_NONE);
        xcb_send_event(c_, 0, r.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&n));
        xcb_flush(c_);
    }

    // The clipboard's content in one form, as its owner sends it.
    std::optional<std::string> Fetch(xcb_atom_t target) {
        xcb_atom_t into = Atom("SAVED");
        xcb_convert_selection(c_, window_, Atom("CLIPBOARD"), target, into, XCB_CURRENT_TIME);
        xcb_flush(c_);
        Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
        while (xcb_generic_event_t* e = NextEvent(c_, deadline)) {
            bool notified = (e->response_type & ~0x80) == XCB_SELECTION_NOTIFY;
            xcb_atom_t property = notified ? reinterpret_cast<xcb_selection_notify_event_t*>(e)->property : 0;
            std::free(e);
            if (!notified) continue;
            if (property == XCB_NONE) return std::nullopt;
            auto* p = xcb_get_property_reply(
                c_, xcb_get_property(c_, 1, window_, into, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
            std::optional<std::string> value;
            if (p && p->type != Atom("INCR"))
                value = std::string(static_cast<const char*>(xcb_get_property_value(p)),
                                    std::size_t(xcb_get_property_value_length(p)));  // in bytes
            std::free(p);
            return value;
        }
        return std::nullopt;
    }

    xcb_connection_t* c_;
    xcb_window_t root_ = 0, window_ = 0;
    bool answers_ = false;
    int saveRequests_ = 0;
    std::optional<std::string> saved_;
};

// Waits, the program running meanwhile, until the condition holds.
bool Within(double seconds, const std::function<bool()>& holds) {
    Clock::time_point deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                     std::chrono::duration<double>(seconds));
    for (;;) {
        if (holds()) return true;
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A click on the point (x, y) of the window's client area, in twips.
bool Click(xcb_window_t w, int x, int y) {
    return Hand({"mousemove", "--window", std::to_string(w), std::to_string(x / 15), std::to_string(y / 15), "click",
                 "1"});
}

// While the exercise viewer is shown, its menus stand in the container's
// menu bar, 255 twips high, above the page.
constexpr int kMenuBar = 255;

enum class Manager { None, Answering, Silent };

struct EndCase {
    const char* what;
    Manager manager;
    bool copies;     // the user copies an exercise with "Copia...." first
    double seconds;  // from the last window gone to the end of the process, at most
};

TEST(ProgramEnd, TheCopiedTextGoesToTheClipboardManagerAndNothingElseHoldsTheEnd) {
    const EndCase cases[] = {
        {"no clipboard manager", Manager::None, true, 0.8},
        {"a clipboard manager, nothing copied", Manager::Answering, false, 0.8},
        // Once the manager says it has the text, nothing is left to wait
        // for: well within the second that a silent manager is given.
        {"a clipboard manager that takes the copied text", Manager::Answering, true, 0.5},
        {"a clipboard manager that never answers", Manager::Silent, true, 2.0},
    };
    std::ifstream file(std::string(DISC_DIR) + "/ese2.txt", std::ios::binary);
    const std::string exercise = forms::FromCp1252(std::string(std::istreambuf_iterator<char>(file), {}));
    ASSERT_FALSE(exercise.empty());
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.what);
        Desktop desk;
        ASSERT_TRUE(desk.Connected());
        if (c.manager != Manager::None) desk.ManageClipboard(c.manager == Manager::Answering);
        pid_t program = Spawn({DORVANE}, {.dir = DISC_DIR});
        ASSERT_GT(program, 0);
        xcb_window_t container = XCB_NONE;
        // A busy machine may take a while to start it.
        ASSERT_TRUE(Within(30, [&] { return (container = desk.Shown("Velmora del 1997/98")) != XCB_NONE; }))
            << "the program shows no window";
        // The user clicks once the main menu is on the screen: its light
        // grey is in the window's picture.
        ASSERT_TRUE(Within(10, [&] {
            std::string picture = desk.Picture(container, {0, 0, 7320, 4890});
            for (std::size_t i = 0; i + 3 < picture.size(); i += 4)
                if (picture.compare(i, 3, "\xC0\xC0\xC0") == 0) return true;
            return false;
        })) << "the main menu is not drawn";
        if (c.copies) {
            // Each step waits for its answer on the screen: the program takes
            // the next click for the window that it shows then.
            const std::array<int, 4> icon{6480, 4200, 480, 480};    // the course index's way to the viewer
            const std::array<int, 4> lines{150, 900, 750, 1500};    // the viewer's first columns of text
            auto answered = [&](const std::array<int, 4>& where, const std::function<bool()>& act) {
                std::string before = desk.Picture(container, where);
                return act() && Within(10, [&] { return desk.Picture(container, where) != before; });
            };
            // From the main menu to the course index, then the exercise viewer.
            ASSERT_TRUE(answered(icon, [&] { return Click(container, 240 + 1500, 2400 + 300); }));
            ASSERT_TRUE(answered(lines, [&] { return Click(container, 6480 + 240, 4200 + 240); }));
            // "M&atematica....": its one exercise, from the keyboard, which
            // opens a menu only once the program has made its window the
            // active one.
            ASSERT_TRUE(Within(10, [&] { return desk.Focus() == container; })) << "the window never gets the keyboard";
            ASSERT_TRUE(answered(lines, [&] { return Hand({"key", "alt+a", "Down", "Return"}); }));
            // Everything selected in the text box, then "Copia....".
            ASSERT_TRUE(Click(container, 100 + 3000, kMenuBar + 120 + 1500));
            ASSERT_TRUE(answered(lines, [&] { return Hand({"key", "ctrl+a"}); }));
            ASSERT_TRUE(Click(container, 2880 + 600, kMenuBar + 4275 + 180));
            EXPECT_TRUE(Within(10, [&] { return desk.Owner("CLIPBOARD") != XCB_NONE; }))
                << "nothing on the clipboard";
            // " Ritorno..." to the course index, and again to the main menu.
            ASSERT_TRUE(answered(lines, [&] { return Click(container, 150, kMenuBar + 4270 + 60); }));
            ASSERT_TRUE(answered(icon, [&] { return Click(container, 1050, 4540 + 300); }));
        }
        // "  Uscita...", then "Voglio Uscireee!!".
        ASSERT_TRUE(Click(container, 500, 4540 + 120));
        xcb_window_t quit = XCB_NONE;
        ASSERT_TRUE(Within(10, [&] { return (quit = desk.Shown("Richiesta di Uscita....")) != XCB_NONE; }))
            << "no exit confirmation";
        ASSERT_TRUE(Click(quit, 240 + 1000, 2040 + 180));
        Clock::time_point clicked = Clock::now(), gone{}, ended{};
        Within(20, [&] {
            desk.Serve();
            if (gone == Clock::time_point{} && !desk.Viewable(quit) && !desk.Viewable(container)) gone = Clock::now();
            if (waitpid(program, nullptr, WNOHANG) == program) {
                ended = Clock::now();
                if (gone == Clock::time_point{}) gone = ended;
                program = -1;
            }
            return program == -1;
        });
        Stop(program);
        ASSERT_NE(ended, Clock::time_point{}) << "the program runs on with no window";
        EXPECT_LT(Seconds(gone - clicked), 3) << "its windows stay after \"Voglio Uscireee!!\"";
        EXPECT_LT(Seconds(ended - gone), c.seconds) << "the program lingers after its last window";
        if (c.manager == Manager::None) continue;
        EXPECT_EQ(desk.SaveRequests(), c.copies ? 1 : 0) << "asked to take the clipboard";
        if (c.manager == Manager::Answering && c.copies) {
            ASSERT_TRUE(desk.Saved().has_value()) << "the clipboard manager got nothing";
            EXPECT_EQ(*desk.Saved(), exercise);
        }
    }
}

// Two quick clicks on " Ritorno..." of Pirelda's binary-decimal window, as
// the hand gives them: the first closes that window, the second lands on the
// binary window beneath it, within the double-click time, and closes that
// one too. The way on to the end is as open as ever.
TEST(ProgramEnd, AQuickSecondClickIsAClickOfTheWindowBeneath) {
    Desktop desk;
    ASSERT_TRUE(desk.Connected());
    pid_t program = Spawn({PIRELDA}, {.dir = DISC_DIR});
    ASSERT_GT(program, 0);
    // A window by its caption, once it is on the screen and drawn: its light
    // grey is in its picture.
    auto shown = [&](const std::string& caption) {
        xcb_window_t w = XCB_NONE;
        bool drawn = Within(30, [&] {
            if (w == XCB_NONE && (w = desk.Shown(caption)) == XCB_NONE) return false;
            std::string picture = desk.Picture(w, {0, 0, 7320, 4860});
            for (std::size_t i = 0; i + 3 < picture.size(); i += 4)
                if (picture.compare(i, 3, "\xC0\xC0\xC0") == 0) return true;
            return false;
        });
        EXPECT_TRUE(drawn) << caption << " is not on the screen";
        return drawn ? w : xcb_window_t(XCB_NONE);
    };
    auto gone = [&](const std::string& caption) {
        return Within(10, [&] { return desk.Shown(caption) == XCB_NONE; });
    };
    // The links' centres, in twips of their window's client area.
    xcb_window_t start = shown("Velmora ");
    ASSERT_NE(start, XCB_NONE);
    ASSERT_TRUE(Click(start, 240 + 1500, 2640 + 300));
    xcb_window_t index = shown("Il Programma Svolto nella Nostra Classe");
    ASSERT_NE(index, XCB_NONE);
    ASSERT_TRUE(Click(index, 240 + 1500, 600 + 180));
    xcb_window_t systems = shown("I Quadrivel");
    ASSERT_NE(systems, XCB_NONE);
    ASSERT_TRUE(Click(systems, 240 + 1900, 2880 + 180));
    xcb_window_t binary = shown("Il Sistema di Numerazione Binario");
    ASSERT_NE(binary, XCB_NONE);
    ASSERT_TRUE(Click(binary, 240 + 1800, 3120 + 180));
    xcb_window_t binDec = shown("Conversione Binario - Decimale");
    ASSERT_NE(binDec, XCB_NONE);
    // " Ritorno...", and again as soon as its window has gone: the binary
    // window's own " Ritorno..." stands on the same spot.
    ASSERT_TRUE(Click(binDec, 600, 4440 + 180));
    ASSERT_TRUE(gone("Conversione Binario - Decimale"));
    ASSERT_TRUE(Hand({"click", "1"}));
    EXPECT_TRUE(gone("Il Sistema di Numerazione Binario")) << "the second click was lost";
    EXPECT_NE(desk.Shown("I Quadrivel"), XCB_NONE);
    // Back to the start window, and "  Uscita...".
    ASSERT_TRUE(Click(systems, 120 + 600, 4440 + 180));
    ASSERT_TRUE(gone("I Quadrivel"));
    ASSERT_TRUE(Click(index, 600, 4440 + 180));
    ASSERT_TRUE(gone("Il Programma Svolto nella Nostra Classe"));
    ASSERT_TRUE(Click(start, -120 + 600, 4540 + 180));
    EXPECT_TRUE(Within(10, [&] {
        if (waitpid(program, nullptr, WNOHANG) != program) return false;
        program = -1;
        return true;
    })) << "the program runs on";
    Stop(program);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new VirtualX);
    return RUN_ALL_TESTS();
}
