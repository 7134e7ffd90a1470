// The video and sound players: the typed drive letter and what it starts, the
// letter remembered for later openings, the sound's search over the drives and
// the links' hover colours.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "album/hub.h"
#include "album/players.h"
#include "album/roster.h"
#include "album/teachers.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "player_shelf.h"
#include "shell/conventions.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using album::Auders1;
using album::VideoPlayer;
using album::Videor;
using album::Videor2;
using album::videor3;
using album::videor4;
using forms::testing::Options;
using forms::testing::User;
using player_shelf::Open;
using player_shelf::Dorvane;
using player_shelf::PlayerShelf;
using player_shelf::ShelfProgram;

// Tests of other windows may open the players after ours: leave no letter behind.
class Players : public ::testing::Test {
protected:
    // TearDown runs after the test body even when an assertion in a run has failed, so a letter
    // stored by a failing case cannot reach the next test.
    void TearDown() override { album::ClearDriveLetter(); }
};

// The commands the devices received from entry `from` on, as "command path".
std::vector<std::string> Sent(User& u, size_t from = 0) {
    std::vector<std::string> out;
    // Each entry becomes its command and file name joined by one space. With two entries, "open"
    // and "play" on one path, Sent(u, 2) is empty, so a caller that saved Media().size()
    // beforehand sees only what came after.
    for (size_t i = from; i < u.Media().size(); ++i) out.push_back(u.Media()[i].Command + " " + u.Media()[i].FileName);
    return out;
}

// A start that reaches the device is always this pair, open then play, on the same path. For
// example, Played("d:\\x.avi") gives {"open d:\\x.avi", "play d:\\x.avi"}.
std::vector<std::string> Played(const std::string& path) { return {"open " + path, "play " + path}; }

// Pressing End first makes each Backspace delete the last character. The loop stops as soon as the
// box is empty, so it works whatever the box held. An empty text is not typed at all, which leaves
// the box cleared.
void Retype(User& u, const TextBox& box, const std::string& text) {
    u.Press(box, forms::testing::Key::End);
    while (!box.Text.get().empty()) u.Press(box, forms::testing::Key::Backspace);
    if (!text.empty()) u.Type(box, text);
}

// The leading space is part of the expected message and is compared exactly.
const std::string kTooFar = " Spiacenti, il programma supporta fino alla lettera N!";

// --- the start sequence ---

struct StartCase {
    std::string typed;
    // An empty drive means the run link sends nothing to the device.
    std::string drive;  // the drive played from, or "" for nothing
    // Whether exactly one message box is expected after the run link.
    bool message;
};

TEST_F(Players, TheTypedLetterStartsTheVideoAndEveryLaterOpeningStartsAtOnce) {
    std::vector<StartCase> cases;
    // Letters c to n each play from their own drive. For example, typed "k" expects
    // "k:\\multimedia\\best03.avi". "o" plays nothing but gives the message. Every other entry,
    // including upper case, digits, a blank and the empty text, plays nothing and stays silent.
    for (char c = 'c'; c <= 'n'; ++c) cases.push_back({std::string(1, c), std::string(1, c), false});
    cases.push_back({"o", "", true});
    for (std::string other : {"", "a", "b", "p", "z", "D", "C", "N", "O", "1", "9", ":", " "})
        cases.push_back({other, "", false});

    for (const StartCase& c : cases) {
        SCOPED_TRACE("typed \"" + c.typed + "\"");
        // Each case gets its own run, so the opening of videor4 is always the first in its run and
        // finds no stored letter.
        forms::testing::Run(ShelfProgram(), {}, [&](User& u) {
            videor4& v = Open<videor4>(u, &PlayerShelf::Openvideor4);
            // A first opening in a run starts nothing.
            EXPECT_EQ(v.filetxt.Text.get(), "");
            EXPECT_FALSE(v.MMControl1.Visible);
            EXPECT_TRUE(Sent(u).empty());

            Retype(u, v.filetxt, c.typed);
            u.Click(v.go);
            // The run link keeps what was typed, as typed, and shows the control.
            EXPECT_EQ(album::DriveLetter, c.typed);
            EXPECT_TRUE(v.MMControl1.Visible);
            std::vector<std::string> expected;
            if (!c.drive.empty()) expected = Played(c.drive + ":\\multimedia\\best03.avi");
            EXPECT_EQ(Sent(u), expected);
            // This is an ASSERT so that Messages()[0] is never read when no message arrived.
            ASSERT_EQ(u.Messages().size(), c.message ? 1u : 0u);
            if (c.message) {
                EXPECT_EQ(u.Messages()[0].Text, kTooFar);
                EXPECT_EQ(u.Messages()[0].Icon, MessageIcon::None);
                EXPECT_EQ(u.Messages()[0].Title, "scaffale");
            }
            // Label4 is the back link. After it the form is unloaded, so Find returns nullptr.
            u.Click(v.Label4);
            EXPECT_EQ(u.Find<videor4>(), nullptr);
            // Closing sends nothing to the device.
            EXPECT_EQ(Sent(u), expected);

            // The next player opens with the letter and runs it on activation,
            // its control left hidden; "o" gets its message again.
            size_t before = u.Media().size();
            // Sent(u, before) leaves out the pair from videor4, so only what Videor2's activation
            // sent is compared.
            Videor2& next = Open<Videor2>(u, &PlayerShelf::OpenVideor2);
            EXPECT_EQ(next.filetxt.Text.get(), c.typed);
            EXPECT_FALSE(next.MMControl1.Visible);
            expected.clear();
            if (!c.drive.empty()) expected = Played(c.drive + ":\\multimedia\\classe.avi");
            EXPECT_EQ(Sent(u, before), expected);
            // Messages accumulate over the run: for "o" the first message plus the one on
            // activation make two.
            EXPECT_EQ(u.Messages().size(), c.message ? 2u : 0u);
        });
    }
}

