// The earlier build Quadrivel: the lesson pages it has with other colours and
// places, and the course's pop-ups that keep the window's close box.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "arrays/animations.h"
#include "arrays/arrays_chapter.h"
#include "arrays/sorting.h"
#include "album/hub.h"
#include "editions/earlier/album.h"
#include "editions/earlier/lessons.h"
#include "editions/earlier/program.h"
#include "forms/testing.h"
#include "lessons/algoritmi.h"
#include "lessons/programma.h"
#include "shell/container.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;

// Every test in this file except one goes through here, so each script starts from a fresh run of
// the earlier build's program with default options.
void RunQuadrivel(const std::function<void(User&)>& script) {
    forms::testing::Run(earlier::QuadrivelProgram(), Options{}, script);
}

// --- the differing designs ---

// A control of a window, reached on the program's thread (loading the window
// if it is not loaded yet).
template <class C>
C& Reach(User& u, const std::function<C&()>& control) {
    // The getter runs inside Do, so the window is loaded on the program's thread if needed. The
    // address is only captured there and dereferenced after Do returns.
    C* c = nullptr;
    u.Do([&] { c = &control(); });
    return *c;
}

// A control of a page as the program loads it, with its colour and place.
struct Restyled {
    // Shown by SCOPED_TRACE, so a failing row names its control.
    const char* what;
    // Each row's lambda returns std::ref of the control, and the reference_wrapper converts to
    // Label&. The window is therefore only reached when the getter is called inside Reach.
    std::function<Label&()> label;
    Color foreColor;
    // A negative left turns off the position check, so the row's top is ignored as well. For
    // example, Requisiti.Label3 with -1, -1 only has its colour compared.
    Twips left, top;
};

// Each row's colour is compared, and its place too when the row gives one; all rows share a single
// run of the program.
TEST(QuadrivelLessons, ExplanatoryTextsAreBlueAndStandWhereThatBuildPutThem) {
    // Several rows reach the same page, such as BinDec, algor2, Dati and ESADECIMALE. The first
    // getter loads the page and later rows find it already loaded.
    const std::vector<Restyled> rows = {
        {"Binario.Label1", [] { return std::ref(Get<lessons::Binario>().Label1); }, Blue, 720, 240},
        {"BinDec.Label1", [] { return std::ref(Get<lessons::BinDec>().Label1); }, Blue, 120, 240},
        {"DecBin.Label1", [] { return std::ref(Get<lessons::DecBin>().Label1); }, Blue, 4320, 120},
        {"ESADECIMALE.Label1", [] { return std::ref(Get<lessons::ESADECIMALE>().Label1); }, Blue, 120, 240},
        {"Esadecimale2.Label2", [] { return std::ref(Get<lessons::Esadecimale2>().Label2); }, Blue, 4560, 720},
        {"Ottale.Label1", [] { return std::ref(Get<lessons::Ottale>().Label1); }, Blue, 360, 120},
        {"Converter.Label6", [] { return std::ref(Get<lessons::Converter>().Label6); }, Blue, 360, 600},
        {"Top_Down.Label7", [] { return std::ref(Get<lessons::Top_Down>().Label7); }, Blue, 120, 600},
        {"Bottom_Up.Label1", [] { return std::ref(Get<lessons::Bottom_Up>().Label1); }, Blue, 240, 2040},
        {"algor2.Label5", [] { return std::ref(Get<lessons::algor2>().Label5); }, Blue, 1920, 1920},
        {"algor2.Label7", [] { return std::ref(Get<lessons::algor2>().Label7); }, Blue, 1920, 2760},
        {"Dati.spiega1", [] { return std::ref(Get<lessons::Dati>().spiega1); }, Blue, 4200, 1560},
        {"Dati.spiega2", [] { return std::ref(Get<lessons::Dati>().spiega2); }, Blue, 4200, 3240},
        {"Dati.ved", [] { return std::ref(Get<lessons::Dati>().ved); }, Yellow, 960, 4020},
        {"Dolphin.Label3", [] { return std::ref(Get<album::Dolphin>().Label3); }, Blue, 4080, 720},
        {"Vettori.Label1", [] { return std::ref(Get<arrays::Vettori>().Label1); }, Blue, 120, 120},
        {"Matrice.Label1", [] { return std::ref(Get<arrays::Matrice>().Label1); }, Blue, 360, 120},
        {"Requisiti.Label3", [] { return std::ref(Get<shell::Requisiti>().Label3); }, Red, -1, -1},
        {"algor.Label2", [] { return std::ref(Get<lessons::algor>().Label2); }, Red, 4200, 3360},
        {"algor.Label1", [] { return std::ref(Get<lessons::algor>().Label1); }, DarkGreen, 4200, 4080},
        {"BinDec.Label3", [] { return std::ref(Get<lessons::BinDec>().Label3); }, Black, 120, 1800},
        {"ESADECIMALE.Label2", [] { return std::ref(Get<lessons::ESADECIMALE>().Label2); }, Black, 120, 2280},
    };
    // All rows are checked in one run, so windows loaded for earlier rows stay loaded while later
    // rows are reached.
    RunQuadrivel([&](User& u) {
        for (const Restyled& r : rows) {
            // The trace labels every failure inside this iteration with the row's name.
            SCOPED_TRACE(r.what);
            Label& l = Reach(u, r.label);
            EXPECT_EQ(l.ForeColor, r.foreColor);
            // Only rows with a real place get their position checked; Top is tested under the same
            // condition as Left.
            if (r.left >= 0) {
                EXPECT_EQ(l.Left, r.left);
                EXPECT_EQ(l.Top, r.top);
            }
        }
    });
}

