// The arrays chapter of the version-4 build: every lesson a page of the
// container, the container's size set by the handlers, the step-by-step quiz
// and the slower sort demonstrations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editions/runtime4/anim_sorts.h"
#include "editions/runtime4/arrays.h"
#include "editions/runtime4/arrays_quiz.h"
#include "editions/runtime4/lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/testing.h"
#include "hover_table.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
namespace r4 = runtime4;

// A container of the build's design size, so the chapter can be driven alone.
class Box : public Container {
public:
    // The client size given here is the inner area; the tests compare the outer Width and Height
    // that the chapter's handlers set, such as 7440 x 5265 on the index.
    Box() : Container({.Caption = "box", .ClientWidth = 7320, .ClientHeight = 4890,
                       .BorderStyle = BorderStyle::Sizable, .ControlBox = true}) {}
    // Centring on load puts the box where CentreLeft and CentreTop expect it on the 9600 x 7200
    // twip screen of Disc.
    void Form_Load() override { shell::CenterForm(*this); }
};

// The container is the shared Box and the start shows the arrays index, so each run begins on the
// chapter index without passing through the course's starter pages.
Definition ChapterProgram() {
    Definition d;
    d.Title = "chapter";
    // Get returns the single shared Box instance, so the tests and the pages size and move the
    // same window.
    d.LoadContainer = []() -> Form& { return Get<Box>(); };
    d.Start = [] { Get<r4::array>().Show(); };
    return d;
}

// Every run takes these options, so the four listed bitmap names are present on the simulated disc
// for any page that loads them.
Options Disc() {
    Options o;  // 640 x 480 pixels: 9600 x 7200 twips
    o.DiscFiles = {"inserz1.bmp", "inserz2.bmp", "fus1.bmp", "fus2.bmp"};
    return o;
}

struct Size {
    Twips width, height;
};

// Where the screen's centring puts a window of this outer size.
Twips CentreLeft(Twips w) { return (9600 - w) / 2; }
// Example: a window 5580 high gets a top of (7200 - 5580) / 2 = 810, and one 8100 wide gets a left
// of (9600 - 8100) / 2 = 750.
Twips CentreTop(Twips h) { return (7200 - h) / 2; }

// Checks size and position together, so a handler that resizes without recentring, or recentres
// for the wrong size, fails; where labels the failing step.
void ExpectCentred(const Form& box, Size s, const std::string& where) {
    EXPECT_EQ(box.Width, s.width) << where;
    EXPECT_EQ(box.Height, s.height) << where;
    EXPECT_EQ(box.Left, CentreLeft(s.width)) << where;
    EXPECT_EQ(box.Top, CentreTop(s.height)) << where;
}

// One way into a larger page and back out of it.
struct Trip {
    // Shown by SCOPED_TRACE so a failure names the trip.
    const char* name;
    std::function<void(User&)> in;   // from the index
    // Returns the page expected after in, or null if it was never loaded, which the ASSERT in the
    // loop catches.
    std::function<const Form*(User&)> shown;
    // The container's outer size while that page is shown, checked as centred on the screen.
    Size inside;
    std::function<void(User&)> out;  // back to the page it belongs under
    // The page expected visible again after out, which is not always the index: the vector and
    // matrix parts return to their own lesson page.
    std::function<const Form*(User&)> home;
};

