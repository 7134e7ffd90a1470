// The data-and-instructions lesson: the page of the two components, the data
// slideshow and the self-explaining instruction terms, driven through the main
// program as its user would.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "forms/testing.h"
#include "hover_table.h"
#include "page_walk.h"
#include "lessons/algor2.h"
#include "lessons/algoritmi.h"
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

// A fresh run of the main program per test body. The script receives the User that clicks, moves
// and finds windows.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

enum class Where { Algor2, Dati, Istruzioni };

// By clicking, from the main menu through the course index and the chapter index.
Form& Reach(User& u, Where w) {
    // Algor2 takes three clicks: the main menu, the course index, then the chapter index. The
    // other two cases reach Algor2 recursively and then click its link, so every path starts at
    // the main menu.
    switch (w) {
    case Where::Algor2:
        u.Click(u.Find<shell::Starter>()->Label1);
        u.Click(u.Find<Programma>()->Label2);
        u.Click(u.Find<Algoritmi>()->Label3);
        return *u.Find<algor2>();
    case Where::Dati:
        u.Click(static_cast<algor2&>(Reach(u, Where::Algor2)).Label2);
        return *u.Find<Dati>();
    case Where::Istruzioni:
        u.Click(static_cast<algor2&>(Reach(u, Where::Algor2)).Label1);
        return *u.Find<Istruzioni>();
    }
    throw std::logic_error("unknown page");
}

// Starts with "begins"; the whole text when `whole`.
void ExpectText(const std::string& actual, const std::string& begins, bool whole) {
    // When `whole` is false, only the first begins.size() characters are compared. A shorter
    // `actual` comes back whole from substr and fails the check. The full text is printed on
    // failure.
    if (whole) EXPECT_EQ(actual, begins);
    else EXPECT_EQ(actual.substr(0, begins.size()), begins) << actual;
}

// --- hover ---

struct HoverPage {
    // The page to open.
    Where where;
    // The labels whose ForeColor the rows check, in column order.
    std::function<std::vector<Label*>(Form&)> watched;
    // Each row names the handler under test, where the pointer goes and the expected colours.
    std::vector<HoverRow> rows;
};

// Short names so the colour rows line up as columns.
constexpr Color W = White;
constexpr Color DG = DarkGreen;
constexpr Color N = Navy;
constexpr Color K = Kept;

// On Dati, only the back link Label4 reacts; lab1 and Label1 are watched to show they are left
// alone. On Istruzioni, each term resets all six terms but leaves the back link. The back link's
// handler leaves all six terms alone.
TEST(Algor2Hover, EachHandlerLightsAndResetsItsOwnSet) {
    const HoverPage pages[] = {
        {Where::Algor2,
         Links(&algor2::Label1, &algor2::Label2, &algor2::Label4),
         {
             {"Form_MouseMove", kBackground, {DG, Yellow, Blue}},
             {"Label1_MouseMove", On(&algor2::Label1), {W, Yellow, K}},
             {"Label2_MouseMove", On(&algor2::Label2), {DG, W, K}},
             {"Label4_MouseMove", On(&algor2::Label4), {DG, Yellow, W}},
             {"the illustration has no handler", On(&algor2::Image1), {K, K, K}},
             {"nor has the text beside a link", On(&algor2::Label7), {K, K, K}},
         }},
        {Where::Dati,
         Links(&Dati::Label4, &Dati::lab1, &Dati::Label1),
         {
             {"Label4_MouseMove", On(&Dati::Label4), {W, K, K}},
             {"the step icon has no move handler", On(&Dati::AV1), {K, K, K}},
             {"nor has a term", On(&Dati::lab1), {K, K, K}},
             {"nor has the root", On(&Dati::Label1), {K, K, K}},
             {"nor has the explanation", On(&Dati::spiega1), {K, K, K}},
             {"Form_MouseMove", kBackground, {Blue, K, K}},
         }},
        {Where::Istruzioni,
         Links(&Istruzioni::Label2, &Istruzioni::Label5, &Istruzioni::Label7, &Istruzioni::Label8,
               &Istruzioni::Label9, &Istruzioni::Label10, &Istruzioni::Label4),
         {
             {"Form_MouseMove", kBackground, {DG, DG, N, N, N, N, Blue}},
             {"Label2_MouseMove", On(&Istruzioni::Label2), {W, DG, N, N, N, N, K}},
             {"Label5_MouseMove", On(&Istruzioni::Label5), {DG, W, N, N, N, N, K}},
             {"Label7_MouseMove", On(&Istruzioni::Label7), {DG, DG, W, N, N, N, K}},
             {"Label8_MouseMove", On(&Istruzioni::Label8), {DG, DG, N, W, N, N, K}},
             {"Label9_MouseMove", On(&Istruzioni::Label9), {DG, DG, N, N, W, N, K}},
             {"Label10_MouseMove", On(&Istruzioni::Label10), {DG, DG, N, N, N, W, K}},
             {"Label4_MouseMove leaves the terms", On(&Istruzioni::Label4), {K, K, K, K, K, K, W}},
             {"the root has no handler", On(&Istruzioni::Label1), {K, K, K, K, K, K, K}},
             {"nor has the title", On(&Istruzioni::Label3), {K, K, K, K, K, K, K}},
         }},
    };
    // The point 7200, 150 is the same bare-page point the Istruzioni tests below move to.
    for (const HoverPage& p : pages) {
        RunDorvane([&](User& u) {
            Form& page = Reach(u, p.where);
            ASSERT_TRUE(page.Visible);
            hover_table::Rows(u, page, p.watched(page), p.rows, 7200, 150);
        });
    }
}

