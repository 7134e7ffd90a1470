// The access-word gate of the fair page and the gallery behind it: the check
// of the typed text, the hint after a rest on the small picture (on the
// virtual clock), the hover of the gate's links and the gallery's way back to
// the album hub.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <clocale>

#include "album/gate.h"
#include "forms/qt/views.h"
#include "album/hub.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using album::FutShow_Girl;
using album::Pass;
using forms::testing::Options;
using forms::testing::User;

const std::vector<std::string> kGirls = {"girl1.bmp", "girl2.bmp", "girl3.bmp",
                                         "girl4.bmp", "girl5.bmp", "girl6.bmp"};
const std::string kHint = "LA PASSWORD E':  7KVETRA";

Options WithPictures() {
    Options o;
    o.DiscFiles = kGirls;
    return o;
}

void RunDorvane(const std::function<void(User&)>& script, const Options& o = WithPictures()) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

template <class T>
T& Must(T* p, const char* what) {
    if (!p) throw std::runtime_error(std::string(what) + " is not open");
    return *p;
}

// Main menu, album hub, fair page, "Ragazze...".
Pass& ReachGate(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(Must(u.Find<album::Disavventure>(), "the album hub").Label2);
    u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
    return Must(u.Find<Pass>(), "the gate");
}

// The entry box takes the text as if the user had typed it.
void Enter(User& u, Pass& gate, const std::string& text) {
    u.Do([&] { gate.RichTextBox1.Text = text; });
}

// A spot of the gate's own background, clear of every control.
constexpr Twips kBackgroundX = 6900, kBackgroundY = 2200;

// --- the access check ---

TEST(GateAccess, TheWordGrantsAccessWhereverItStandsAsAWordOfItsOwnInAnyCase) {
    struct Case {
        const char* typed;
        bool granted;
        int at;  // where the word was found, selected in the box
    };
    const Case cases[] = {
        {"7kvetra", true, 0},
        {"7KVETRA", true, 0},
        {"7kVeTrA", true, 0},
        {"la parola giusta: 7kvetra, credo", true, 18},
        {"(7kvetra)", true, 1},
        {"\U0001F600 7kvetra", true, 3},  // a character beyond U+FFFF counts two, as the box counts it
        {"x7kvetra", false, -1},   // joined to a letter before
        {"7kvetrax", false, -1},   // or after
        {"17kvetra", false, -1},   // or to a digit
        {"7kvetra2", false, -1},
        {"7kvetr", false, -1},
        {"7k vetra", false, -1},
        {"", false, -1},
    };
    for (const Case& c : cases) {
        RunDorvane([&](User& u) {
            SCOPED_TRACE(c.typed);
            Pass& gate = ReachGate(u);
            Enter(u, gate, c.typed);
            u.Click(gate.Label1);
            ASSERT_EQ(u.Messages().size(), 1u);
            const auto& m = u.Messages()[0];
            EXPECT_EQ(m.Text, c.granted ? "ACCESSO CONSENTITO... " : "ACCESSO NEGATO!!");
            EXPECT_EQ(m.Icon, MessageIcon::None);
            EXPECT_EQ(m.Title, "Dorvane");
            FutShow_Girl* gallery = u.Find<FutShow_Girl>();
            if (!c.granted) {
                EXPECT_EQ(gallery, nullptr);
                EXPECT_EQ(gate.RichTextBox1.Text.get(), "");
                EXPECT_TRUE(gate.Visible);
                // No count of attempts: the next try is heard the same way.
                Enter(u, gate, "7kvetra");
                u.Click(gate.Label1);
                EXPECT_NE(u.Find<FutShow_Girl>(), nullptr);
                return;
            }
            ASSERT_NE(gallery, nullptr);
            EXPECT_EQ(u.Active(), gallery);
            EXPECT_EQ(gate.RichTextBox1.Text.get(), c.typed);
            EXPECT_EQ(gate.RichTextBox1.SelStart, c.at);
            EXPECT_EQ(gate.RichTextBox1.SelLength, 7);
        });
    }
}