// Each trip goes into a larger page, checks the container's size and centring there, then checks
// that the back link restores the index size and recentres it.
TEST(Runtime4Arrays, LargerPagesSizeTheContainerAndTheBackLinksRestoreIt) {
    // The size every back link in these trips sets on return, whatever size the page had set.
    const Size kHome{7440, 5265};
    const std::vector<Trip> trips = {
        {"bubble", [](User& u) { u.Click(u.Find<r4::array>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::Bubble>(); }, {8100, 5580},
         [](User& u) { u.Click(u.Find<r4::Bubble>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::array>(); }},
        {"sentinel", [](User& u) { u.Click(u.Find<r4::array>()->Label5); },
         [](User& u) -> const Form* { return u.Find<r4::Flag>(); }, {8580, 6435},
         [](User& u) { u.Click(u.Find<r4::Flag>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::array>(); }},
        {"merge", [](User& u) { u.Click(u.Find<r4::array>()->Label8); },
         [](User& u) -> const Form* { return u.Find<r4::Fusione>(); }, {7440, 6150},
         [](User& u) { u.Click(u.Find<r4::Fusione>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::array>(); }},
        {"loading a vector",
         [](User& u) {
             // Two clicks: the vector lesson page first, then its loading part from that page.
             u.Click(u.Find<r4::array>()->Label1);
             u.Click(u.Find<r4::Vettori>()->Label3);
         },
         [](User& u) -> const Form* { return u.Find<r4::Car_Vett>(); }, {7800, 5910},
         [](User& u) { u.Click(u.Find<r4::Car_Vett>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::Vettori>(); }},
        {"loading a matrix",
         [](User& u) {
             u.Click(u.Find<r4::array>()->Label2);
             u.Click(u.Find<r4::Matrice>()->Label2);
         },
         [](User& u) -> const Form* { return u.Find<r4::Car_Matrice>(); }, {8040, 6105},
         [](User& u) { u.Click(u.Find<r4::Car_Matrice>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::Matrice>(); }},
        {"printing a matrix",
         [](User& u) {
             u.Click(u.Find<r4::array>()->Label2);
             u.Click(u.Find<r4::Matrice>()->Label3);
         },
         [](User& u) -> const Form* { return u.Find<r4::Stampa_Mat>(); }, {8040, 6105},
         [](User& u) { u.Click(u.Find<r4::Stampa_Mat>()->Label4); },
         [](User& u) -> const Form* { return u.Find<r4::Matrice>(); }},
    };
    // A fresh run per trip, so a size or a page state left by one trip cannot reach the next.
    for (const Trip& t : trips) {
        SCOPED_TRACE(t.name);
        forms::testing::Run(ChapterProgram(), Disc(), [&](User& u) {
            // Taken once before navigating; the checks then read the live geometry of the same
            // container after each click.
            const Form& box = *u.Find<Box>();
            t.in(u);
            const Form* page = t.shown(u);
            ASSERT_TRUE(page);
            EXPECT_TRUE(page->Visible);
            // The page sits at the container's corner, so only the container's size and position
            // change between pages.
            EXPECT_EQ(page->Left, 0);
            EXPECT_EQ(page->Top, 0);
            ExpectCentred(box, t.inside, "inside");
            t.out(u);
            // The page object is still read after its back link, so the test relies on hiding
            // leaving it in place.
            EXPECT_FALSE(page->Visible);
            EXPECT_TRUE(t.home(u)->Visible);
            ExpectCentred(box, kHome, "back");
        });
    }
}

// The selection-sort page sets the height only; its back link restores the height but leaves the
// top where the way in put it.
TEST(Runtime4Arrays, SelectionSortPageSetsOnlyTheHeightAndItsWayBackDoesNotCentre) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        const Form& box = *u.Find<Box>();
        const Twips startWidth = box.Width;
        u.Click(u.Find<r4::array>()->Label3);
        EXPECT_TRUE(u.Find<r4::Ripple>()->Visible);
        EXPECT_EQ(box.Width, startWidth);
        EXPECT_EQ(box.Height, 5580);
        // Left is still recentred, for the unchanged width, so the way in centres even though it
        // sets no width.
        EXPECT_EQ(box.Left, CentreLeft(startWidth));
        EXPECT_EQ(box.Top, CentreTop(5580));
        u.Click(u.Find<r4::Ripple>()->Label4);
        EXPECT_TRUE(u.Find<r4::array>()->Visible);
        EXPECT_EQ(box.Height, 5265);
        // The top stays at CentreTop(5580) = 810 rather than CentreTop(5265), showing that the
        // back link moves nothing.
        EXPECT_EQ(box.Top, CentreTop(5580));  // where the way in left it
    });
}

// The insertion page sizes the container only on its first load; its cycle and initialisation
// parts each set a height and recentre, and the page keeps its chosen part between visits.
TEST(Runtime4Arrays, InsertionPageSizesTheContainerOnceAndEachPartRecentresIt) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        const Form& box = *u.Find<Box>();
        // The corner before the first load, so the test can show that the first load does not
        // recentre.
        const Twips left = box.Left, top = box.Top;
        u.Click(u.Find<r4::array>()->Label7);
        r4::Inserzione& ins = *u.Find<r4::Inserzione>();
        EXPECT_TRUE(ins.Visible);
        // The first load: the initialisation's size, the corner kept, the links in place.
        EXPECT_EQ(box.Width, 8010);
        EXPECT_EQ(box.Height, 5610);
        EXPECT_EQ(box.Left, left);
        EXPECT_EQ(box.Top, top);
        EXPECT_TRUE(ins.down.Visible);
        // Positions of the part links for the initialisation layout; the cycle part moves them
        // down.
        EXPECT_EQ(ins.Label1.Top, 4080);
        EXPECT_EQ(ins.Label2.Top, 4440);
        EXPECT_EQ(ins.Label4.Top, 4920);
        EXPECT_EQ(ins.Caption, "Ordinamento per Inserzione......");

        // Choosing the cycle part: the height grows to 6060 and the box is centred at top (7200 -
        // 6060) / 2 = 570.
        u.Click(ins.Label2);
        ExpectCentred(box, {8010, 6060}, "cycle");
        EXPECT_FALSE(ins.down.Visible);
        EXPECT_TRUE(ins.imas.Visible);
        EXPECT_FALSE(ins.imas.Picture.Empty());
        EXPECT_EQ(ins.imas.Left, 1800);
        // Label1 and Label2 move down by 480 and Label4 by 430, making room for the taller cycle
        // layout.
        EXPECT_EQ(ins.Label1.Top, 4560);
        EXPECT_EQ(ins.Label2.Top, 4920);
        EXPECT_EQ(ins.Label4.Top, 5350);
        EXPECT_EQ(ins.Caption, "Ordinamento per Inserzione......(CICLO)....");

        // Going back to the initialisation part restores the 5610 height, the picture's left and
        // Label4's place, and recentres.
        u.Click(ins.Label1);
        ExpectCentred(box, {8010, 5610}, "initialisation");
        EXPECT_EQ(ins.imas.Left, 1560);
        EXPECT_EQ(ins.Label4.Top, 4920);
        EXPECT_EQ(ins.Caption, "Ordinamento per Inserzione......(INIZIALIZZAZIONE)....");

        // The back link gives the index size whichever part was showing.
        u.Click(ins.Label4);
        ExpectCentred(box, {7440, 5265}, "back");
        // A later visit sets no size and shows the part last chosen.
        u.Click(u.Find<r4::array>()->Label7);
        ExpectCentred(box, {7440, 5265}, "again");
        EXPECT_EQ(ins.Caption, "Ordinamento per Inserzione......(INIZIALIZZAZIONE)....");
    });
}

