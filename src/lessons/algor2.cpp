/*
 * Runs the three pages of the data-and-instructions lesson. algor2 draws its frame of boxes and
 * connectors and opens Istruzioni or Dati, or goes back to Algoritmi. Dati steps a slideshow
 * through three pairs of data kinds: each click on the visible icon swaps the pair on the tree,
 * both explanations and the icon through one shared Advance. Istruzioni lights the term under the
 * pointer and shows its explanation in Spiega, and a move over the page background restores them
 * all. Every page returns to the screen's top-left corner whenever it is activated, and each back
 * link opens its parent page with Order::HideFirst.
 */
#include "lessons/algor2.h"

#include "lessons/algoritmi.h"

namespace lessons {

using shell::Lit;
using shell::Order;
using shell::Resets;
using shell::ShowPage;

namespace algor2_texts {

// Caption of algor2's Label6; the two links below it name the components it announces.
const char* const Componenti =
    "Ogni Algoritmo, quale trasformazione di dati iniziali in altri finali, è formato da due componenti "
    "fondamentali e distinte:";

const char* const DatiIntro =
    "I Dati non sono solo una semplice collezione di Valori: sono legati fra loro da relazioni logiche, e il modo "
    "in cui vengono organizzati è importante quanto il modo in cui vengono elaborati, tanto da condizionare la "
    "strategia risolutiva del problema.";

const char* const IstruzioniIntro =
    "Ogni Algoritmo è una serie di azioni da eseguire sui dati iniziali di un problema per ottenere i dati finali, "
    "cioè una sequenza di istruzioni che vengono impartite all'esecutore.";

// Shown in spiega1 from the start; once the third click brings kCostanti in, this text does not
// return.
const char* const CostantiDesign =
    "Le costanti sono dati non modificabili e in un problema per il calcolo del Peso ( P=m*g) la costante può "
    "essere \"g\", l'accelerazione di gravità che vale 9,8.";

// Its slideshow counterpart, kVariabili, replaces it on the third click.
const char* const VariabiliDesign =
    "Le Variabili giocano il ruolo di contenitori di valori che possono variare da un' elaborazione a un' altra o "
    "nel corso dell'elaborazione stessa.";

}  // namespace algor2_texts

namespace {

// --- algor2 ---

constexpr shell::Segment kAlgor2Frame[13] = {
    // round the instructions link
    {120, 1920, 1800, 1920}, {1800, 1920, 1800, 2400}, {1800, 2400, 120, 2400}, {120, 2400, 120, 1920},
    // round the data link
    {120, 2640, 1800, 2640}, {1800, 2640, 1800, 3120}, {1800, 3120, 120, 3120}, {120, 3120, 120, 2640},
    // in from beyond the left edge, from box to box, and out again
    {-720, 1560, 960, 1560}, {960, 1560, 960, 1920}, {1200, 2400, 1200, 2640},
    {960, 3120, 960, 3480}, {960, 3480, -600, 3480},
};

// --- Istruzioni ---

constexpr shell::Segment kIstruzioniTree[6] = {
    {2160, 2760, 2400, 2400}, {2160, 2760, 2400, 3120},  // the two families
    {4200, 2280, 4680, 2040}, {4200, 2280, 4680, 2520},  // the operative ones
    {4200, 3240, 4680, 3000}, {4200, 3240, 4680, 3480},  // the control ones
};

// Each explanation below is bound to one term's MouseMove handler and reaches Spiega through
// Explain.
constexpr const char* kOperative =
    "Le istruzioni OPERATIVE corrispondono ad azioni direttamente eseguibili, come per esempio l'assegnazione di un "
    "valore o le operazioni di Input / Output.";
constexpr const char* kControllo =
    "Le istruzioni di CONTROLLO permettono di impostare nell'algoritmo percorsi diversi in base a condizioni che "
    "possono o meno verificarsi nel corso dell'esecuzione stessa.";
constexpr const char* kAssegnazione =
    "L'istruzione di ASSEGNAZIONE permette di assegnare un valora a una variabile.Il valore può essere una costante "
    "oppure il risultato di un espressione. Es. A=5  B=6  C=A+B (C=11).";
constexpr const char* kInputOutput =
    "Le istruzioni di INPUT / OUTPUT o Lettura/Scrittura permettono di immettere dati, su cui l'esecutore effettua "
    "l'elaborazione, ed emettere dati.";
constexpr const char* kSelezione =
    "L'istruzione di SELEZIONE è un istruzione di controllo che stabilisce, durante l'esecuzione, quale di due "
    "percorsi seguire, in base a una condizione che può risultare VERO o FALSO.";
constexpr const char* kRipetizione =
    "L'istruzione di RIPETIZIONE, o Ciclo o Istruzione Iterativa, fa ripetere più volte uno stesso blocco di "
    "istruzioni, anche su dati che cambiano; la ripetizione deve comunque avere termine.";

}  // namespace

// --- algor2 ---

algor2::algor2() : Page(shell::PageDesign()) {
    // The page keeps the 13 drawn segments in Lines, so they live exactly as long as the page
    // does.
    Lines = shell::DrawLines(*this, kAlgor2Frame);
    // Label1 opens the instructions page and Label2 the data page; Label4 is the back link to
    // Algoritmi.
    Wire(Label1.Click, &algor2::Label1_Click);
    Wire(Label2.Click, &algor2::Label2_Click);
    Wire(Label4.Click, &algor2::Label4_Click);
    // The two lesson links leave the back link as it is.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2}),
        Lit(Label2, {&Label1}),
        Lit(Label4, {&Label1, &Label2}),
        Resets(*this, {&Label4, &Label1, &Label2}),
    });
}