// --- navigation ---

TEST(Algor2Navigation, EveryLinkLeadsToItsPage) {
    // Each hop starts on the page where the previous one ended, so the chain runs unbroken from
    // the main menu.
    const Hop hops[] = {
        Go<shell::Starter, Programma>("main menu to the index", &shell::Starter::Label1),
        Go<Programma, Algoritmi>("algorithms", &Programma::Label2),
        Go<Algoritmi, algor2>("data and instructions", &Algoritmi::Label3),
        Go<algor2, Dati>("data", &algor2::Label2),
        Go<Dati, algor2>("back", &Dati::Label4),
        Go<algor2, Istruzioni>("instructions", &algor2::Label1),
        Go<Istruzioni, algor2>("back", &Istruzioni::Label4),
        Go<algor2, Algoritmi>("back to the chapter index", &algor2::Label4),
        Go<Algoritmi, algor2>("in again", &Algoritmi::Label3),
        Go<algor2, Istruzioni>("instructions again", &algor2::Label1),
    };
    RunDorvane([&](User& u) {
        page_walk::Walk(u, hops);
    });
}

// --- the data slideshow ---

struct Place {
    Twips left, top;
    bool operator==(const Place&) const = default;
};
// Lets gtest print positions in failure messages.
std::ostream& operator<<(std::ostream& os, const Place& p) { return os << "(" << p.left << ", " << p.top << ")"; }

// Where the pair currently being explained sits. kLower is 30 twips left of the design's 2280 for
// the second term: 2280 − 2250 = 30.
constexpr Place kUpper{2280, 2160};
constexpr Place kLower{2250, 3240};

// The full expected state of the slideshow after a given number of clicks.
struct SlideState {
    const char* what;
    std::vector<Place> terms;  // lab1, lab2, lab3, lab4, LAB5, LAB6
    int icon;                  // 1, 2 or 3: the one visible icon
    // The expected captions of the two explanation labels.
    std::string spiega1, spiega2;
    bool whole1, whole2;  // whether the texts are checked whole, or only their beginnings
};

// Only the design state shows these wordings: "g" in quotes and a space after "un'". When the
// cycle comes back to constants and variables, it shows kCostanti and kVariabili instead.
const std::string kCostantiQuoted =
    "Le costanti sono dati non modificabili e in un problema per il calcolo del Peso ( P=m*g) la costante può "
    "essere \"g\", l'accelerazione di gravità che vale 9,8.";
const std::string kVariabiliSpaced =
    "Le Variabili giocano il ruolo di contenitori di valori che possono variare da un' elaborazione a un' altra o "
    "nel corso dell'elaborazione stessa.";
const std::string kCostanti =
    "Le costanti sono dati non modificabili e in un problema per il calcolo del Peso ( P=m*g) la costante può "
    "essere g, l'accelerazione di gravità che vale 9,8.";
const std::string kVariabili =
    "Le Variabili giocano il ruolo di contenitori di valori che possono variare da un'elaborazione a un'altra o "
    "nel corso dell'elaborazione stessa.";
const std::string kSemplici =
    "I dati si distinguono in base al contenuto, ossia in base al numero di elementi che possono contenere "
    "contemporaneamente in ogni istante: i dati visti finora sono semplici o scalari.";
const std::string kComposti = "Per rappresentare le informazioni anagrafiche di una persona";
const std::string kNumerici = "I dati Numerici servono per contenere numeri";
const std::string kAlfaNumerici =
    "I dati AlfaNumerici possono contenere caratteri alfabetici, cifre o segni speciali e sono utilizzati per "
    "rappresentare stringhe di caratteri, come nominativi, indirizzi, ecc.";