// The merge page's state set by choosing l2 is still there after leaving and returning: spia and
// l2 hidden and imax 6750 wide.
TEST(Runtime4Arrays, MergePageKeepsTheChosenPartBetweenVisits) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        u.Click(u.Find<r4::array>()->Label8);
        r4::Fusione& f = *u.Find<r4::Fusione>();
        u.Click(f.l2);
        EXPECT_FALSE(f.spia.Visible);
        EXPECT_TRUE(f.l1.Visible);
        u.Click(f.Label4);
        u.Click(u.Find<r4::array>()->Label8);
        EXPECT_FALSE(f.spia.Visible);
        EXPECT_FALSE(f.l2.Visible);
        EXPECT_EQ(f.imax.Width, 6750);
    });
}

// Through the whole build: starter, course page, arrays index, bubble page and back, then the
// index's back link to the course page.
TEST(Runtime4Arrays, CourseIndexOfTheBuildLeadsHereAndBack) {
    forms::testing::Run(r4::QuadrivelsProgram(), Disc(), [](User& u) {
        u.Click(u.Find<r4::Starter>()->Label1);
        u.Click(u.Find<r4::Programma>()->Label3);
        r4::array* index = u.Find<r4::array>();
        ASSERT_TRUE(index);
        EXPECT_TRUE(index->Visible);
        u.Click(index->Label4);
        EXPECT_TRUE(u.Find<r4::Bubble>()->Visible);
        // The build's own container is found through the current program, since this run does not
        // use Box.
        Form* box = Program::Current().ContainerForm();
        ASSERT_TRUE(box);
        // The bubble page gives the same size in the build's container as in the chapter run.
        ExpectCentred(*box, {8100, 5580}, "bubble page in the build's container");
        u.Click(u.Find<r4::Bubble>()->Label4);
        u.Click(index->Label6);
        EXPECT_TRUE(u.Find<r4::Programma>()->Visible);
    });
}