TEST_F(Players, TheRunLinkReplaysAndAnEmptyRunForgetsTheLetter) {
    forms::testing::Run(ShelfProgram(), {}, [](User& u) {
        videor4& v = Open<videor4>(u, &PlayerShelf::Openvideor4);
        EXPECT_FALSE(v.MMControl1.Visible);
        Retype(u, v.filetxt, "k");
        u.Click(v.go);
        // The second click opens and plays the same file again, so the expected list is the single
        // pair appended to itself, four entries in all.
        u.Click(v.go);  // again, while it plays: opened and played again
        const auto once = Played("k:\\multimedia\\best03.avi");
        std::vector<std::string> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(Sent(u), twice);
        EXPECT_EQ(album::DriveLetter, "k");

        // Emptying the box and running it shows the control but plays nothing,
        // and the next opening starts nothing.
        Retype(u, v.filetxt, "");
        // Running with an empty box clears DriveLetter. That is why videor3 then opens with an
        // empty box and sends nothing.
        u.Click(v.go);
        EXPECT_EQ(album::DriveLetter, "");
        EXPECT_EQ(Sent(u), twice);
        u.Click(v.Label4);
        videor3& w = Open<videor3>(u, &PlayerShelf::Openvideor3);
        EXPECT_EQ(w.filetxt.Text.get(), "");
        EXPECT_EQ(Sent(u), twice);
        EXPECT_TRUE(u.Messages().empty());
    });
}

TEST_F(Players, TheLetterIsForgottenWhenTheProgramEndsAndNotBefore) {
    forms::testing::Run(ShelfProgram(), {}, [](User& u) {
        Videor& v = Open<Videor>(u, &PlayerShelf::OpenVideor);
        Retype(u, v.filetxt, "d");
        u.Click(v.go);
        u.Click(v.Label4);
        // Neither the sound player nor closing every player touches it.
        Auders1& a = Open<Auders1>(u, &PlayerShelf::OpenAuders1);
        // The sound player's run link searches the drives itself and does not store or read
        // DriveLetter.
        u.Click(a.go);
        u.Click(a.Label4);
        // Closing every player leaves the stored letter as it was.
        EXPECT_EQ(album::DriveLetter, "d");
    });
    // A new run of a program starts without it.
    forms::testing::Run(ShelfProgram(), {}, [](User& u) {
        Videor2& v = Open<Videor2>(u, &PlayerShelf::OpenVideor2);
        EXPECT_EQ(v.filetxt.Text.get(), "");
        EXPECT_TRUE(Sent(u).empty());
    });
}

// --- the control's buttons ---

