// The forms layer under the windows: instances, modality, pauses, the mouse.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms/files.h"
#include "forms/testing.h"
#include "shell/conventions.h"
#include "shell/container.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;

// A small program of its own: a container, two pages and a pop-up.
struct Log {
    // Each handler appends one line here as it runs, so a test can check both which handlers ran
    // and in what order, including the half of a handler that runs after its pause.
    std::vector<std::string> lines;
};
// The journal is global rather than part of a session, so it outlives `forms::testing::Run`;
// checks made after a session ends can still read what the program's handlers wrote.
Log journal;

// Box is the container window that `Small()` loads. Closing it through the window manager ends the
// program, but only when no pop-up is open.
class Box : public Container {
public:
    // A client width of 7320 is also the far end of First's horizontal `Across` line, so that line
    // spans the whole width of the page.
    Box() : Container({.Caption = "box", .ClientWidth = 7320, .ClientHeight = 4890, .BorderStyle = BorderStyle::Sizable,
                       .ControlBox = true}) {}
    void Form_Load() override { shell::CenterForm(*this); }
};

class Dialog;
class Second;

class First : public Page {
public:
    First() : Page(shell::PageDesign()) {
        // Showing Second hides First. The tests check both `Visible` flags after this click.
        Go.Click = [this] { shell::ShowPage<Second>(*this); };
        // While the dialog is open, clicks on First are dropped and do not wait, and closing the
        // container does not end the program.
        Open.Click = [] { shell::PopUp<Dialog>(); };
        // The handler suspends inside `WaitSeconds` for `seconds`. Meanwhile other events are
        // still delivered, so "resumed" is logged only when the wait returns, or at once when
        // `seconds` is 0.
        Pause.Click = [this] {
            journal.lines.push_back("pause");
            result = shell::WaitSeconds(*this, seconds);
            journal.lines.push_back("resumed");
        };
        // Counting clicks is how the tests probe whether First took a piece of input.
        Count.Click = [this] { ++counted; };
        // As the hover test expects, moving onto one link lights it White and resets the other to
        // Blue, and moving onto the page's background resets both.
        shell::HoverHighlight(White, {shell::Lit(Go, {&Open}), shell::Lit(Open, {&Go}), shell::Resets(*this, {&Go, &Open})});
    }
    // The activation tests expect this count to read 1 after start, 2 after returning from Second,
    // and 3 after the dialog above closes.
    void Form_Activate() override { ++activations; }
    Label Go{*this, Link(" Avanti...", 120, 120, 1215, 375, Blue)};
    Label Open{*this, Link(" Apri...", 120, 600, 1215, 375, Blue)};
    Label Pause{*this, Link(" Pausa...", 120, 1080, 1215, 375, Blue)};
    Label Count{*this, Link(" Conta...", 120, 1560, 1215, 375, Blue)};
    // A picture without handlers over part of the page.
    Image Still{*this, {.Left = 3000, .Top = 3000, .Width = 1000, .Height = 1000}};
    // A line across the page lets the mouse through.
    Line Across{*this, {.X1 = 0, .Y1 = 2500, .X2 = 7320, .Y2 = 2500, .BorderWidth = 3}};
    // This is the length of the pause in seconds, read each time Pause is clicked. A test sets it
    // to 0 to get a pause that lets no event through.
    int seconds = 9;
    int counted = 0;
    int activations = 0;
    // This holds the outcome of the most recent pause. It starts as Done, so a check of it proves
    // little unless a pause has run.
    forms::Pause result = forms::Pause::Done;
};

class Second : public Page {
public:
    Second() : Page(shell::PageDesign()) {
        // Going back shows the existing First instance again, which keeps its counters and
        // captions.
        Back.Click = [this] { shell::ShowPage<First>(*this); };
    }
    Label Back{*this, shell::BackLink()};
    // Note is empty by design. A test writes to it to prove that a page's state survives a switch
    // away and back.
    Label Note{*this, Text("", 120, 120, 3000, 375, Black)};
};

