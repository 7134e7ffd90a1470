// The version-4 build: start-up, the container's resizing on the switches to
// and from the larger pages, navigation, its hover rule and the exit.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editions/runtime4/lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "hover_table.h"

#include <QImage>

namespace {

using forms::testing::Options;
using forms::testing::Run;
using forms::testing::User;
using namespace runtime4;

// 640 x 480 pixels.
constexpr float kScreenW = 9600, kScreenH = 7200;

// Each call builds a new QuadrivelsProgram and runs the script against it, with if1.bmp in the
// options' disc files, so every test and every table case starts from the program's own start-up.
void Session(const std::function<void(User&)>& script) {
    Options o;
    o.DiscFiles = {"if1.bmp"};
    Run(QuadrivelsProgram(), o, script);
}

// The container must be centred on the 9600 x 7200 screen. For example, a width of 7440 gives Left
// (9600 - 7440) / 2 = 1080, and a height of 5295 gives Top (7200 - 5295) / 2 = 952.5. An ASSERT
// failure here only leaves this helper, so the calling test goes on.
void ExpectContainer(User& u, float width, float height) {
    auto* c = u.Find<MDIForm1>();
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->Width, width);
    EXPECT_FLOAT_EQ(c->Height, height);
    EXPECT_FLOAT_EQ(c->Left, (kScreenW - width) / 2);
    EXPECT_FLOAT_EQ(c->Top, (kScreenH - height) / 2);
}

// At start-up the menu sits at the container's top-left corner and has the ButtonFace background.
TEST(Runtime4Window, StartsWithTheMenuInACentredContainerOfDesignSize) {
    Session([](User& u) {
        auto* s = u.Find<Starter>();
        ASSERT_NE(s, nullptr);
        EXPECT_TRUE(s->Visible);
        EXPECT_FLOAT_EQ(s->Left, 0);
        EXPECT_FLOAT_EQ(s->Top, 0);
        EXPECT_EQ(s->BackColor, forms::ButtonFace);
        // client 7320 x 4890 plus the sizable frame
        ExpectContainer(u, 7440, 5295);
    });
}

// From the menu to the algorithms index.
void ToAlgoritmi(User& u) {
    // The menu's Label1 opens the course page, whose Label2 leads to the algorithms index.
    u.Click(u.Find<Starter>()->Label1);
    u.Click(u.Find<Programma>()->Label2);
}

// One table row: the clicks that make the switch, the container size expected afterwards, and the
// pages that should then be shown and hidden.
struct ResizeCase {
    const char* name;
    std::function<void(User&)> go;  // from the menu, ending with the handler of the row
    float width, height;
    // Both lookups run only after go, because a page may be found only once the clicks have loaded
    // it. hidden is dereferenced without a null check, so it must name a form that is still
    // loaded.
    std::function<forms::Form*(User&)> shown;
    std::function<forms::Form*(User&)> hidden;
};