// Like Restyled but for pictures: only the place is checked, not any colour.
struct Placed {
    const char* what;
    std::function<Image&()> image;
    Twips left, top;
};

// FutShow1.Image2 sits at 6225, 4280, not on a 120-twip step. This pins the exact values the build
// gives rather than a rounded grid.
TEST(QuadrivelLessons, PicturesStandWhereThatBuildPutThem) {
    const std::vector<Placed> rows = {
        {"Quadrivel.Image1", [] { return std::ref(Get<lessons::Quadrivel>().Image1); }, 3360, 2520},
        {"BinDec.Image1", [] { return std::ref(Get<lessons::BinDec>().Image1); }, 120, 2280},
        {"BinDec.Image2", [] { return std::ref(Get<lessons::BinDec>().Image2); }, 480, 3240},
        {"DecBin.Image1", [] { return std::ref(Get<lessons::DecBin>().Image1); }, 240, 240},
        {"ESADECIMALE.Image2", [] { return std::ref(Get<lessons::ESADECIMALE>().Image2); }, 120, 2640},
        {"Stamp_Vett.Image1", [] { return std::ref(Get<arrays::Stamp_Vett>().Image1); }, 2160, 120},
        {"FutShow1.Image3", [] { return std::ref(Get<album::FutShow1>().Image3); }, 6240, 3420},
        {"FutShow1.Image2", [] { return std::ref(Get<album::FutShow1>().Image2); }, 6225, 4280},
    };
    // As with the labels, every row is checked in the same run, one trace per row.
    RunQuadrivel([&](User& u) {
        for (const Placed& r : rows) {
            SCOPED_TRACE(r.what);
            Image& i = Reach(u, r.image);
            EXPECT_EQ(i.Left, r.left);
            EXPECT_EQ(i.Top, r.top);
        }
    });
}

TEST(QuadrivelLessons, TheDolphinsTextIsInComicSans) {
    RunQuadrivel([](User& u) {
        // The pointer is filled on the program's thread. The font is then read after Do returns,
        // while the page stays loaded for the rest of the script.
        Label* l = nullptr;
        u.Do([&] { l = &Get<album::Dolphin>().Label3; });
        EXPECT_STREQ(l->Font.Name, "Comic Sans MS");
        // EXPECT_FLOAT_EQ allows a few units of float rounding, so a size stored as 9.75 and one
        // computed from points both pass.
        EXPECT_FLOAT_EQ(l->Font.Size, 9.75f);
        EXPECT_TRUE(l->Font.Bold);
    });
}

