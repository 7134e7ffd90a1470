// The disc's launchers: the closing one (Tarvio, Tarvio4) and the staying one (Trelvik).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/testing.h"
#include "hover_table.h"
#include "launcher/launcher.h"
#include "launcher/programs.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using namespace launcher;

// The closing launchers' message text; the staying launcher shows kStayingPlea instead, so a test
// needs each launcher's own.
const char* const kClosingPlea = "Si è verificato un errore, per Favore riprovare!!";
const char* const kStayingPlea = "risproa";

// The launcher's pleading message also carries its name as the title, which the install test
// checks.
struct Launcher {
    const char* name;
    std::function<Definition()> program;
    bool closes;  // ends after the install link
    const char* plea;
};

// Tarvio and Tarvio4 close after the install link; Trelvik stays open.
const Launcher kLaunchers[] = {
    {"Tarvio", TarvioProgram, true, kClosingPlea},
    {"Tarvio4", Tarvio4Program, true, kClosingPlea},
    {"Trelvik", TrelvikProgram, false, kStayingPlea},
};

// The one window of a running launcher, whichever it is.
autorunner* Window(User& u) {
    // A launcher shows a window of one of these two types; null when neither is found.
    if (auto* w = u.Find<ClosingAutorunner>()) return w;
    return u.Find<StayingAutorunner>();
}

// Present holds a script, Empty a zero-length file, Missing no file; WontStart has the script, but
// programs are not allowed to start.
enum class Installer { Present, Missing, Empty, WontStart };

struct InstallCase {
    const char* name;
    Installer installer;
    bool starts;     // a start is attempted
    bool pleads;     // the message shows
};

// Present and WontStart get the same file; only ProgramsStart sets them apart.
Options With(Installer installer) {
    Options o;
    if (installer == Installer::Present || installer == Installer::WontStart)
        o.Files["SETUP.EXE"] = "#!/bin/sh\nexit 0\n";
    if (installer == Installer::Empty) o.Files["SETUP.EXE"] = "";
    // False only for WontStart, so the start attempt fails although the file is there.
    o.ProgramsStart = installer != Installer::WontStart;
    return o;
}

TEST(LauncherInstall, StartsTheInstallerOrPleadsAndTheClosingOneEndsEitherWay) {
    // starts tells whether a start is attempted and recorded; pleads, whether the message shows.
    const InstallCase cases[] = {
        {"present", Installer::Present, true, false},
        {"missing", Installer::Missing, false, true},
        {"empty counts as missing", Installer::Empty, false, true},
        // Not designed: a file that is there but won't start gets the same plea.
        {"there but won't start", Installer::WontStart, true, true},
    };
    for (const auto& l : kLaunchers) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(l.name) + ", installer " + c.name);
            forms::testing::Run(l.program(), With(c.installer), [&](User& u) {
                autorunner* w = Window(u);
                ASSERT_NE(w, nullptr);
                // The started path is the full path in the program's folder, as the launcher gives
                // it.
                const std::string setup = (u.Dir() / "SETUP.EXE").string();
                // Two clicks where the window stays: each one tries again.
                const int clicks = l.closes ? 1 : 2;
                for (int i = 1; i <= clicks; ++i) {
                    u.Click(Window(u)->Label1);
                    // After click i the log holds i copies of the installer's path when a start is
                    // attempted, or nothing: i = 2 for Trelvik expects two entries.
                    EXPECT_EQ(u.Started(), std::vector<std::string>(c.starts ? i : 0, setup));
                    // Messages pile up: a second click adds a second plea, not a replacement.
                    ASSERT_EQ(u.Messages().size(), c.pleads ? size_t(i) : 0u);
                    if (c.pleads) {
                        EXPECT_EQ(u.Messages().back().Text, l.plea);
                        EXPECT_EQ(u.Messages().back().Icon, MessageIcon::None);
                        EXPECT_EQ(u.Messages().back().Title, l.name);
                    }
                    // A closing launcher ends after its one click whatever the outcome; a staying
                    // one never ends here.
                    EXPECT_EQ(u.Ended(), l.closes);
                    if (!l.closes) {
                        EXPECT_TRUE(Window(u)->Visible);
                    }
                }
            });
        }
    }
}

