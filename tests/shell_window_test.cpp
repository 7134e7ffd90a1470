// The main program's container, main menu and exit confirmation.
#include <gtest/gtest.h>

#include <QImage>

#include "album/hub.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "lessons/programma.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Key;
using forms::testing::Options;
using forms::testing::User;
using shell::MDIForm1;
using shell::Quit;
using shell::Starter;

// Runs the whole program built by shell::DorvaneProgram and hands the script a User that drives
// it; here the Options default to empty, so no disc files are given.
void RunDorvane(const std::function<void(User&)>& script, Options o = {}) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

TEST(StartUp, TheMenuStandsAtTheCornerOfTheCentredContainer) {
    RunDorvane([](User& u) {
        MDIForm1* c = u.Find<MDIForm1>();
        Starter* s = u.Find<Starter>();
        ASSERT_NE(c, nullptr);
        ASSERT_NE(s, nullptr);
        // The container's caption is checked as an exact string, so any change to the title text
        // fails this test.
        EXPECT_EQ(c->Caption, "Velmora del 1997/98");
        EXPECT_TRUE(c->Visible);
        EXPECT_TRUE(s->Visible);
        EXPECT_EQ(s->Left, 0);
        EXPECT_EQ(s->Top, 0);
        // On 640 x 480 the container, centred, overhangs no edge.
        EXPECT_GE(c->Left, 0);
        EXPECT_GE(c->Top, 0);
        // Positions are in twips at 15 per pixel, so a 640 x 480 screen is 9600 x 7200 twips.
        EXPECT_LE(c->Left + c->Width, 640 * 15);
        EXPECT_LE(c->Top + c->Height, 480 * 15);
        // Centring on 9600 twips: a 7440-wide container starts at (9600 - 7440) / 2 = 1080.
        EXPECT_EQ(c->Left, (9600 - 7440) / 2.0f);
        // Vertically, (7200 - 5295) / 2 = 952.5, so the comparison is done in float to keep the
        // half twip.
        EXPECT_EQ(c->Top, (7200 - 5295) / 2.0f);
    });
}

TEST(MainMenu, EachLinkLightsItselfAndPutsTheOthersBack) {
    using hover_table::On;
    RunDorvane([](User& u) {
        Starter* s = u.Find<Starter>();
        // Only these six labels have hover handlers; Label6 and title1 are checked separately
        // below as controls that change nothing.
        std::vector<Label*> links = {&s->Label1, &s->Label2, &s->Label3, &s->Label4, &s->Label5, &s->Label7};
        // Design colours are given in the same order as links, so index i of each colour vector
        // refers to links[i].
        const std::vector<Color> design = {DarkGreen, Red, Yellow, Blue, Blue, Blue};
        std::vector<hover_table::HoverRow> rows;
        // Each link's row expects that link White and every other link back at its design colour,
        // so a handler that forgets to reset a neighbour fails.
        for (size_t i = 0; i < links.size(); ++i) {
            std::vector<Color> lit = design;
            lit[i] = White;
            rows.push_back({"a link's MouseMove", On(*links[i]), lit});
        }
        // Kept in every slot means the move must leave all six colours as they were before it.
        const std::vector<Color> kept(links.size(), hover_table::Kept);
        rows.push_back({"Form_MouseMove", hover_table::kBackground, design});
        rows.push_back({"the school's name has no handler", On(s->Label6), kept});
        rows.push_back({"nor has the title", On(s->title1), kept});
        // The last two arguments are a point on the menu's background, in twips; the exit test
        // later moves to the same point to put the links back.
        hover_table::Rows(u, *s, links, rows, 7000, 1900);
    });
}

TEST(MainMenu, LinksOpenTheirPagesInPlaceOfTheMenuAndTheJokesOverIt) {
    // A row pairs a menu control with a lookup for the page it should open; name labels the
    // failure messages.
    struct Row {
        const char* name;
        std::function<const Control&(Starter&)> link;
        std::function<Form*(User&)> target;
    };
    const Row rows[] = {
        {"course", [](Starter& s) -> const Control& { return s.Label1; }, [](User& u) -> Form* { return u.Find<lessons::Programma>(); }},
        {"album", [](Starter& s) -> const Control& { return s.Label2; }, [](User& u) -> Form* { return u.Find<album::Disavventure>(); }},
        {"thanks", [](Starter& s) -> const Control& { return s.Label5; }, [](User& u) -> Form* { return u.Find<shell::Thanks>(); }},
        {"credits", [](Starter& s) -> const Control& { return s.Label7; }, [](User& u) -> Form* { return u.Find<shell::produzione>(); }},
        {"requirements", [](Starter& s) -> const Control& { return s.Image1; }, [](User& u) -> Form* { return u.Find<shell::Requisiti>(); }},
    };
    // Each row starts a fresh program, so a page opened by an earlier row cannot hide or satisfy a
    // later one.
    for (const auto& row : rows) {
        RunDorvane([&](User& u) {
            Starter* s = u.Find<Starter>();
            u.Click(row.link(*s));
            Form* page = row.target(u);
            ASSERT_NE(page, nullptr) << row.name;
            EXPECT_TRUE(page->Visible) << row.name;
            EXPECT_EQ(page->Left, 0);
            EXPECT_EQ(page->Top, 0);
            EXPECT_FALSE(s->Visible) << row.name;
            EXPECT_EQ(u.Active(), page);
        });
    }
    // Label3 is the one link that opens its page over the menu rather than in its place.
    RunDorvane([](User& u) {
        Starter* s = u.Find<Starter>();
        u.Click(s->Label3);
        ASSERT_NE(u.Find<shell::Bombe>(), nullptr);
        EXPECT_EQ(u.Active(), u.Find<shell::Bombe>());
        EXPECT_TRUE(s->Visible);  // the menu stays beneath the jokes
    });
}

