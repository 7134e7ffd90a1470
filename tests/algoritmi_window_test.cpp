// The algorithms chapter: its index, the structured-programming page, the
// algorithm page with its carousel of properties and the two method pages,
// driven through the main program as its user would.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/testing.h"
#include "hover_table.h"
#include "page_walk.h"
#include "lessons/algor2.h"
#include "lessons/algoritmi.h"
#include "lessons/cicli.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::kBackground;
using hover_table::On;
using hover_table::Links;
using page_walk::Go;
using page_walk::Hop;

using namespace forms;
using forms::testing::User;
using namespace lessons;

// Each call starts a new run of the main program with an empty argument list, so a test never sees
// colours, pages or carousel state left by another call.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

// The five pages of the chapter that Reach can open; Algoritmi is the index, and the other four
// are reached through it.
enum class Where { Algoritmi, Prog_Strutt, algor, Top_Down, Bottom_Up };

// Reaches a page recursively: it first reaches the parent page, then clicks that page's link and
// returns the form found by type. For example, Top_Down takes four clicks: Starter.Label1,
// Programma.Label2, Algoritmi.Label2 and algor.Label2. Callers cast the result to the page type
// they asked for.
Form& Reach(User& u, Where w) {
    switch (w) {
    case Where::Algoritmi:
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<Programma>()->Label2);
        return *u.Find<Algoritmi>();
    case Where::Prog_Strutt:
        // The cast holds because the Algoritmi case returns the form found as Algoritmi.
        u.Click(static_cast<Algoritmi&>(Reach(u, Where::Algoritmi)).Label1);
        return *u.Find<Prog_Strutt>();
    case Where::algor:
        u.Click(static_cast<Algoritmi&>(Reach(u, Where::Algoritmi)).Label2);
        return *u.Find<algor>();
    case Where::Top_Down:
        u.Click(static_cast<algor&>(Reach(u, Where::algor)).Label2);
        return *u.Find<Top_Down>();
    case Where::Bottom_Up:
        u.Click(static_cast<algor&>(Reach(u, Where::algor)).Label1);
        return *u.Find<Bottom_Up>();
    }
    // Reached only for a value outside the enumerators, because every case returns.
    throw std::logic_error("unknown page");
}

// A point of the background that no control covers on any of the five pages.
constexpr Twips kFreeX = 7280, kFreeY = 60;

// --- hover ---

struct HoverPage {
    // The page reached with Reach before the rows are checked.
    Where where;
    // Picks from the reached form the links whose colours each row lists, in the same order as the
    // row's colours.
    std::function<std::vector<Label*>(Form&)> links;
    // Each row holds the handler name, the point hovered and one expected colour for each link.
    // Kept means the link keeps whatever colour it had before.
    std::vector<HoverRow> rows;
};

// Short alias so that each row's colour list fits on one line.
constexpr Color W = White;