// The step icons of the data lesson are this build's own pictures, and they
// are stored with the program.
TEST(QuadrivelLessons, TheDataLessonShowsItsOwnStepIcons) {
    RunQuadrivel([](User& u) {
        // The page is loaded inside Do, and its three step icons are compared against their asset
        // paths afterwards.
        lessons::Dati* d = nullptr;
        u.Do([&] { d = &Get<lessons::Dati>(); });
        const std::pair<Image*, const char*> icons[] = {
            {&d->AV1, "lessons/earlier/step1.svg"},
            {&d->AV2, "lessons/earlier/step2.svg"},
            {&d->AV3, "lessons/earlier/step3.svg"},
        };
        for (const auto& [icon, asset] : icons) {
            EXPECT_EQ(icon->Picture.Source, asset);
            // Checking that the picture is not empty catches a path that is set but never loaded.
            // The asset path is streamed so the failing icon is named.
            EXPECT_FALSE(icon->Picture.Empty()) << asset;
        }
    });
}

// A line of this build's design: x1, y1, x2, y2.
struct Drawn {
    // Used in the trace to name the failing line.
    const char* what;
    std::function<Line&()> line;
    // The expected ends are compared in order, so a line stored from x2, y2 back to x1, y1 would
    // fail.
    Twips x1, y1, x2, y2;
};

TEST(QuadrivelLessons, LinesOfItsOwnStandWhereThatBuildDrewThem) {
    const std::vector<Drawn> rows = {
        {"Starter.Line1", [] { return std::ref(Get<shell::Starter>().Line1); }, 6720, 2040, 7200, 2040},
        {"Starter.Line2", [] { return std::ref(Get<shell::Starter>().Line2); }, 7200, 2040, 7200, 4380},
        {"Dati.Line4", [] { return std::ref(static_cast<earlier::Dati&>(Get<lessons::Dati>()).Line4); }, 240, 3840,
         960, 3840},
    };
    RunQuadrivel([&](User& u) {
        for (const Drawn& r : rows) {
            SCOPED_TRACE(r.what);
            Line& l = Reach(u, r.line);
            // The four coordinates are compared as one array, so a failure prints both full lines.
            EXPECT_EQ((std::array<Twips, 4>{l.X1, l.Y1, l.X2, l.Y2}), (std::array<Twips, 4>{r.x1, r.y1, r.x2, r.y2}));
            // A line in the right place but hidden would also fail.
            EXPECT_TRUE(l.Visible);
        }
    });
    // The main program's corner starts lower.
    forms::testing::Run(shell::DorvaneProgram(), Options{}, [](User& u) {
        // The Starter is already loaded at start-up, so Find is used directly without Do.
        auto* s = u.Find<shell::Starter>();
        EXPECT_EQ(s->Line1.Y1, 2160);
        EXPECT_EQ(s->Line2.Y1, 2160);
    });
}