TEST_F(Players, EachButtonOfTheControlGivesItsCommandToTheDevice) {
    forms::testing::Run(ShelfProgram(), {}, [](User& u) {
        Videor& v = Open<Videor>(u, &PlayerShelf::OpenVideor);
        u.Type(v.filetxt, "d");
        u.Click(v.go);
        const MMControl& c = v.MMControl1;
        const std::pair<MMControl::Button, const char*> row[] = {
            {MMControl::Button::Stop, "stop"},
            {MMControl::Button::Prev, "prev"},
            {MMControl::Button::Play, "play"},
            {MMControl::Button::Pause, "pause"},
        };
        for (const auto& [button, command] : row) {
            SCOPED_TRACE(command);
            size_t before = u.Media().size();
            // The click lands on the horizontal centre of each button and half-way down the
            // control, both offset by the control's position on the form.
            u.Click(v, c.Left + c.ButtonCentre(button), c.Top + c.Height / 2);
            EXPECT_EQ(Sent(u, before), std::vector<std::string>{std::string(command) + " d:\\multimedia\\elettro.avi"});
        }
        // The row fills the control: no part of it is a button that does nothing.
        for (Twips x = 0; x < c.Width; x += 15) EXPECT_TRUE(c.ButtonAt(x).has_value()) << x;
        // Width itself is outside, so the button row covers the half-open range from 0 to Width.
        EXPECT_FALSE(c.ButtonAt(c.Width).has_value());
    });
}

// --- the four video players, from their openers in the album ---

struct VideoCase {
    const char* name;
    // This replays the clicks from the main menu, so each case reaches its player the way a user
    // would.
    std::function<void(User&)> open;  // from the main menu to the click on the icon
    std::function<VideoPlayer*(User&)> find;
    std::string file;
    // width and height are the client area. boxTop is filetxt.Top.
    Twips width, height, boxTop;
    // Only Videor shows its control when it opens.
    bool shown;  // the control at opening
    MousePointer linkPointer;
};

template <class T>
VideoPlayer* Loaded(User& u) {
    return u.Find<T>();
}

void ToDailyLife(User& u) {
    // Starter's Label2 leads to Disavventure, whose Label5 leads to Quotidiano, where the three
    // daily-life icons are.
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(u.Find<album::Disavventure>()->Label5);
}

// The icon is passed as a member pointer, so the three daily-life cases share one route and differ
// only in the picture clicked.
std::function<void(User&)> DailyIcon(Image album::Quotidiano::*icon) {
    return [icon](User& u) {
        ToDailyLife(u);
        u.Click(u.Find<album::Quotidiano>()->*icon);
    };
}

void MathsTeachersVideo(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(u.Find<album::Disavventure>()->Label6);
    // prufi is reached through Disavventure's Label6. Its Label9 reveals or leads to Image13,
    // which is then clicked.
    album::prufi* p = u.Find<album::prufi>();
    u.Click(p->Label9);
    u.Click(p->Image13);
}

const std::vector<VideoCase>& VideoCases() {
    // The static is built on first use and shared by every later call.
    static const std::vector<VideoCase> cases = {
        {"Videor", DailyIcon(&album::Quotidiano::Image13), Loaded<Videor>, "elettro.avi", 6180, 3000, 1410, true,
         MousePointer::Custom},
        {"Videor2", DailyIcon(&album::Quotidiano::Image14), Loaded<Videor2>, "classe.avi", 6150, 2970, 1420, false,
         MousePointer::Hand},
        {"videor4", DailyIcon(&album::Quotidiano::Image15), Loaded<videor4>, "best03.avi", 6150, 2970, 1420, false,
         MousePointer::Hand},
        {"videor3", MathsTeachersVideo, Loaded<videor3>, "best02.avi", 6150, 2970, 1420, false, MousePointer::Hand},
    };
    return cases;
}