TEST(Exit, LeavingEndsTheProgramStayingShowsTheMenuAsItWasLeft) {
    RunDorvane([](User& u) {
        Starter* s = u.Find<Starter>();
        // Hovering before the click lights Label4 White, which is what the check after returning
        // relies on.
        u.Move(s->Label4);
        u.Click(s->Label4);
        Quit* q = u.Find<Quit>();
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(s->Visible);  // the container's client area is empty meanwhile
        EXPECT_EQ(q->Caption, "Richiesta di Uscita....");
        u.Click(q->Label1);  // "Uhm, Forse rimango..."
        EXPECT_EQ(u.Find<Quit>(), nullptr);
        EXPECT_TRUE(s->Visible);
        // The menu was hidden, not reset: its exit link is still lit.
        EXPECT_EQ(s->Label4.ForeColor, White);
        // Moving to the background point runs the form's own MouseMove, which puts Label4 back to
        // Blue.
        u.Move(*s, 7000, 1900);
        EXPECT_EQ(s->Label4.ForeColor, Blue);

        u.Click(s->Label4);
        q = u.Find<Quit>();
        ASSERT_NE(q, nullptr);
        EXPECT_NE(q, nullptr);
        u.Click(q->Label4);  // "Voglio Uscireee!!"
        EXPECT_TRUE(u.Ended());
    });
}

TEST(Exit, TheConfirmationClosesOnlyByItsAnswers) {
    RunDorvane([](User& u) {
        u.Click(u.Find<Starter>()->Label4);
        Quit* q = u.Find<Quit>();
        ASSERT_NE(q, nullptr);
        // Neither Escape nor the dialog's own close box may dismiss it; only its two answer labels
        // do.
        u.Press(Key::Escape);
        u.Close(*q);
        // Nor does the container's close box act while it is open.
        u.Close(*u.Find<MDIForm1>());
        EXPECT_FALSE(u.Ended());
        EXPECT_EQ(u.Find<Quit>(), q);
        // Quit has its own two-link hover table, with (100, 100) as its background point, where
        // both links return to Blue.
        hover_table::Rows(u, *q, {&q->Label4, &q->Label1},
                          {
                              {"Label4_MouseMove", hover_table::On(q->Label4), {White, Blue}},
                              {"Label1_MouseMove", hover_table::On(q->Label1), {Blue, White}},
                              {"Form_MouseMove", hover_table::kBackground, {Blue, Blue}},
                          },
                          100, 100);
    });
}

TEST(Exit, TheContainersCloseBoxEndsTheProgramAtOnceFromAnyPage) {
    // The first run closes from the menu itself, the second from a page opened in place of the
    // menu.
    RunDorvane([](User& u) {
        u.Close(*u.Find<MDIForm1>());
        EXPECT_TRUE(u.Ended());
    });
    RunDorvane([](User& u) {
        u.Click(u.Find<Starter>()->Label1);
        u.Close(*u.Find<MDIForm1>());
        EXPECT_TRUE(u.Ended());
        // Closing from a page ends the program directly, without showing the exit confirmation.
        EXPECT_EQ(u.Find<Quit>(), nullptr);
    });
}

// Pixels of the rendered menu: the view follows the model.
int CountPixels(const QImage& img, QRect r, QRgb colour) {
    // Counts pixels of r, both edges included, whose RGB matches colour; the alpha byte is masked
    // off on both sides so it never affects a match.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.valid(x, y) && (img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++n;
    return n;
}

TEST(MainMenuPixels, AHoveredLinkIsPaintedWhite) {
    RunDorvane([](User& u) {
        Starter* s = u.Find<Starter>();
        // Converts the label's twips to pixels by dividing by 15, truncating, e.g. Left 3000 gives
        // pixel 200.
        QRect link(int(s->Label5.Left / 15), int(s->Label5.Top / 15), int(s->Label5.Width / 15), int(s->Label5.Height / 15));
        auto grab = [&] {
            QImage img;
            // Grabs the widget rendered for the Starter form as an image, doing it inside u.Do
            // like the script's other actions on the program.
            u.Do([&] { img = forms::qt::ViewOf(s)->grab().toImage(); });
            return img;
        };
        QImage before = grab();
        EXPECT_EQ(CountPixels(before, link, qRgb(255, 255, 255)), 0);
        // Requiring more than 5 matching pixels keeps a few chance matches from passing for
        // painted text.
        EXPECT_GT(CountPixels(before, link, qRgb(0, 0, 255)), 5);
        u.Move(s->Label5);
        QImage after = grab();
        EXPECT_GT(CountPixels(after, link, qRgb(255, 255, 255)), 5);
        EXPECT_EQ(CountPixels(after, link, qRgb(0, 0, 255)), 0);
    });
}

TEST(MainMenuPixels, ATransparentLinkTakesTheClickOverItsWholeRectangle) {
    RunDorvane([](User& u) {
        Starter* s = u.Find<Starter>();
        // The blank end of the link's first line, where no letter is painted.
        u.Click(*s, s->Label1.Left + s->Label1.Width - 60, s->Label1.Top + 30);
        ASSERT_NE(u.Find<lessons::Programma>(), nullptr);
        EXPECT_TRUE(u.Find<lessons::Programma>()->Visible);
    });
}

}  // namespace
