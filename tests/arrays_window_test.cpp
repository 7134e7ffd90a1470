// The arrays chapter (index, vectors, matrices, their lessons, the sentinel
// search) and the vector quiz, driven through the main program as its user would.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arrays/arrays_chapter.h"
#include "arrays/quiz.h"
#include "arrays/sorting.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::User;
using arrays::Car_Matrice;
using arrays::Car_Vett;
using arrays::Esercizi_Vett;
using arrays::Flag;
using arrays::Matrice;
using arrays::Stamp_Vett;
using arrays::Stampa_Mat;
using arrays::Vettori;
using Index = arrays::arrays;
using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::kBackground;
using hover_table::Links;
using hover_table::On;

// Each call builds a new main program and runs the script against it as the user, passing an empty
// second argument; tests that loop over cases call it once per case, so no colour, mark or timer
// carries from one case into the next.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

// The chapter index, reached from the main menu through the course index.
Index& ReachIndex(User& u) {
    // The route a user takes from the main menu: Label1 of the starter opens the course index, and
    // Label3 there opens the arrays index. The navigation walk below checks these same two hops.
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Label3);
    return *u.Find<Index>();
}

// The vectors page is Label1 of the arrays index, so this reuses the whole route from the main
// menu.
Vettori& ReachVettori(User& u) {
    u.Click(ReachIndex(u).Label1);
    return *u.Find<Vettori>();
}

// The quiz is Label6 of the vectors page, three clicks past the main menu in all.
Esercizi_Vett& ReachQuiz(User& u) {
    u.Click(ReachVettori(u).Label6);
    return *u.Find<Esercizi_Vett>();
}

// Reports each loaded form that is both of kind Page and visible, by its type name. Pop-up windows
// are not of that kind, so an open lesson window leaves only the page beneath it in the list.
std::vector<std::string> VisiblePages(User& u) {
    std::vector<std::string> visible;
    // The forms are read inside u.Do, through Program::Current(), rather than straight from the
    // test thread.
    u.Do([&] {
        for (Form* f : Program::Current().LoadedForms())
            if (f->Kind() == FormKind::Page && f->Visible) visible.push_back(f->TypeName());
    });
    return visible;
}

// --- hover ---

constexpr Color W = White;
// In a hover row, K means the link must keep whatever colour it had before the move, so the
// handler neither lights nor resets it.
constexpr Color K = Kept;

// One window to hover over. open brings it up and returns it; freeX and freeY are in twips. links
// picks the labels whose ForeColor forms the columns of each row. Each row then gives a handler
// name, where the pointer moves and the expected colour of every link, in the order links gives
// them.
struct HoverWindow {
    std::function<Form&(User&)> open;
    Twips freeX, freeY;  // a point of the background
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
};

// Opens a lesson window from its page; the test then runs inside the modal window.
template <class P>
std::function<Form&(User&)> OpenLesson(std::function<void(User&)> open) {
    // Runs the clicks that open the lesson, then looks the window up by type, because the window
    // only exists once the opening click has been made.
    return [open](User& u) -> Form& {
        open(u);
        return *u.Find<P>();
    };
}