TEST_F(Players, EachVideoPlayerOpensFromItsIconAndPlaysItsOwnFileFromTheDisc) {
    for (const VideoCase& c : VideoCases()) {
        SCOPED_TRACE(c.name);
        Options o;
        // The sample file is written under multimedia in the run's directory, which answers as
        // drive d.
        o.Files["multimedia/" + c.file] = "RIFF";
        forms::testing::Run(Dorvane(), o, [&](User& u) {
            c.open(u);
            VideoPlayer* v = c.find(u);
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(u.Active(), v);
            EXPECT_EQ(v->Caption, "Esecutore di Video.....");
            EXPECT_EQ(v->BorderStyle, BorderStyle::FixedSingle);
            EXPECT_TRUE(v->ShowInTaskbar);
            EXPECT_FALSE(v->ControlBox);
            EXPECT_EQ(v->ClientWidth(), c.width);
            EXPECT_EQ(v->ClientHeight(), c.height);
            EXPECT_EQ(v->filetxt.Top, c.boxTop);
            EXPECT_EQ(v->filetxt.MaxLength, 1);
            EXPECT_EQ(v->MMControl1.Visible, c.shown);
            EXPECT_EQ(v->go.MousePointer, c.linkPointer);
            EXPECT_EQ(v->Label4.MousePointer, c.linkPointer);
            EXPECT_TRUE(v->go.MouseIcon.Empty());
            EXPECT_TRUE(Sent(u).empty());

            // Drive d is the disc: the path reaches the sample file.
            u.Type(v->filetxt, "d");
            u.Click(v->go);
            EXPECT_EQ(Sent(u), Played("d:\\multimedia\\" + c.file));
            ASSERT_EQ(u.Media().size(), 2u);
            // Found holds the file the device resolved, proving that d:\multimedia maps to the run
            // directory.
            EXPECT_EQ(u.Media()[0].Found, (u.Dir() / "multimedia" / c.file).string());
            EXPECT_TRUE(v->MMControl1.Visible);

            u.Click(v->Label4);
            EXPECT_EQ(c.find(u), nullptr);
        });
    }
}

TEST_F(Players, ALetterRunInOnePlayerStartsEveryOtherAtOnceWithItsControlHidden) {
    forms::testing::Run(Dorvane(), {}, [](User& u) {
        // videor3 lives behind the teachers' page; the others on daily life.
        MathsTeachersVideo(u);
        videor3* first = u.Find<videor3>();
        ASSERT_NE(first, nullptr);
        // No file exists for drive g, yet the commands below are still expected: the players send
        // the path whatever the drive holds.
        u.Type(first->filetxt, "g");
        u.Click(first->go);
        u.Click(first->Label4);
        // Label12 on prufi and then Label5 on Disavventure bring the user to the daily-life page,
        // where the other three players are.
        u.Click(u.Find<album::prufi>()->Label12);
        u.Click(u.Find<album::Disavventure>()->Label5);
        album::Quotidiano* q = u.Find<album::Quotidiano>();
        ASSERT_NE(q, nullptr);

        const std::pair<Image album::Quotidiano::*, std::string> icons[] = {
            {&album::Quotidiano::Image13, "elettro.avi"},
            {&album::Quotidiano::Image14, "classe.avi"},
            {&album::Quotidiano::Image15, "best03.avi"},
        };
        for (const auto& [icon, file] : icons) {
            SCOPED_TRACE(file);
            size_t before = u.Media().size();
            u.Click(q->*icon);
            // The three icons open different classes, so the active form is cast to the common
            // VideoPlayer base.
            VideoPlayer* v = u.Active() ? dynamic_cast<VideoPlayer*>(u.Active()) : nullptr;
            ASSERT_NE(v, nullptr);
            EXPECT_EQ(v->filetxt.Text.get(), "g");
            EXPECT_EQ(Sent(u, before), Played("g:\\multimedia\\" + file));
            // Only Videor shows its control by design.
            EXPECT_EQ(v->MMControl1.Visible, file == "elettro.avi");
            u.Click(v->Label4);
        }
    });
}

// --- the sound player ---

struct ProbeCase {
    const char* name;
    // Without an entry for a letter, d still answers as the run directory, as the "on the disc"
    // case shows with no drives set.
    std::map<std::string, std::string> drives;  // letter -> folder answering as that drive
    std::vector<std::string> files;             // files written, by path in the current directory
    std::string played;                         // the path played, or ""
};