class Dialog : public PopUp {
public:
    Dialog() : PopUp({.Caption = "dialog", .ClientWidth = 4000, .ClientHeight = 2000, .BorderStyle = BorderStyle::FixedToolWindow}) {
        // After unloading, `Find<Dialog>()` returns nullptr. The next opening builds a new
        // instance.
        Close.Click = [this] { Unload(*this); };
        Wait.Click = [this] {
            journal.lines.push_back("dialog pause");
            // `WaitSeconds` reports `Unloaded` when the dialog was unloaded while the wait ran, so
            // this handler can tell a closed window from a finished wait.
            auto r = shell::WaitSeconds(*this, 5);
            journal.lines.push_back(r == forms::Pause::Unloaded ? "dialog gone" : "dialog resumed");
        };
    }
    void Form_Load() override { shell::CenterForm(*this); }
    Label Close{*this, shell::BackLink(1500)};
    Label Wait{*this, Link(" Aspetta...", 1500, 1500, 1215, 375, Blue)};
    // Typed is empty by design. The reopened dialog shows "" again, which proves each opening
    // loads it afresh.
    Label Typed{*this, Text("", 120, 120, 3000, 375, Black)};
};

// Small builds the test program: Box as the container and First as the page shown at start. It
// sets no `Setup`, so callers may add one.
Definition Small() {
    Definition d;
    d.Title = "small";
    d.LoadContainer = []() -> Form& { return Get<Box>(); };
    d.Start = [] { Get<First>().Show(); };
    return d;
}

// The journal is cleared before each session, so every test compares only the lines written by its
// own run.
void RunSmall(const std::function<void(User&)>& script, Options o = {}) {
    journal.lines.clear();
    forms::testing::Run(Small(), o, script);
}

TEST(Windows, APageVisitedAgainKeepsItsStateAPopUpOpensInItsDesignState) {
    RunSmall([](User& u) {
        First* first = u.Find<First>();
        ASSERT_NE(first, nullptr);
        u.Click(first->Go);
        Second* second = u.Find<Second>();
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->Visible);
        EXPECT_FALSE(first->Visible);
        // State left on a page survives the switch away and back.
        u.Do([&] { second->Note.Caption = "scritto"; });
        u.Click(second->Back);
        u.Click(first->Go);
        // Pointer equality shows that the revisit reused the loaded page instead of creating a new
        // one.
        EXPECT_EQ(u.Find<Second>(), second);
        EXPECT_EQ(second->Note.Caption, "scritto");
        u.Click(second->Back);

        // A pop-up is loaded afresh by each opening.
        u.Click(first->Open);
        Dialog* d = u.Find<Dialog>();
        ASSERT_NE(d, nullptr);
        u.Do([&] { d->Typed.Caption = "cambiato"; });
        u.Click(d->Close);
        // A page is kept loaded when it is hidden, but a closed pop-up no longer exists.
        EXPECT_EQ(u.Find<Dialog>(), nullptr);
        u.Click(first->Open);
        ASSERT_NE(u.Find<Dialog>(), nullptr);
        EXPECT_EQ(u.Find<Dialog>()->Typed.Caption, "");
    });
}

TEST(Windows, WhileAPopUpIsOpenNothingBeneathTakesInput) {
    RunSmall([](User& u) {
        First* first = u.Find<First>();
        u.Click(first->Open);
        ASSERT_NE(u.Find<Dialog>(), nullptr);
        u.Click(first->Count);
        EXPECT_EQ(first->counted, 0);
        // Closing the container while a pop-up is open does not end the program.
        u.Close(*u.Find<Box>());
        EXPECT_FALSE(u.Ended());
        u.Click(u.Find<Dialog>()->Close);
        u.Click(first->Count);
        EXPECT_EQ(first->counted, 1);
    });
}

// Input the program had not taken yet when a pop-up opened belongs to the
// page beneath it, and is dropped with the rest of that page's input.
TEST(Windows, ClicksQueuedBehindTheOneThatOpensAPopUpNeverReachThePageBeneath) {
    RunSmall([](User& u) {
        First* first = u.Find<First>();
        // All three clicks are queued before the program handles any of them. Open goes first, so
        // Count and Go are still pending when the dialog appears.
        u.ClickAtOnce({&first->Open, &first->Count, &first->Go});
        Dialog* d = u.Find<Dialog>();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(u.Active(), d);
        EXPECT_EQ(first->counted, 0);
        u.Click(d->Close);
        EXPECT_EQ(first->counted, 0) << "a click waited for the pop-up to close";
        EXPECT_TRUE(first->Visible);
        // Go's click was dropped as well, so Second was never loaded and `Find` reports nothing.
        EXPECT_EQ(u.Find<Second>(), nullptr);
        u.Click(first->Count);
        EXPECT_EQ(first->counted, 1);
    });
}