// The twelve lines of the fair page frame each notepad in a box of its own,
// and none of them runs across a notepad.
TEST(QuadrivelLessons, TheFairPageFramesEachNotepad) {
    RunQuadrivel([](User& u) {
        earlier::FutShow1* f = nullptr;
        // The cast is checked: if the fair page is not the earlier build's type, the assert stops
        // the script before any of its lines are touched.
        u.Do([&] { f = dynamic_cast<earlier::FutShow1*>(&Get<album::FutShow1>()); });
        ASSERT_NE(f, nullptr);
        // These twelve lines are the only ones searched. A box drawn with any other line of the
        // page would not be found.
        const Line* lines[] = {&f->Line15, &f->Line16, &f->Line17, &f->Line18, &f->Line19, &f->Line20,
                               &f->Line21, &f->Line22, &f->Line23, &f->Line24, &f->Line25, &f->Line26};
        auto has = [&](Twips x1, Twips y1, Twips x2, Twips y2) {
            for (const Line* l : lines)
                if ((l->X1 == x1 && l->Y1 == y1 && l->X2 == x2 && l->Y2 == y2) ||
                    (l->X1 == x2 && l->Y1 == y2 && l->X2 == x1 && l->Y2 == y1))
                    return true;
            return false;
        };
        // Each icon is traced by its tool tip, so a failure names which notepad's box is wrong.
        for (const Image* icon : {&f->Image3, &f->Image2}) {
            SCOPED_TRACE(icon->ToolTipText);
            // The box round the icon: four sides whose corners hold the icon.
            const Line* top = nullptr;
            // The top side is a horizontal line at most 150 twips above the icon that reaches past
            // both of its sides. With the icon's Top at 3420, a line at 3300 qualifies and one at
            // 3200 does not. If several qualify, the last in the array is kept.
            for (const Line* l : lines)
                if (l->Y1 == l->Y2 && l->Y1 < icon->Top && icon->Top - l->Y1 <= 150 &&
                    std::min(l->X1, l->X2) < icon->Left && std::max(l->X1, l->X2) > icon->Left + icon->Width)
                    top = l;
            ASSERT_NE(top, nullptr);
            // The top side's ends fix the box's width, and both the bottom and the sides must
            // reuse exactly these x values.
            Twips left = std::min(top->X1, top->X2), right = std::max(top->X1, top->X2);
            const Line* bottom = nullptr;
            // The bottom side must run between the same two x values below the icon's top. Of
            // several such lines, the one with the smallest y, the nearest, is kept.
            for (const Line* l : lines)
                if (l->Y1 == l->Y2 && l->Y1 > icon->Top && std::min(l->X1, l->X2) == left &&
                    std::max(l->X1, l->X2) == right && (!bottom || l->Y1 < bottom->Y1))
                    bottom = l;
            ASSERT_NE(bottom, nullptr);
            // The bottom must clear the icon's lower edge, not just its top.
            EXPECT_GT(bottom->Y1, icon->Top + icon->Height);
            EXPECT_LE(bottom->Y1, 4860 - 22);  // the three-pixel line stays on the page
            // Each side must join the top and bottom corners exactly, whichever way round the line
            // was stored.
            EXPECT_TRUE(has(left, top->Y1, left, bottom->Y1) || has(left, bottom->Y1, left, top->Y1));
            EXPECT_TRUE(has(right, top->Y1, right, bottom->Y1) || has(right, bottom->Y1, right, top->Y1));
            // A line crosses the icon when its bounding box overlaps the icon's rectangle with
            // strict comparisons. A side lying exactly on the icon's edge, such as a vertical line
            // at x equal to Left, is not counted as crossing.
            for (const Line* l : lines) {
                bool across = std::max(l->X1, l->X2) > icon->Left && std::min(l->X1, l->X2) < icon->Left + icon->Width &&
                              std::max(l->Y1, l->Y2) > icon->Top && std::min(l->Y1, l->Y2) < icon->Top + icon->Height;
                EXPECT_FALSE(across) << l->X1 << "," << l->Y1 << " " << l->X2 << "," << l->Y2;
            }
        }
    });
}

TEST(QuadrivelLessons, TheToggleLabelsOfTheSecondCPageUseThePlatformsLabelBackground) {
    RunQuadrivel([](User& u) {
        lessons::C2* c = nullptr;
        u.Do([&] { c = &Get<lessons::C2>(); });
        // Both labels must be opaque as well as coloured, because a transparent label would not
        // show its BackColor.
        for (Label* l : {&c->volta1, &c->volta2}) {
            EXPECT_TRUE(l->Opaque);
            EXPECT_EQ(l->BackColor, ButtonFace);
        }
    });
}