TEST(GateAccess, TheWordIsTheOneInTheSettingsAndTheHintFollowsIt) {
    struct Case {
        const char* word;
        const char* capitals;
    };
    const Case cases[] = {
        {"Apriti42", "APRITI42"},
        {"perch\u00e9", "PERCH\u00c9"},
        {"\u0153uvre\u00ff", "\u0152UVRE\u0178"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        Options o = WithPictures();
        o.Settings["gate/access-word"] = c.word;
        RunDorvane([&](User& u) {
            Pass& gate = ReachGate(u);
            Enter(u, gate, "7kvetra");
            u.Click(gate.Label1);
            EXPECT_EQ(u.Find<FutShow_Girl>(), nullptr);
            Enter(u, gate, std::string("ecco: ") + c.capitals);
            u.Click(gate.Label1);
            ASSERT_NE(u.Find<FutShow_Girl>(), nullptr);
            u.Click(u.Find<FutShow_Girl>()->Label4);
            u.Click(Must(u.Find<album::Disavventure>(), "the album hub").Label2);
            u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
            u.Move(gate.Image2);
            u.Wait(4);
            EXPECT_EQ(gate.ver.Caption, std::string("LA PASSWORD E':  ") + c.capitals);
        }, o);
    }
}

// An empty access word is found in no text: the gate would refuse every
// text for good, and its hint would show no word. The disc's word stands in,
// and one line on stderr says so.
TEST(GateAccess, AnEmptyWordInTheSettingsGivesWayToTheDiscsWithALine) {
    Options o = WithPictures();
    o.Settings["gate/access-word"] = "";
    ::testing::internal::CaptureStderr();
    RunDorvane([&](User& u) {
        Pass& gate = ReachGate(u);
        Enter(u, gate, "7kvetra");
        u.Click(gate.Label1);
        ASSERT_NE(u.Find<FutShow_Girl>(), nullptr);
        u.Click(u.Find<FutShow_Girl>()->Label4);
        u.Click(Must(u.Find<album::Disavventure>(), "the album hub").Label2);
        u.Click(Must(u.Find<album::FutShow1>(), "the fair page").Label2);
        u.Move(gate.Image2);
        u.Wait(4);
        EXPECT_EQ(gate.ver.Caption, kHint);
    }, o);
    const std::string err = ::testing::internal::GetCapturedStderr();
    const std::string line = "setting gate/access-word: empty, the disc's word applies\n";
    size_t told = 0;
    for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++told;
    EXPECT_EQ(told, 1u) << err;
}

// Letters are the code page's, whatever the process's locale: under the C
// locale an accented letter is still a letter, and still has its capital.
TEST(GateAccess, AccentedLettersJoinAWordUnderAnyLocale) {
    struct Case {
        const char* word;  // the access word ("" for the disc's)
        const char* typed;
        bool granted;
    };
    const Case cases[] = {
        {"", "\u00e87kvetra", false},         // è before
        {"", "7kvetra\u00e0", false},         // à after
        {"", "\u00c97KVETRA", false},         // a capital É
        {"", "\u00df7kvetra", false},         // ß
        {"", "7kvetra\u0153", false},         // œ, beyond the Latin-1 letters
        {"", "\u00aa7kvetra", false},         // the ordinal ª is a letter too
        {"", "\u00ab7kvetra\u00bb", true},   // « » are not
        {"", "\u20ac7kvetra\u00b0", true},   // nor are € and °
        {"", "7kvetra\u00d7", true},          // nor the times sign
        {"perch\u00e9", "PERCH\u00c9", true},
        {"perch\u00e9", "Perch\u00e9!", true},
        {"perch\u00e9", "perch\u00e9\u00e8", false},
        {"\u0161ala", "\u0160ALA", true},
    };
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Options o = WithPictures();
        if (*c.word) o.Settings["gate/access-word"] = c.word;
        RunDorvane([&](User& u) {
            std::setlocale(LC_ALL, "C");  // whatever the program set up
            Pass& gate = ReachGate(u);
            Enter(u, gate, c.typed);
            u.Click(gate.Label1);
            ASSERT_EQ(u.Messages().size(), 1u);
            EXPECT_EQ(u.Messages()[0].Text, c.granted ? "ACCESSO CONSENTITO... " : "ACCESSO NEGATO!!");
        }, o);
    }
    std::setlocale(LC_ALL, before.c_str());
}

// The word is in no control that the keyboard reaches: tabbing forwards and
// backwards through the page and typing wherever the focus stands changes it
// nowhere.
TEST(GateAccess, NoKeyReachesTheAccessWord) {
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        QWidget* view = forms::qt::ViewOf(&gate);
        ASSERT_NE(view, nullptr);
        u.Do([&] {
            for (QWidget* w : view->findChildren<QWidget*>()) {
                if (w->focusPolicy() == Qt::NoFocus) continue;
                auto* line = qobject_cast<QLineEdit*>(w);
                auto* text = qobject_cast<QPlainTextEdit*>(w);
                auto* rich = qobject_cast<QTextEdit*>(w);
                QString shown = line ? line->text() : text ? text->toPlainText() : rich ? rich->toPlainText() : "";
                EXPECT_FALSE(shown.contains("7kvetra", Qt::CaseInsensitive)) << w->metaObject()->className();
            }
        });
        for (bool backwards : {false, true}) {
            for (int step = 0; step < 12; ++step) {
                u.Do([&] {
                    QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : view;
                    if (backwards) QTest::keyClick(at, Qt::Key_Backtab, Qt::ShiftModifier);
                    else QTest::keyClick(at, Qt::Key_Tab);
                });
                u.Do([&] {
                    if (QWidget* at = QApplication::focusWidget()) QTest::keyClicks(at, "zz");
                });
            }
        }
        Enter(u, gate, "7kvetra");
        u.Click(gate.Label1);
        ASSERT_EQ(u.Messages().size(), 1u);
        EXPECT_EQ(u.Messages()[0].Text, "ACCESSO CONSENTITO... ");
    });
}