TEST(Windows, ActivationComesWithAPageSwitchAndWhenAWindowAboveCloses) {
    RunSmall([](User& u) {
        First* first = u.Find<First>();
        // The one activation counted here comes from First being shown at start.
        EXPECT_EQ(first->activations, 1);
        u.Click(first->Go);
        u.Click(u.Find<Second>()->Back);
        EXPECT_EQ(first->activations, 2);
        u.Click(first->Open);
        EXPECT_EQ(u.Active(), u.Find<Dialog>());
        u.Click(u.Find<Dialog>()->Close);
        // Returning from Second brought the count to 2, and closing the dialog makes it 3.
        // Activating the dialog is not counted on First.
        EXPECT_EQ(first->activations, 3);
        EXPECT_EQ(u.Active(), first);
    });
}

TEST(Hover, ALinkStaysLitOverAPictureWithoutHandlerAndResetsOnTheBackground) {
    RunSmall([](User& u) {
        First* f = u.Find<First>();
        u.Move(f->Go);
        EXPECT_EQ(f->Go.ForeColor, White);
        u.Move(f->Open);
        EXPECT_EQ(f->Open.ForeColor, White);
        EXPECT_EQ(f->Go.ForeColor, Blue);
        // Still has no move handler and does not pass the move to the page, so nothing resets and
        // Open stays lit.
        u.Move(f->Still);
        EXPECT_EQ(f->Open.ForeColor, White);
        // The line lets the move through to the page, which resets the links.
        u.Move(*f, 5000, 2500);
        EXPECT_EQ(f->Open.ForeColor, Blue);
    });
}

TEST(Pauses, EndAfterTheirTimeAlsoAcrossMidnight) {
    Options o;
    // 23*3600 + 59*60 + 55 = 86395 seconds, five seconds before midnight. A 9-second pause ends at
    // 86404, which the test expects to read as 4 seconds past midnight.
    o.StartTime = 23 * 3600 + 59 * 60 + 55;
    RunSmall([](User& u) {
        First* f = u.Find<First>();
        u.Click(f->Pause);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"pause"}));
        // At 8.5 seconds the 9-second pause is still running, so only "pause" is logged.
        u.Wait(8.5);
        EXPECT_EQ(journal.lines.size(), 1u);
        // The extra 0.5 seconds reaches 9, so the pause returns and "resumed" follows.
        u.Wait(0.5);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"pause", "resumed"}));
        EXPECT_NEAR(u.Now(), 4.0, 1e-6);  // 00:00:04
        EXPECT_EQ(f->result, forms::Pause::Done);
    }, o);
}

TEST(Pauses, DeliverEventsMeanwhileButAPauseOfZeroLetsNoneThrough) {
    RunSmall([](User& u) {
        First* f = u.Find<First>();
        u.Click(f->Pause);
        u.Wait(2);
        // The click is handled while Pause's handler is suspended: the count rises while the
        // journal still holds only "pause".
        u.Click(f->Count);  // lands inside the pause, at second 2
        EXPECT_EQ(f->counted, 1);
        EXPECT_EQ(journal.lines.size(), 1u);
        // Seven more seconds bring the clock to 9, so the pause ends and "resumed" is the second
        // line.
        u.Wait(7);
        EXPECT_EQ(journal.lines.size(), 2u);

        u.Do([&] { f->seconds = 0; });
        double before = u.Now();
        u.Click(f->Pause);
        // With `seconds` at 0, "pause" and "resumed" are both logged within this one click,
        // bringing the journal from 2 to 4 lines.
        EXPECT_EQ(journal.lines.size(), 4u);
        // A zero pause leaves the clock exactly where it was, so the comparison can be exact.
        EXPECT_EQ(u.Now(), before);
    });
}

TEST(Pauses, AWindowUnloadedDuringItsPauseIsToldSo) {
    RunSmall([](User& u) {
        u.Click(u.Find<First>()->Open);
        Dialog* d = u.Find<Dialog>();
        u.Click(d->Wait);
        // The close is delivered during the dialog's own 5-second pause. The pause then reports
        // `Unloaded`, and the handler logs "dialog gone".
        u.Click(d->Close);
        EXPECT_EQ(u.Find<Dialog>(), nullptr);
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"dialog pause", "dialog gone"}));
    });
}