// The boxes round the two method links and the connector through them must
// still meet after the links went down.
TEST(QuadrivelLessons, TheAlgorithmDrawingFollowsTheMethodLinks) {
    RunQuadrivel([](User& u) {
        lessons::algor* a = nullptr;
        u.Do([&] { a = &Get<lessons::algor>(); });
        // True when some horizontal line at height y covers the whole span from x1 to x2. Passing
        // x1 equal to x2 asks whether a line passes through a single point.
        auto horizontalAt = [&](Twips y, Twips x1, Twips x2) {
            for (const auto& l : a->Lines)
                if (l->Y1 == y && l->Y2 == y && std::min(l->X1, l->X2) <= x1 && std::max(l->X1, l->X2) >= x2)
                    return true;
            return false;
        };
        for (Label* link : {&a->Label2, &a->Label1}) {
            SCOPED_TRACE(link->Caption);
            // A box just round the link: above its top, below its caption.
            EXPECT_TRUE(horizontalAt(link->Top - 120, link->Left, link->Left + link->Width / 2));
            EXPECT_TRUE(horizontalAt(link->Top + 360, link->Left, link->Left + link->Width / 2));
        }
        // Every stub of the connector ends on a horizontal line at both ends.
        int stubs = 0;
        // Only vertical lines at x 5520 count as connector stubs. There must be exactly three,
        // each stored top to bottom, with both ends resting on a horizontal line.
        for (const auto& l : a->Lines) {
            if (l->X1 != 5520 || l->X2 != 5520) continue;
            ++stubs;
            EXPECT_LT(l->Y1, l->Y2);
            EXPECT_TRUE(horizontalAt(l->Y1, 5520, 5520)) << l->Y1;
            EXPECT_TRUE(horizontalAt(l->Y2, 5520, 5520)) << l->Y2;
        }
        EXPECT_EQ(stubs, 3);
        // Nothing of the drawing falls off the page's bottom.
        for (const auto& l : a->Lines) EXPECT_LE(std::max(l->Y1, l->Y2), 4860);
    });
}

TEST(QuadrivelLessons, TheLoopsLessonHasItsOwnBottomRow) {
    RunQuadrivel([](User& u) {
        // The lesson is reached the way a user reaches it: main menu, then course index, then
        // algorithms page, then the loops lesson.
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<lessons::Programma>()->Label2);
        u.Click(u.Find<lessons::Algoritmi>()->Label5);
        auto* c = u.Find<lessons::Cicli>();
        ASSERT_NE(c, nullptr);
        // Line1 exists only on the earlier build's loops lesson, so the cast must succeed before
        // Line1 is read.
        auto* own = dynamic_cast<earlier::Cicli*>(c);
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(c->Label6.Left, 120);
        EXPECT_EQ(c->Label6.Top, 120);
        EXPECT_EQ(c->Image1.Left, 6840);
        EXPECT_EQ(c->Image1.Top, 4800);
        EXPECT_EQ(c->Image1.Width, 540);
        EXPECT_EQ(c->Image1.Height, 540);
        EXPECT_TRUE(c->Image1.Border);
        // The position of ved is checked before and after it is shown. Showing the example link
        // must not move it.
        EXPECT_EQ(c->ved.Left, 4920);
        EXPECT_EQ(c->ved.Top, 4920);
        EXPECT_EQ(own->Line1.X1, 7200);
        EXPECT_EQ(own->Line1.Y1, 5040);
        EXPECT_EQ(own->Line1.X2, 10200);
        EXPECT_EQ(own->Line1.Y2, 5040);
        // A topic's example link comes up in yellow, at its new place.
        u.Click(c->Label5);
        u.Click(c->Image1);
        EXPECT_TRUE(c->ved.Visible);
        EXPECT_EQ(c->ved.ForeColor, Yellow);
        EXPECT_EQ(c->ved.Left, 4920);
    });
}

// --- the close box ---

// Opens a pop-up the way its user does; the page or window it opened over.
struct Opening {
    const char* name;
    // Also performs the clicks that bring the pop-up up, so each call starts from the program's
    // first window.
    std::function<Form*(User&)> open;   // returns the window beneath
    // Looks the pop-up up anew on each call, so after closing it yields null.
    std::function<Form*(User&)> find;   // the pop-up, while loaded
};