// --- the gallery behind the gate ---

TEST(GateGallery, StepsThroughItsSixPicturesAndStartsAgainAtEachOpening) {
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening + 1));
            Enter(u, gate, "7kvetra");
            u.Click(gate.Label1);
            FutShow_Girl& g = Must(u.Find<FutShow_Girl>(), "the gated gallery");
            for (size_t i = 0; i <= kGirls.size(); ++i) {
                SCOPED_TRACE("after " + std::to_string(i) + " clicks");
                size_t k = i % kGirls.size();
                EXPECT_EQ(g.ima.Picture.Source, kGirls[k]);
                EXPECT_FALSE(g.ima.Picture.Empty());
                for (size_t j = 0; j < g.v.size(); ++j) EXPECT_EQ(g.v[j]->Visible, j == k) << "v" << j + 1;
                if (i == 2 && opening == 0) break;  // leave it on the third picture
                u.Click(*g.v[k]);
            }
            // Back to the hub, not to the gate: the gate and the fair page stay hidden.
            u.Click(g.Label4);
            EXPECT_EQ(u.Find<FutShow_Girl>(), nullptr);
            album::Disavventure& hub = Must(u.Find<album::Disavventure>(), "the album hub");
            EXPECT_TRUE(hub.Visible);
            EXPECT_EQ(hub.Left, 0);
            EXPECT_EQ(hub.Top, 0);
            EXPECT_FALSE(gate.Visible);
            EXPECT_FALSE(Must(u.Find<album::FutShow1>(), "the fair page").Visible);
            EXPECT_EQ(u.Active(), &hub);
            // The way back to the gate is through the fair page; the granted
            // text is still in the box.
            u.Click(hub.Label2);
            u.Click(u.Find<album::FutShow1>()->Label2);
            EXPECT_TRUE(gate.Visible);
            EXPECT_EQ(gate.RichTextBox1.Text.get(), "7kvetra");
        }
    });
}

TEST(GateGallery, AMissingPictureLeavesItsPlaceEmptyAndTheNextOneStillComes) {
    Options o;
    o.DiscFiles = {"girl1.bmp", "girl3.bmp", "girl4.bmp", "girl5.bmp", "girl6.bmp"};
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        Enter(u, gate, "7kvetra");
        u.Click(gate.Label1);
        FutShow_Girl& g = Must(u.Find<FutShow_Girl>(), "the gated gallery");
        u.Click(*g.v[0]);
        EXPECT_TRUE(g.ima.Picture.Empty());
        EXPECT_TRUE(g.v[1]->Visible);
        u.Click(*g.v[1]);
        EXPECT_EQ(g.ima.Picture.Source, "girl3.bmp");
        EXPECT_FALSE(g.ima.Picture.Empty());
    }, o);
}

TEST(GateGallery, TheBackLinkLightsBrightGreenAndTheWindowOrThePictureSetsItBack) {
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        Enter(u, gate, "7kvetra");
        u.Click(gate.Label1);
        FutShow_Girl& g = Must(u.Find<FutShow_Girl>(), "the gated gallery");
        EXPECT_EQ(g.Caption, "Le Ragazze del FuturShow...");
        EXPECT_EQ(g.Label4.ForeColor, Blue);
        hover_table::Rows(u, g, {&g.Label4},
                          {
                              {"Label4_MouseMove", hover_table::On(g.Label4), {BrightGreen}},
                              {"ima_MouseMove", hover_table::On(g.ima), {Blue}},
                              {"Form_MouseMove, the grey below the picture", hover_table::At(2500, 4700), {Blue}},
                              {"the icon has no hover", hover_table::On(*g.v[0]), {hover_table::Kept}},
                          },
                          -1, -1);
    });
}

// --- the hint ---