// The index's back link leads to the course page even in the chapter run, which started on the
// index and never showed that page.
TEST(Runtime4Arrays, IndexBackLinkGoesToTheCourseIndex) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        r4::array& index = *u.Find<r4::array>();
        EXPECT_FALSE(index.Image2.Picture.Empty());
        EXPECT_TRUE(index.Image2.Visible);
        u.Click(index.Label6);
        EXPECT_FALSE(index.Visible);
        ASSERT_TRUE(u.Find<r4::Programma>());
        EXPECT_TRUE(u.Find<r4::Programma>()->Visible);
    });
}

// The index's menu links light only themselves; the selection-sort link also
// puts back the insertion link, the back link puts back all, the page all eight.
TEST(Runtime4Arrays, IndexHoverFollowsTheBuildsRule) {
    using hover_table::On;
    // Each row lists, in the order of the label list above, the colour expected on each label
    // after the move; K stands for hover_table::Kept.
    const Color R = Red, Y = Yellow, M = Magenta, B = Blue, G = DarkGreen, N = Navy, W = White, K = hover_table::Kept;
    forms::testing::Run(ChapterProgram(), Disc(), [&](User& u) {
        r4::array& a = *u.Find<r4::array>();
        // The last two arguments give the point used for the background row.
        hover_table::Rows(u, a,
                          {&a.Label1, &a.Label2, &a.Label5, &a.Label4, &a.Label3, &a.Label7, &a.Label8, &a.Label6},
                          {
                              {"Label1_MouseMove", On(&r4::array::Label1), {W, K, K, K, K, K, K, K}},
                              {"Label2_MouseMove", On(&r4::array::Label2), {K, W, K, K, K, K, K, K}},
                              {"Label5_MouseMove", On(&r4::array::Label5), {K, K, W, K, K, K, K, K}},
                              {"Label4_MouseMove", On(&r4::array::Label4), {K, K, K, W, K, K, K, K}},
                              {"Label3_MouseMove resets Label7 only", On(&r4::array::Label3), {K, K, K, K, W, R, K, K}},
                              {"Label7_MouseMove", On(&r4::array::Label7), {K, K, K, K, K, W, K, K}},
                              {"Label8_MouseMove", On(&r4::array::Label8), {K, K, K, K, K, K, W, K}},
                              {"Label6_MouseMove", On(&r4::array::Label6), {R, Y, M, B, G, R, N, W}},
                              {"Form_MouseMove", hover_table::kBackground, {R, Y, M, B, G, R, N, B}},
                          },
                          7000, 4750);
    });
}