TEST(Runtime4Window, SwitchesToAndFromLargerPagesResizeAndRecentreTheContainer) {
    // Each return lands at 7440 x 5265, thirty twips shorter than the 5295 of start-up, so the
    // returns do not restore the design size. A trip out such as the jokes page at 7982 wide
    // recentres to Left (9600 - 7982) / 2 = 809.
    const ResizeCase cases[] = {
        {"jokes page: two twips wider than it needs", [](User& u) { u.Click(u.Find<Starter>()->Label3); }, 7982, 5865,
         [](User& u) -> forms::Form* { return u.Find<Bombe>(); },
         [](User& u) -> forms::Form* { return u.Find<Starter>(); }},
        {"back from the jokes",
         [](User& u) {
             u.Click(u.Find<Starter>()->Label3);
             // Label4 is the back link on the jokes page, as on the other pages.
             u.Click(u.Find<Bombe>()->Label4);
         },
         7440, 5265, [](User& u) -> forms::Form* { return u.Find<Starter>(); },
         [](User& u) -> forms::Form* { return u.Find<Bombe>(); }},
        {"loops page",
         [](User& u) {
             ToAlgoritmi(u);
             // Label5 of the algorithms index opens the loops page.
             u.Click(u.Find<lessons::Algoritmi>()->Label5);
         },
         7845, 5775, [](User& u) -> forms::Form* { return u.Find<Cicli>(); },
         [](User& u) -> forms::Form* { return u.Find<lessons::Algoritmi>(); }},
        {"back from the loops",
         [](User& u) {
             ToAlgoritmi(u);
             u.Click(u.Find<lessons::Algoritmi>()->Label5);
             u.Click(u.Find<Cicli>()->Label4);
         },
         7440, 5265, [](User& u) -> forms::Form* { return u.Find<lessons::Algoritmi>(); },
         [](User& u) -> forms::Form* { return u.Find<Cicli>(); }},
    };
    // Each case gets its own session, so its clicks always start from the menu and no earlier case
    // changes the size it measures.
    for (const auto& c : cases) {
        // A failure is reported with the case's name, since all cases share the same checks.
        SCOPED_TRACE(c.name);
        Session([&](User& u) {
            c.go(u);
            ExpectContainer(u, c.width, c.height);
            forms::Form* shown = c.shown(u);
            ASSERT_NE(shown, nullptr);
            EXPECT_TRUE(shown->Visible);
            EXPECT_FLOAT_EQ(shown->Left, 0);
            EXPECT_FLOAT_EQ(shown->Top, 0);
            EXPECT_FALSE(c.hidden(u)->Visible);
        });
    }
}

TEST(Runtime4Window, SwitchesOutsideTheTableLeaveTheContainerAsItIs) {
    Session([](User& u) {
        // Going to the jokes and back first brings the container to 7440 x 5265. An unchanged size
        // afterwards can then be told apart from the start-up's 5295.
        u.Click(u.Find<Starter>()->Label3);
        u.Click(u.Find<Bombe>()->Label4);
        // Now at the home size: the course pages keep it.
        ToAlgoritmi(u);
        // Label4 of the algorithms index goes back to the course page, a switch not listed in the
        // resize table.
        u.Click(u.Find<lessons::Algoritmi>()->Label4);
        ExpectContainer(u, 7440, 5265);
        EXPECT_TRUE(u.Find<Programma>()->Visible);
    });
}

struct Step {
    const char* name;
    std::function<void(User&)> click;
    std::function<forms::Form*(User&)> expect;  // the page visible afterwards
};

TEST(Runtime4Window, LinksReachThisBuildsPages) {
    // The steps run in order in one session, so each click is made on the page the previous step
    // left visible.
    const Step path[] = {
        {"menu to course", [](User& u) { u.Click(u.Find<Starter>()->Label1); },
         [](User& u) -> forms::Form* { return u.Find<Programma>(); }},
        {"course to number systems", [](User& u) { u.Click(u.Find<Programma>()->Label1); },
         [](User& u) -> forms::Form* { return dynamic_cast<Quadrivel*>(u.Find<lessons::Quadrivel>()); }},
        {"to the octal page", [](User& u) { u.Click(u.Find<lessons::Quadrivel>()->Label2); },
         [](User& u) -> forms::Form* { return dynamic_cast<Ottale*>(u.Find<lessons::Ottale>()); }},
        {"octal back to this build's number systems", [](User& u) { u.Click(u.Find<lessons::Ottale>()->Label4); },
         [](User& u) -> forms::Form* { return u.Find<lessons::Quadrivel>(); }},
        {"number systems back to the course", [](User& u) { u.Click(u.Find<lessons::Quadrivel>()->Label4); },
         [](User& u) -> forms::Form* { return u.Find<Programma>(); }},
        {"course to C", [](User& u) { u.Click(u.Find<Programma>()->Label5); },
         [](User& u) -> forms::Form* { return dynamic_cast<C1*>(u.Find<lessons::C1>()); }},
        {"a C topic without a page does nothing", [](User& u) { u.Click(u.Find<lessons::C1>()->Label6); },
         [](User& u) -> forms::Form* { return u.Find<lessons::C1>(); }},
        {"C back to the course", [](User& u) { u.Click(u.Find<lessons::C1>()->Label4); },
         [](User& u) -> forms::Form* { return u.Find<Programma>(); }},
        {"course back to the menu", [](User& u) { u.Click(u.Find<Programma>()->Label4); },
         [](User& u) -> forms::Form* { return u.Find<Starter>(); }},
        {"menu to the credits", [](User& u) { u.Click(u.Find<Starter>()->Label7); },
         [](User& u) -> forms::Form* { return u.Find<produzione>(); }},
        {"credits back", [](User& u) { u.Click(u.Find<produzione>()->Label4); },
         [](User& u) -> forms::Form* { return u.Find<Starter>(); }},
        {"menu to the requirements", [](User& u) { u.Click(u.Find<Starter>()->Image1); },
         [](User& u) -> forms::Form* { return u.Find<Requisiti>(); }},
        {"requirements back", [](User& u) { u.Click(u.Find<Requisiti>()->Label4); },
         [](User& u) -> forms::Form* { return u.Find<Starter>(); }},
    };
    Session([&](User& u) {
        for (const auto& s : path) {
            SCOPED_TRACE(s.name);
            s.click(u);
            forms::Form* page = s.expect(u);
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(page->Visible);
            int visible = 0;
            // Exactly one visible form of the Page kind must remain among all loaded forms, so
            // every switch has to hide the page it leaves.
            for (forms::Form* f : forms::Program::Current().LoadedForms())
                if (f->Kind() == forms::FormKind::Page && f->Visible) ++visible;
            EXPECT_EQ(visible, 1);
        }
    });
}