// Runs on every activation, not only the first, so the page comes back to the top-left corner each
// time it returns.
void algor2::Form_Activate() {
    Left = 0;
    Top = 0;
}

void algor2::Label1_Click() { ShowPage<Istruzioni>(*this); }
void algor2::Label2_Click() { ShowPage<Dati>(*this); }
// Back links pass Order::HideFirst, while the forward links use ShowPage's default order.
void algor2::Label4_Click() { ShowPage<Algoritmi>(*this, Order::HideFirst); }

// --- Dati ---

// One click of the slideshow: the pair on the tree goes below the page, the
// next pair comes onto the tree, its explanations replace the old ones and the
// next icon takes the clicked one's place.
struct Dati::Step {
    // Pointers to members rather than to labels, so each click's step can be a static constexpr
    // table built without a page object; Advance resolves them against this.
    Label Dati::*upperOut;
    Label Dati::*lowerOut;
    Label Dati::*upperIn;
    Label Dati::*lowerIn;
    // The new captions for spiega1 and spiega2.
    const char* upperText;
    const char* lowerText;
    // shown is the next state's icon and hidden is the one just clicked; all three icons sit at
    // one place, so this hands the next click to the next step.
    Image Dati::*shown;
    Image Dati::*hidden;
};

namespace {

constexpr const char* kSemplici =
    "I dati si distinguono in base al contenuto, ossia in base al numero di elementi che possono contenere "
    "contemporaneamente in ogni istante: i dati visti finora sono semplici o scalari.";
constexpr const char* kComposti =
    "Per rappresentare le informazioni anagrafiche di una persona o i voti di uno studente servono dati composti "
    "o strutturati, che raccolgono più valori sotto un unico nome.";
constexpr const char* kNumerici =
    "I dati Numerici servono per contenere numeri su cui eseguire le normali operazioni matematiche; possono "
    "essere interi o reali.";
constexpr const char* kAlfaNumerici =
    "I dati AlfaNumerici possono contenere caratteri alfabetici, cifre o segni speciali e sono utilizzati per "
    "rappresentare stringhe di caratteri, come nominativi, indirizzi, ecc.";
constexpr const char* kCostanti =
    "Le costanti sono dati non modificabili e in un problema per il calcolo del Peso ( P=m*g) la costante può "
    "essere g, l'accelerazione di gravità che vale 9,8.";
constexpr const char* kVariabili =
    "Le Variabili giocano il ruolo di contenitori di valori che possono variare da un'elaborazione a un'altra o "
    "nel corso dell'elaborazione stessa.";

}  // namespace

