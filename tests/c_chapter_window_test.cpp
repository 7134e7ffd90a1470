// The C-language chapter: its index, the lesson pages, their hover colours,
// the ways between them and the two pages that change what they show.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/testing.h"
#include "hover_table.h"
#include "page_walk.h"
#include "lessons/c6.h"
#include "lessons/c_chapter.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::kBackground;
using hover_table::Links;
using hover_table::On;
using page_walk::Go;
using page_walk::Hop;

using namespace forms;
using forms::testing::User;
using namespace lessons;

// Drives the C chapter of the program through a simulated user and checks what each page shows.
// Reach clicks from the main menu to a page. The hover test feeds one table of rows per page to
// hover_table::Rows, which checks the colour each listed link takes after each move. The
// navigation test hands a list of hops to page_walk::Walk. The keywords and if pages change which
// controls they show; those tests compare the names of the visible controls, gathered by Shown
// from a member table, against one fixed list per view. The last test leaves both pages in a given
// state, leaves the chapter, comes back, and expects the same form objects with that state kept.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

// C6 is not a target here; only the navigation walk reaches it, through its index link.
enum class Where { C1, C2, C3, C4, C5, C7, C8, C8_Glob };

// Clicks through from the main menu, as a user would.
Form& Reach(User& u, Where w) {
    // C8_Glob has no index link, so it is reached by recursing to C8 and clicking that page's
    // next-page icon; the main-menu clicks happen only once, inside the recursive call.
    if (w == Where::C8_Glob) {
        u.Click(static_cast<C8&>(Reach(u, Where::C8)).Image3);
        return *u.Find<C8_Glob>();
    }
    // Starter's Label1 leads to Programma, whose Label5 opens the chapter index C1; every case
    // below then clicks at most one index link.
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<Programma>()->Label5);
    C1& c1 = *u.Find<C1>();
    switch (w) {
    case Where::C1: return c1;
    case Where::C2: u.Click(c1.Label1); return *u.Find<C2>();
    case Where::C3: u.Click(c1.Label3); return *u.Find<C3>();
    case Where::C4: u.Click(c1.Label5); return *u.Find<C4>();
    case Where::C5: u.Click(c1.Label6); return *u.Find<C5>();
    case Where::C7: u.Click(c1.Label2); return *u.Find<C7>();
    case Where::C8: u.Click(c1.Label8); return *u.Find<C8>();
    // C8_Glob is listed only so the switch names every enumerator; it returned above, so the throw
    // is reached only for a value outside the enum.
    case Where::C8_Glob: break;
    }
    throw std::logic_error("unknown page");
}

// --- hover ---

struct HoverPage {
    Where where;
    // Returns the labels whose colours each row checks, in the same order as the colours in the
    // row.
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
    // Runs after the page is reached and before the rows, so the rows can apply to a toggled view.
    std::function<void(User&, Form&)> prepare = {};  // brings the page to the view under test
    // Used for the kBackground rows; the C2 entries override it with (7250, 2300).
    Twips bgX = 7200, bgY = 150;                     // a point of the background free of controls
};

// One-letter names keep the colour columns aligned. K marks a link the row expects the move to
// leave as it was.
constexpr Color W = White, G = DarkGreen, B = Blue, R = Red, Y = Yellow, K = Kept;