TEST(Runtime4Window, ExerciseWindowIsModalAndComesBackEmpty) {
    Session([](User& u) {
        // The exercise window is opened by clicking on the course page's picture at a point.
        u.Click(u.Find<Starter>()->Label1);
        // the small icons over the picture's centre do nothing: click its top-left part
        u.Click(*u.Find<Programma>(), 5850, 3180);
        EXPECT_EQ(u.Find<Esercizi>(), nullptr);
        u.Click(*u.Find<Programma>(), 4800, 2000);
        auto* e = u.Find<Esercizi>();
        ASSERT_NE(e, nullptr);
        // The new window takes the activation away from the course page, which is how it shows
        // itself to be modal.
        EXPECT_EQ(u.Active(), e);
        EXPECT_TRUE(e->ControlBox);
        u.Pick(e->primo);  // does nothing
        EXPECT_EQ(u.Find<Esercizi>(), e);
        u.Type(e->text, "ciao");
        // Label4 closes the window: after the click it is no longer found.
        u.Click(e->Label4);
        EXPECT_EQ(u.Find<Esercizi>(), nullptr);
        // Reopening after typing "ciao" shows an empty box, so the text typed before is not kept.
        u.Click(*u.Find<Programma>(), 4800, 2000);
        EXPECT_EQ(u.Find<Esercizi>()->text.Text.get(), "");
    });
}

// The box is one line drawn nearly the window's height: what is typed stands
// on its top line, as in a one-line box of the platform, not in the middle.
TEST(Runtime4Window, ExerciseBoxWritesItsLineAtTheTop) {
    Session([](User& u) {
        u.Click(u.Find<Starter>()->Label1);
        u.Click(*u.Find<Programma>(), 4800, 2000);
        auto* e = u.Find<Esercizi>();
        ASSERT_NE(e, nullptr);
        // The box is single-line even though it is drawn tall, which is the case the test covers.
        EXPECT_FALSE(e->text.MultiLine);
        u.Type(e->text, "Esercizio");
        QImage img;
        // The Qt widget behind the box is found through the form's view and rendered to an image.
        u.Do([&] { img = forms::qt::ViewOf(e)->WidgetOf(&e->text)->grab().toImage(); });
        // Only a box taller than 250 pixels lets a line at the top be told apart from a centred
        // one.
        ASSERT_GT(img.height(), 250);
        // The rows that hold dark ink, inside the frame.
        int first = -1, last = -1;
        // A 3-pixel margin on each side keeps the frame out of the scan. Each row stops at its
        // first pixel darker than grey 96, so first ends up as the topmost inked row and last as
        // the lowest. For example, text on rows 6 to 18 gives first 6 and last 18 and passes,
        // while text centred in a 300-pixel box would start near row 140.
        for (int y = 3; y < img.height() - 3; ++y)
            for (int x = 3; x < img.width() - 3; ++x)
                if (qGray(img.pixel(x, y)) < 96) {
                    if (first < 0) first = y;
                    last = y;
                    break;
                }
        ASSERT_GE(first, 0) << "nothing written";
        EXPECT_LT(first, 20);
        EXPECT_LT(last, 40);
    });
}