// The table shows which handler resets which links. On the index, each label handler leaves Label4
// as it was, and only the page's own move resets all five links. On the two method pages and
// Prog_Strutt, only the back link's own handler changes it. On algor, the property icons, the
// frame and the text change nothing.
TEST(AlgoritmiHover, EachHandlerLightsAndResetsItsOwnSetOfLinks) {
    const HoverPage pages[] = {
        {Where::Algoritmi,
         Links(&Algoritmi::Label1, &Algoritmi::Label2, &Algoritmi::Label3, &Algoritmi::Label5, &Algoritmi::Label4),
         {
             {"Form_MouseMove", kBackground, {DarkGreen, Yellow, Red, Navy, Blue}},
             {"the disabled picture lets the page's move through", On(&Algoritmi::Image1),
              {DarkGreen, Yellow, Red, Navy, Blue}},
             {"Label1_MouseMove", On(&Algoritmi::Label1), {W, Yellow, Red, Navy, Kept}},
             {"Label2_MouseMove", On(&Algoritmi::Label2), {DarkGreen, W, Red, Navy, Kept}},
             {"Label3_MouseMove", On(&Algoritmi::Label3), {DarkGreen, Yellow, W, Navy, Kept}},
             {"Label5_MouseMove", On(&Algoritmi::Label5), {DarkGreen, Yellow, Red, W, Kept}},
             {"Label4_MouseMove", On(&Algoritmi::Label4), {DarkGreen, Yellow, Red, Navy, W}},
         }},
        {Where::Prog_Strutt,
         Links(&Prog_Strutt::Label4),
         {
             {"Label4_MouseMove", On(&Prog_Strutt::Label4), {W}},
             {"the picture has no handler", On(&Prog_Strutt::Image1), {Kept}},
             {"nor has the text", On(&Prog_Strutt::Label1), {Kept}},
             {"nor has the page", kBackground, {Kept}},
         }},
        {Where::algor,
         Links(&algor::Label2, &algor::Label1, &algor::Label4),
         {
             {"Form_MouseMove", kBackground, {Red, DarkGreen, Blue}},
             {"Label2_MouseMove", On(&algor::Label2), {W, DarkGreen, Kept}},
             {"Label1_MouseMove", On(&algor::Label1), {Red, W, Kept}},
             {"Label4_MouseMove", On(&algor::Label4), {Red, DarkGreen, W}},
             {"the step icon has no handler", On(&algor::pas1), {Kept, Kept, Kept}},
             {"nor has the property's frame", On(&algor::Frame1), {Kept, Kept, Kept}},
             {"nor has the text", On(&algor::Label6), {Kept, Kept, Kept}},
         }},
        {Where::Top_Down,
         Links(&Top_Down::Label4),
         {
             {"Label4_MouseMove", On(&Top_Down::Label4), {W}},
             {"the flowchart has no handler", On(&Top_Down::Image1), {Kept}},
             {"nor has the example's frame", On(&Top_Down::Frame1), {Kept}},
             {"Form_MouseMove", kBackground, {Blue}},
         }},
        {Where::Bottom_Up,
         Links(&Bottom_Up::Label5),
         {
             {"Label5_MouseMove", On(&Bottom_Up::Label5), {W}},
             {"the picture has no handler", On(&Bottom_Up::Image1), {Kept}},
             {"Form_MouseMove", kBackground, {Blue}},
         }},
    };
    // Each page gets its own program run, so a link lit on one page cannot change the starting
    // colours of the next page. Rows of the same page share a run, in table order.
    for (const HoverPage& p : pages) {
        RunDorvane([&](User& u) {
            Form& page = Reach(u, p.where);
            ASSERT_TRUE(page.Visible);
            // The free background point goes along with the rows, because it is a spot where a
            // move reaches Form_MouseMove and no control's handler.
            hover_table::Rows(u, page, p.links(page), p.rows, kFreeX, kFreeY);
        });
    }
}

// --- navigation ---

TEST(AlgoritmiNavigation, EveryLinkOfTheChapterLeadsToItsPage) {
    // One walk; each hop starts where the last one ended.
    const Hop hops[] = {
        Go<shell::Starter, Programma>("main menu to the course index", &shell::Starter::Label1),
        Go<Programma, Algoritmi>("course index to the chapter", &Programma::Label2),
        Go<Algoritmi, Prog_Strutt>("structured programming", &Algoritmi::Label1),
        Go<Prog_Strutt, Algoritmi>("back", &Prog_Strutt::Label4),
        Go<Algoritmi, algor>("algorithms", &Algoritmi::Label2),
        Go<algor, Top_Down>("top-down", &algor::Label2),
        Go<Top_Down, algor>("back", &Top_Down::Label4),
        Go<algor, Bottom_Up>("bottom-up", &algor::Label1),
        Go<Bottom_Up, algor>("back", &Bottom_Up::Label5),
        Go<algor, Algoritmi>("back to the index", &algor::Label4),
        Go<Algoritmi, Programma>("back to the course index", &Algoritmi::Label4),
        Go<Programma, Algoritmi>("the chapter again", &Programma::Label2),
        Go<Algoritmi, algor2>("data and instructions", &Algoritmi::Label3),
    };
    // Walk plays the hops in order in a single run. The table leaves the chapter and comes back
    // before taking Label3, so the last link is tested on an index that has been hidden and shown
    // again.
    RunDorvane([&](User& u) {
        page_walk::Walk(u, hops);
    });
}

// A hidden page keeps the colours that the last hover left.
TEST(AlgoritmiNavigation, APageComesBackWithItsLinkStillLit) {
    // Moving over Label4 lights it. Clicking Label2 lights Label2 as well and opens algor. Coming
    // back with algor's Label4 must show the same index with both links still white, because
    // nothing moves over the index while it is hidden.
    RunDorvane([](User& u) {
        auto& index = static_cast<Algoritmi&>(Reach(u, Where::Algoritmi));
        u.Move(index.Label4);
        u.Click(index.Label2);  // lights the topic too, and the back link stays lit
        algor* a = u.Find<algor>();
        ASSERT_NE(a, nullptr);
        u.Click(a->Label4);
        // The same object comes back, so the index was only hidden when algor opened, not
        // destroyed and rebuilt.
        EXPECT_EQ(u.Find<Algoritmi>(), &index);
        EXPECT_TRUE(index.Visible);
        EXPECT_EQ(index.Label2.ForeColor, White);
        EXPECT_EQ(index.Label4.ForeColor, White);
        EXPECT_EQ(a->Label4.ForeColor, White);
        // A move over the free background runs the index's Form_MouseMove, which restores the
        // colours in the hover table: Yellow for Label2 and Blue for Label4.
        u.Move(index, kFreeX, kFreeY);
        EXPECT_EQ(index.Label2.ForeColor, Yellow);
        EXPECT_EQ(index.Label4.ForeColor, Blue);
    });
}

