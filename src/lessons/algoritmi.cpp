/*
 * Builds the algorithms chapter's pages and the moves between them. The index links to the
 * structured-programming page, the algorithm page, the data page and a pop-up loops window, and
 * each sub-page's back link returns to its parent. Each constructor draws its fixed line art from
 * a segment table, wires click handlers and sets hover highlighting, which lights one link and
 * resets the links named with it. The algorithm page also runs a four-step carousel. Clicking the
 * icon at the show spot changes the framed caption, parks that icon below the page and brings up
 * the next icon, so the steps cycle pas1, pas2, pas3, pas4 and back to pas1.
 */
#include "lessons/algoritmi.h"

#include "lessons/algor2.h"
#include "lessons/cicli.h"
#include "lessons/programma.h"

namespace lessons {

namespace algoritmi_texts {

// Defined once here and declared extern in the header, so the page designs there and the handlers
// below share the same text objects.
const char* const ProgStrutt =
    "La metodologia Top-Down ha un ruolo importante nella fase di analisi: l'algoritmo risolutivo non deve "
    "essere un insieme disordinato di istruzioni, ma deve avere una precisa struttura interna, chiara e "
    "leggibile. I salti da un punto all'altro del programma non sono giustificati, perché rendono il "
    "cammino dell'esecuzione difficile da seguire, da correggere e da modificare. Scomponendo il problema "
    "per raffinamenti successivi, un passo alla volta, vengono alla luce da sole le strutture logiche "
    "fondamentali con cui l'algoritmo è costruito.";

const char* const Strutture =
    "Ogni algoritmo può essere ricondotto ad uno equivalente che usa soltanto le tre strutture "
    "fondamentali: SEQUENZA, ALTERNATIVA e CICLO. Ogni blocco logico ha un solo ingresso e una sola uscita.";

const char* const Parole =
    "SEQUENZA significa che l'ordine di esecuzione dei passi è lo stesso in cui sono scritti; ELEMENTARE "
    "significa che ogni passo è direttamente eseguibile dall'esecutore, senza bisogno di altre spiegazioni. "
    "Un algoritmo, per considerarsi tale, deve essere:";

const char* const TopDown =
    "Il metodo TOP-DOWN  segue una strategia deduttiva: si parte dal problema nel suo insieme e lo si "
    "scompone in sottoproblemi più semplici, ognuno dei quali viene a sua volta suddiviso, per "
    "raffinamenti successivi, finché ogni passo diventa elementare, cioè direttamente eseguibile. "
    "Si procede dal generale al particolare.";

const char* const Esempio =
    "L'algoritmo vicino mostra la suddivisione del problema in passi: si legge il numero N, si calcolano "
    "i possibili divisori D da 1 a N, si controlla per ognuno se il resto di N diviso D è zero e infine "
    "si stampano i divisori trovati.";

const char* const BottomUp =
    "Nel metodo BOTTOM-UP  si sviluppano subito i dettagli più salienti del problema, che poi vengono "
    "integrati passo passo in parti sempre più grandi fino alla soluzione completa: è una strategia "
    "induttiva.";

const char* const Vantaggio =
    "Il vantaggio consiste nel concentrarsi subito sui nodi centrali del problema. La difficoltà sta nel "
    "trovarli: ci vogliono intuito ed esperienza. In pratica i due metodi convivono: la progettazione "
    "procede TOP-DOWN, mentre la costruzione procede BOTTOM-UP.";

// NonAmbiguo, Deterministico, Generale and Finito are the four carousel captions, used in that
// order by pas1_Click to pas4_Click through Step.
const char* const NonAmbiguo =
    "NON AMBIGUO - L'algoritmo deve essere interpretabile in modo univoco dall'esecutore.Non deve contenere "
    "ordini che possono essere interpretati e eseguiti in modi diversi.";
const char* const Deterministico =
    "DETERMINISTICO - L'algoritmo a partire dalle stesse condizioni iniziali deve produrre gli stessi "
    "risultati finali.";
const char* const Generale = "GENERALE - L'algoritmo deve risolvere tutti i problemi della stessa categoria.";
// Not the design caption of the frame: the punctuation differs.
const char* const Finito =
    "FINITO -L 'elaborazione dell'algoritmo da parte dell'esecutore deve avere termine in un tempo finito, "
    "cioè si richiede che l'algoritmo consti un numero finito di passi.";

}  // namespace algoritmi_texts

using shell::Lit;
using shell::Order;
using shell::Resets;
using shell::ShowPage;

namespace {

using shell::Segment;

// Segments are {x1, y1, x2, y2} in twips, and each box is four segments that close on its first
// corner. The four boxes start 120 twips above the tops of the four topic labels: 600 for Label1
// at 720, 1560 for Label2 at 1680, 2520 for Label3 at 2640 and 3480 for Label5 at 3600. Each join
// drops 240 twips from a box's bottom, runs sideways and drops 240 to the next box's top. For
// example, x=1680 goes from 1080 down to 1320, across to 2280, then down to 1560. The entry and
// exit runs end at negative x, to the left of the page.
constexpr Segment kIndexChain[] = {
    // a box round each topic
    {120, 600, 4320, 600}, {4320, 600, 4320, 1080}, {4320, 1080, 120, 1080}, {120, 1080, 120, 600},
    {600, 1560, 3600, 1560}, {3600, 1560, 3600, 2040}, {3600, 2040, 600, 2040}, {600, 2040, 600, 1560},
    {240, 2520, 3240, 2520}, {3240, 2520, 3240, 3000}, {3240, 3000, 240, 3000}, {240, 3000, 240, 2520},
    {720, 3480, 3720, 3480}, {3720, 3480, 3720, 3960}, {3720, 3960, 720, 3960}, {720, 3960, 720, 3480},
    // stepped joins from each box to the next
    {1680, 1080, 1680, 1320}, {1680, 1320, 2280, 1320}, {2280, 1320, 2280, 1560},
    {2280, 2040, 2280, 2280}, {2280, 2280, 1680, 2280}, {1680, 2280, 1680, 2520},
    {1680, 3000, 1680, 3240}, {1680, 3240, 2160, 3240}, {2160, 3240, 2160, 3480},
    // the chain comes in past the left edge and goes out the same way
    {1680, 600, 1680, 240}, {1680, 240, -1920, 240},
    {2160, 3960, 2160, 4200}, {2160, 4200, -1080, 4200},
};

// The two boxes span 2880..3360 and 3600..4080, each starting 120 twips above a method link
// (Label2 at top 3000, Label1 at 3720). The connector's vertical runs at x=5520 stop at each box
// edge, so it is broken where it crosses a box: 2760→2880, 3360→3600 and 4080→4320.
constexpr Segment kMethodChain[] = {
    // round the two method links
    {4080, 2880, 6840, 2880}, {6840, 2880, 6840, 3360}, {6840, 3360, 4080, 3360}, {4080, 3360, 4080, 2880},
    {4080, 3600, 6840, 3600}, {6840, 3600, 6840, 4080}, {6840, 4080, 4080, 4080}, {4080, 4080, 4080, 3600},
    // a connector from past the right edge, through both boxes and out again
    {8280, 2760, 5520, 2760}, {5520, 2760, 5520, 2880}, {5520, 3360, 5520, 3600},
    {5520, 4080, 5520, 4320}, {5520, 4320, 8280, 4320},
};

// The carousel's show spot, just below the frame's right end.
constexpr Twips kShowLeft = 3240;
// These values match the design positions in the header. pas1 is designed at (3240, 4200), so it
// is the icon shown first, and pas2 to pas4 are designed at top 5160, the same as kParkTop.
constexpr Twips kShowTop = 4200;
// Below the page's bottom edge: out of sight and out of reach.
constexpr Twips kParkTop = 5160;

}  // namespace

// --- Algoritmi ---

Algoritmi::Algoritmi() : Page(shell::PageDesign()) {
    // DrawLines creates one Line per table entry, and assigning them to Lines (a vector of
    // unique_ptr) ties their lifetime to the page.
    Lines = shell::DrawLines(*this, kIndexChain);
    Wire(Label1.Click, &Algoritmi::Label1_Click);
    Wire(Label2.Click, &Algoritmi::Label2_Click);
    Wire(Label3.Click, &Algoritmi::Label3_Click);
    Wire(Label5.Click, &Algoritmi::Label5_Click);
    Wire(Label4.Click, &Algoritmi::Label4_Click);
    // A topic leaves the back link as it is; the back link resets the topics.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2, &Label3, &Label5}),
        Lit(Label2, {&Label1, &Label3, &Label5}),
        Lit(Label3, {&Label1, &Label2, &Label5}),
        Lit(Label5, {&Label1, &Label2, &Label3}),
        Lit(Label4, {&Label1, &Label2, &Label3, &Label5}),
        Resets(*this, {&Label4, &Label2, &Label1, &Label3, &Label5}),
    });
}