// Clicking the main menu's first link opens the course index, which is returned for further
// clicks.
lessons::Programma& Course(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    return *u.Find<lessons::Programma>();
}

// The arrays index is opened from the course index's third link.
arrays::arrays& ArraysIndex(User& u) {
    u.Click(Course(u).Label3);
    return *u.Find<arrays::arrays>();
}

template <class W>
std::function<Form*(User&)> Finder() {
    // The lookup is deferred until the returned function is called. The same finder therefore
    // serves both before and after the close.
    return [](User& u) -> Form* { return u.Find<W>(); };
}

// The template parameter only names the row; the function clicks the given link of the arrays
// index. It returns the index, which stays beneath the sort lesson it opens.
template <class W>
std::function<Form*(User&)> FromArrays(Label arrays::arrays::*link) {
    return [link](User& u) -> Form* {
        arrays::arrays& index = ArraysIndex(u);
        u.Click(index.*link);
        return &index;
    };
}

// Opens the sort lesson and then its demonstration; the lesson stays open beneath.
template <class Lesson>
std::function<Form*(User&)> Demonstration(Label arrays::arrays::*link) {
    // Opening goes through the lesson first because its Label2 starts the demonstration. The
    // lesson, not the index, is returned as the window beneath.
    return [link](User& u) -> Form* {
        u.Click(ArraysIndex(u).*link);
        Lesson* lesson = u.Find<Lesson>();
        u.Click(lesson->Label2);
        return lesson;
    };
}

const std::vector<Opening>& Openings() {
    // The table is built once on first call and shared by every iteration of the close-box test.
    static const std::vector<Opening> rows = {
        {"sponsor",
         [](User& u) -> Form* {
             // The sponsor window is two steps deep: the main menu's fifth link opens Thanks, and
             // Thanks' third link opens the sponsor.
             u.Click(u.Find<shell::Starter>()->Label5);
             auto* t = u.Find<shell::Thanks>();
             u.Click(t->Label3);
             return t;
         },
         Finder<shell::sponsor>()},
        {"Bombe",
         [](User& u) -> Form* {
             auto* s = u.Find<shell::Starter>();
             // Bombe opens directly from the main menu, which is the window beneath it.
             u.Click(s->Label3);
             return s;
         },
         Finder<shell::Bombe>()},
        {"Cicli",
         [](User& u) -> Form* {
             u.Click(Course(u).Label2);
             auto* a = u.Find<lessons::Algoritmi>();
             u.Click(a->Label5);
             return a;
         },
         Finder<lessons::Cicli>()},
        {"Car_Vett",
         [](User& u) -> Form* {
             u.Click(ArraysIndex(u).Label1);
             auto* v = u.Find<arrays::Vettori>();
             u.Click(v->Label3);
             return v;
         },
         Finder<arrays::Car_Vett>()},
        {"Car_Matrice",
         [](User& u) -> Form* {
             u.Click(ArraysIndex(u).Label2);
             auto* m = u.Find<arrays::Matrice>();
             // Car_Matrice and Stampa_Mat both open from the matrix page, through its second and
             // third links respectively.
             u.Click(m->Label2);
             return m;
         },
         Finder<arrays::Car_Matrice>()},
        {"Stampa_Mat",
         [](User& u) -> Form* {
             u.Click(ArraysIndex(u).Label2);
             auto* m = u.Find<arrays::Matrice>();
             u.Click(m->Label3);
             return m;
         },
         Finder<arrays::Stampa_Mat>()},
        {"Flag", FromArrays<arrays::Flag>(&arrays::arrays::Label5), Finder<arrays::Flag>()},
        {"Bubble", FromArrays<arrays::Bubble>(&arrays::arrays::Label4), Finder<arrays::Bubble>()},
        {"Ripple", FromArrays<arrays::Ripple>(&arrays::arrays::Label3), Finder<arrays::Ripple>()},
        {"Inserzione", FromArrays<arrays::Inserzione>(&arrays::arrays::Label7), Finder<arrays::Inserzione>()},
        {"Fusione", FromArrays<arrays::Fusione>(&arrays::arrays::Label8), Finder<arrays::Fusione>()},
        {"ripplas", Demonstration<arrays::Ripple>(&arrays::arrays::Label3), Finder<arrays::ripplas>()},
        {"bubblas", Demonstration<arrays::Bubble>(&arrays::arrays::Label4), Finder<arrays::bubblas>()},
    };
    return rows;
}