// Colours are checked column by column against the links list. For example, on C1 the Label3 row
// expects {G, R, G, G, G, G, G, B}: the second link, Label3, turns red, the other topics green,
// and the back link Label4 blue.
TEST(CChapterHover, EachHandlerLightsAndResetsItsOwnSetOfLinks) {
    const auto c1Links = Links(&C1::Label1, &C1::Label3, &C1::Label5, &C1::Label6, &C1::Label7, &C1::Label2,
                               &C1::Label8, &C1::Label4);
    const auto c2Links = Links(&C2::Label2, &C2::Label3, &C2::Label4, &C2::Label5, &C2::Label7, &C2::volta1,
                               &C2::volta2);
    const auto c4Links = Links(&C4::Label4, &C4::volta2, &C4::volta1);
    // C2 and C4 each appear twice. The second entry's prepare clicks the toggle that shows the
    // example view, because volta2, ima1, ima2 and imax are hovered only there.
    const HoverPage pages[] = {
        {Where::C1, c1Links,
         {
             {"Form_MouseMove", kBackground, {G, G, G, G, G, G, G, B}},
             {"Label1_MouseMove leaves the back link", On(&C1::Label1), {R, G, G, G, G, G, G, K}},
             {"Label3_MouseMove", On(&C1::Label3), {G, R, G, G, G, G, G, B}},
             {"Label5_MouseMove", On(&C1::Label5), {G, G, R, G, G, G, G, B}},
             {"Label6_MouseMove", On(&C1::Label6), {G, G, G, R, G, G, G, B}},
             {"Label7_MouseMove", On(&C1::Label7), {G, G, G, G, R, G, G, B}},
             {"Label2_MouseMove", On(&C1::Label2), {G, G, G, G, G, R, G, B}},
             {"Label8_MouseMove", On(&C1::Label8), {G, G, G, G, G, G, R, B}},
             {"Label4_MouseMove", On(&C1::Label4), {G, G, G, G, G, G, G, W}},
             {"the illustration has no handler", On(&C1::Image1), {K, K, K, K, K, K, K, K}},
             {"nor has the note", On(&C1::ved), {K, K, K, K, K, K, K, K}},
         }},
        {Where::C2, c2Links,
         {
             {"Form_MouseMove", kBackground, {G, G, G, G, B, B, B}},
             {"Label1_MouseMove, the sentence", On(&C2::Label1), {G, G, G, G, K, K, K}},
             {"Label2_MouseMove", On(&C2::Label2), {Y, G, G, G, K, K, K}},
             {"Label3_MouseMove", On(&C2::Label3), {G, Y, G, G, K, K, K}},
             {"Label4_MouseMove", On(&C2::Label4), {G, G, Y, G, K, K, K}},
             {"Label5_MouseMove", On(&C2::Label5), {G, G, G, Y, K, K, K}},
             {"SPY_MouseMove, the text area", On(&C2::spy), {K, K, K, K, B, B, B}},
             {"Label7_MouseMove", On(&C2::Label7), {K, K, K, K, W, K, K}},
             {"volta1_MouseMove", On(&C2::volta1), {K, K, K, K, K, W, K}},
             {"the keywords text has no handler", On(&C2::Label6), {K, K, K, K, K, K, K}},
         },
         {}, 7250, 2300},
        {Where::C2, c2Links,
         {
             {"volta2_MouseMove", On(&C2::volta2), {K, K, K, K, K, K, W}},
             {"the function example has no handler", On(&C2::ima1), {K, K, K, K, K, K, K}},
             {"ima2_MouseMove, the block example", On(&C2::ima2), {K, K, K, K, B, B, B}},
             {"Form_MouseMove", kBackground, {G, G, G, G, B, B, B}},
         },
         [](User& u, Form& f) { u.Click(static_cast<C2&>(f).volta1); }, 7250, 2300},
        {Where::C3, Links(&C3::Label7),
         {
             {"Label7_MouseMove", On(&C3::Label7), {W}},
             {"a type name has no handler", On(&C3::Label2), {K}},
             {"nor has its text", On(&C3::Label6), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {Where::C4, c4Links,
         {
             {"Label4_MouseMove", On(&C4::Label4), {W, K, K}},
             {"volta2_MouseMove", On(&C4::volta2), {K, W, K}},
             {"the general form has no handler", On(&C4::Image1), {K, K, K}},
             {"nor has the text", On(&C4::Label1), {K, K, K}},
             {"Form_MouseMove", kBackground, {B, B, B}},
         }},
        {Where::C4, c4Links,
         {
             {"volta1_MouseMove", On(&C4::volta1), {K, K, W}},
             {"the program has no handler", On(&C4::imax), {K, K, K}},
             {"Form_MouseMove", kBackground, {B, B, B}},
         },
         [](User& u, Form& f) { u.Click(static_cast<C4&>(f).volta2); }},
        {Where::C5, Links(&C5::Label4),
         {
             {"Label4_MouseMove", On(&C5::Label4), {W}},
             {"the example has no handler", On(&C5::Image2), {K}},
             {"Label1_MouseMove, the explanation", On(&C5::Label1), {B}},
             {"the general form has no handler", On(&C5::Image1), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {Where::C7, Links(&C7::Label4),
         {
             {"Label4_MouseMove", On(&C7::Label4), {W}},
             {"the introduction has no handler", On(&C7::laxer), {K}},
             {"Image1_MouseMove, the program", On(&C7::Image1), {B}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {Where::C8, Links(&C8::Label4),
         {
             {"Label4_MouseMove", On(&C8::Label4), {W}},
             {"the next-page icon has no handler", On(&C8::Image3), {K}},
             {"nor has a note", On(&C8::Label1), {K}},
             {"Image2_MouseMove, the second program", On(&C8::Image2), {B}},
             {"Image1_MouseMove, the first program", On(&C8::Image1), {B}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {Where::C8_Glob, Links(&C8_Glob::Label4),
         {
             {"Label4_MouseMove", On(&C8_Glob::Label4), {W}},
             {"the note has no handler", On(&C8_Glob::Label1), {K}},
             {"Image1_MouseMove, the program", On(&C8_Glob::Image1), {B}},
             {"Form_MouseMove", kBackground, {B}},
         }},
    };
    for (const HoverPage& p : pages) {
        // Each page gets its own RunDorvane call, so its rows start from a page reached anew by
        // Reach.
        RunDorvane([&](User& u) {
            Form& page = Reach(u, p.where);
            ASSERT_TRUE(page.Visible);
            if (p.prepare) p.prepare(u, page);
            hover_table::Rows(u, page, p.links(page), p.rows, p.bgX, p.bgY);
        });
    }
}

// The pointer test reads the MousePointer property of each control; it moves nothing over them.
TEST(CChapterHover, PointersOverTheLinks) {
    // Most links show the hand; a back link and the next-page icon keep the arrow.
    RunDorvane([](User& u) {
        C1& c1 = static_cast<C1&>(Reach(u, Where::C1));
        C2* c2p = nullptr;
        C7* c7p = nullptr;
        C8* c8p = nullptr;
        // C2, C7 and C8 are taken with Get inside u.Do, not clicked to, and the pointers are kept
        // so the Row references below can bind to their controls.
        u.Do([&] {
            c2p = &Get<C2>();
            c7p = &Get<C7>();
            c8p = &Get<C8>();
        });
        C2& c2 = *c2p;
        C7& c7 = *c7p;
        C8& c8 = *c8p;
        struct Row {
            const char* what;
            // A reference into a page obtained above; rows live only inside this script.
            const Control& control;
            MousePointer pointer;
        };
        const Row rows[] = {
            {"index topic", c1.Label8, MousePointer::Hand},
            {"element name", c2.Label5, MousePointer::Hand},
            {"toggle", c2.volta2, MousePointer::Hand},
            {"functions back link", c7.Label4, MousePointer::Default},
            {"visibility back link", c8.Label4, MousePointer::Hand},
            {"next-page icon", c8.Image3, MousePointer::Default},
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            EXPECT_EQ(r.control.MousePointer, r.pointer);
        }
    });
}

// --- navigation ---

TEST(CChapterNavigation, EveryLinkShowsItsPageInPlaceAndHidesTheCurrentOne) {
    // One walk; every page is visited twice, so that the second visit finds
    // it loaded. A loaded target is first pushed out of place: however the
    // link switches (with or without a position, shown first or hidden first,
    // the page placing itself), it must end at (0, 0).
    const Hop hops[] = {
        Go<shell::Starter, Programma>("main menu to the course index", &shell::Starter::Label1),
        Go<Programma, C1>("course index to the chapter", &Programma::Label5),
        Go<C1, C2>("keywords", &C1::Label1),
        Go<C2, C1>("back", &C2::Label7),
        Go<C1, C2>("keywords again", &C1::Label1),
        Go<C2, C1>("back", &C2::Label7),
        Go<C1, C3>("data types", &C1::Label3),
        Go<C3, C1>("back", &C3::Label7),
        Go<C1, C3>("data types again", &C1::Label3),
        Go<C3, C1>("back", &C3::Label7),
        Go<C1, C4>("if", &C1::Label5),
        Go<C4, C1>("back", &C4::Label4),
        Go<C1, C4>("if again", &C1::Label5),
        Go<C4, C1>("back", &C4::Label4),
        Go<C1, C5>("switch", &C1::Label6),
        Go<C5, C1>("back", &C5::Label4),
        Go<C1, C5>("switch again", &C1::Label6),
        Go<C5, C1>("back", &C5::Label4),
        Go<C1, C7>("functions", &C1::Label2),
        Go<C7, C1>("back", &C7::Label4),
        Go<C1, C7>("functions again", &C1::Label2),
        Go<C7, C1>("back", &C7::Label4),
        Go<C1, C8>("visibility", &C1::Label8),
        Go<C8, C1>("back", &C8::Label4),
        Go<C1, C8>("visibility again", &C1::Label8),
        Go<C8, C8_Glob>("global visibility", &C8::Image3),
        Go<C8_Glob, C1>("back to the index, not to the local page", &C8_Glob::Label4),
        Go<C1, C8>("visibility", &C1::Label8),
        Go<C8, C8_Glob>("global visibility again", &C8::Image3),
        Go<C8_Glob, C1>("back", &C8_Glob::Label4),
        Go<C1, Programma>("back to the course index", &C1::Label4),
        Go<Programma, C1>("the chapter again", &Programma::Label5),
        Go<C1, C6>("loops", &C1::Label7),
    };
    // The walk clicks each hop's link in order, so the C8_Glob hops depend on the C8 hop just
    // before them.
    RunDorvane([&](User& u) {
        page_walk::Walk(u, hops, page_walk::Target::OutOfPlace);
    });
}

// --- the two pages with views ---

// The names of the controls that are visible, out of a page's toggled ones.
template <class P>
using Members = std::vector<std::pair<const char*, std::function<const Control&(const P&)>>>;

template <class P>
std::vector<std::string> Shown(const P& page, const Members<P>& members) {
    std::vector<std::string> names;
    for (const auto& [name, control] : members)
        if (control(page).Visible) names.push_back(name);
    return names;
}

template <class P, class C>
std::pair<const char*, std::function<const Control&(const P&)>> M(const char* name, C P::*member) {
    return {name, [member](const P& p) -> const Control& { return p.*member; }};
}

const Members<C2>& C2Members() {
    // A function-local static is built once, on the first call, and every test that reads it
    // shares it.
    static const Members<C2> m = {
        M("Label6", &C2::Label6), M("Label1", &C2::Label1), M("Label2", &C2::Label2), M("Label3", &C2::Label3),
        M("Label4", &C2::Label4), M("Label5", &C2::Label5), M("imal1", &C2::imal1), M("IMAL3", &C2::IMAL3),
        M("imal2", &C2::imal2), M("spy", &C2::spy), M("ima1", &C2::ima1), M("ima2", &C2::ima2),
        M("volta1", &C2::volta1), M("volta2", &C2::volta2), M("Label7", &C2::Label7),
    };
    return m;
}

// The intro view. It differs from kText only by imal1, IMAL3 and imal2, which no element click
// brings back; kExamples shows only the two example pictures, the toggle back and the back link.
const std::vector<std::string> kIntro = {"Label6", "Label1", "Label2", "Label3", "Label4", "Label5", "imal1",
                                         "IMAL3", "imal2", "spy", "volta1", "Label7"};
const std::vector<std::string> kText = {"Label6", "Label1", "Label2", "Label3", "Label4", "Label5", "spy", "volta1",
                                        "Label7"};
const std::vector<std::string> kExamples = {"ima1", "ima2", "volta2", "Label7"};

// rfind starting at position 0 can match only at the start, so this is a prefix test; an empty
// start always passes.
bool BeginsWith(const std::string& s, const std::string& start) { return s.rfind(start, 0) == 0; }

TEST(CChapterKeywords, EachElementNameExplainsItsElement) {
    struct Row {
        Label C2::*link;
        const char* beginning;
    };
    // Label3 comes again at the end to check that its text returns after three other elements
    // replaced it.
    const Row rows[] = {
        {&C2::Label3, "Una istruzione è un comando C completo."},
        {&C2::Label2, "Un'espressione può essere costituita da operatori e operandi."},
        {&C2::Label5, "Un blocco di Funzione è composto da uno o più blocchi di istruzioni"},
        {&C2::Label4, "Un blocco di istruzioni consiste in una o più istruzioni raggruppate insieme"},
        {&C2::Label3, "Una istruzione è un comando C completo."},
    };
    RunDorvane([&](User& u) {
        C2& c2 = static_cast<C2&>(Reach(u, Where::C2));
        // Before any click the intro view shows, and the text area is empty.
        EXPECT_EQ(Shown(c2, C2Members()), kIntro);
        EXPECT_EQ(c2.spy.Caption, "");
        for (const Row& r : rows) {
            SCOPED_TRACE(r.beginning);
            u.Click(c2.*r.link);
            EXPECT_TRUE(BeginsWith(c2.spy.Caption, r.beginning)) << c2.spy.Caption;
            EXPECT_EQ(Shown(c2, C2Members()), kText);
        }
    });
}

TEST(CChapterKeywords, TogglesBetweenTextAndExamplesWithoutBringingTheBalloonBack) {
    enum Act { Expressions, FunctionBlocks, Examples, Text };
    struct Step {
        Act act;
        const std::vector<std::string>* shown;
        // Tested with *spyBegins, so only the empty string means an empty caption; any other value
        // is a prefix.
        const char* spyBegins;  // "" for an empty text area
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The first case toggles before any element is chosen: the text area stays empty, and the way
    // back lands on kText, not on the intro. The second case checks that the chosen text survives
    // a round trip through the examples.
    const Case cases[] = {
        {"examples before any element",
         {{Examples, &kExamples, ""}, {Text, &kText, ""}, {Examples, &kExamples, ""}, {Text, &kText, ""}}},
        {"an element, the examples, the text again",
         {{FunctionBlocks, &kText, "Un blocco di Funzione"}, {Examples, &kExamples, "Un blocco di Funzione"},
          {Text, &kText, "Un blocco di Funzione"}, {Expressions, &kText, "Un'espressione"}}},
    };
    // Every case runs its steps in its own RunDorvane call, reaching C2 afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunDorvane([&](User& u) {
            C2& c2 = static_cast<C2&>(Reach(u, Where::C2));
            for (const Step& s : c.steps) {
                switch (s.act) {
                case Expressions: u.Click(c2.Label2); break;
                case FunctionBlocks: u.Click(c2.Label5); break;
                case Examples: u.Click(c2.volta1); break;
                case Text: u.Click(c2.volta2); break;
                }
                EXPECT_EQ(Shown(c2, C2Members()), *s.shown);
                const std::string spy = c2.spy.Caption;
                // Checks the first character, so an empty spyBegins takes the else branch.
                if (*s.spyBegins) EXPECT_TRUE(BeginsWith(spy, s.spyBegins)) << spy;
                else EXPECT_EQ(spy, "");
            }
        });
    }
}

const Members<C4>& C4Members() {
    static const Members<C4> m = {
        M("Label6", &C4::Label6), M("Image1", &C4::Image1), M("Label1", &C4::Label1), M("Label2", &C4::Label2),
        M("Line1", &C4::Line1),   M("Line2", &C4::Line2),   M("Line3", &C4::Line3),   M("Line4", &C4::Line4),
        M("imax", &C4::imax),     M("volta2", &C4::volta2), M("volta1", &C4::volta1), M("Label4", &C4::Label4),
    };
    return m;
}

// The text view: the general form, its text and the four lines, with volta2 to switch. imax and
// volta1 appear only in kIfExample.
const std::vector<std::string> kIfText = {"Label6", "Image1", "Label1", "Label2", "Line1",
                                          "Line2",  "Line3",  "Line4",  "volta2", "Label4"};
const std::vector<std::string> kIfExample = {"imax", "volta1", "Label4"};

TEST(CChapterIf, TogglesBetweenTextAndExampleProgram) {
    RunDorvane([](User& u) {
        C4& c4 = static_cast<C4&>(Reach(u, Where::C4));
        EXPECT_EQ(Shown(c4, C4Members()), kIfText);
        // Clicks volta2, volta1, volta2 in turn, so each view is reached twice and the switch
        // works in both directions.
        u.Click(c4.volta2);
        EXPECT_EQ(Shown(c4, C4Members()), kIfExample);
        u.Click(c4.volta1);
        EXPECT_EQ(Shown(c4, C4Members()), kIfText);
        u.Click(c4.volta2);
        EXPECT_EQ(Shown(c4, C4Members()), kIfExample);
    });
}

// --- state across visits ---

TEST(CChapterState, KeywordsAndIfPagesComeBackAsTheyWereLeft) {
    // Sets up a state on both pages: C2 showing the statement text with Label2 left yellow, and C4
    // left in its example view. Then it leaves the chapter through C1's back link and comes back.
    RunDorvane([](User& u) {
        C2& c2 = static_cast<C2&>(Reach(u, Where::C2));
        C1& c1 = *u.Find<C1>();
        // Label3 picks the statement text, the caption checked after the return.
        u.Click(c2.Label3);
        u.Move(c2.Label2);  // leaves the expressions link yellow
        u.Click(c2.Label7);

        // c1 is still valid here: Label7 on C2 leads back to the same C1 object that the later
        // EXPECT_EQ compares.
        u.Click(c1.Label5);
        C4& c4 = *u.Find<C4>();
        u.Click(c4.volta2);
        u.Click(c4.Label4);

        // Out of the chapter and in again.
        u.Click(c1.Label4);
        u.Click(u.Find<Programma>()->Label5);
        // The same objects come back, so the checks below read state those objects kept.
        EXPECT_EQ(u.Find<C1>(), &c1);

        u.Click(c1.Label1);
        EXPECT_EQ(u.Find<C2>(), &c2);
        EXPECT_EQ(Shown(c2, C2Members()), kText);  // the balloon stays away
        EXPECT_TRUE(BeginsWith(c2.spy.Caption, "Una istruzione è un comando C completo.")) << c2.spy.Caption;
        EXPECT_EQ(c2.Label2.ForeColor, Yellow);
        // Leaves C2 in its example view this time, which the visit at 876 expects to find.
        u.Click(c2.volta1);
        u.Click(c2.Label7);

        u.Click(c1.Label5);
        EXPECT_EQ(u.Find<C4>(), &c4);
        EXPECT_EQ(Shown(c4, C4Members()), kIfExample);  // activation keeps the view
        u.Click(c4.Label4);

        // Returns to C2 straight from C1 after C4, with no chapter exit, and finds the examples
        // still showing.
        u.Click(c1.Label1);
        EXPECT_EQ(Shown(c2, C2Members()), kExamples);
        u.Click(c2.volta2);
        // Switching back restores kText with the statement text kept from the first visit, not the
        // emptied intro.
        EXPECT_EQ(Shown(c2, C2Members()), kText);
        EXPECT_TRUE(BeginsWith(c2.spy.Caption, "Una istruzione è un comando C completo.")) << c2.spy.Caption;
    });
}

}  // namespace