// Each activation moves the page back to the top-left corner, whatever position it was left at.
void Algoritmi::Form_Activate() {
    Left = 0;
    Top = 0;
}

// The three forward links use ShowPage's default order, and only the back link passes
// Order::HideFirst.
void Algoritmi::Label1_Click() { ShowPage<Prog_Strutt>(*this); }
void Algoritmi::Label2_Click() { ShowPage<algor>(*this); }
void Algoritmi::Label3_Click() { ShowPage<algor2>(*this); }
// The index stays in sight beneath the loops window.
void Algoritmi::Label5_Click() { shell::PopUp<Cicli>(); }
// Goes back to the main Programma index.
void Algoritmi::Label4_Click() { ShowPage<Programma>(*this, Order::HideFirst); }

// --- Prog_Strutt ---

// Nothing on the page turns the back link blue again once the pointer has
// left it: the page has no move handler of its own.
Prog_Strutt::Prog_Strutt() : Page(shell::PageDesign()) {
    Wire(Label4.Click, &Prog_Strutt::Label4_Click);
    // The empty list means that lighting the back link resets nothing else.
    shell::HoverHighlight(White, {Lit(Label4, {})});
}

void Prog_Strutt::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Goes back to the chapter index, passing the same HideFirst order as the other back links here.
void Prog_Strutt::Label4_Click() { ShowPage<Algoritmi>(*this, Order::HideFirst); }