TEST_F(Players, TheSoundPlaysFromTheFirstDriveFromCToLThatHoldsIt) {
    // Traces: "c before the disc" has the file both in folder c and on the disc, and c is looked
    // at first, so it wins. For "m is never looked at", the search ends at l, so nothing plays.
    // Upper-case names and other extensions do not count as the sound.
    const ProbeCase cases[] = {
        {"on the disc", {}, {"multimedia/ferbo.wav"}, "d:\\multimedia\\ferbo.wav"},
        {"first of two wins", {{"e", "e"}, {"h", "h"}}, {"e/multimedia/ferbo.wav", "h/multimedia/ferbo.wav"},
         "e:\\multimedia\\ferbo.wav"},
        {"c before the disc", {{"c", "c"}}, {"c/multimedia/ferbo.wav", "multimedia/ferbo.wav"},
         "c:\\multimedia\\ferbo.wav"},
        {"l is the last looked at", {{"l", "l"}}, {"l/multimedia/ferbo.wav"}, "l:\\multimedia\\ferbo.wav"},
        {"m is never looked at", {{"m", "m"}}, {"m/multimedia/ferbo.wav"}, ""},
        {"a and b neither", {{"a", "a"}, {"b", "b"}}, {"a/multimedia/ferbo.wav", "b/multimedia/ferbo.wav"}, ""},
        {"the name must match exactly", {{"f", "f"}}, {"multimedia/Ferbo.WAV", "f/multimedia/ferbo.wav"},
         "f:\\multimedia\\ferbo.wav"},
        {"another file is not the sound", {}, {"multimedia/ferbo.avi", "multimedia/ferbo"}, ""},
        {"nowhere", {{"c", "c"}}, {}, ""},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Options o;
        for (const auto& [letter, folder] : c.drives) o.Settings["drives/" + letter] = folder;
        for (const auto& f : c.files) o.Files[f] = "RIFF";
        forms::testing::Run(ShelfProgram(), o, [&](User& u) {
            Auders1& a = Open<Auders1>(u, &PlayerShelf::OpenAuders1);
            EXPECT_TRUE(Sent(u).empty());
            u.Click(a.go);
            std::vector<std::string> expected;
            if (!c.played.empty()) expected = Played(c.played);
            EXPECT_EQ(Sent(u), expected);
            if (!c.played.empty()) {
                // A non-empty Found shows the device was given a path that exists.
                EXPECT_NE(u.Media()[0].Found, "");
            }
            EXPECT_FALSE(a.MMControl1.Visible);
            EXPECT_TRUE(u.Messages().empty());
            // The search never stores a letter for the video players.
            EXPECT_EQ(album::DriveLetter, "");
        });
    }
}

TEST_F(Players, TheSoundPlayerOpensFromTheRostersHiddenIcon) {
    Options o;
    o.Files["multimedia/ferbo.wav"] = "RIFF";
    forms::testing::Run(Dorvane(), o, [](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label3);
        album::alunni* r = u.Find<album::alunni>();
        ASSERT_NE(r, nullptr);
        u.Click(r->Label12);
        // The roster's mnm icon must be visible before it is clicked. Label12 is what makes it
        // visible.
        ASSERT_TRUE(r->mnm.Visible);
        u.Click(r->mnm);
        Auders1* a = u.Find<Auders1>();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(u.Active(), a);
        EXPECT_EQ(a->Caption, "Esecutore di File Sonori.....");
        EXPECT_EQ(a->ClientWidth(), 6180);
        EXPECT_EQ(a->ClientHeight(), 3000);
        EXPECT_TRUE(a->ShowInTaskbar);
        // No activation handler: nothing plays until the run link.
        EXPECT_TRUE(Sent(u).empty());
        u.Click(a->go);
        u.Click(a->go);
        const auto once = Played("d:\\multimedia\\ferbo.wav");
        std::vector<std::string> twice = once;
        twice.insert(twice.end(), once.begin(), once.end());
        EXPECT_EQ(Sent(u), twice);
        u.Click(a->Label4);
        EXPECT_EQ(u.Find<Auders1>(), nullptr);
        // Closing the sound player hands activation back to the roster it was opened from.
        EXPECT_EQ(u.Active(), r);
        EXPECT_EQ(Sent(u), twice);
    });
}

// --- hover ---