TEST(Runtime4Window, LoopsPageShowsTheTopicAndItsFlowchart) {
    Session([](User& u) {
        ToAlgoritmi(u);
        u.Click(u.Find<lessons::Algoritmi>()->Label5);
        auto* c = u.Find<Cicli>();
        // Label1 puts the text containing "Selezione" into SPY and shows ved.
        u.Click(c->Label1);
        EXPECT_NE(c->SPY.Caption.find("Selezione"), std::string::npos);
        EXPECT_TRUE(c->ved.Visible);
        // Clicking Image1 replaces SPY with imax, which must have a picture loaded.
        u.Click(c->Image1);
        EXPECT_TRUE(c->imax.Visible);
        EXPECT_FALSE(c->SPY.Visible);
        EXPECT_FALSE(c->imax.Picture.Empty());
    });
}

// Menu links light only themselves; the back link (or the exit) puts the
// menu links back; the page puts them all back.
TEST(Runtime4Window, MenuLinksLightOnlyThemselvesAndTheExitAndThePagePutThemBack) {
    using hover_table::Design;
    using hover_table::On;
    const forms::Color W = forms::White, K = hover_table::Kept;
    Session([&](User& u) {
        auto* s = u.Find<Starter>();
        // Each row names a handler, where the mouse moves (onto a link or onto kBackground), and
        // one expected colour per link, in the order the links are passed to Links.
        hover_table::Rows(u, *s, hover_table::Links(&Starter::Label1, &Starter::Label2, &Starter::Label3,
                                                    &Starter::Label7, &Starter::Label4)(*s),
                          {
                              {"Label1_MouseMove", On(&Starter::Label1), {W, K, K, K, K}},
                              {"Label2_MouseMove", On(&Starter::Label2), {K, W, K, K, K}},
                              {"Label3_MouseMove", On(&Starter::Label3), {K, K, W, K, K}},
                              {"Label7_MouseMove", On(&Starter::Label7), {K, K, K, W, K}},
                              {"Label4_MouseMove leaves the credits", On(&Starter::Label4),
                               {Design, Design, Design, K, W}},
                              {"Form_MouseMove", hover_table::kBackground, {Design, Design, Design, Design, Design}},
                          },
                          7000, 600);
        // The course page's links are checked the same way. Unlike the menu's Label4 row, which
        // keeps Label7, its Label4 row puts all four other links back to Design.
        u.Click(s->Label1);
        auto* p = u.Find<Programma>();
        hover_table::Rows(u, *p, hover_table::Links(&Programma::Label1, &Programma::Label2, &Programma::Label3,
                                                    &Programma::Label5, &Programma::Label4)(*p),
                          {
                              {"Label1_MouseMove", On(&Programma::Label1), {W, K, K, K, K}},
                              {"Label2_MouseMove", On(&Programma::Label2), {K, W, K, K, K}},
                              {"Label3_MouseMove", On(&Programma::Label3), {K, K, W, K, K}},
                              {"Label5_MouseMove", On(&Programma::Label5), {K, K, K, W, K}},
                              {"Label4_MouseMove", On(&Programma::Label4), {Design, Design, Design, Design, W}},
                              {"Form_MouseMove", hover_table::kBackground, {Design, Design, Design, Design, Design}},
                          },
                          3600, 4000);
    });
}

TEST(Runtime4Window, ExitEndsTheProgramWithoutAsking) {
    Session([](User& u) {
        // The program has ended right after the click, with no dialog answered in between.
        u.Click(u.Find<Starter>()->Label4);
        EXPECT_TRUE(u.Ended());
    });
}

}  // namespace