TEST(Pauses, TheProgramEndingDuringAPauseStopsTheHandler) {
    RunSmall([](User& u) {
        First* f = u.Find<First>();
        u.Click(f->Pause);
        // Closing the container ends the program even though First's handler is suspended in its
        // pause.
        u.Close(*u.Find<Box>());
        EXPECT_TRUE(u.Ended());
        EXPECT_EQ(u.Find<First>(), nullptr);
    });
    // The paused handler went on to its end, but no window came back.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"pause", "resumed"}));
}

// A step of a session that fails is a failed check of the test, and the
// session still ends: the program's pumps return and the next test runs.
struct FailingStep {
    // This text is used as the `SCOPED_TRACE` label for failures reported outside the intercept.
    const char* what;
    // `after` stays false when the step aborts the script, and the loop compares it with `stops`.
    std::function<void(User&, bool& after)> script;  // sets `after` once past the failing step
    // This is a substring that the single intercepted failure's message must contain.
    const char* reported;  // part of the failure's message
    bool stops;            // whether the rest of the script is left out
    // This is the journal expected after the session; an empty list means no handler logged
    // anything.
    std::vector<std::string> handlers;  // what the program's handlers went on to do
};

TEST(Harness, AFailedStepFailsTheTestAndTheSessionStillEnds) {
    const FailingStep steps[] = {
        {"a window that never opened", [](User& u, bool& after) {
             u.Click(u.Find<First>()->Go);
             // Go showed Second and never opened a dialog, so this throw always fires. The harness
             // must turn it into one failure.
             if (!u.Find<Dialog>()) throw std::runtime_error("the dialog is not open");
             after = true;
         }, "the dialog is not open", true, {}},
        {"code on the program's thread throws inside a modal window", [](User& u, bool& after) {
             u.Click(u.Find<First>()->Open);
             // The exception is raised on the program's thread while the dialog is modal. The
             // session must still end, with the dialog's wait unwound.
             u.Do([] { throw std::runtime_error("no such row"); });
             after = true;
         }, "no such row", true, {}},
        {"an assertion fails inside a pause", [](User& u, bool& after) {
             u.Click(u.Find<First>()->Pause);
             // Second is not loaded, so the assertion fails. `ASSERT_TRUE` returns from the
             // lambda, leaving `after` false, yet the pause still runs to its end.
             ASSERT_TRUE(u.Find<Second>()) << "checked inside the pause";
             after = true;
         }, "checked inside the pause", true, {"pause", "resumed"}},
        {"a click on a page that is out of sight", [](User& u, bool& after) {
             u.Click(u.Find<First>()->Go);
             Second* second = u.Find<Second>();
             u.Click(second->Back);
             // The first click on Back hid Second, so this one targets a page that is out of
             // sight. The harness reports "not on the screen" but lets the script go on, which is
             // why `stops` is false.
             u.Click(second->Back);
             after = true;
         }, "not on the screen", false, {}},
    };
    for (const FailingStep& step : steps) {
        SCOPED_TRACE(step.what);
        bool after = false;
        ::testing::TestPartResultArray failures;
        {
            ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &failures);
            RunSmall([&](User& u) { step.script(u, after); });
        }
        // Exactly one failure means the failing step was reported once, and ending the session
        // added no failure of its own.
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.GetTestPartResult(0).failed());
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(step.reported), std::string::npos)
            << failures.GetTestPartResult(0).message();
        EXPECT_EQ(after, !step.stops);
        // A pause that the failure left open went on to its end.
        EXPECT_EQ(journal.lines, step.handlers);
    }
}

// Screen sizes are in pixels, while client sizes and the expected `left` and `top` are in twips.
struct CentreCase {
    int screenW, screenH;   // pixels
    Twips clientW, clientH;
    BorderStyle border;
    Twips left, top;
};

class Sized : public PopUp {
public:
    // The `Sized` constructor reads this static case. It must be assigned before the session
    // builds the window.
    static inline CentreCase c{};
    Sized() : PopUp({.Caption = "sized", .ClientWidth = c.clientW, .ClientHeight = c.clientH, .BorderStyle = c.border}) {}
    void Form_Load() override { shell::CenterForm(*this); }
};