// --- algor ---

algor::algor() : Page(shell::PageDesign()) {
    // The line art frames the two method links, Label2 and Label1.
    Lines = shell::DrawLines(*this, kMethodChain);
    Wire(Label2.Click, &algor::Label2_Click);
    Wire(Label1.Click, &algor::Label1_Click);
    Wire(Label4.Click, &algor::Label4_Click);
    Wire(pas1.Click, &algor::pas1_Click);
    Wire(pas2.Click, &algor::pas2_Click);
    Wire(pas3.Click, &algor::pas3_Click);
    Wire(pas4.Click, &algor::pas4_Click);
    // The two method links leave the back link as it is.
    shell::HoverHighlight(White, {
        Lit(Label2, {&Label1}),
        Lit(Label1, {&Label2}),
        Lit(Label4, {&Label2, &Label1}),
        Resets(*this, {&Label4, &Label2, &Label1}),
    });
}

// The carousel goes on from where it was left.
void algor::Form_Activate() {
    Left = 0;
    Top = 0;
}

void algor::Label2_Click() { ShowPage<Top_Down>(*this); }
void algor::Label1_Click() { ShowPage<Bottom_Up>(*this); }
// Goes back to the chapter index, not to the page that first opened this one.
void algor::Label4_Click() { ShowPage<Algoritmi>(*this, Order::HideFirst); }

// Sets the caption first, then moves the clicked icon to kParkTop at parkLeft and moves next to
// the show spot. next is moved last, so it ends up visible. Trace of pas1_Click: cornice shows
// NonAmbiguo, pas1 goes to (200, 5160) and pas2 comes to (3240, 4200).
void algor::Step(const char* caption, Image& clicked, Twips parkLeft, Image& next) {
    cornice.Caption = caption;
    clicked.Top = kParkTop;
    clicked.Left = parkLeft;
    next.Left = kShowLeft;
    next.Top = kShowTop;
}

// The park positions are 200, 300, 700 and 200. Only one icon is parked at a time between clicks,
// so two icons sharing left 200 never overlap in sight.
void algor::pas1_Click() { Step(algoritmi_texts::NonAmbiguo, pas1, 200, pas2); }
void algor::pas2_Click() { Step(algoritmi_texts::Deterministico, pas2, 300, pas3); }
void algor::pas3_Click() { Step(algoritmi_texts::Generale, pas3, 700, pas4); }
// Wraps round: pas1 comes back to the show spot, so the caption sequence repeats for as long as
// the user keeps clicking. The design caption of cornice does not come back.
void algor::pas4_Click() { Step(algoritmi_texts::Finito, pas4, 200, pas1); }

// --- Top_Down ---

Top_Down::Top_Down() : Page(shell::PageDesign()) {
    Wire(Label4.Click, &Top_Down::Label4_Click);
    // Like Prog_Strutt, but the page itself also resets the back link when the pointer leaves it.
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void Top_Down::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Back to the algorithm page, which keeps its carousel state.
void Top_Down::Label4_Click() { ShowPage<algor>(*this, Order::HideFirst); }

// --- Bottom_Up ---

Bottom_Up::Bottom_Up() : Page(shell::PageDesign()) {
    // On this page the back link is Label5, so Label5 takes the handler that Label4 has on the
    // sibling pages.
    Wire(Label5.Click, &Bottom_Up::Label5_Click);
    shell::HoverHighlight(White, {Lit(Label5, {}), Resets(*this, {&Label5})});
}

void Bottom_Up::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Back to the algorithm page, like Top_Down's back link.
void Bottom_Up::Label5_Click() { ShowPage<algor>(*this, Order::HideFirst); }

}  // namespace lessons