TEST(GateHint, ShowsFourSecondsAfterTheLastMoveOverTheSmallPictureAndNotBefore) {
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        u.Move(gate, 900, 500);  // over the small picture
        u.Wait(3.9);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Wait(0.1);
        EXPECT_EQ(gate.ver.Caption, kHint);

        // A move during the rest starts it over.
        u.Move(gate, kBackgroundX, kBackgroundY);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Move(gate, 900, 500);
        u.Wait(2);
        u.Move(gate, 1500, 1500);
        u.Wait(3.9);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Wait(0.1);
        EXPECT_EQ(gate.ver.Caption, kHint);
        // The pointer resting on the picture moves nothing: the hint stays.
        u.Wait(30);
        EXPECT_EQ(gate.ver.Caption, kHint);
    });
}

TEST(GateHint, LeavingThePictureEarlyEmptiesTheLineButTheRestStillEndsInTheHint) {
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        u.Move(gate, 900, 500);
        u.Wait(4);
        ASSERT_EQ(gate.ver.Caption, kHint);
        u.Move(gate, 1200, 900);
        u.Wait(1);
        u.Move(gate, kBackgroundX, kBackgroundY);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Wait(2.9);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Wait(0.1);
        EXPECT_EQ(gate.ver.Caption, kHint);
    });
}

TEST(GateHint, TheGateStaysUsableDuringTheRestAndAHiddenGateStillGetsItsHint) {
    RunDorvane([](User& u) {
        Pass& gate = ReachGate(u);
        u.Move(gate.Image2);
        u.Wait(1);
        // A refused word is answered at once, in the middle of the rest.
        Enter(u, gate, "sbagliata");
        u.Click(gate.Label1);
        ASSERT_EQ(u.Messages().size(), 1u);
        EXPECT_EQ(gate.RichTextBox1.Text.get(), "");
        u.Wait(1);
        u.Click(gate.Label4);
        album::FutShow1& fair = Must(u.Find<album::FutShow1>(), "the fair page");
        EXPECT_TRUE(fair.Visible);
        EXPECT_FALSE(gate.Visible);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Wait(2);
        EXPECT_EQ(gate.ver.Caption, kHint);
        // Seen on the next visit, until the pointer crosses the background.
        u.Click(fair.Label2);
        EXPECT_EQ(gate.ver.Caption, kHint);
        u.Move(gate, kBackgroundX, kBackgroundY);
        EXPECT_EQ(gate.ver.Caption, "");
    });
}

// --- hover ---

TEST(GateHover, EachHandlerSetsBackItsOwnSetOfLinks) {
    using hover_table::On;
    const Color K = hover_table::Kept;
    RunDorvane([&](User& u) {
        Pass& gate = ReachGate(u);
        hover_table::Rows(u, gate, hover_table::Links(&Pass::Label1, &Pass::Label4)(gate),
                          {
                              {"Label1_MouseMove", On(&Pass::Label1), {Red, K}},
                              {"Label4_MouseMove", On(&Pass::Label4), {K, White}},
                              {"Form_MouseMove", hover_table::kBackground, {DarkGreen, Blue}},
                              {"RichTextBox1_MouseMove", On(&Pass::RichTextBox1), {DarkGreen, Blue}},
                              {"ver_MouseMove", On(&Pass::ver), {DarkGreen, K}},
                              {"the key picture has no handler", On(&Pass::Image1), {K, K}},
                              {"nor have the instructions", On(&Pass::Label6), {K, K}},
                              {"Image2_MouseMove only starts the hint's rest", On(&Pass::Image2), {K, K}},
                          },
                          kBackgroundX, kBackgroundY);
    });
}

TEST(GateHover, OnlyTheBackgroundEmptiesTheHint) {
    struct Row {
        const char* over;
        std::function<void(User&, Pass&)> move;
        bool hintStays;
    };
    const Row rows[] = {
        {"background", [](User& u, Pass& p) { u.Move(p, kBackgroundX, kBackgroundY); }, false},
        {"entry box", [](User& u, Pass& p) { u.Move(p.RichTextBox1); }, true},
        {"hint line", [](User& u, Pass& p) { u.Move(p.ver); }, true},
        {"key picture", [](User& u, Pass& p) { u.Move(p.Image1); }, true},
        {"instructions", [](User& u, Pass& p) { u.Move(p.Label6); }, true},
        {"links", [](User& u, Pass& p) { u.Move(p.Label1); u.Move(p.Label4); }, true},
    };
    for (const Row& r : rows) {
        RunDorvane([&](User& u) {
            SCOPED_TRACE(r.over);
            Pass& gate = ReachGate(u);
            u.Move(gate.Image2);
            u.Wait(4);
            ASSERT_EQ(gate.ver.Caption, kHint);
            r.move(u, gate);
            EXPECT_EQ(gate.ver.Caption, r.hintStays ? kHint : "");
        });
    }
}

}  // namespace