// The quiz, one statement at a time: the answer, its result at once, the next
// statement two seconds later.
TEST(Runtime4Arrays, QuizRevealsOneStatementAfterAnother) {
    // Pointers to members let one loop reach each question's statement, two option buttons and
    // result label.
    struct Answer {
        Label r4::Esercizi_Vett::*statement;
        OptionButton r4::Esercizi_Vett::*button;
        OptionButton r4::Esercizi_Vett::*other;
        Label r4::Esercizi_Vett::*result;
        const char* caption;
        Color colour;
    };
    using Q = r4::Esercizi_Vett;
    // Captions are compared exactly, so the leading space in the third and fourth captions is part
    // of what the page sets.
    const Answer answers[] = {
        {&Q::dom1, &Q::op1, &Q::op2, &Q::ris1, "Risposta Esatta!", Blue},
        {&Q::dom2, &Q::op4, &Q::op3, &Q::ris2, "Risposta Errata!", Red},
        {&Q::dom3, &Q::Op6, &Q::op5, &Q::ris3, " Risposta Esatta!", Blue},
        {&Q::dom4, &Q::op7, &Q::op8, &Q::ris4, " Risposta Esatta!", Blue},  // "Vero" is right here
        {&Q::dom5, &Q::op9, &Q::op10, &Q::ris5, "Risposta Errata!", Red},
    };
    forms::testing::Run(ChapterProgram(), Disc(), [&](User& u) {
        u.Click(u.Find<r4::array>()->Label1);
        u.Click(u.Find<r4::Vettori>()->Label6);
        Q& q = *u.Find<Q>();
        EXPECT_TRUE(q.Visible);
        // Before any answer only the first statement shows; every result label is already visible
        // but empty.
        for (int i = 0; i < 5; ++i) {
            const Answer& a = answers[i];
            EXPECT_EQ((q.*a.statement).Visible, i == 0) << i;
            EXPECT_TRUE((q.*a.result).Visible) << i;
            EXPECT_EQ((q.*a.result).Caption, "") << i;
        }
        // For each answer: result caption and colour at once, buttons still shown at 1.9 seconds,
        // gone at 2.1, and the next statement with both its buttons shown by then.
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const Answer& a = answers[i];
            ASSERT_TRUE((q.*a.button).Visible);
            u.Click(q.*a.button);
            EXPECT_EQ((q.*a.result).Caption, a.caption);
            EXPECT_EQ((q.*a.result).ForeColor, a.colour);
            u.Wait(1.9);
            EXPECT_TRUE((q.*a.button).Visible);
            u.Wait(0.2);
            EXPECT_FALSE((q.*a.button).Visible);
            EXPECT_FALSE((q.*a.other).Visible);
            // The fifth question has no successor to reveal.
            if (i < 4) {
                EXPECT_TRUE((q.*answers[i + 1].statement).Visible);
                EXPECT_TRUE((q.*answers[i + 1].button).Visible);
                EXPECT_TRUE((q.*answers[i + 1].other).Visible);
            }
        }
        // Only the first result has a pointer picture of its own; the others still take the pointer.
        u.Move(q.ris2);
        EXPECT_EQ(q.ris2.MousePointer, MousePointer::Custom);
        EXPECT_FALSE(q.ris1.MouseIcon.Empty());
        // The progress survives leaving the page.
        u.Click(q.Label4);
        u.Click(u.Find<r4::Vettori>()->Label6);
        EXPECT_TRUE(q.dom5.Visible);
        EXPECT_EQ(q.ris4.Caption, " Risposta Esatta!");
    });
}

// The explanations in this build's words: the fourth says 'vero', and the
// fifth has lost its joke.
const char* const kExplanations[] = {
    "La risposta giusta è 'vero' perchè un vettore fa parte della famiglia degli Array (insieme ordinato di "
    "numeri o simboli disposti in colonne e/o righe).",
    "La risposta giusta è 'vero' perchè un vettore è un insieme di dati dello stesso genere.",
    "La risposta giusta è 'falso' perchè il primo elemento non ha predecessore e l'ultimo non ha successore.",
    "La risposta giusta è 'vero' perchè la sua è una disposizione deglli elementi razionale ed armonica.",
    "La risposta giusta è 'falso' perchè per trovare un elemento, oltre al suo indice, si necessita anche del "
    "nome del vettore.",
};