// The hidden box txtfile holds the installer's name; changing it changes what the next click
// starts.
TEST(LauncherInstall, StartsTheProgramThatTheHiddenBoxNames) {
    Options o;
    o.Files["setup.exe"] = "x";  // found by its bare name ignoring case
    o.Files["ALTRO.EXE"] = "x";
    forms::testing::Run(TrelvikProgram(), o, [](User& u) {
        autorunner* w = Window(u);
        // The box starts out holding SETUP.EXE, although the file on the disc is named in lower
        // case.
        EXPECT_EQ(w->txtfile.Text.get(), "SETUP.EXE");
        u.Click(w->Label1);
        // Set inside u.Do, as the program's own code would change it, between the two clicks.
        u.Do([&] { w->txtfile.Text = "ALTRO.EXE"; });
        u.Click(w->Label1);
        // The started paths carry each file's name as stored on the disc, not as the box wrote it.
        EXPECT_EQ(u.Started(), (std::vector<std::string>{(u.Dir() / "setup.exe").string(),
                                                         (u.Dir() / "ALTRO.EXE").string()}));
        EXPECT_TRUE(u.Messages().empty());
    });
}

TEST(LauncherExit, TheQuitLinkAndTheCloseBoxEndTheProgramWithoutStartingAnything) {
    // Two ways out: the quit label, Label3, and the window's close box.
    const std::function<void(User&)> ways[] = {
        [](User& u) { u.Click(Window(u)->Label3); },
        [](User& u) { u.Close(*Window(u)); },
    };
    for (const auto& l : kLaunchers) {
        for (const auto& leave : ways) {
            SCOPED_TRACE(l.name);
            forms::testing::Run(l.program(), With(Installer::Present), [&](User& u) {
                ASSERT_NE(Window(u), nullptr);
                leave(u);
                // The installer is present, yet leaving must start nothing and show no message.
                EXPECT_TRUE(u.Ended());
                EXPECT_TRUE(u.Started().empty());
                EXPECT_TRUE(u.Messages().empty());
            });
        }
    }
}

// client sizes and positions are in twips.
struct Placement {
    const char* name;
    std::function<Definition()> program;
    const char* caption;
    Twips clientWidth, clientHeight;
    Twips left, top;  // on a screen of 640 x 480 pixels
};

TEST(LauncherWindow, ShowsCentredWithItsCaptionAndCloseBoxOnly) {
    // Worked centring: (9600 - 7785) / 2 = 907.5 and (7200 - 5685) / 2 = 757.5; for Trelvik, (9600
    // - 6780) / 2 = 1410 and (7200 - 6765) / 2 = 217.5.
    const Placement cases[] = {
        // An outer size of 7785 x 5685 in 9600 x 7200 twips.
        {"Tarvio", TarvioProgram, "Classe Velmora 1997 - 1998    (Autorun)", 7695, 5310, 907.5f, 757.5f},
        {"Tarvio4", Tarvio4Program, "Classe Velmora 1997 - 1998    (Autorun)", 7695, 5310, 907.5f, 757.5f},
        // 6780 x 6765.
        {"Trelvik", TrelvikProgram, "Velmora del 1997 - 1998 Autorun", 6690, 6390, 1410, 217.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forms::testing::Run(c.program(), {}, [&](User& u) {
            autorunner* w = Window(u);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->Visible);
            EXPECT_EQ(w->Caption, c.caption);
            EXPECT_EQ(w->ClientWidth(), c.clientWidth);
            EXPECT_EQ(w->ClientHeight(), c.clientHeight);
            EXPECT_EQ(w->Left, c.left);
            EXPECT_EQ(w->Top, c.top);
            EXPECT_EQ(w->BackColor, Black);
            EXPECT_EQ(w->BorderStyle, BorderStyle::FixedSingle);
            // Only the close box: a control box with no minimize or maximize buttons.
            EXPECT_TRUE(w->ControlBox);
            EXPECT_FALSE(w->MinButton);
            EXPECT_FALSE(w->MaxButton);
            // The box that names the installer lies below the client area.
            EXPECT_GE(w->txtfile.Top, c.clientHeight);
        });
    }
}

