// What the window manager of a user's desktop reads of each window: its
// type, which decides the frame it draws (a tool window's small caption bar,
// a dialog's frame), whether the task bar lists it, and its caption. Read off
// an X server of the tests' own, where the programs run on Qt's X11 platform.
#include <gtest/gtest.h>
#include <QWindow>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/pictures.h"
#include "album/players.h"
#include "editions/earlier/program.h"
#include "editions/preview/lessons.h"
#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "editions/runtime4/album.h"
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
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using forms::testing::WindowHints;
using forms::testing::WindowType;

// An X server for this process alone: Xvfb picks a free display itself and
// says which, so that tests running side by side never meet.
class VirtualX : public ::testing::Environment {
public:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            close(fds[0]);
            std::string fd = std::to_string(fds[1]);
            freopen("/dev/null", "w", stderr);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", "1024x768x24",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string display;
        char ch;
        while (read(fds[0], &ch, 1) == 1 && ch != '\n') display += ch;
        close(fds[0]);
        ASSERT_FALSE(display.empty()) << "Xvfb did not start";
        setenv("DISPLAY", (":" + display).c_str(), 1);
        setenv("FORMS_TEST_PLATFORM", "xcb", 1);
    }
    void TearDown() override {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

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

// --- with a window manager that frames the windows ---

// openbox on the tests' X server, for one test.
class Framed : public ::testing::Test {
protected:
    void SetUp() override {
        pid_ = fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            freopen("/dev/null", "w", stdout);
            freopen("/dev/null", "w", stderr);
            execlp("openbox", "openbox", static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    void TearDown() override {
        album::ClearDriveLetter();
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_ = -1;
};

// The window manager and the media take real time: the program takes its
// events meanwhile, as it does when it waits for the user.
bool Within(User& u, double seconds, const std::function<bool()>& done) {
    bool ok = false;
    u.Do([&] {
        auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!(ok = done()) && std::chrono::steady_clock::now() < end) {
            DoEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    return ok;
}

// The video's window stands on its player's caption bar, covering none of it,
// by the frame the window manager really drew round the video.
TEST_F(Framed, AVideoStandsJustAbovePlayersCaptionBar) {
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
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new VirtualX);
    return RUN_ALL_TESTS();
}