// Clicking a result label shows its explanation even before the question is answered; the caption
// holds at 5.9 seconds and is cleared by 6.1.
TEST(Runtime4Arrays, QuizResultExplainsForSixSecondsEvenBeforeItsAnswer) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        u.Click(u.Find<r4::array>()->Label1);
        u.Click(u.Find<r4::Vettori>()->Label6);
        r4::Esercizi_Vett& q = *u.Find<r4::Esercizi_Vett>();
        u.Click(q.ris4);
        EXPECT_EQ(q.spiega.Caption, kExplanations[3]);
        u.Wait(5.9);
        EXPECT_EQ(q.spiega.Caption, kExplanations[3]);
        u.Wait(0.2);
        EXPECT_EQ(q.spiega.Caption, "");
        // Every result place explains its own statement, answered or not.
        Label* ris[] = {&q.ris1, &q.ris2, &q.ris3, &q.ris4, &q.ris5};
        // Each click follows a six-second wait, so the previous explanation has already cleared
        // and a stale caption cannot pass the check.
        for (int i = 0; i < 5; ++i) {
            u.Click(*ris[i]);
            EXPECT_EQ(q.spiega.Caption, kExplanations[i]) << "ris" << i + 1;
            u.Wait(6);
        }
    });
}

// When each step of a demonstration shows, counted from its opening.
struct Moment {
    // Seconds counted from the demonstration's opening; the moments must ascend, since each wait
    // is the gap to the previous one.
    double at;
    const char* marker;
};

// Example: moments at 2.9 then 3.1 wait 2.9 and then 0.2 seconds, checking the anima caption after
// each.
void ExpectMarkers(User& u, const Label& marker, const std::vector<Moment>& moments) {
    double now = 0;
    for (const Moment& m : moments) {
        u.Wait(m.at - now);
        now = m.at;
        EXPECT_EQ(marker.Caption, m.marker) << "at " << m.at;
    }
}

// The selection-sort demonstration steps from passo1 to passo2 at about 3 seconds, holds passo31
// from 200 seconds, closes itself by 207.1 and leaves the page showing.
TEST(Runtime4Arrays, SelectionSortDemonstrationRunsSlowerAndClosesItself) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        const Form& box = *u.Find<Box>();
        u.Click(u.Find<r4::array>()->Label3);
        u.Click(u.Find<r4::Ripple>()->Label2);
        r4::ripplas* w = u.Find<r4::ripplas>();
        ASSERT_TRUE(w);
        ExpectMarkers(u, w->anima, {{0, "passo1"}, {2.9, "passo1"}, {3.1, "passo2"}, {23.9, "passo4"},
                                    {24.1, "passo5"}, {27.9, "passo5"}, {28.1, "passo6"}, {199.9, "passo30"},
                                    {200.1, "passo31"}, {206.9, "passo31"}});
        u.Wait(0.2);
        EXPECT_FALSE(u.Find<r4::ripplas>());
        EXPECT_TRUE(u.Find<r4::Ripple>()->Visible);
        // The width 7310 differs from the index's 7440; centring puts the left at (9600 - 7310) /
        // 2 = 1145.
        ExpectCentred(box, {7310, 5265}, "after the demonstration");
    });
}