// --- the carousel of the algorithm page ---

constexpr Twips kShowLeft = 3240, kShowTop = 4200;
// The show spot below the frame, which stands above the icon's top edge.
constexpr Twips kSpotX = kShowLeft + 240, kSpotY = kShowTop + 240;

// The caption of the first view. Its text differs in spacing and in the trailing blank from
// kFinito, the caption shown when the cycle comes back to FINITO, so the two states cannot share
// one string.
const std::string kDesignFinito =
    "FINITO- L'elaborazione dell'algoritmo da parte dell'esecutore deve avere termine in un tempo finito, "
    "cioè si richiede che l'algoritmo consti un numero finito di passi. ";
const std::string kNonAmbiguo =
    "NON AMBIGUO - L'algoritmo deve essere interpretabile in modo univoco dall'esecutore.Non deve contenere "
    "ordini che possono essere interpretati e eseguiti in modi diversi.";
const std::string kDeterministico =
    "DETERMINISTICO - L'algoritmo a partire dalle stesse condizioni iniziali deve produrre gli stessi "
    "risultati finali.";
const std::string kGenerale = "GENERALE - L'algoritmo deve risolvere tutti i problemi della stessa categoria.";
const std::string kFinito =
    "FINITO -L 'elaborazione dell'algoritmo da parte dell'esecutore deve avere termine in un tempo finito, "
    "cioè si richiede che l'algoritmo consti un numero finito di passi.";

// Equality and the stream operator let EXPECT_EQ compare whole vectors of places and print them
// when they differ.
struct IconPlace {
    Twips left, top;
    bool operator==(const IconPlace&) const = default;
};
std::ostream& operator<<(std::ostream& os, const IconPlace& p) { return os << "(" << p.left << ", " << p.top << ")"; }

// Returns the places in the order pas1, pas2, pas3, pas4, which is the order of
// CarouselState::icons.
std::vector<IconPlace> Places(const algor& a) {
    std::vector<IconPlace> v;
    for (const Image* i : {&a.pas1, &a.pas2, &a.pas3, &a.pas4}) v.push_back({i->Left, i->Top});
    return v;
}

struct CarouselState {
    const char* name;
    // Points to one of the caption strings above, so each state is compared character for
    // character.
    const std::string* caption;
    std::vector<IconPlace> icons;  // pas1 to pas4
};

// The place of an icon that is on show: its Left and Top sit exactly at the show corner. The click
// point kSpotX, kSpotY lies 240 twips inside it.
const IconPlace kSpot{kShowLeft, kShowTop};

// Each click at the show spot leads to the next row.
const CarouselState kCycle[] = {
    {"first view", &kDesignFinito, {kSpot, {0, 5160}, {600, 5160}, {1320, 5160}}},
    {"NON AMBIGUO", &kNonAmbiguo, {{200, 5160}, kSpot, {600, 5160}, {1320, 5160}}},
    {"DETERMINISTICO", &kDeterministico, {{200, 5160}, {300, 5160}, kSpot, {1320, 5160}}},
    {"GENERALE", &kGenerale, {{200, 5160}, {300, 5160}, {700, 5160}, kSpot}},
    {"FINITO", &kFinito, {kSpot, {300, 5160}, {700, 5160}, {200, 5160}}},
    {"NON AMBIGUO again", &kNonAmbiguo, {{200, 5160}, kSpot, {700, 5160}, {200, 5160}}},
    {"DETERMINISTICO again", &kDeterministico, {{200, 5160}, {300, 5160}, kSpot, {200, 5160}}},
};

// SCOPED_TRACE adds the state's name to every failure below. The caption and all four icon places
// must match together.
void ExpectState(const algor& a, const CarouselState& s) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(a.cornice.Caption, *s.caption);
    EXPECT_EQ(Places(a), s.icons);
}