// Each row gets its own run of the program, so a pop-up left open or a page hidden by one row
// cannot affect the next.
TEST(QuadrivelCloseBox, ClosesEachCoursePopUpAndLeavesWhatWasBeneath) {
    for (const Opening& o : Openings()) {
        SCOPED_TRACE(o.name);
        RunQuadrivel([&](User& u) {
            Form* beneath = o.open(u);
            ASSERT_NE(beneath, nullptr);
            Form* w = o.find(u);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->ControlBox);
            // Visibility is recorded before closing, whichever it was. Closing must leave it
            // unchanged rather than force it either way.
            bool beneathVisible = beneath->Visible;
            u.Close(*w);
            // Find returning null means the close box unloaded the pop-up, not just hid it.
            EXPECT_EQ(o.find(u), nullptr);
            EXPECT_TRUE(beneath->Loaded());
            EXPECT_EQ(beneath->Visible, beneathVisible);
            // Closed, it opens again afresh the same way.
        });
    }
}

TEST(QuadrivelCloseBox, ClosingTheExitConfirmationLeavesAnEmptyContainer) {
    RunQuadrivel([](User& u) {
        auto* s = u.Find<shell::Starter>();
        // The fourth link of the main menu hides the menu and shows the exit confirmation.
        u.Click(s->Label4);
        auto* q = u.Find<shell::Quit>();
        ASSERT_NE(q, nullptr);
        EXPECT_FALSE(s->Visible);
        // Closing the confirmation neither shows the menu again nor ends the program. The
        // container is still loaded and holds no visible menu.
        u.Close(*q);
        EXPECT_EQ(u.Find<shell::Quit>(), nullptr);
        EXPECT_FALSE(s->Visible);
        EXPECT_NE(u.Find<shell::MDIForm1>(), nullptr);
    });
}

// Only the back link gives the container the size of the time; the close box
// unloads the demonstration mid-script and the script goes no further.
TEST(QuadrivelCloseBox, ClosingTheSelectionSortDemonstrationKeepsTheContainersSize) {
    RunQuadrivel([](User& u) {
        auto* c = u.Find<shell::MDIForm1>();
        const Twips width = c->Width, height = c->Height, left = c->Left, top = c->Top;
        // The container must not already have the size the back link sets. Otherwise an unchanged
        // size could not tell the close box from the back link.
        ASSERT_FALSE(width == earlier::kContainerWidth && height == earlier::kContainerHeight);
        Demonstration<arrays::Ripple>(&arrays::arrays::Label3)(u);
        auto* r = u.Find<arrays::ripplas>();
        ASSERT_NE(r, nullptr);
        // The demonstration is closed 30 seconds in, while its script is still running.
        u.Wait(30);
        u.Close(*r);
        EXPECT_EQ(u.Find<arrays::ripplas>(), nullptr);
        // 230 seconds in total is past the 207 at which the demonstration closes by itself. The
        // window must not reappear and the script must not resize the container afterwards.
        u.Wait(200);
        EXPECT_EQ(u.Find<arrays::ripplas>(), nullptr);
        EXPECT_EQ(c->Width, width);
        EXPECT_EQ(c->Height, height);
        EXPECT_EQ(c->Left, left);
        EXPECT_EQ(c->Top, top);
        // The sort lesson that opened the demonstration stays loaded beneath it.
        EXPECT_NE(u.Find<arrays::Ripple>(), nullptr);
    });
}

}  // namespace