// The bubble demonstration steps every few seconds to passo36 by 242.1, ends with flag showing 2
// and fla hidden, and stays open until Label9 is clicked.
TEST(Runtime4Arrays, BubbleSortDemonstrationKeepsTheFlagDigitAtTheEnd) {
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        const Form& box = *u.Find<Box>();
        u.Click(u.Find<r4::array>()->Label4);
        u.Click(u.Find<r4::Bubble>()->Label2);
        r4::bubblas* w = u.Find<r4::bubblas>();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Spiega.Caption,
                  " Per cominciare si seleziona il primo elemento che confronteremo con quello successivo...");
        ExpectMarkers(u, w->anima, {{3.9, "passo1"}, {4.1, "passo2"}, {10.9, "passo2"}, {11.1, "passo3"},
                                    {81.1, "passo13"}, {234.9, "passo34"}, {235.1, "passo35"}, {242.1, "passo36"}});
        EXPECT_EQ(w->Spiega.Caption, " Ecco il vettore ordinato by Bubble Sort!!");
        EXPECT_TRUE(w->flag.Visible);
        EXPECT_EQ(w->flag.Caption, "2");
        EXPECT_FALSE(w->fla.Visible);
        // A further minute passes and the window is still loaded, so it does not close itself.
        u.Wait(60);
        ASSERT_TRUE(u.Find<r4::bubblas>());
        u.Click(w->Label9);
        EXPECT_FALSE(u.Find<r4::bubblas>());
        ExpectCentred(box, {7440, 5265}, "under the bubble page");
    });
}

// Closed by its close box during a pause: no further step, and only the page's size.
TEST(Runtime4Arrays, DemonstrationClosedByItsCloseBoxTakesOnlyThePagesSize) {
    // Closed by its close box ten seconds in, it leaves only the page's size, and a wait longer
    // than the whole run shows no step reopening it.
    forms::testing::Run(ChapterProgram(), Disc(), [](User& u) {
        const Form& box = *u.Find<Box>();
        u.Click(u.Find<r4::array>()->Label3);
        u.Click(u.Find<r4::Ripple>()->Label2);
        r4::ripplas& w = *u.Find<r4::ripplas>();
        EXPECT_TRUE(w.ControlBox);
        u.Wait(10);
        u.Close(w);
        EXPECT_FALSE(u.Find<r4::ripplas>());
        ExpectCentred(box, {7310, 5265}, "after the close box");
        u.Wait(300);
        EXPECT_FALSE(u.Find<r4::ripplas>());
    });
}

// Leaving during a pause: the demonstration's own size first, then the page's.
TEST(Runtime4Arrays, DemonstrationBackLinksEndWithThePagesSize) {
    // Pairs each demonstration with the container size its page keeps after the back link.
    struct Case {
        const char* name;
        bool bubble;
        Size after;
    };
    for (const Case& c : {Case{"ripple", false, {7310, 5265}}, Case{"bubble", true, {7440, 5265}}}) {
        SCOPED_TRACE(c.name);
        forms::testing::Run(ChapterProgram(), Disc(), [&](User& u) {
            const Form& box = *u.Find<Box>();
            if (c.bubble) {
                u.Click(u.Find<r4::array>()->Label4);
                u.Click(u.Find<r4::Bubble>()->Label2);
                // Twenty seconds puts the demonstration in a pause between steps.
                u.Wait(20);
                u.Click(u.Find<r4::bubblas>()->Label9);
                EXPECT_FALSE(u.Find<r4::bubblas>());
            } else {
                u.Click(u.Find<r4::array>()->Label3);
                u.Click(u.Find<r4::Ripple>()->Label2);
                u.Wait(20);
                u.Click(u.Find<r4::ripplas>()->Label9);
                EXPECT_FALSE(u.Find<r4::ripplas>());
            }
            ExpectCentred(box, c.after, "after");
            // Opening it again replays it from its first step.
            if (c.bubble) {
                // Reopening starts from the first step with the first label's starting state, not
                // where the earlier run stopped.
                u.Click(u.Find<r4::Bubble>()->Label2);
                EXPECT_EQ(u.Find<r4::bubblas>()->anima.Caption, "passo1");
                EXPECT_EQ(u.Find<r4::bubblas>()->Label1.ForeColor, Red);
            } else {
                u.Click(u.Find<r4::Ripple>()->Label2);
                EXPECT_EQ(u.Find<r4::ripplas>()->anima.Caption, "passo1");
                EXPECT_EQ(u.Find<r4::ripplas>()->Label1.Left, 1080);
            }
        });
    }
}

}  // namespace
