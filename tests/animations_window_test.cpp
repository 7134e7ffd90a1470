// The sort demonstrations: the script engine and the selection-sort and
// bubble-sort windows, opened and watched as a user would, on the virtual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "arrays/animations.h"
#include "arrays/sort_animation.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/conventions.h"

namespace {

using namespace forms;
using forms::testing::User;

// --- reading a demonstration off its controls ---

// Where a row's cells and the pointers under them lie.
struct Layout {
    // Number labels and pointers start at different Lefts, so each has its own first position.
    Twips firstNumber;   // Left of a number in cell 1
    Twips firstPointer;  // Left of a pointer under cell 1
    Twips cell;          // width of a cell
    // The number of cells in the row. Read starts with this many '.' characters in both strings.
    int cells;
};
// Eight cells 600 twips wide, with numbers from 1080 and pointers from 960. For example, a pointer
// at 1560 falls under cell 2.
constexpr Layout kRippleRow{1080, 960, 600, 8};
// Five cells 720 twips wide, with numbers and pointers both starting at 1920.
constexpr Layout kBubbleRow{1920, 1920, 720, 5};

// What the user sees: the digits from the first cell to the last ('.' for an
// empty cell, '#' for two numbers in one, '?' added for a number off the
// cells), 'r' or 'g' for the colour of the number in each cell, and the
// pointers, connectors and flag that are visible, in the window's own order
// ("none3": the cross under cell 3; "flag:4": the digit on the flag).
struct Seen {
    std::string row;
    std::string colours;
    std::string shown;
    bool operator==(const Seen&) const = default;
};

// gtest calls this overload to print a Seen in failure messages, as {row colours [shown]}.
void PrintTo(const Seen& s, std::ostream* os) { *os << "{" << s.row << " " << s.colours << " [" << s.shown << "]}"; }

// Gives the 1-based cell whose left edge is exactly at left, or 0 when the offset is not a whole
// number of cell widths. For example, on the ripple row 2280 gives (2280-1080)/600 = 2, so cell 3.
// Positions left of the first cell give 0 or less, and Read counts those as off the row.
int CellOf(Twips left, Twips first, Twips width) {
    float c = (left - first) / width;
    return std::floor(c) == c ? int(c) + 1 : 0;
}

struct Part {
    const char* name;
    const Control* control;
};

// First places each number label in its cell, then lists the visible parts in the order given. A
// number off the row only adds '?' to the end of row, so row then gets longer than cells and has
// no colour.
Seen Read(const std::vector<const Label*>& numbers, const std::vector<Part>& parts, const Layout& at) {
    Seen s{std::string(at.cells, '.'), std::string(at.cells, '.'), ""};
    for (const Label* n : numbers) {
        int c = CellOf(n->Left, at.firstNumber, at.cell);
        if (c < 1 || c > at.cells) {
            s.row += '?';
            continue;
        }
        char& digit = s.row[c - 1];
        // The digit is the last character of the caption. A second number in an occupied cell
        // turns it into '#', and any further number leaves the '#'.
        digit = digit == '.' ? n->Caption.back() : '#';
        // When two numbers share a cell, the colour of the one read last wins. A colour other than
        // Red or DarkGreen reads as '?'.
        s.colours[c - 1] = n->ForeColor == Red ? 'r' : n->ForeColor == DarkGreen ? 'g' : '?';
    }
    for (const Part& p : parts) {
        if (!p.control->Visible) continue;
        std::string item = p.name;
        // The cross is the only pointer whose cell is read from its position. For example, Left
        // 1560 on the ripple row gives none2.
        if (item == "none") item += std::to_string(CellOf(p.control->Left, at.firstPointer, at.cell));
        if (item == "flag") {
            const std::string& caption = static_cast<const Label*>(p.control)->Caption;
            // A visible flag with an empty caption does not appear, so "fla" can show alone.
            if (caption.empty()) continue;
            item += ":" + caption;
        }
        s.shown += (s.shown.empty() ? "" : " ") + item;
    }
    return s;
}

// The order of the parts here is the order in which they appear in the tables' shown strings. The
// names keep the members' own spelling, Lin8 included.
Seen Look(const arrays::ripplas& w) {
    return Read({&w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5, &w.Label6, &w.Label7, &w.Label8},
                {{"min1", &w.min1}, {"min2", &w.min2}, {"min3", &w.min3}, {"min4", &w.min4}, {"min5", &w.min5},
                 {"none", &w.none}, {"lin1", &w.lin1}, {"lin2", &w.lin2}, {"lin3", &w.lin3}, {"lin4", &w.lin4},
                 {"lin5", &w.lin5}, {"lin6", &w.lin6}, {"lin7", &w.lin7}, {"Lin8", &w.Lin8}, {"lin9", &w.lin9}},
                kRippleRow);
}

// The bubble window has five numbers and, in place of lin4 to lin9, the connectors Lin2 to Lin4,
// the flag picture fla and the flag label.
Seen Look(const arrays::bubblas& w) {
    return Read({&w.Label1, &w.Label2, &w.Label3, &w.Label4, &w.Label5},
                {{"min1", &w.min1}, {"min2", &w.min2}, {"min3", &w.min3}, {"min4", &w.min4}, {"min5", &w.min5},
                 {"none", &w.none}, {"lin1", &w.lin1}, {"Lin2", &w.Lin2}, {"Lin3", &w.Lin3}, {"Lin4", &w.Lin4},
                 {"fla", &w.fla}, {"flag", &w.flag}},
                kBubbleRow);
}

// --- a small program that opens the demonstrations, as the lessons do ---

struct Farewell {
    // The caption of the hidden marker, which is passo followed by the step number, at the time
    // the window was destroyed.
    std::string marker;
    Seen seen;
};
// What each demonstration window showed when it was destroyed: what it showed
// when it was closed, if nothing touched it afterwards.
std::vector<Farewell> farewells;

class KeptRipplas : public arrays::ripplas {
public:
    // The derived destructor body runs before the base part and its controls are destroyed, so
    // Look can still read every control.
    ~KeptRipplas() override { farewells.push_back({anima.Caption, Look(*this)}); }
};

class KeptBubblas : public arrays::bubblas {
public:
    ~KeptBubblas() override { farewells.push_back({anima.Caption, Look(*this)}); }
};

// A small lesson window. Ripple and Bubble open the demonstrations through shell::PopUp, and Count
// only counts clicks, so a test can tell whether the lesson is taking input.
class Lesson : public PopUp {
public:
    Lesson()
        : PopUp({.Caption = "lezione", .ClientWidth = 6000, .ClientHeight = 3000,
                 .BorderStyle = BorderStyle::FixedToolWindow}) {
        Ripple.Click = [] { shell::PopUp<arrays::ripplas>(); };
        Bubble.Click = [] { shell::PopUp<arrays::bubblas>(); };
        // Captures this, so each click raises the counter of this lesson only.
        Count.Click = [this] { ++counted; };
    }
    void Form_Load() override { shell::CenterForm(*this); }
    Label Ripple{*this, Link(" Dimostrazione...", 120, 120, 2000, 375, Blue)};
    Label Bubble{*this, Link(" Dimostrazione...", 120, 600, 2000, 375, Blue)};
    Label Count{*this, Link(" Conta...", 120, 1080, 2000, 375, Blue)};
    int counted = 0;
};

void RunLessons(const std::function<void(User&)>& script) {
    // Cleared before each run, so farewells holds only the windows destroyed in this run.
    farewells.clear();
    Definition d;
    d.Title = "lezioni";
    // Registers the recording subclasses in place of the two demonstration windows, so every
    // window the lesson opens adds its farewell.
    d.Setup = [](Program& p) {
        p.Override<arrays::ripplas, KeptRipplas>();
        p.Override<arrays::bubblas, KeptBubblas>();
    };
    d.Start = [] { Get<Lesson>().Show(); };
    forms::testing::Run(d, {}, script);
}

// Either demonstration, through the controls both have.
enum class Demo { Ripple, Bubble };

// Every field stays null, and look stays empty, when the window did not appear. Tests check window
// with ASSERT_NE before using the others.
struct Opened {
    Form* window = nullptr;
    Label* marker = nullptr;
    Label* balloon = nullptr;
    Label* back = nullptr;
    std::function<Seen()> look;
};

// Returns null once the demonstration window is gone. The cast is needed because the two branches
// return different pointer types.
Form* Loaded(User& u, Demo d) {
    return d == Demo::Ripple ? static_cast<Form*>(u.Find<arrays::ripplas>()) : u.Find<arrays::bubblas>();
}

// Clicks the lesson's link, then looks the window up by type. In both windows the marker is anima,
// the balloon is Spiega and the back link is Label9.
Opened Open(User& u, Demo d) {
    Lesson* lesson = u.Find<Lesson>();
    u.Click(d == Demo::Ripple ? lesson->Ripple : lesson->Bubble);
    if (d == Demo::Ripple) {
        if (auto* w = u.Find<arrays::ripplas>()) return {w, &w->anima, &w->Spiega, &w->Label9, [w] { return Look(*w); }};
    } else {
        if (auto* w = u.Find<arrays::bubblas>()) return {w, &w->anima, &w->Spiega, &w->Label9, [w] { return Look(*w); }};
    }
    return {};
}


// --- the scripts, step by step ---

// The picture after a step, and the pause that follows it.
struct After {
    // The step number that the marker shows, as passo followed by the number.
    int step;
    const char* row;
    const char* colours;
    const char* shown;
    // Whole seconds that the picture stays before the next step appears.
    int pause;
    const char* balloon;
};

// The 31 pauses add up to 29 × 5 + 2 × 4 = 153 seconds, the moment at which the window closes
// itself.
const After kRippleSteps[] = {
    {1, "38105726", "rrrrrrrr", "min1", 5,
     " Per cominciare si seleziona il primo elemento che confronteremo con tutti gli altri..."},
    {2, "38105726", "rrrrrrrr", "min1 none2 lin1", 5,
     "questo elemento non è minore del primo, così si passa a quello successivo!!"},
    {3, "38105726", "rrrrrrrr", "min1 min3 lin2", 5,
     "si confronta il primo con questo elemento e si scopre che questo è più piccolo..."},
    {4, "38105726", "grgrrrrr", "min1 min3 lin2", 5,
     "...avendo trovato un elemento piu piccolo..."},
    {5, "18305726", "grgrrrrr", "min1 min3 lin2", 4,
     "si procede col primo scambio..."},
    {6, "18305726", "rrrrrrrr", "min1", 5,
     "Poi si ricomincia il confronto daccapo..."},
    {7, "18305726", "rrrrrrrr", "min1 none2 lin1", 5,
     "questo elemento non è minore del primo e si passa a quello successivo!!"},
    {8, "18305726", "rrrrrrrr", "min1 none3 lin2", 5,
     "anche questo non è minore del primo e si continua..."},
    {9, "18305726", "rrrrrrrr", "min1 min4 lin3", 5,
     "Ecco un elemento più piccolo di quello selezionato!"},
    {10, "18305726", "grrgrrrr", "min1 min4 lin3", 5,
     "...avendo trovato un elemento più piccolo..."},
    {11, "08315726", "grrgrrrr", "min1 min4 lin3", 5,
     " ...si procede con un altro scambio..."},
    {12, "08315726", "rrrrrrrr", "min1", 5,
     " Quindi si ricomincia ancora daccapo..."},
    {13, "08315726", "rrrrrrrr", "min1 none2 lin1", 5,
     "questo non è minore del primo e si passa a quello dopo..."},
    {14, "08315726", "rrrrrrrr", "min1 none3 lin2", 5,
     "...anche questo non è minore del primo e si passa a quello dopo..."},
    {15, "08315726", "rrrrrrrr", "min1 none4 lin3", 4,
     "...neppure questo è minore del primo e si continua..."},
    {16, "08315726", "rrrrrrrr", "min1 none5 lin4", 5,
     "...nemmeno questo è minore e si va ancora avanti..."},
    {17, "08315726", "rrrrrrrr", "min1 none6 lin5", 5,
     "...anche questo elemento non è minore del primo e si continua ancora..."},
    {18, "08315726", "rrrrrrrr", "min1 none7 lin6", 5,
     "...anche con questo niente da fare..."},
    {19, "08315726", "rrrrrrrr", "min1 none8 lin7", 5,
     "...neppure questo ci soddisfa..."},
    {20, "08315726", "rrrrrrrr", "min1", 5,
     " Siamo pronti a ricominciare, ma...."},
    {21, "08315726", "rrrrrrrr", "min2", 5,
     "...iniziamo a confrontare il secondo elemento..."},
    {22, "08315726", "rrrrrrrr", "min2 min3 Lin8", 5,
     "Ecco già uno più piccolo..."},
    {23, "08315726", "rggrrrrr", "min2 min3 Lin8", 5,
     "Avendo trovato uno più piccolo..."},
    {24, "03815726", "rggrrrrr", "min2 min3 Lin8", 5,
     "...si effettua un ennesimo scambio..."},
    {25, "03815726", "rrrrrrrr", "min2", 5,
     " E si ricomincia daccapo..."},
    {26, "03815726", "rrrrrrrr", "min2 none3 Lin8", 5,
     "...questo non è più piccolo..."},
    {27, "03815726", "rrrrrrrr", "min2 min4 Lin8 lin9", 5,
     "Eccone uno più piccolo..."},
    {28, "03815726", "rgrgrrrr", "min2 min4 Lin8 lin9", 5,
     "...quando si trova uno più piccolo..."},
    {29, "01835726", "rgrgrrrr", "min2 min4 Lin8 lin9", 5,
     "... si scambia ancora..."},
    {30, "01835726", "rrrrrrrr", "", 5,
     "questo è il Ripple sort e continuando in molti confronti si giunge a..."},
    {31, "01235678", "gggggggg", "", 5,
     "...ottenere il vettore ordinato nel modo rappresentato!!"},
};

// The 35 pauses add up to 4 + 34 × 5 = 174 seconds. After that the marker shows passo36 while the
// picture stays that of step 35.
const After kBubbleSteps[] = {
    {1, "43562", "rrrrr", "min1", 4,
     " Si seleziona il primo elemento che confronteremo con quello successivo..."},
    {2, "43562", "rrrrr", "min1 min2 lin1", 5,
     "...confrontando..."},
    {3, "43562", "ggrrr", "min1 min2 lin1", 5,
     "...abbiamo trovato due elementi da scambiare perchè il successivo è più piccolo..."},
    {4, "34562", "ggrrr", "min1 min2 lin1", 5,
     "...si procede nello scambio..."},
    {5, "34562", "rrrrr", "min2", 5,
     "...quindi si riparte dal secondo elemento..."},
    {6, "34562", "rrrrr", "min2 none3 Lin2", 5,
     "...non è da scambiare con questo perchè questo è più grande..."},
    {7, "34562", "rrrrr", "min3", 5,
     "...allora si passa a selezionare quello ancora successivo..."},
    {8, "34562", "rrrrr", "min3 none4 Lin3", 5,
     "...ma ci accorgiamo che non c'è da scambiarlo con quello dopo..."},
    {9, "34562", "rrrrr", "min4", 5,
     "...avanziamo ancora con la selezione..."},
    {10, "34562", "rrrrr", "min4 min5 Lin4", 5,
     ".... si confronta ancora e ci si accorge che questi devono essere scambiati..."},
    {11, "34562", "rrrgg", "min4 min5 Lin4", 5,
     " ...avendo quindi trovato da scambiare..."},
    {12, "34526", "rrrgg", "min4 min5 Lin4", 5,
     "...si procede nello scambio..."},
    {13, "34526", "rrrrr", "fla flag:4", 5,
     "..Flag assume valore 4 per indicare la posizione oltre la quale non vanno più effettuati scambi..."},
    {14, "34526", "rrrrr", "min1 fla flag:4", 5,
     "....il ciclo ricomincia con l'indice da 1...."},
    {15, "34526", "rrrrr", "min1 none2 lin1 fla flag:4", 5,
     "....si procede ancora, trovando elementi che non sono da scambiare..."},
    {16, "34526", "rrrrr", "min2 fla flag:4", 5,
     "....quindi si torna sul secondo elemento..."},
    {17, "34526", "rrrrr", "min2 none3 Lin2 fla flag:4", 5,
     "....ma anche questo non subisce scambi col successivo...."},
    {18, "34526", "rrrrr", "min3 fla flag:4", 5,
     "....si scorre ancora con la selezione e siamo pronti per un altro confronto..."},
    {19, "34526", "rrrrr", "min3 min4 Lin3 fla flag:4", 5,
     "....questa volta abbiamo trovato elementi da scambiare..."},
    {20, "34526", "rrggr", "min3 min4 Lin3 fla flag:4", 5,
     " ....quindi ci si prepara allo scambio...."},
    {21, "34256", "rrggr", "min3 min4 Lin3 fla flag:4", 5,
     "....e lo si effettua!!"},
    {22, "34256", "rrrrr", "fla flag:3", 5,
     "Il flag diventa 3 e il ciclo procede...."},
    {23, "34256", "rrrrr", "min1 fla flag:3", 5,
     "....si ricomincia dal primo...."},
    {24, "34256", "rrrrr", "min1 none2 lin1 fla flag:3", 5,
     "....che però non è da scambiare con questo...."},
    {25, "34256", "rrrrr", "min2 fla flag:3", 5,
     "....e si seleziona quello successivo!"},
    {26, "34256", "rrrrr", "min2 min3 Lin2 fla flag:3", 5,
     " Ecco l'elemento da scambiare!"},
    {27, "34256", "rggrr", "min2 min3 Lin2 fla flag:3", 5,
     " ....quindi...."},
    {28, "32456", "rggrr", "min2 min3 Lin2 fla flag:3", 5,
     "....si scambia!!!!"},
    {29, "32456", "rrrrr", "fla flag:2", 5,
     "Si incrementa ancora Flag e si entra in un ciclo di un ultimo confronto...."},
    {30, "32456", "rrrrr", "min1 fla flag:2", 5,
     "Ricominciando ancora...(vi son venuto a noia?)"},
    {31, "32456", "rrrrr", "min1 min2 lin1 fla flag:2", 5,
     "....ecco il nostro elemento....."},
    {32, "32456", "ggrrr", "min1 min2 lin1 fla flag:2", 5,
     " ....di conseguenza...."},
    {33, "23456", "ggrrr", "min1 min2 lin1 fla flag:2", 5,
     ".....ecco fatto!!"},
    {34, "23456", "rrrrr", "min1 min2 lin1 fla flag:2", 5,
     " Gli scambi sono finiti!!"},
    {35, "23456", "ggggg", "", 5,
     " Ecco il vettore ordinato by Bubble Sort!!"},
};

// The span views the static tables directly, so it stays valid for as long as the tests run.
std::span<const After> StepsOf(Demo d) {
    if (d == Demo::Ripple) return kRippleSteps;
    return kBubbleSteps;
}

// Expects the picture of the first step, as each opening shows it at once.
void ExpectFirstStep(const Opened& o, Demo d) {
    // Checked without any wait, because the first step's picture is already there when the click
    // on the link returns.
    const After& first = StepsOf(d)[0];
    EXPECT_EQ(o.marker->Caption, "passo1");
    EXPECT_EQ(o.look(), (Seen{first.row, first.colours, first.shown}));
    EXPECT_EQ(o.balloon->Caption, first.balloon);
}

// Watches a whole run: each step appears as soon as the pause before it is
// over, and not half a second earlier.
void Watch(User& u, const Opened& o, Demo d) {
    // at adds up the pauses that are over, so step k must appear exactly at the sum of the pauses
    // before it. Exact comparison of doubles holds because the clock is virtual and every pause is
    // a whole number of seconds.
    const double start = u.Now();
    double at = 0;
    for (const After& s : StepsOf(d)) {
        SCOPED_TRACE("step " + std::to_string(s.step));
        EXPECT_EQ(u.Now() - start, at);
        EXPECT_EQ(o.marker->Caption, "passo" + std::to_string(s.step));
        EXPECT_EQ(o.look(), (Seen{s.row, s.colours, s.shown}));
        EXPECT_EQ(o.balloon->Caption, s.balloon);
        // Half a second before the pause ends, the step must still be on show. The next step must
        // appear only after the remaining half second.
        u.Wait(s.pause - 0.5);
        // Stops before reading the marker and balloon once the window is gone.
        if (!Loaded(u, d)) return;
        EXPECT_EQ(o.marker->Caption, "passo" + std::to_string(s.step));
        EXPECT_EQ(o.balloon->Caption, s.balloon);
        u.Wait(0.5);
        at += s.pause;
    }
}

TEST(SortDemo, TheSelectionSortShowsEveryStepInTimeThenClosesItself) {
    RunLessons([](User& u) {
        Lesson* lesson = u.Find<Lesson>();
        const double start = u.Now();
        Opened o = Open(u, Demo::Ripple);
        ASSERT_NE(o.window, nullptr);
        Watch(u, o, Demo::Ripple);
        // The last pause is over: the window has closed itself, 153 seconds in,
        // and the lesson beneath takes input again.
        EXPECT_EQ(u.Now() - start, 153);
        EXPECT_EQ(u.Find<arrays::ripplas>(), nullptr);
        EXPECT_EQ(u.Active(), lesson);
        // The counter rising shows that the lesson takes clicks again once the demonstration has
        // closed.
        u.Click(lesson->Count);
        EXPECT_EQ(lesson->counted, 1);
        ASSERT_EQ(farewells.size(), 1u);
        // The window closed itself on the last step, with the sorted row all green.
        EXPECT_EQ(farewells[0].marker, "passo31");
        EXPECT_EQ(farewells[0].seen, (Seen{"01235678", "gggggggg", ""}));

        // The next opening is a fresh window and a fresh run.
        Opened again = Open(u, Demo::Ripple);
        ASSERT_NE(again.window, nullptr);
        ExpectFirstStep(again, Demo::Ripple);
    });
}

// Unlike the selection sort, this window does not close when the run ends. It stays active until
// its back link is clicked.
TEST(SortDemo, TheBubbleSortShowsEveryStepInTimeThenStaysOnTheSortedRow) {
    RunLessons([](User& u) {
        Lesson* lesson = u.Find<Lesson>();
        const double start = u.Now();
        Opened o = Open(u, Demo::Bubble);
        ASSERT_NE(o.window, nullptr);
        Watch(u, o, Demo::Bubble);
        EXPECT_EQ(u.Now() - start, 174);
        EXPECT_EQ(o.marker->Caption, "passo36");
        // It stays as it is for as long as the user looks.
        u.Wait(600);
        ASSERT_EQ(u.Find<arrays::bubblas>(), o.window);
        EXPECT_EQ(u.Active(), o.window);
        EXPECT_EQ(o.marker->Caption, "passo36");
        EXPECT_EQ(o.look(), (Seen{"23456", "ggggg", ""}));
        EXPECT_EQ(o.balloon->Caption, " Ecco il vettore ordinato by Bubble Sort!!");
        // Only its back link closes it.
        u.Click(*o.back);
        EXPECT_EQ(u.Find<arrays::bubblas>(), nullptr);
        EXPECT_EQ(u.Active(), lesson);

        Opened again = Open(u, Demo::Bubble);
        ASSERT_NE(again.window, nullptr);
        ExpectFirstStep(again, Demo::Bubble);
    });
}

struct CloseCase {
    Demo demo;
    double after;        // seconds from the opening to the click on " Ritorno..."
    const char* marker;  // the step whose pause the click falls in
};

TEST(SortDemo, TheBackLinkClosesTheWindowAtOnceAndEndsTheRun) {
    // Each time falls in the pause of the marker given. For the ripple window, steps 1 to 4 take
    // 20 seconds, so second 22 falls in step 5's pause of 4 seconds. For the bubble window, step k
    // ≥ 2 starts at 4 + 5(k-2) seconds, so step 13 runs from 59 to 64, step 35 from 169 to 174,
    // and 300 comes after the end.
    const CloseCase cases[] = {
        {Demo::Ripple, 0, "passo1"},
        {Demo::Ripple, 22, "passo5"},     // inside the first pause of four seconds
        {Demo::Ripple, 151, "passo31"},   // the last pause, before it would close itself
        {Demo::Bubble, 2, "passo1"},
        {Demo::Bubble, 61, "passo13"},    // with the flag up
        {Demo::Bubble, 172, "passo35"},
        {Demo::Bubble, 300, "passo36"},   // after the run, on the sorted row
    };
    for (const CloseCase& c : cases) {
        SCOPED_TRACE(std::string(c.demo == Demo::Ripple ? "ripplas" : "bubblas") + " at " + std::to_string(c.after));
        RunLessons([&](User& u) {
            Lesson* lesson = u.Find<Lesson>();
            Opened o = Open(u, c.demo);
            ASSERT_NE(o.window, nullptr);
            u.Wait(c.after);
            ASSERT_EQ(o.marker->Caption, c.marker);
            const Seen closing = o.look();
            const double when = u.Now();
            // Moving over the link first, as a user would, lights it before the click.
            u.Move(*o.back);
            u.Click(*o.back);
            // Closed there and then, and the lesson works again.
            EXPECT_EQ(Loaded(u, c.demo), nullptr);
            // The clock has not moved, so closing does not wait for the current pause to end.
            EXPECT_EQ(u.Now(), when);
            EXPECT_EQ(u.Active(), lesson);
            u.Click(lesson->Count);
            EXPECT_EQ(lesson->counted, 1);
            // Nothing of the script happens afterwards: the window is not
            // opened again, and it was left as it was when it was closed.
            u.Wait(200);
            EXPECT_EQ(Loaded(u, c.demo), nullptr);
            ASSERT_EQ(farewells.size(), 1u);
            EXPECT_EQ(farewells[0].marker, c.marker);
            EXPECT_EQ(farewells[0].seen, closing);

            Opened again = Open(u, c.demo);
            ASSERT_NE(again.window, nullptr);
            ExpectFirstStep(again, c.demo);
        });
    }
}

// Ripple step 5 starts at 20 seconds. Bubble step 21 starts at 4 + 5 × 19 = 99 seconds. So both
// ends fall inside a pause.
TEST(SortDemo, TheProgramEndingDuringAPauseStopsTheRun) {
    const CloseCase cases[] = {
        {Demo::Ripple, 21, "passo5"},
        {Demo::Bubble, 100, "passo21"},
    };
    for (const CloseCase& c : cases) {
        // Declared outside the run, because the farewell is compared with it only after the
        // program has ended and its windows are destroyed.
        Seen ending;
        RunLessons([&](User& u) {
            Opened o = Open(u, c.demo);
            ASSERT_NE(o.window, nullptr);
            u.Wait(c.after);
            ASSERT_EQ(o.marker->Caption, c.marker);
            ending = o.look();
            // Do runs the call inside the program, as its own code would.
            u.Do([] { Program::Current().End(); });
            EXPECT_TRUE(u.Ended());
        });
        // The paused run stopped where it was: no later step, no end action.
        ASSERT_EQ(farewells.size(), 1u);
        EXPECT_EQ(farewells[0].marker, c.marker);
        EXPECT_EQ(farewells[0].seen, ending);
    }
}

TEST(SortDemo, OnlyTheBackLinkLightsUpAndTheBackgroundPutsItBack) {
    for (Demo d : {Demo::Ripple, Demo::Bubble}) {
        RunLessons([&](User& u) {
            Opened o = Open(u, d);
            ASSERT_NE(o.window, nullptr);
            std::vector<const Control*> still;
            // Only one of the two lookups finds a window, so still holds the controls of the
            // demonstration that is open.
            if (auto* w = u.Find<arrays::ripplas>()) still = {&w->Image2, &w->Spiega, &w->Label3, &w->Image1, &w->min1};
            if (auto* w = u.Find<arrays::bubblas>()) still = {&w->Image2, &w->Spiega, &w->Label3, &w->Image3, &w->min1};
            std::vector<hover_table::HoverRow> rows = {
                {"Label9_MouseMove", hover_table::On(*o.back), {White}},
                {"Form_MouseMove", hover_table::kBackground, {Blue}},
            };
            for (const Control* c : still) rows.push_back({"no handler", hover_table::On(*c), {hover_table::Kept}});
            // Only the back link is checked for colour. The point 6800, 300 is where a move
            // reaches the background.
            hover_table::Rows(u, *o.window, {o.back}, rows, 6800, 300);
        });
    }
}

// Both windows must be fixed dialogs with no control box and no taskbar entry, and must be centred
// on the screen.
TEST(SortDemo, BothAreCentredDialogFramesWithoutControlBox) {
    struct Frame {
        Demo demo;
        const char* caption;
        Twips width, height;  // outer size
        Twips left, top;      // on a screen of 9600 x 7200 twips
    };
    // The outer size is the client size plus 120 in width and 405 in height. The centre gives Left
    // = (9600 - 7320) / 2 = 1140 and Top = (7200 - 6060) / 2 = 570 for the ripple window, and
    // (9600 - 7440) / 2 = 1080 and (7200 - 5265) / 2 = 967.5 for the bubble window.
    const Frame cases[] = {
        {Demo::Ripple, "Animazione di Un Ripple Sort...", 7200 + 120, 5655 + 405, 1140, 570},
        {Demo::Bubble, "Animazione di Un Bubble Sort...", 7320 + 120, 4860 + 405, 1080, 967.5f},
    };
    for (const Frame& c : cases) {
        RunLessons([&](User& u) {
            Opened o = Open(u, c.demo);
            ASSERT_NE(o.window, nullptr);
            EXPECT_EQ(o.window->Caption, c.caption);
            EXPECT_EQ(o.window->BorderStyle, BorderStyle::FixedDialog);
            EXPECT_FALSE(o.window->ControlBox);
            EXPECT_FALSE(o.window->ShowInTaskbar);
            EXPECT_EQ(o.window->Width, c.width);
            EXPECT_EQ(o.window->Height, c.height);
            EXPECT_EQ(o.window->Left, c.left);
            EXPECT_EQ(o.window->Top, c.top);
            // The marker is never seen.
            EXPECT_FALSE(o.marker->Visible);
        });
    }
}

// --- the engine on a small stage of its own ---

struct Outcome {
    std::string result;  // the RunEnd, or "throws"
    // Whether the stage was still loaded when the run returned. A finale that closes the window
    // leaves it false.
    bool stillLoaded = true;
    // The clock reading at the moment the run returned.
    double endedAt = 0;
};
Outcome outcome;
// Global because the Go handler captures only the stage. Each case stores its script here before
// the program starts.
arrays::Script stagedScript;

// A minimal window for SortAnimation, with the controls a, p and marker registered under those
// names. Go runs the staged script and records how the run ended.
class Stage : public PopUp {
public:
    Stage()
        : PopUp({.Caption = "palco", .ClientWidth = 6000, .ClientHeight = 3000,
                 .BorderStyle = BorderStyle::FixedDialog}) {
        Go.Click = [this] {
            try {
                // The call returns only when the run is over, so the time recorded after it
                // includes every pause the run went through.
                switch (arrays::SortAnimation({*this, marker, balloon, {{"a", &a}, {"p", &p}, {"marker", &marker}}},
                                              stagedScript)) {
                case arrays::RunEnd::Finished: outcome.result = "Finished"; break;
                case arrays::RunEnd::Interrupted: outcome.result = "Interrupted"; break;
                case arrays::RunEnd::Closed: outcome.result = "Closed"; break;
                case arrays::RunEnd::Ending: outcome.result = "Ending"; break;
                }
            } catch (const std::logic_error&) {
                outcome.result = "throws";
            }
            outcome.stillLoaded = Loaded();
            outcome.endedAt = Timer();
        };
    }
    Label Go{*this, Link(" Via...", 120, 2400, 1215, 375, Blue)};
    Label a{*this, Text(" 1", 1000, 480, 375, 495, Red)};
    Image p{*this, {.Left = 1000, .Top = 1200, .Width = 480, .Height = 480, .Visible = false}};
    Label marker{*this, Text("Command1", 3000, 2400, 1500, 375, Black)};
    Label balloon{*this, Text("", 3000, 120, 2500, 1000, Black)};
};

// The expected result, duration and final state of the controls. The control fields are checked
// only when the stage is still loaded.
struct EngineCase {
    const char* what;
    arrays::Script script;
    const char* result;
    double seconds;  // how long the run took
    const char* marker;
    const char* balloon;
    Twips aLeft;
    bool pictureShown;
    bool stillLoaded;
};

TEST(SortAnimation, RunsItsTableAndStopsWhereTheRulesSay) {
    using namespace arrays::change;
    // With the first script, the pauses of 3 and 0 seconds give 3 seconds and marker passo9. With
    // the second, 2 + 4 = 6 seconds, and then the window closes. In the third, step 2 overwrites
    // the marker, so the run stops at 1 second: step 2's changes stay, and step 3's move to 2200
    // never happens. In the last two, the run throws at 0 seconds before step 1 changes anything.
    const EngineCase cases[] = {
        {"a finale that stays open",
         {{{1, {MoveTo("a", 1600), Show("p")}, "uno", 3}, {2, {Paint("a", DarkGreen)}, "due", 0}}, {9, false}},
         "Finished", 3, "passo9", "due", 1600, true, true},
        {"a finale that closes",
         {{{1, {Hide("p")}, "uno", 2}, {2, {Show("p")}, "due", 4}}, {7, true}},
         "Finished", 6, "passo7", "due", 1000, true, false},
        {"a step that finds another value in the marker",
         {{{1, {MoveTo("a", 1600)}, "uno", 1}, {2, {Write("marker", "altro"), Show("p")}, "due", 5},
           {3, {MoveTo("a", 2200)}, "tre", 5}},
          {9, false}},
         "Interrupted", 1, "altro", "due", 1600, true, true},
        {"a control the window does not have",
         {{{1, {MoveTo("a", 1600)}, "uno", 1}, {2, {Show("ghost")}, "due", 1}}, {9, false}},
         "throws", 0, "Command1", "", 1000, false, true},
        {"a label's colour asked of a picture",
         {{{1, {MoveTo("a", 1600)}, "uno", 1}, {2, {Paint("p", Red)}, "due", 1}}, {9, false}},
         "throws", 0, "Command1", "", 1000, false, true},
    };
    for (const EngineCase& c : cases) {
        SCOPED_TRACE(c.what);
        stagedScript = c.script;
        outcome = {};
        Definition d;
        d.Title = "palco";
        d.Start = [] { Get<Stage>().Show(); };
        forms::testing::Run(d, {}, [&](User& u) {
            Stage* s = u.Find<Stage>();
            const double start = u.Now();
            u.Click(s->Go);
            // The longest script takes 6 seconds of pauses, so 60 seconds leaves time for every
            // run to end.
            u.Wait(60);  // long enough for any of the scripts
            EXPECT_EQ(outcome.result, c.result);
            EXPECT_EQ(outcome.stillLoaded, c.stillLoaded);
            // The run took exactly the pauses it went through.
            EXPECT_EQ(outcome.endedAt - start, c.seconds);
            // A closed stage's controls are not read.
            if (!c.stillLoaded) return;
            EXPECT_EQ(s->marker.Caption, c.marker);
            EXPECT_EQ(s->balloon.Caption, c.balloon);
            EXPECT_EQ(s->a.Left, c.aLeft);
            EXPECT_EQ(s->p.Visible, c.pictureShown);
        });
    }
}

}  // namespace