// On the index, Form_MouseMove gives each link its own colour, for example Label1 red and Label8
// navy. A link's own handler whitens that link and restores the others, but it leaves the back
// link Label6 as it was (K). Label8 is the exception: it whitens itself and touches no other link.
TEST(ArraysHover, EachHandlerLightsAndResetsItsOwnSetOfLinks) {
    // Index links in the order L1, L2, L5, L4, L3, L7, L8, L6 (back).
    const Color R = Red, Y = Yellow, M = Magenta, B = Blue, G = DarkGreen, N = Navy;
    // One entry per window of the chapter: the five pages and the four modal lessons. Each entry
    // lists its links, then its rows. Rows for pictures and plain text expect every column to be
    // K, because those controls have no move handler.
    const HoverWindow windows[] = {
        {[](User& u) -> Form& { return ReachIndex(u); }, 7200, 150,
         Links(&Index::Label1, &Index::Label2, &Index::Label5, &Index::Label4, &Index::Label3, &Index::Label7,
               &Index::Label8, &Index::Label6),
         {
             {"Form_MouseMove", kBackground, {R, Y, M, B, G, R, N, B}},
             {"Label1_MouseMove", On(&Index::Label1), {W, Y, M, B, G, R, N, K}},
             {"Label2_MouseMove", On(&Index::Label2), {R, W, M, B, G, R, N, K}},
             {"Label5_MouseMove", On(&Index::Label5), {R, Y, W, B, G, R, N, K}},
             {"Label4_MouseMove", On(&Index::Label4), {R, Y, M, W, G, R, N, K}},
             {"Label3_MouseMove", On(&Index::Label3), {R, Y, M, B, W, R, N, K}},
             {"Label7_MouseMove", On(&Index::Label7), {R, Y, M, B, G, W, N, K}},
             {"Label8_MouseMove resets nothing", On(&Index::Label8), {K, K, K, K, K, K, W, K}},
             {"Label6_MouseMove", On(&Index::Label6), {R, Y, M, B, G, R, N, W}},
             // Shown by the ripple-sort link's move above.
             {"the pirate flag has no handler", On(&Index::faxla), {K, K, K, K, K, K, K, K}},
             {"nor has the puzzled figure", On(&Index::Image1), {K, K, K, K, K, K, K, K}},
         }},
        {[](User& u) -> Form& { return ReachVettori(u); }, 7200, 150,
         Links(&Vettori::Label3, &Vettori::Label5, &Vettori::Label6, &Vettori::Label4),
         {
             {"Label3_MouseMove", On(&Vettori::Label3), {W, K, K, K}},
             {"Label5_MouseMove", On(&Vettori::Label5), {K, W, K, K}},
             {"Label6_MouseMove", On(&Vettori::Label6), {K, K, W, K}},
             {"Label4_MouseMove", On(&Vettori::Label4), {R, Y, B, W}},
             {"the picture has no handler", On(&Vettori::Image1), {K, K, K, K}},
             {"nor has the text beside it", On(&Vettori::Label2), {K, K, K, K}},
             {"Form_MouseMove", kBackground, {R, Y, B, B}},
         }},
        {[](User& u) -> Form& {
             // The matrices page is Label2 of the arrays index; it is a page, so it is found
             // directly after the click.
             u.Click(ReachIndex(u).Label2);
             return *u.Find<Matrice>();
         },
         7200, 150, Links(&Matrice::Label2, &Matrice::Label3, &Matrice::Label4),
         {
             {"Label2_MouseMove", On(&Matrice::Label2), {W, K, K}},
             {"Label3_MouseMove", On(&Matrice::Label3), {K, W, K}},
             {"Label4_MouseMove", On(&Matrice::Label4), {R, Y, W}},
             {"the picture has no handler", On(&Matrice::Image1), {K, K, K}},
             {"Form_MouseMove", kBackground, {R, Y, B}},
         }},
        {[](User& u) -> Form& {
             // Printing a vector is a page switch from Label5 of the vectors page, not a pop-up,
             // so it is found the same way as the other pages.
             u.Click(ReachVettori(u).Label5);
             return *u.Find<Stamp_Vett>();
         },
         1700, 4700, Links(&Stamp_Vett::Label4),
         {
             {"Label4_MouseMove", On(&Stamp_Vett::Label4), {W}},
             {"the flowchart has no handler", On(&Stamp_Vett::Image1), {K}},
             {"nor has the text", On(&Stamp_Vett::Label1), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {[](User& u) -> Form& { return ReachQuiz(u); }, 7200, 150, Links(&Esercizi_Vett::Label4),
         {
             {"Label4_MouseMove", On(&Esercizi_Vett::Label4), {W}},
             {"a statement has no handler", On(&Esercizi_Vett::dom3), {K}},
             {"an option swallows the move", On(&Esercizi_Vett::op1), {K}},
             {"nor has the explanation", On(&Esercizi_Vett::spiega), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {OpenLesson<Car_Vett>([](User& u) { u.Click(ReachVettori(u).Label3); }), 2000, 5300,
         Links(&Car_Vett::Label4),
         {
             {"Label4_MouseMove", On(&Car_Vett::Label4), {W}},
             {"the text has no handler", On(&Car_Vett::Label1), {K}},
             {"nor has the flowchart", On(&Car_Vett::Image1), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {OpenLesson<Car_Matrice>([](User& u) {
             // Loading a matrix takes two clicks: Label2 of the index to reach the matrices page,
             // then that page's Label2.
             u.Click(ReachIndex(u).Label2);
             u.Click(u.Find<Matrice>()->Label2);
         }),
         1500, 4500, Links(&Car_Matrice::Label4),
         {
             {"Label4_MouseMove", On(&Car_Matrice::Label4), {W}},
             {"the text has no handler", On(&Car_Matrice::Label1), {K}},
             {"nor has the flowchart", On(&Car_Matrice::Image1), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {OpenLesson<Stampa_Mat>([](User& u) {
             // Printing a matrix is Label3 of the matrices page; this window has no flowchart row.
             u.Click(ReachIndex(u).Label2);
             u.Click(u.Find<Matrice>()->Label3);
         }),
         1500, 4500, Links(&Stampa_Mat::Label4),
         {
             {"Label4_MouseMove", On(&Stampa_Mat::Label4), {W}},
             {"the text has no handler", On(&Stampa_Mat::Label1), {K}},
             {"Form_MouseMove", kBackground, {B}},
         }},
        {OpenLesson<Flag>([](User& u) { u.Click(ReachIndex(u).Label5); }), 1600, 5850, Links(&Flag::Label4),
         {
             {"Label4_MouseMove", On(&Flag::Label4), {W}},
             {"the flowchart has no handler", On(&Flag::Image1), {K}},
             {"Label1_MouseMove, the text", On(&Flag::Label1), {B}},
             {"Form_MouseMove", kBackground, {B}},
         }},
    };
    // Each window gets its own run, so colours left by one window's rows cannot satisfy the K
    // columns of the next window.
    for (const HoverWindow& w : windows) {
        RunDorvane([&](User& u) {
            Form& f = w.open(u);
            // Inside the lambda, ASSERT only returns from the lambda. The run for this window ends
            // before any row is checked against a window that is not shown.
            ASSERT_TRUE(f.Visible) << f.TypeName();
            // The background point is passed along with the links so that the kBackground rows
            // have a spot that lies on no control.
            hover_table::Rows(u, f, w.links(f), w.rows, w.freeX, w.freeY);
        });
    }
}

// --- navigation ---

constexpr Twips kScreenW = 640 * 15, kScreenH = 480 * 15;  // the harness's default screen

// A named step of the navigation walk; what is shown by SCOPED_TRACE when the step fails.
struct Hop {
    const char* what;
    std::function<void(User&)> go;  // clicks, then checks where it landed
};

// A switch between pages: the target alone in sight, at (0, 0).
template <class From, class To, class C>
Hop Switch(const char* what, C From::*link) {
    // The link is clicked only once the page it sits on is found and visible. Afterwards the
    // target must be the only visible page and sit at the origin, which also proves that From was
    // hidden.
    return {what, [link](User& u) {
                From* from = u.Find<From>();
                ASSERT_NE(from, nullptr);
                ASSERT_TRUE(from->Visible);
                u.Click(from->*link);
                To* to = u.Find<To>();
                ASSERT_NE(to, nullptr);
                EXPECT_TRUE(to->Visible);
                EXPECT_EQ(to->Left, 0);
                EXPECT_EQ(to->Top, 0);
                EXPECT_EQ(VisiblePages(u), std::vector<std::string>{to->TypeName()});
            }};
}

// An opening: the pop-up is up and takes the input, over the page that opened it.
template <class From, class P, class C>
Hop Open(const char* what, C From::*link, bool centred = true) {
    // After the click the pop-up must be visible and hold the input, while the opening page stays
    // the only visible page. The sorting windows pass centred as false, so their position is not
    // checked.
    return {what, [link, centred](User& u) {
                From* from = u.Find<From>();
                ASSERT_NE(from, nullptr);
                u.Click(from->*link);
                P* p = u.Find<P>();
                ASSERT_NE(p, nullptr);
                EXPECT_TRUE(p->Visible);
                EXPECT_EQ(u.Active(), p);
                EXPECT_EQ(VisiblePages(u), std::vector<std::string>{from->TypeName()});
                if (centred) {
                    // Centring on the 9600 x 7200 twip screen: a window 6000 twips wide must have
                    // Left (9600 - 6000) / 2 = 1800.
                    EXPECT_FLOAT_EQ(p->Left, (kScreenW - p->Width) / 2);
                    EXPECT_FLOAT_EQ(p->Top, (kScreenH - p->Height) / 2);
                }
            }};
}

// The closing of a pop-up by its " Ritorno...": gone, and the page beneath takes the input again.
template <class P, class Beneath>
Hop Close(const char* what) {
    // Label4 of the pop-up closes it. Afterwards Find must return null, so the window is unloaded
    // and not merely hidden. The page beneath must hold the input again and be the only page in
    // sight.
    return {what, [](User& u) {
                P* p = u.Find<P>();
                ASSERT_NE(p, nullptr);
                u.Click(p->Label4);
                EXPECT_EQ(u.Find<P>(), nullptr);
                Beneath* b = u.Find<Beneath>();
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(u.Active(), b);
                EXPECT_EQ(VisiblePages(u), std::vector<std::string>{b->TypeName()});
            }};
}

// Every link of the chapter is checked here, both ways where there is a way back, and the walk
// ends by re-entering the arrays index from the course index.
TEST(ArraysNavigation, EveryLinkLeadsToItsPageOrOpensItsWindow) {
    // One walk; each hop starts where the last one ended.
    const Hop hops[] = {
        Switch<shell::Starter, lessons::Programma>("main menu to the course index", &shell::Starter::Label1),
        Switch<lessons::Programma, Index>("course index to arrays", &lessons::Programma::Label3),
        Switch<Index, Vettori>("vectors", &Index::Label1),
        Open<Vettori, Car_Vett>("loading a vector", &Vettori::Label3),
        Close<Car_Vett, Vettori>("back from loading"),
        Switch<Vettori, Stamp_Vett>("printing a vector", &Vettori::Label5),
        Switch<Stamp_Vett, Vettori>("back from printing", &Stamp_Vett::Label4),
        Switch<Vettori, Esercizi_Vett>("quiz", &Vettori::Label6),
        Switch<Esercizi_Vett, Vettori>("back from the quiz", &Esercizi_Vett::Label4),
        Switch<Vettori, Index>("back to the index", &Vettori::Label4),
        Switch<Index, Matrice>("matrices", &Index::Label2),
        Open<Matrice, Car_Matrice>("loading a matrix", &Matrice::Label2),
        Close<Car_Matrice, Matrice>("back from loading"),
        Open<Matrice, Stampa_Mat>("printing a matrix", &Matrice::Label3),
        Close<Stampa_Mat, Matrice>("back from printing"),
        Switch<Matrice, Index>("back to the index", &Matrice::Label4),
        Open<Index, Flag>("sentinel search", &Index::Label5),
        Close<Flag, Index>("back from the search"),
        Open<Index, arrays::Bubble>("bubble sort", &Index::Label4, false),
        Close<arrays::Bubble, Index>("back from bubble sort"),
        Open<Index, arrays::Ripple>("ripple sort", &Index::Label3, false),
        Close<arrays::Ripple, Index>("back from ripple sort"),
        Open<Index, arrays::Inserzione>("insertion sort", &Index::Label7, false),
        Close<arrays::Inserzione, Index>("back from insertion sort"),
        Open<Index, arrays::Fusione>("merge sort", &Index::Label8, false),
        Close<arrays::Fusione, Index>("back from merge sort"),
        Switch<Index, lessons::Programma>("back to the course index", &Index::Label6),
        Switch<lessons::Programma, Index>("arrays again", &lessons::Programma::Label3),
    };
    // The whole walk runs in a single program run, so each hop relies on the window state the
    // previous hop left behind.
    RunDorvane([&](User& u) {
        for (const Hop& h : hops) {
            SCOPED_TRACE(h.what);
            h.go(u);
            // A failed ASSERT inside a hop returns only from that hop's lambda. The walk therefore
            // stops here, since every later hop would start from the wrong window.
            if (HasFatalFailure()) return;
        }
    });
}

// --- the warning note of the index ---

struct Shown {
    // Reported through ax1 alone; StateOf requires ax2 and ax3 to agree with it.
    bool icon;  // the icon and its two connector lines
    bool note;
    bool flag;  // the pirate flag
};

// Checks that the two connector lines, ax2 and ax3, show and hide together with the icon ax1. It
// then reduces the index to the three flags the steps compare.
Shown StateOf(const Index& a) {
    EXPECT_EQ(a.ax2.Visible, a.ax1.Visible);
    EXPECT_EQ(a.ax3.Visible, a.ax1.Visible);
    return {a.ax1.Visible, a.spy.Visible, a.faxla.Visible};
}

// The state at load: the icon and the pirate flag are shown and the note is not.
constexpr Shown kDesign{true, false, true};
// While the note is up, the pirate flag is hidden.
constexpr Shown kNoteUp{true, true, false};
// The icon and note are gone for good, and the pirate flag is back in sight.
constexpr Shown kGone{false, false, true};

// One step of a warning case: an action on the index, then the state the index must be in after
// it.
struct NoteStep {
    const char* what;
    std::function<void(User&, Index&)> act;
    Shown expected;  // of the index, after the act
};

// A click on ax1, the icon itself; its connector lines take no part.
void ClickIcon(User& u, Index& a) { u.Click(a.ax1); }
// Only a move over the ripple-sort link (Label3), with no click.
void HoverRipple(User& u, Index& a) { u.Move(a.Label3); }
// Wait(0) lets a case check the index as loaded without doing anything to it.
std::function<void(User&, Index&)> Wait(double s) {
    return [s](User& u, Index&) { u.Wait(s); };
}
// To the vectors page and back by its " Ritorno...".
void VisitVectors(User& u, Index& a) {
    u.Click(a.Label1);
    ASSERT_FALSE(a.Visible);
    u.Click(u.Find<Vettori>()->Label4);
    ASSERT_TRUE(a.Visible);
}

// The note's ten-second timer is measured from the latest click on the icon. Once the icon is
// gone, no visit, wait or hover brings it back.
TEST(ArraysWarning, TheNoteShowsOnceAndTheIconGoesForGood) {
    struct Case {
        const char* name;
        std::vector<NoteStep> steps;
    };
    // In the second-click case, clicks come at 0 s and 5 s. At 10.1 s the note is still up, so the
    // second click restarted the timer; at 14.9 s it is still up, and at 15.1 s it is gone. In the
    // first case, the note is up at 9.9 s and gone at 10.1 s.
    const Case cases[] = {
        {"the note for ten seconds, then no icon, across visits",
         {{"at design", Wait(0), kDesign},
          {"a click on the icon", ClickIcon, kNoteUp},
          {"just before ten seconds", Wait(9.9), kNoteUp},
          {"just after", Wait(0.2), kGone},
          {"after a visit to the vectors", VisitVectors, kGone},
          {"and much later", Wait(60), kGone}}},
        {"hovering the ripple-sort link without reading the note",
         {{"ripple sort", HoverRipple, kGone}, {"a visit later", VisitVectors, kGone}}},
        {"hovering the ripple-sort link while the note is up",
         {{"a click on the icon", ClickIcon, kNoteUp},
          {"four seconds later", Wait(4), kNoteUp},
          {"ripple sort hides the note with the icon", HoverRipple, kGone},
          {"the pause ends", Wait(7), kGone}}},
        {"a second click keeps the note ten seconds from itself",
         {{"a click on the icon", ClickIcon, kNoteUp},
          {"five seconds later", Wait(5), kNoteUp},
          {"a second click", ClickIcon, kNoteUp},
          {"ten seconds after the first", Wait(5.1), kNoteUp},
          {"just before ten after the second", Wait(4.8), kNoteUp},
          {"just after", Wait(0.2), kGone}}},
        {"leaving during the note",
         {{"a click on the icon", ClickIcon, kNoteUp},
          {"two seconds later, to the vectors",
           [](User& u, Index& a) {
               // The index is left two seconds into the note. The next step's nine-second wait
               // then ends the pause, 11 s after the click, while the index is hidden.
               u.Wait(2);
               u.Click(a.Label1);
           },
           kNoteUp},
          {"the pause ends on the hidden page", Wait(9), kGone},
          {"back to the index",
           [](User& u, Index& a) {
               // Back on the index, the icon and note must already be gone, because the timer ran
               // out while the page was hidden.
               u.Click(u.Find<Vettori>()->Label4);
               EXPECT_TRUE(a.Visible);
           },
           kGone}}},
    };
    // Each case starts a new program, so the icon, which never returns once hidden, is present
    // again at the start of each case.
    for (const Case& c : cases) {
        RunDorvane([&](User& u) {
            // Every step acts on this one index object, even while another page is on screen.
            Index& a = ReachIndex(u);
            for (const NoteStep& s : c.steps) {
                // The case name and the step name both go into the trace, so a failure names both.
                SCOPED_TRACE(std::string(c.name) + ": " + s.what);
                s.act(u, a);
                // Each flag is compared on its own, so a failure names which of icon, note or flag
                // is wrong.
                Shown got = StateOf(a);
                EXPECT_EQ(got.icon, s.expected.icon);
                EXPECT_EQ(got.note, s.expected.note);
                EXPECT_EQ(got.flag, s.expected.flag);
            }
        });
    }
}

// --- the quiz ---

struct Answer {
    // One answer to the quiz: the option clicked, the opposite option of the same statement, and
    // the result label both of them drive.
    const char* what;
    OptionButton Esercizi_Vett::*option;
    OptionButton Esercizi_Vett::*other;  // the other option of the same statement
    Label Esercizi_Vett::*result;
    // Used as an index into kExplanations, so it runs from 0 to 4.
    int statement;  // counted from 0
    bool right;
};

// The result caption for a right answer, shown in Blue.
const char* const kExact = "Risposta Esatta!";
// The result caption for a wrong answer, shown in Red.
const char* const kWrong = "Risposta Errata!";

// The five statements, and the explanation each result gives, word for word.
const char* const kStatements[] = {
    "1 - Un Vettore fa parte della famiglia degli array.",
    "2 - Un Vettore è un insieme di dati omogenei.",
    "3 - Ogni elemento ha un predecessore e un successore.",
    "4 - Un Vettore è un insieme ordinato.",
    "5 -Per trovare un elemento è necessario solo l' indice.",
};
// The explanations in statement order, looked up by Answer::statement. The spelling of each string
// must match the program's exactly, as it stands.
const char* const kExplanations[] = {
    "La risposta giusta è 'vero' perchè un vettore fa parte della famiglia degli Array (insieme ordinato di "
    "numeri o simboli disposti in colonne e/o righe).",
    "La risposta giusta è 'vero' perchè un vettore è un insieme di dati dello stesso genere.",
    "La risposta giusta è 'falso' perchè il primo elemento non ha predecessore e l'ultimo non ha successore.",
    "La risposta giusta è 'falso' perchè la sua è una disposizione deglli elementi razionale ed armonica. Per "
    "essere ordinato necessita di un ordinamento.",
    "La risposta giusta è 'falso' perchè per trovare un elemento, oltre al suo indice, si necessita anche del "
    "nome del vettore.Che trappole, eh?",
};

// Each caption is compared exactly; the failure message numbers the labels from dom1 to dom5.
TEST(ArraysQuiz, TheFiveStatementsReadAsTheyWereWritten) {
    RunDorvane([](User& u) {
        Esercizi_Vett& q = ReachQuiz(u);
        const Label* statements[] = {&q.dom1, &q.dom2, &q.dom3, &q.dom4, &q.dom5};
        // i + 1 makes the message name the labels as they are written, dom1 to dom5.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(statements[i]->Caption, kStatements[i]) << "dom" << i + 1;
    });
}

TEST(ArraysQuiz, EachAnswerIsMarkedAndItsResultExplainsIt) {
    using Q = Esercizi_Vett;
    // Statements 1 and 2 are true, so their first options, op1 and op3, are right. Statements 3 to
    // 5 are false, so Op6, op8 and op10 are right. Op6 is written with a capital letter, as the
    // member is named.
    const Answer answers[] = {
        {"1 Vero", &Q::op1, &Q::op2, &Q::ris1, 0, true},   {"1 Falso", &Q::op2, &Q::op1, &Q::ris1, 0, false},
        {"2 Vero", &Q::op3, &Q::op4, &Q::ris2, 1, true},   {"2 Falso", &Q::op4, &Q::op3, &Q::ris2, 1, false},
        {"3 Vero", &Q::op5, &Q::Op6, &Q::ris3, 2, false},  {"3 Falso", &Q::Op6, &Q::op5, &Q::ris3, 2, true},
        {"4 Vero", &Q::op7, &Q::op8, &Q::ris4, 3, false},  {"4 Falso", &Q::op8, &Q::op7, &Q::ris4, 3, true},
        {"5 Vero", &Q::op9, &Q::op10, &Q::ris5, 4, false}, {"5 Falso", &Q::op10, &Q::op9, &Q::ris5, 4, true},
    };
    // All ten options, to check that a click leaves exactly one of them marked across the whole
    // form.
    OptionButton Q::*const options[] = {&Q::op1, &Q::op2, &Q::op3, &Q::op4, &Q::op5,
                                        &Q::Op6, &Q::op7, &Q::op8, &Q::op9, &Q::op10};
    Label Q::*const results[] = {&Q::ris1, &Q::ris2, &Q::ris3, &Q::ris4, &Q::ris5};
    for (const Answer& a : answers) {
        SCOPED_TRACE(a.what);
        // Each answer gets its own run, so every answer starts with no mark and no result shown.
        RunDorvane([&](User& u) {
            Q& q = ReachQuiz(u);
            Label& r = q.*a.result;
            // The result label stays hidden until its statement is answered.
            ASSERT_FALSE(r.Visible);

            // A right answer shows kExact in Blue and a wrong one shows kWrong in Red. In both
            // cases the label takes a custom pointer with an icon loaded.
            u.Click(q.*a.option);
            EXPECT_TRUE(r.Visible);
            EXPECT_EQ(r.Caption, a.right ? kExact : kWrong);
            EXPECT_EQ(r.ForeColor, a.right ? Blue : Red);
            EXPECT_EQ(r.MousePointer, MousePointer::Custom);
            EXPECT_FALSE(r.MouseIcon.Empty());
            // Only this option is marked, and only this statement has a result.
            for (auto o : options) EXPECT_EQ((q.*o).Value.get(), o == a.option);
            for (auto other : results) {
                if (other != a.result) {
                    EXPECT_FALSE((q.*other).Visible);
                }
            }
            // The explanation stays empty until a result is clicked; answering alone does not fill
            // it.
            EXPECT_EQ(q.spiega.Caption, "");

            // Clicking the result shows its statement's explanation, whether the answer was right
            // or wrong.
            u.Click(r);
            EXPECT_EQ(q.spiega.Caption, kExplanations[a.statement]);

            // Answering again, the other way, turns the result round; the explanation is the same.
            u.Click(q.*a.other);
            EXPECT_EQ(r.Caption, a.right ? kWrong : kExact);
            EXPECT_EQ(r.ForeColor, a.right ? Red : Blue);
            EXPECT_FALSE((q.*a.option).Value.get());
            u.Click(r);
            EXPECT_EQ(q.spiega.Caption, kExplanations[a.statement]);
        });
    }
}

TEST(ArraysQuiz, OptionsFormOneGroupAndResultsStay) {
    RunDorvane([](User& u) {
        Esercizi_Vett& q = ReachQuiz(u);
        // Before any answer the result's place takes no click.
        u.Click(q, q.ris5.Left + 300, q.ris5.Top + 150);
        EXPECT_EQ(q.spiega.Caption, "");

        // op3 clears op1's mark, because all options form one group, yet ris1 keeps showing
        // kExact.
        u.Click(q.op1);
        u.Click(q.op3);
        EXPECT_FALSE(q.op1.Value.get());
        EXPECT_TRUE(q.op3.Value.get());
        EXPECT_TRUE(q.ris1.Visible);
        EXPECT_EQ(q.ris1.Caption, kExact);

        // op9 is "5 Vero", a wrong answer; it is clicked only so that ris5 appears and can be
        // clicked.
        u.Click(q.op9);
        u.Click(q.ris5);
        const std::string fifth = q.spiega.Caption;
        // The last 17 characters of the fifth explanation are its closing words, "Che trappole,
        // eh?".
        EXPECT_EQ(fifth.substr(fifth.size() - 17), "Che trappole, eh?");
        u.Click(q.ris1);
        // rfind with a start position of 0 returns 0 only on a prefix match. It shows that
        // clicking ris1 switches the text back to statement 1's explanation.
        EXPECT_EQ(q.spiega.Caption.rfind("La risposta giusta è 'vero' perchè un vettore fa parte", 0), 0u);
    });
}

// --- state across visits ---

TEST(ArraysState, PagesKeepWhatTheyShowedAndPopUpsStartAfresh) {
    // Within one run, the quiz and the vectors page keep their state when left and reentered,
    // while a lesson window returns to its design look each time it opens.
    RunDorvane([](User& u) {
        // The quiz keeps its results and explanation; only statement 1 loses its mark.
        Esercizi_Vett& q = ReachQuiz(u);
        // op2 is "1 Falso", so ris1 shows kWrong; clicking ris1 fills in the first explanation
        // before the page is left.
        u.Click(q.op2);
        u.Click(q.ris1);
        u.Click(q.Label4);
        Vettori& v = *u.Find<Vettori>();
        u.Click(v.Label6);
        EXPECT_TRUE(q.Visible);
        EXPECT_TRUE(q.ris1.Visible);
        EXPECT_EQ(q.ris1.Caption, kWrong);
        EXPECT_EQ(q.spiega.Caption, kExplanations[0]);
        EXPECT_FALSE(q.op1.Value.get());
        EXPECT_FALSE(q.op2.Value.get());
        // Another statement's mark survives.
        u.Click(q.op8);
        u.Click(q.Label4);
        u.Click(v.Label6);
        EXPECT_TRUE(q.op8.Value.get());
        EXPECT_EQ(q.ris4.Caption, kExact);
        EXPECT_TRUE(q.ris1.Visible);

        // The vectors page keeps the colours its links were left in.
        u.Click(q.Label4);
        // Moving over Label3 whitens it. The click on Label5 lights printing on the way, as the
        // inline note says. After the trip to the printing page, both links are still white, so
        // returning does not reset the colours.
        u.Move(v.Label3);
        u.Click(v.Label5);  // lights printing on the way
        u.Click(u.Find<Stamp_Vett>()->Label4);
        EXPECT_EQ(v.Label3.ForeColor, White);
        EXPECT_EQ(v.Label5.ForeColor, White);

        // A lesson window opens in its design state each time.
        u.Click(v.Label3);
        // The first lesson window: its Label4 is lit by the pointer on the way to the click that
        // closes it.
        Car_Vett* first = u.Find<Car_Vett>();
        ASSERT_NE(first, nullptr);
        u.Click(first->Label4);  // lit by the way there
        u.Click(v.Label3);
        Car_Vett* second = u.Find<Car_Vett>();
        ASSERT_NE(second, nullptr);
        // The reopened window shows Label4 in Blue, not the white it was left in, so the window
        // starts from its design state. The final click closes it.
        EXPECT_EQ(second->Label4.ForeColor, Blue);
        u.Click(second->Label4);
    });
}

}  // namespace