TEST(CenterForm, CentresTheOuterSizeInSinglePrecision) {
    const CentreCase cases[] = {
        // An outer size of 8761 x 6000 on 9600 x 7200 twips.
        {640, 480, 8641, 5595, BorderStyle::Sizable, 419.5f, 600},
        {640, 480, 8641, 5595, BorderStyle::FixedDialog, 419.5f, 600},
        {800, 600, 4500, 3000, BorderStyle::None, 3750, 3000},
        // Larger than the screen: it overhangs both edges equally.
        {640, 480, 12000, 9000, BorderStyle::None, -1200, -900},
    };
    for (const auto& c : cases) {
        // This is set before `Run`, so the window built inside the session reads this case.
        Sized::c = c;
        Definition d;
        d.Title = "sized";
        // This definition has no container, only the pop-up shown at start.
        d.Start = [] { Get<Sized>().Show(); };
        Options o;
        o.ScreenWidth = c.screenW;
        o.ScreenHeight = c.screenH;
        forms::testing::Run(d, o, [&](User& u) {
            Sized* s = u.Find<Sized>();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->Left, c.left);
            EXPECT_EQ(s->Top, c.top);
        });
    }
}

}  // namespace

namespace {

// An edition puts its own version of a shared window in its place: every
// reference to the shared window reaches the edition's.
class Plain : public PopUp {
public:
    Plain() : PopUp({.Caption = "plain", .ClientWidth = 3000, .ClientHeight = 1500, .BorderStyle = BorderStyle::FixedDialog}) {}
    // This is virtual so that an override substituted at `Setup` can answer for the shared window.
    virtual const char* Who() const { return "plain"; }
};

class Special : public Plain {
public:
    const char* Who() const override { return "special"; }
};

TEST(Windows, AnEditionOverrideAnswersForTheSharedWindow) {
    Definition d;
    d.Title = "edition";
    // After this override, `Get<Plain>()` and `Find<Plain>()` both reach a Special instance, which
    // answers "special".
    d.Setup = [](Program& p) { p.Override<Plain, Special>(); };
    d.Start = [] { Get<Plain>().Show(); };
    forms::testing::Run(d, {}, [](User& u) {
        Plain* p = u.Find<Plain>();
        ASSERT_NE(p, nullptr);
        EXPECT_STREQ(p->Who(), "special");
    });
}

class Reader : public PopUp {
public:
    Reader() : PopUp({.Caption = "reader", .ClientWidth = 6000, .ClientHeight = 4000, .BorderStyle = BorderStyle::FixedToolWindow}) {}
    // The file name is in lower case, while the test's file is stored as "Testo.RTF". Loading
    // depends on the case-insensitive match of a bare name.
    RichTextBox Box{*this, {.FileName = "testo.rtf", .Left = 120, .Top = 120, .Width = 5000, .Height = 3000}};
};

TEST(RichText, LoadsItsFileAndFindsWholeWordsIgnoringCase) {
    Definition d;
    d.Title = "reader";
    d.Start = [] { Get<Reader>().Show(); };
    Options o;
    // The RTF control words and braces are dropped from `Text`, the bold group's words are kept,
    // and `\par` becomes a newline.
    o.Files["Testo.RTF"] = "{\\rtf1\\ansi {\\b Il compilatore} non compila\\par il Compilatore compila}";
    forms::testing::Run(d, o, [](User& u) {
        Reader* r = u.Find<Reader>();
        ASSERT_NE(r, nullptr);
        // Found by bare name ignoring case, since no file has the exact name.
        EXPECT_EQ(r->Box.Text.get(), "Il compilatore non compila\nil Compilatore compila");
        int found = -1;
        // "Il " takes 3 characters and "compilatore" 11, then a space and "non " follow, so the
        // whole word "compila" starts at index 19. The search ignores case, so "COMPILA" finds it.
        u.Do([&] { found = r->Box.Find("COMPILA"); });
        EXPECT_EQ(found, 19);  // not inside "compilatore"
        EXPECT_EQ(r->Box.SelStart, 19);
        EXPECT_EQ(r->Box.SelLength, 7);
        // "latore" occurs only inside "compilatore", so a whole-word search does not find it.
        u.Do([&] { found = r->Box.Find("latore"); });
        EXPECT_EQ(found, -1);
        u.Do([&] { r->Box.Text = "solo testo"; });
        EXPECT_EQ(r->Box.Text.get(), "solo testo");
    });
}

TEST(Files, ABareNameIsFoundExactlyFirstThenByCaseIfOnlyOneFileMatches) {
    Definition d;
    d.Title = "files";
    d.Start = [] { Get<Reader>().Show(); };
    Options o;
    o.Files["Foto.bmp"] = "a";
    o.Files["foto.bmp"] = "b";
    o.Files["Unica.BMP"] = "c";
    forms::testing::Run(d, o, [](User& u) {
        u.Do([&] {
            // An exact name wins: "foto.bmp" reads "b" even though "Foto.bmp" also matches it
            // ignoring case.
            EXPECT_EQ(forms::ReadBytes("foto.bmp"), "b");
            // No file is named exactly "unica.bmp". "Unica.BMP" is the only match ignoring case,
            // so it is read.
            EXPECT_EQ(forms::ReadBytes("unica.bmp"), "c");
            EXPECT_EQ(forms::ReadBytes("FOTO.BMP"), std::nullopt);  // two candidates: neither
            EXPECT_EQ(forms::ReadBytes("manca.bmp"), std::nullopt);
            // A name that climbs out of the files folder is not found.
            EXPECT_EQ(forms::ReadBytes("../etc/passwd"), std::nullopt);
        });
    });
}

}  // namespace