// Where the icons are parked depends on the path taken, not only on the property shown. After the
// wrap to FINITO, pas3 rests at 700 and pas4 at 200, not at the 600 and 1320 of the first view.
// For that reason every state in kCycle lists all four places.
TEST(AlgoritmiCarousel, StepsThroughTheFourPropertiesAndWraps) {
    RunDorvane([](User& u) {
        auto& a = static_cast<algor&>(Reach(u, Where::algor));
        ExpectState(a, kCycle[0]);
        // Row 0 is checked before any click. Six clicks then reach DETERMINISTICO again, passing
        // through the wrap from GENERALE back to FINITO at row 4.
        for (size_t i = 1; i < std::size(kCycle); ++i) {
            u.Click(a, kSpotX, kSpotY);
            ExpectState(a, kCycle[i]);
            // Exactly one icon at the show spot; the others below the page's edge.
            int shown = 0;
            // Every icon that is not at the show spot must lie at or below the form's height, so
            // it cannot be seen.
            for (const IconPlace& p : Places(a)) {
                if (p == kSpot) ++shown;
                else EXPECT_GE(p.top, a.Height);
            }
            EXPECT_EQ(shown, 1);
        }
        // Nothing else on the page moved with it.
        EXPECT_TRUE(a.Visible);
        // The frame and the caption box keep their design positions through all the clicks.
        EXPECT_EQ(a.Frame1.Left, 120);
        EXPECT_EQ(a.cornice.Left, 120);
        EXPECT_EQ(a.cornice.Top, 240);
    });
}

// Three clicks reach GENERALE, which is kCycle[3]. Each trip away and back must keep that state,
// and the click after the trips must give FINITO. This shows the carousel carries on where it
// stopped instead of starting over.
TEST(AlgoritmiCarousel, KeepsItsPropertyAcrossVisitsElsewhere) {
    RunDorvane([](User& u) {
        auto& a = static_cast<algor&>(Reach(u, Where::algor));
        for (int i = 0; i < 3; ++i) u.Click(a, kSpotX, kSpotY);
        ExpectState(a, kCycle[3]);

        // Each trip leaves through one of algor's links and comes back through a link on the page
        // it reached. For the index, that is Algoritmi.Label2.
        struct Away {
            const char* what;
            std::function<void()> go, back;
        };
        const Away ways[] = {
            {"top-down", [&] { u.Click(a.Label2); }, [&] { u.Click(u.Find<Top_Down>()->Label4); }},
            {"bottom-up", [&] { u.Click(a.Label1); }, [&] { u.Click(u.Find<Bottom_Up>()->Label5); }},
            {"the index", [&] { u.Click(a.Label4); }, [&] { u.Click(u.Find<Algoritmi>()->Label2); }},
        };
        for (const Away& w : ways) {
            SCOPED_TRACE(w.what);
            w.go();
            EXPECT_FALSE(a.Visible);
            w.back();
            // The same algor object comes back. A rebuilt page would show the first view, and the
            // check below it would fail.
            EXPECT_EQ(u.Find<algor>(), &a);
            EXPECT_TRUE(a.Visible);
            ExpectState(a, kCycle[3]);
        }
        u.Click(a, kSpotX, kSpotY);
        ExpectState(a, kCycle[4]);
    });
}

// --- the loops window ---

TEST(AlgoritmiLoops, OpensOverTheIndexWhichStaysVisibleAndTakesNoClicks) {
    // Label5 is lit by a move before the click, so the end of the test can check that colour after
    // the loops window closes.
    RunDorvane([](User& u) {
        auto& index = static_cast<Algoritmi&>(Reach(u, Where::Algoritmi));
        u.Move(index.Label5);
        u.Click(index.Label5);
        // The click on Label5 opens Cicli above the index without hiding the index.
        Cicli* c = u.Find<Cicli>();
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->Visible);
        EXPECT_EQ(u.Active(), c);
        EXPECT_TRUE(index.Visible);

        // Nothing beneath reacts meanwhile.
        u.Click(index.Label1);
        u.Click(index.Label4);
        // No Prog_Strutt exists, so the click on Label1 never reached its handler. That handler is
        // what creates the page.
        EXPECT_EQ(u.Find<Prog_Strutt>(), nullptr);
        EXPECT_TRUE(index.Visible);
        // Label4 of the index shows Programma when it works. Programma still hidden proves the
        // click was swallowed.
        EXPECT_FALSE(u.Find<Programma>()->Visible);
        EXPECT_EQ(u.Active(), c);

        u.Click(c->Label4);
        // Cicli's back link destroys the window, not just hides it, and the index becomes the
        // active window again at the origin.
        EXPECT_EQ(u.Find<Cicli>(), nullptr);
        EXPECT_TRUE(index.Visible);
        EXPECT_EQ(u.Active(), &index);
        EXPECT_EQ(index.Left, 0);
        EXPECT_EQ(index.Top, 0);
        // As it was left: the loops link still lit from before the opening.
        EXPECT_EQ(index.Label5.ForeColor, White);
        // And it takes clicks again.
        u.Click(index.Label1);
        // Once Cicli is gone, Label1 opens Prog_Strutt and hides the index, just as it does on the
        // navigation walk.
        ASSERT_NE(u.Find<Prog_Strutt>(), nullptr);
        EXPECT_TRUE(u.Find<Prog_Strutt>()->Visible);
        EXPECT_FALSE(index.Visible);
    });
}

}  // namespace