Dati::Dati() : Page(shell::PageDesign()) {
    Wire(AV1.Click, &Dati::av1_Click);
    Wire(AV2.Click, &Dati::av2_Click);
    Wire(AV3.Click, &Dati::av3_Click);
    Wire(Label4.Click, &Dati::Label4_Click);
    // Only the back link lights under the pointer; the step icons get the hand cursor from
    // StepIcon instead.
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void Dati::Form_Activate() {
    Left = 0;
    Top = 0;
}

// First click, from the design state: COSTANTI and VARIABILI drop to Top 5060 at Left 120 and 200,
// SEMPLICI and COMPOSTI move to (2280, 2160) and (2250, 3240), the explanations become kSemplici
// and kComposti, and AV2 replaces AV1.
void Dati::Advance(const Step& s) {
    Label& upperOut = this->*s.upperOut;
    Label& lowerOut = this->*s.lowerOut;
    Label& upperIn = this->*s.upperIn;
    Label& lowerIn = this->*s.lowerIn;
    // The outgoing pair goes below the page instead of back to its own waiting place, so both
    // labels share Top 5060 only 80 twips apart.
    upperOut.Top = 5060;
    upperOut.Left = 120;
    lowerOut.Top = 5060;
    lowerOut.Left = 200;
    // Every incoming pair takes the same two tree slots, wherever it was waiting.
    upperIn.Left = 2280;
    upperIn.Top = 2160;
    lowerIn.Left = 2250;
    lowerIn.Top = 3240;
    spiega1.Caption = s.upperText;
    spiega2.Caption = s.lowerText;
    (this->*s.shown).Visible = true;
    (this->*s.hidden).Visible = false;
}

// Cycle: av1 brings SEMPLICI and COMPOSTI and shows AV2, av2 brings NUMERICI and ALFA-NUMERICI and
// shows AV3, and av3 brings COSTANTI and VARIABILI back and shows AV1. The three states repeat in
// that order.
void Dati::av1_Click() {
    static constexpr Step step{&Dati::lab1, &Dati::lab2, &Dati::lab3, &Dati::lab4,
                               kSemplici,   kComposti,   &Dati::AV2,  &Dati::AV1};
    Advance(step);
}

void Dati::av2_Click() {
    static constexpr Step step{&Dati::lab3, &Dati::lab4,   &Dati::LAB5, &Dati::LAB6,
                               kNumerici,   kAlfaNumerici, &Dati::AV3,  &Dati::AV2};
    Advance(step);
}

// Closes the cycle: the design pair returns with kCostanti and kVariabili in place of the
// design-time texts.
void Dati::av3_Click() {
    static constexpr Step step{&Dati::LAB5, &Dati::LAB6, &Dati::lab1, &Dati::lab2,
                               kCostanti,   kVariabili,  &Dati::AV1,  &Dati::AV3};
    Advance(step);
}

// Back to the data-and-instructions page, with Order::HideFirst like the other back links.
void Dati::Label4_Click() { ShowPage<algor2>(*this, Order::HideFirst); }

// --- Istruzioni ---

Istruzioni::Istruzioni() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kIstruzioniTree);
    // The form's own MouseMove clears every highlight and the explanation, and each term's
    // MouseMove explains that term; ISTRUZIONI (Label1) has no handler of its own.
    Wire(MouseMove, &Istruzioni::Form_MouseMove);
    Wire(Label2.MouseMove, &Istruzioni::Label2_MouseMove);
    Wire(Label5.MouseMove, &Istruzioni::Label5_MouseMove);
    Wire(Label7.MouseMove, &Istruzioni::Label7_MouseMove);
    Wire(Label8.MouseMove, &Istruzioni::Label8_MouseMove);
    Wire(Label9.MouseMove, &Istruzioni::Label9_MouseMove);
    Wire(Label10.MouseMove, &Istruzioni::Label10_MouseMove);
    Wire(Label4.MouseMove, &Istruzioni::Label4_MouseMove);
    Wire(Label4.Click, &Istruzioni::Label4_Click);
}

void Istruzioni::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Puts the six terms and the back link back to their design colours and empties Spiega; in this
// class it is the only handler that undoes the back link's white.
void Istruzioni::Form_MouseMove() {
    for (Label* t : Terms()) t->ForeColor = t->DesignForeColor;
    Label4.ForeColor = Label4.DesignForeColor;
    Spiega.Caption = "";
}

// The back link keeps whatever colour it has.
void Istruzioni::Explain(Label& term, const char* text) {
    // Over SELEZIONE, for example, Label9 turns white and the other five return to their design
    // colours, so at most one term is white at a time.
    for (Label* t : Terms()) t->ForeColor = t == &term ? White : t->DesignForeColor;
    Spiega.Caption = text;
}

// Each term passes itself and its own text, so adding a term means a new label, a handler here and
// an entry in Terms.
void Istruzioni::Label2_MouseMove() { Explain(Label2, kOperative); }
void Istruzioni::Label5_MouseMove() { Explain(Label5, kControllo); }
void Istruzioni::Label7_MouseMove() { Explain(Label7, kAssegnazione); }
void Istruzioni::Label8_MouseMove() { Explain(Label8, kInputOutput); }
void Istruzioni::Label9_MouseMove() { Explain(Label9, kSelezione); }
void Istruzioni::Label10_MouseMove() { Explain(Label10, kRipetizione); }

// The explanation stays, so it can still be read on the way out.
void Istruzioni::Label4_MouseMove() { Label4.ForeColor = White; }

// Back to the data-and-instructions page, with Order::HideFirst like Dati's back link.
void Istruzioni::Label4_Click() { ShowPage<algor2>(*this, Order::HideFirst); }

}  // namespace lessons