namespace {

class Player : public PopUp {
public:
    Player() : PopUp({.Caption = "player", .ClientWidth = 6000, .ClientHeight = 3000, .BorderStyle = BorderStyle::FixedSingle}) {}
    // The control records each command it is given, and `u.Media()` lists them with the path each
    // resolved to.
    MMControl MMControl1{*this, {.Left = 960, .Top = 2040, .Width = 4200, .Height = 375}};
};

TEST(Media, DrivePathsGoThroughTheDriveTableAndTheCommandsReachTheDevice) {
    Definition d;
    d.Title = "player";
    d.Start = [] { Get<Player>().Show(); };
    Options o;
    o.Files["Multimedia/Elettro.AVI"] = "video";
    o.Files["altro/multimedia/ferbo.wav"] = "sound";
    forms::testing::Run(d, o, [](User& u) {
        Player* p = u.Find<Player>();
        ASSERT_NE(p, nullptr);
        u.Do([&] {
            // Drive d is the disc, the current directory; names match ignoring case.
            p->MMControl1.FileName = "d:\\multimedia\\elettro.avi";
            p->MMControl1.Command = "open";
            p->MMControl1.Command = "play";
            // No other drive exists unless the settings name its folder.
            p->MMControl1.FileName = "e:\\multimedia\\elettro.avi";
            p->MMControl1.Command = "open";
            // `Dir` returns the name as stored, in its stored case, or "" when nothing matches.
            EXPECT_EQ(forms::Dir("d:\\multimedia\\elettro.avi"), "Elettro.AVI");
            EXPECT_EQ(forms::Dir("d:\\multimedia\\manca.avi"), "");
            EXPECT_EQ(forms::Dir("c:\\multimedia\\ferbo.wav"), "");
            EXPECT_EQ(forms::Dir("d:\\..\\etc\\passwd"), "");
            EXPECT_EQ(forms::Dir("d:"), "");
        });
        // Three commands are recorded: open and play on d:, then open on e:.
        ASSERT_EQ(u.Media().size(), 3u);
        EXPECT_EQ(u.Media()[0].Command, "open");
        EXPECT_EQ(u.Media()[0].Found, (u.Dir() / "Multimedia" / "Elettro.AVI").string());
        EXPECT_EQ(u.Media()[1].Command, "play");
        EXPECT_EQ(u.Media()[2].Found, "");
    });
    // The same options, with their files, run again. Drive c: now maps to the "altro" folder, so
    // "altro/multimedia/ferbo.wav" is found by the path that returned "" above.
    o.Settings["drives/c"] = "altro";
    forms::testing::Run(d, o, [](User& u) {
        u.Do([] { EXPECT_EQ(forms::Dir("c:\\multimedia\\ferbo.wav"), "ferbo.wav"); });
    });
}

}  // namespace