// The watched links are passed as Label3 then Label1, so each row's pair reads Label3, Label1:
// hovering Label1 in Tarvio gives Label3 yellow and Label1 white.
TEST(LauncherHover, EachHandlerLightsOrResetsBothLinks) {
    using hover_table::At;
    using hover_table::On;
    // Y and G are the colours the links go back to, different for the two kinds of launcher; W is
    // the highlight.
    const Color W = White, Y = Yellow, G = DarkGreen, K = hover_table::Kept;
    // Tarvio and Tarvio4 share this table; they have no Form_MouseMove row, because the picture
    // covers the whole window.
    const std::vector<hover_table::HoverRow> tarvio = {
        {"Label1_MouseMove", On(&autorunner::Label1), {Y, W}},
        {"Label3_MouseMove", On(&autorunner::Label3), {W, Y}},
        {"Image3_MouseMove", On(&autorunner::Image3), {Y, Y}},
        // The picture fills the window: its own far corner is the picture too.
        {"Image3_MouseMove, its far corner", At(7600, 100), {Y, Y}},
    };
    struct Launcher {
        std::function<Definition()> program;
        std::vector<hover_table::HoverRow> rows;
    };
    // Trelvik's title, Image1, is reached through get(), so its row builds the lookup itself
    // instead of using On.
    const Launcher launchers[] = {
        {TarvioProgram, tarvio},
        {Tarvio4Program, tarvio},
        {TrelvikProgram,
         {
             {"Label1_MouseMove", On(&autorunner::Label1), {G, W}},
             {"Label3_MouseMove", On(&autorunner::Label3), {W, G}},
             {"the title has no handler",
              {[](Form& f) -> const Control* { return static_cast<autorunner&>(f).Image1.get(); }},
              {K, K}},
             {"Form_MouseMove", At(400, 3000), {G, G}},
             {"Image3_MouseMove", On(&autorunner::Image3), {G, G}},
         }},
    };
    // Each launcher runs in its own program, so one table's colours never carry over to another.
    for (const auto& l : launchers) {
        forms::testing::Run(l.program(), {}, [&](User& u) {
            autorunner& w = *Window(u);
            // -1, -1 leaves the background point to FreePoint, needed only by a row that names
            // neither a control nor a point.
            hover_table::Rows(u, w, {&w.Label3, &w.Label1}, l.rows, -1, -1);
        });
    }
}

// FileExists is called inside u.Do, in the running program, with names relative to its folder.
TEST(FileExists, OnlyAReadableFileWithSomethingInIt) {
    Options o;
    o.Files["PIENO.EXE"] = "MZ";
    o.Files["VUOTO.EXE"] = "";
    o.Files["Cartella.exe/dentro.txt"] = "x";  // a folder of that name
    o.Files["Misto.Exe"] = "x";
    // True needs a regular file, matched by its bare name ignoring case, with at least one byte; a
    // folder, an empty file, an empty name and a path with a slash all give false.
    const struct {
        const char* name;
        bool exists;
    } cases[] = {
        {"PIENO.EXE", true},
        {"misto.exe", true},  // a bare name matches ignoring case
        {"VUOTO.EXE", false},
        {"MANCA.EXE", false},
        {"Cartella.exe", false},
        {"", false},
        {"Cartella.exe/dentro.txt", false},  // not a bare name
    };
    forms::testing::Run(TrelvikProgram(), o, [&](User& u) {
        u.Do([&] {
            for (const auto& c : cases) EXPECT_EQ(FileExists(c.name), c.exists) << c.name;
        });
        // Checking names must never show a message, even for those that give false.
        EXPECT_TRUE(u.Messages().empty());
    });
}

}  // namespace