// Built once on first call. Index 0 is the state on opening, and index n is the state after n
// clicks. The pairs cycle with period three. The fourth click matches the first, except that
// LAB5/LAB6 now sit at the parked places instead of their design spots.
const std::vector<SlideState>& Slides() {
    static const std::vector<SlideState> states = {
        {"design: constants and variables",
         {{2280, 2160}, {2280, 3240}, {120, 5040}, {1920, 5040}, {4080, 5040}, {4080, 5520}},
         1, kCostantiQuoted, kVariabiliSpaced, true, true},
        {"first click: simple and composite",
         {{120, 5060}, {200, 5060}, kUpper, kLower, {4080, 5040}, {4080, 5520}},
         2, kSemplici, kComposti, true, false},
        {"second click: numeric and alphanumeric",
         {{120, 5060}, {200, 5060}, {120, 5060}, {200, 5060}, kUpper, kLower},
         3, kNumerici, kAlfaNumerici, false, true},
        {"third click: constants and variables again, variables 30 twips further left",
         {kUpper, kLower, {120, 5060}, {200, 5060}, {120, 5060}, {200, 5060}},
         1, kCostanti, kVariabili, true, true},
        {"fourth click: simple and composite, every other pair parked",
         {{120, 5060}, {200, 5060}, kUpper, kLower, {120, 5060}, {200, 5060}},
         2, kSemplici, kComposti, true, false},
    };
    return states;
}

// Gathers the six term positions in the fixed order lab1…LAB6. The icon check demands that exactly
// the chosen icon is visible and the other two hidden.
void ExpectState(Dati& d, const SlideState& s) {
    SCOPED_TRACE(s.what);
    std::vector<Place> terms;
    for (const Label* l : {&d.lab1, &d.lab2, &d.lab3, &d.lab4, &d.LAB5, &d.LAB6}) terms.push_back({l->Left, l->Top});
    EXPECT_EQ(terms, s.terms);
    EXPECT_EQ((std::vector<bool>{d.AV1.Visible, d.AV2.Visible, d.AV3.Visible}),
              (std::vector<bool>{s.icon == 1, s.icon == 2, s.icon == 3}));
    ExpectText(d.spiega1.Caption, s.spiega1, s.whole1);
    ExpectText(d.spiega2.Caption, s.spiega2, s.whole2);
}

// Returns the first visible icon in AV1, AV2, AV3 order, or throws if none is showing.
Image& VisibleIcon(Dati& d) {
    for (Image* i : {&d.AV1, &d.AV2, &d.AV3})
        if (i->Visible) return *i;
    throw std::logic_error("no icon in sight");
}

TEST(Algor2Slideshow, StepsThroughTheThreePairsAndRoundAgain) {
    RunDorvane([](User& u) {
        auto& d = static_cast<Dati&>(Reach(u, Where::Dati));
        ExpectState(d, Slides()[0]);
        // Starts at 1 because state 0 is checked before any click. Each click on the visible icon
        // must move exactly one state on.
        for (size_t i = 1; i < Slides().size(); ++i) {
            u.Click(VisibleIcon(d));
            ExpectState(d, Slides()[i]);
            // What does not belong to the slideshow stays as designed.
            EXPECT_EQ(d.ved.Caption, "^-- Cliccare qui!");
            // The root label and the first icon keep their design places throughout.
            EXPECT_EQ((Place{d.Label1.Left, d.Label1.Top}), (Place{120, 2760}));
            EXPECT_EQ((Place{d.AV1.Left, d.AV1.Top}), (Place{720, 3600}));
        }
    });
}

// The three icons share one place: a click there reaches only the visible
// one, whichever hidden icon the pointer seems to be on.
TEST(Algor2Slideshow, HiddenIconsTakeNoClicks) {
    RunDorvane([](User& u) {
        auto& d = static_cast<Dati&>(Reach(u, Where::Dati));
        // The expected states advance one step per click, which shows the click reached the
        // visible icon.
        u.Click(d.AV3);  // hidden: AV1 takes it
        ExpectState(d, Slides()[1]);
        u.Click(d.AV1);  // hidden now: AV2 takes it
        ExpectState(d, Slides()[2]);
        u.Click(d.AV2);  // hidden: AV3 takes it
        ExpectState(d, Slides()[3]);
    });
}

TEST(Algor2Slideshow, KeepsItsStateAcrossVisits) {
    RunDorvane([](User& u) {
        auto& d = static_cast<Dati&>(Reach(u, Where::Dati));
        u.Click(VisibleIcon(d));
        u.Click(VisibleIcon(d));
        // Two clicks in: the numeric and alphanumeric pair.
        ExpectState(d, Slides()[2]);

        // Away through the instructions page and the chapter index, and back in.
        u.Click(d.Label4);
        auto* a = u.Find<algor2>();
        u.Click(a->Label1);
        u.Click(u.Find<Istruzioni>()->Label4);
        u.Click(a->Label4);
        u.Click(u.Find<Algoritmi>()->Label3);
        u.Click(a->Label2);
        // The same object, so the page was shown again rather than reloaded, and its state must
        // carry over.
        ASSERT_EQ(u.Find<Dati>(), &d);
        EXPECT_TRUE(d.Visible);
        ExpectState(d, Slides()[2]);
        // And it goes on from there.
        u.Click(VisibleIcon(d));
        ExpectState(d, Slides()[3]);
    });
}