namespace {

class Entry : public PopUp {
public:
    Entry() : PopUp({.Caption = "entry", .ClientWidth = 6000, .ClientHeight = 3000, .BorderStyle = BorderStyle::FixedSingle}) {}
    // The box is unlocked so that typed keys reach it.
    RichTextBox Box{*this, {.Left = 120, .Top = 120, .Width = 4000, .Height = 1000, .Locked = false}};
};

TEST(RichText, TypedTextReachesTheBoxAndPlainTextStaysUtf8) {
    Definition d;
    d.Title = "entry";
    d.Start = [] { Get<Entry>().Show(); };
    forms::testing::Run(d, {}, [](User& u) {
        Entry* e = u.Find<Entry>();
        ASSERT_NE(e, nullptr);
        u.Type(e->Box, "città 7kvetra_x");
        EXPECT_EQ(e->Box.Text.get(), "città 7kvetra_x");
        int found = 0;
        // Letters and digits make a word; the underscore does not.
        u.Do([&] { found = e->Box.Find("7KVETRA"); });
        // "città " is six characters but seven bytes. Index 6 shows that `Find` counts characters,
        // not UTF-8 bytes.
        EXPECT_EQ(found, 6);
        u.Do([&] { e->Box.Text = "perché\nsì"; });
        EXPECT_EQ(e->Box.Text.get(), "perché\nsì");
    });
}

}  // namespace

namespace {

// The same window with a control box, as an earlier build had it.
class PlainWithBox : public Plain {
public:
    // This runs after Plain's constructor, so only the control box differs from the shared window.
    PlainWithBox() { ControlBox = true; }
};

TEST(Windows, AControlBoxGivenByAnEditionClosesTheWindow) {
    for (bool box : {false, true}) {
        Definition d;
        d.Title = "edition";
        if (box) d.Setup = [](Program& p) { p.Override<Plain, PlainWithBox>(); };
        d.Start = [] { Get<First>().Show(); };
        d.LoadContainer = []() -> Form& { return Get<Box>(); };
        forms::testing::Run(d, {}, [box](User& u) {
            // Opened modally from a handler of the page, as every pop-up is.
            u.Do([&u] { u.Find<First>()->Count.Click = [] { Get<Plain>().Show(ShowMode::Modal); }; });
            u.Click(u.Find<First>()->Count);
            Plain* p = u.Find<Plain>();
            ASSERT_NE(p, nullptr);
            u.Close(*p);
            // Without a control box, the window manager's close leaves Plain open. With
            // PlainWithBox it closes.
            EXPECT_EQ(u.Find<Plain>() == nullptr, box);
        });
    }
}

class DialogWithBox : public Dialog {
public:
    // The control box lets the window manager's close in the third case reach the dialog.
    DialogWithBox() { ControlBox = true; }
};

// A modal window's wait reads the window at each turn until it returns: the
// window and its widgets go only after that, however it was closed. (The
// harness fails a test in which a window's widgets go while its wait runs.)
TEST(Windows, AModalWindowLastsUntilItsWaitHasReturnedHoweverItCloses) {
    struct CloseCase {
        const char* what;
        std::function<void(User&, Dialog&)> close;
        std::vector<std::string> handlers;
    };
    const CloseCase cases[] = {
        {"its back link", [](User& u, Dialog& d) { u.Click(d.Close); }, {}},
        {"its back link during its own pause",
         [](User& u, Dialog& d) {
             u.Click(d.Wait);
             u.Click(d.Close);
         },
         {"dialog pause", "dialog gone"}},
        {"the window manager's close", [](User& u, Dialog& d) { u.Close(d); }, {}},
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(c.what);
        Definition d = Small();
        // `Small()` sets no `Setup`, so this assignment only adds the override.
        d.Setup = [](Program& p) { p.Override<Dialog, DialogWithBox>(); };
        // The journal is cleared by hand because this loop calls `Run` directly instead of
        // `RunSmall`.
        journal.lines.clear();
        forms::testing::Run(d, {}, [&](User& u) {
            First* first = u.Find<First>();
            u.Click(first->Open);
            Dialog* dialog = u.Find<Dialog>();
            ASSERT_NE(dialog, nullptr);
            c.close(u, *dialog);
            EXPECT_EQ(u.Find<Dialog>(), nullptr);
            EXPECT_EQ(u.Active(), first);
            // The page beneath takes the input again.
            u.Click(first->Count);
            EXPECT_EQ(first->counted, 1);
        });
        EXPECT_EQ(journal.lines, c.handlers);
    }
}

}  // namespace