TEST_F(Players, EachLinkLightsOnlyItselfAndTheWindowPutsBothBack) {
    using hover_table::At;
    using hover_table::On;
    // Kept means the colour is left as it was. Each row's pair gives the colours of go and then
    // Label4 after the move.
    const Color W = White, B = Blue, K = hover_table::Kept;
    // The run link and the back link; the window's background right of the picture.
    auto rows = [&](bool letterBox, bool text) {
        std::vector<hover_table::HoverRow> r = {
            {"go_MouseMove", {[](Form& f) -> const Control* { return &static_cast<VideoPlayer&>(f).go; }}, {W, K}},
            {"Label4_MouseMove", {[](Form& f) -> const Control* { return &static_cast<VideoPlayer&>(f).Label4; }},
             {K, W}},
            {"the picture has no handler",
             {[](Form& f) -> const Control* { return &static_cast<VideoPlayer&>(f).Image13; }}, {K, K}},
            {"spiega1", {[](Form& f) -> const Control* { return &static_cast<VideoPlayer&>(f).spiega1; }},
             {text ? B : K, K}},
            {"filetxt", {[](Form& f) -> const Control* { return &static_cast<VideoPlayer&>(f).filetxt; }},
             {letterBox ? B : K, K}},
            {"Form_MouseMove", At(5500, 2500), {B, B}},
        };
        return r;
    };
    forms::testing::Run(ShelfProgram(), {}, [&](User& u) {
        {
            SCOPED_TRACE("Videor");
            Videor& v = Open<Videor>(u, &PlayerShelf::OpenVideor);
            // The watched controls are go and Label4, in the order of each row's expected colours.
            hover_table::Rows(u, v, {&v.go, &v.Label4}, rows(true, true), -1, -1);
            u.Click(v.Label4);
        }
        const std::pair<const char*, Label PlayerShelf::*> others[] = {
            {"Videor2", &PlayerShelf::OpenVideor2},
            {"videor3", &PlayerShelf::Openvideor3},
            {"videor4", &PlayerShelf::Openvideor4},
        };
        for (const auto& [name, link] : others) {
            SCOPED_TRACE(name);
            // Clicking the shelf link through its member pointer opens that player. It becomes the
            // active form, which the cast below relies on.
            u.Click(u.Find<PlayerShelf>()->*link);
            auto* v = dynamic_cast<VideoPlayer*>(u.Active());
            ASSERT_NE(v, nullptr);
            hover_table::Rows(u, *v, {&v->go, &v->Label4}, rows(false, false), -1, -1);
            u.Click(v->Label4);
        }
        {
            SCOPED_TRACE("Auders1");
            Auders1& a = Open<Auders1>(u, &PlayerShelf::OpenAuders1);
            hover_table::Rows(u, a, {&a.go, &a.Label4},
                              {
                                  {"go_MouseMove", On(a.go), {W, K}},
                                  {"Label4_MouseMove", On(a.Label4), {K, W}},
                                  {"the picture has no handler", On(a.Image1), {K, K}},
                                  {"spiega1_MouseMove", On(a.spiega1), {B, K}},
                                  {"Form_MouseMove", At(5500, 2500), {B, B}},
                              },
                              -1, -1);
            u.Click(a.Label4);
        }
    });
}

// --- the sample media on the disc ---

TEST(SampleMedia, TheDiscHoldsSmallPlayableVideosAndTheSound) {
    namespace fs = std::filesystem;
    // DISC_DIR names the sample disc folder, whose multimedia subfolder holds the files the
    // players open.
    const fs::path folder = fs::path(DISC_DIR) / "multimedia";
    const std::pair<const char*, const char*> media[] = {
        {"elettro.avi", "AVI "}, {"classe.avi", "AVI "}, {"best02.avi", "AVI "},
        {"best03.avi", "AVI "},  {"ferbo.wav", "WAVE"},
    };
    for (const auto& [name, form] : media) {
        SCOPED_TRACE(name);
        const fs::path p = folder / name;
        ASSERT_TRUE(fs::is_regular_file(p));
        // Each file must stay under 300 KiB, which is 307200 bytes.
        EXPECT_LT(fs::file_size(p), 300u * 1024);
        std::ifstream in(p, std::ios::binary);
        // Zero-filling the buffer means a file shorter than twelve bytes compares as NUL bytes
        // rather than leftover memory.
        char head[12] = {};
        in.read(head, sizeof head);
        EXPECT_EQ(std::string(head, 4), "RIFF");
        // In a RIFF file, bytes 8 to 11 name the form: "AVI " with its trailing space for the
        // videos, "WAVE" for the sound. The size field in bytes 4 to 7 is not checked.
        EXPECT_EQ(std::string(head + 8, 4), form);
    }
}

}  // namespace