// --- the instruction terms ---

TEST(Algor2Istruzioni, EachTermExplainsItselfUntilThePointerReachesThePage) {
    // One instruction term, its expected explanation, and whether the whole text or only its
    // beginning is compared.
    struct Row {
        Label Istruzioni::*term;
        std::string text;
        bool whole;
    };
    const Row rows[] = {
        {&Istruzioni::Label2,
         "Le istruzioni OPERATIVE corrispondono ad azioni direttamente eseguibili, come per esempio l'assegnazione di "
         "un valore o le operazioni di Input / Output.",
         true},
        {&Istruzioni::Label5,
         "Le istruzioni di CONTROLLO permettono di impostare nell'algoritmo percorsi diversi in base a condizioni che "
         "possono o meno verificarsi nel corso dell'esecuzione stessa.",
         true},
        {&Istruzioni::Label7,
         "L'istruzione di ASSEGNAZIONE permette di assegnare un valora a una variabile.Il valore può essere una "
         "costante oppure il risultato di un espressione. Es. A=5  B=6  C=A+B (C=11).",
         true},
        {&Istruzioni::Label8,
         "Le istruzioni di INPUT / OUTPUT o Lettura/Scrittura permettono di immettere dati, su cui l'esecutore "
         "effettua l'elaborazione, ed emettere dati.",
         true},
        {&Istruzioni::Label9, "L'istruzione di SELEZIONE è un istruzione di controllo", false},
        {&Istruzioni::Label10, "L'istruzione di RIPETIZIONE, o Ciclo o Istruzione Iterativa", false},
    };
    RunDorvane([&](User& u) {
        auto& p = static_cast<Istruzioni&>(Reach(u, Where::Istruzioni));
        // Empty until a term has been hovered.
        EXPECT_EQ(p.Spiega.Caption, "");
        for (const Row& r : rows) {
            Label& term = p.*r.term;
            SCOPED_TRACE(term.Caption);
            // The tick-mark pointer, not the hand.
            EXPECT_EQ(term.MousePointer, MousePointer::Custom);
            // The custom pointer is a 32 by 32 icon.
            EXPECT_EQ(term.MouseIcon.PixelWidth, 32);
            EXPECT_EQ(term.MouseIcon.PixelHeight, 32);

            u.Move(term);
            ExpectText(p.Spiega.Caption, r.text, r.whole);
            // Moves over Label1 and Label4 between the term and the bare page must leave the
            // explanation untouched. Only the bare page at 7200, 150 clears it.
            u.Move(p.Label1);  // the root changes nothing
            ExpectText(p.Spiega.Caption, r.text, r.whole);
            u.Move(p.Label4);  // nor does the back link
            ExpectText(p.Spiega.Caption, r.text, r.whole);
            u.Move(p, 7200, 150);
            EXPECT_EQ(p.Spiega.Caption, "");
        }
        // Straight from one term onto another.
        u.Move(p.Label9);
        u.Move(p.Label8);
        ExpectText(p.Spiega.Caption, rows[3].text, true);
    });
}

TEST(Algor2Istruzioni, TheLastExplanationIsStillThereAfterAVisitElsewhere) {
    RunDorvane([](User& u) {
        auto& p = static_cast<Istruzioni&>(Reach(u, Where::Istruzioni));
        u.Move(p.Label5);
        // The page is left while Label5's explanation is showing.
        u.Click(p.Label4);  // out over the back link, which keeps the text
        ASSERT_FALSE(p.Visible);
        u.Click(u.Find<algor2>()->Label1);
        ASSERT_TRUE(p.Visible);
        // Label5 is still lit white from before leaving.
        EXPECT_EQ(p.Label5.ForeColor, White);
        ExpectText(p.Spiega.Caption, "Le istruzioni di CONTROLLO", false);
        u.Move(p, 7200, 150);
        EXPECT_EQ(p.Spiega.Caption, "");
        // Moving onto the bare page both clears the text and returns Label5 to its resting dark
        // green, as in the hover table's background row.
        EXPECT_EQ(p.Label5.ForeColor, DarkGreen);
    });
}

// The slideshow's step icons are clickable: they show the hand.
TEST(Algor2Pictures, TheStepIconsShowTheHand) {
    RunDorvane([](User& u) {
        auto& d = static_cast<Dati&>(Reach(u, Where::Dati));
        // All three icons show the hand, including the two hidden ones.
        for (const Image* i : {&d.AV1, &d.AV2, &d.AV3}) EXPECT_EQ(i->MousePointer, MousePointer::Hand);
    });
}

}  // namespace
