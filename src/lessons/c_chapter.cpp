/*
 * Builds the C chapter: the index C1 with seven topic links, and the topic pages C2, C3, C4, C5,
 * C7, C8 and C8_Glob, with their texts in ctext and their line art in segment tables. Every topic
 * page goes back to C1 through its back link, and C1's back link goes back to the Programma index.
 * Some moves go through ShowPage, and the rest only flip Visible; for C2 and C8, C1 also sets the
 * target's position by hand. C2 and C4 each swap between a text view and an examples view by
 * toggling groups of controls.
 */
#include "lessons/c_chapter.h"

#include "lessons/c6.h"
#include "lessons/programma.h"

namespace lessons {

using shell::Lit;
using shell::Resets;
using shell::Segment;
using shell::ShowPage;

// Each text fits its label's box (in pixels, "MS Sans Serif" bold 11 px on
// lines of 13 px) with room to spare.
namespace ctext {

// 473 x 81
const char* const kKeywords =
    "Ogni Linguaggio di Programmazione contiene delle parole che possiedono un significato particolare. "
    "Queste parole si chiamano PAROLE CHIAVE e sono riservate: non si possono usare come nomi di variabili "
    "o di funzioni. Le parole chiave del C (auto, default, break, float, void, int, if, while, return e così "
    "via) sono scritte tutte in lettere minuscole: per questo AUTO non è una parola chiave, mentre auto lo è.";

// 433 x 41: three lines, the last one left short so that the first two
// element names complete it and the other two follow on the line below.
const char* const kFourElements =
    "A dispetto delle potenti caratteristiche del C e dei tanti modi in cui si possono combinare le sue "
    "parole chiave, qualsiasi programma scritto in C si può ricondurre a quattro elementi fondamentali, che sono presenti in ogni programma: ";

// The explanations of the four elements, 433 x 105.
const char* const kExpressions =
    "Un'espressione può essere costituita da operatori e operandi. Sono espressioni, per esempio, b+c, a=b+c "
    "e c<a: in b+c, b e c sono gli operandi e + è l'operatore. Ogni espressione, una volta valutata dal "
    "compilatore, si risolve in un valore: b+c vale la somma di b e di c, mentre c<a vale 1 se è vera e 0 se "
    "è falsa.";
// kExpressions through kFunctionBlocks are the texts that C2::Explain puts into spy, one each for
// element links Label2 to Label5 in that order.
const char* const kStatements =
    "Una istruzione è un comando C completo. Termina sempre con un punto e virgola e di solito è formata "
    "da un'espressione seguita dal punto e virgola, come in  i=10;  a=b+c;  La prima assegna la "
    "costante 10 alla variabile i; la seconda esegue una somma e poi ne assegna il risultato alla variabile a.";
const char* const kStatementBlocks =
    "Un blocco di istruzioni consiste in una o più istruzioni raggruppate insieme, in modo che il compilatore "
    "le tratti come se fossero una sola istruzione. Il blocco comincia con una parentesi graffa aperta { e "
    "finisce con una parentesi graffa chiusa }; le istruzioni al suo interno sono controllate dalla parola "
    "chiave che lo precede (per esempio if, while, do, for).";
const char* const kFunctionBlocks =
    "Un blocco di Funzione è composto da uno o più blocchi di istruzioni e da singole istruzioni, messi "
    "insieme per svolgere un compito specifico. Ogni funzione è un modulo a sé stante, che risolve un solo "
    "aspetto del problema: il programma completo nasce dall'unione delle sue funzioni, a cominciare da main.";

// 225 x 121
const char* const kInt =
    "Tipo di dato intero (2 byte). Va da -32768 a 32767. Con i modificatori si ottengono: UNSIGNED INT, da 0 "
    "a 65535; LONG INT (4 byte), da -2147483648 a 2147483647; UNSIGNED LONG INT (4 byte), da 0 a "
    "4294967295.";
// 225 x 65
const char* const kFloat =
    "Il tipo Float è reale in singola precisione: occupa 4 byte, non ha modificatori e garantisce una "
    "precisione di almeno 6 cifre.";

// 465 x 81
const char* const kIfIntro =
    "Uno scopo fondamentale in qualsiasi programma è di decidere che cosa fare dopo. Un programma non esegue "
    "sempre le stesse istruzioni una dopo l'altra: a seconda dei dati, deve poter scegliere fra strade "
    "diverse. Il C mette a disposizione alcune istruzioni di selezione, che controllano il flusso del "
    "programma; la più semplice è l'istruzione IF, che ha la forma generale seguente:";
// 185 x 113
const char* const kIfTrue =
    "Se criterio_di_valutazione restituisce come risultato il valore logico di Vero (un valore diverso da "
    "zero), viene eseguita l'istruzione che segue l'if; se invece è Falso (zero), l'istruzione viene "
    "saltata.";
// 257 x 105
const char* const kIfRelational =
    "Occorre inoltre puntare l'attenzione sull'istruzione If: i confronti fatti con gli operatori "
    "relazionali (==, !=, <, >, <=, >=) danno come risultato soltanto Vero o Falso. Per il C Falso è il "
    "valore 0, mentre Vero è un valore diverso da zero: un confronto vero vale 1.";

// 465 x 41
const char* const kSwitchIntro =
    "L'operatore Switch, in base a una precisa condizione, trasferisce il controllo al CASE il cui valore "
    "corrisponde a quello dell'espressione. Nell'esempio, secondo il valore della variabile intera giorno, "
    "viene stampato uno dei primi tre giorni della settimana.";
// 225 x 129
const char* const kSwitchCases =
    "L'espressione tra parentesi (switch (giorno)) viene valutata e il suo valore sceglie il CASE da "
    "eseguire. Ogni CASE è soltanto un'etichetta per un salto: l'esecuzione prosegue fino al break, che fa "
    "uscire dallo switch. Se nessun CASE corrisponde, si eseguono le istruzioni di default.";

// 465 x 81
const char* const kPrototypes =
    "Lo scopo dell'uso dei prototipi per le funzioni è di permettere al compilatore di controllare i tipi "
    "degli argomenti passati a una funzione. Un prototipo indica il nome della funzione, il tipo del valore "
    "che restituisce e i tipi dei suoi argomenti. Segue un esempio di passaggio per valore: la funzione "
    "riceve una copia del raggio e restituisce l'area del cerchio.";

// 265 x 57
const char* const kLocalStampa =
    "Questa funzione non ha la visibilità della variabile Val, perciò il compilatore segnala una variabile "
    "non definita. Sostituendola con la funzione qui sotto...";
// 201 x 81
const char* const kLocalOwnVal =
    "Se si pone un Int Val anche nella funzione, il compilatore vede la variabile senza alcun conflitto, "
    "perché le due variabili appartengono a funzioni diverse.";

// 225 x 145
const char* const kGlobal =
    "La Visibilità Globale viene dichiarata fuori da tutte le funzioni: così la variabile val è comune a main "
    "e a stampa, e il programma visualizza 7. Attenzione però: la visibilità locale ha la precedenza su "
    "quella globale, perciò se nella funzione stampa si dichiarasse un int val, verrebbe stampato un valore "
    "casuale.";

// Builds the shared design of a toggle link: an opaque light-grey box at one fixed spot (6120,
// 4540, 1215 x 375). Any two toggles built from it overlap exactly, so only their visible flags
// decide which one the user sees.
Label::Design Toggle(std::string caption, bool visible) {
    Label::Design d = Link(std::move(caption), 6120, 4540, 1215, 375, Blue);
    d.Opaque = true;
    d.BackColor = LightGrey;
    d.Visible = visible;
    return d;
}

}  // namespace ctext

namespace {

// Four arrows start from the type names at x=1320, in rows 480 twips apart (720, 1200, 1680,
// 2160). Each arrow ends in two head strokes that meet at its tip. For INT, the shaft ends at
// (3600, 720) and the strokes come from (3360, 600) and (3360, 840). The other three arrows bend
// down to their notes lower on the page.
constexpr Segment kC3Arrows[] = {
    // INT
    {1320, 720, 3600, 720}, {3360, 600, 3600, 720}, {3360, 840, 3600, 720},
    // FLOAT
    {1320, 1200, 2880, 1200}, {2880, 1200, 2880, 2880}, {2880, 2880, 3480, 2880},
    {3240, 2760, 3480, 2880}, {3240, 3000, 3480, 2880},
    // DOUBLE
    {1320, 1680, 2280, 1680}, {2280, 1680, 2280, 3840}, {2280, 3840, 3480, 3840},
    {3240, 3720, 3480, 3840}, {3240, 3960, 3480, 3840},
    // CHAR
    {1320, 2160, 1560, 2160}, {1560, 2160, 1560, 4560}, {1560, 4560, 3480, 4560},
    {3240, 4440, 3480, 4560}, {3240, 4680, 3480, 4560},
};

// Two pixels wide.
constexpr Segment kC7Leaders[] = {
    // the note on the prototype
    {2760, 1440, 2760, 2520}, {2760, 1800, 3120, 1800},
    // the call
    {2520, 2640, 2520, 3120}, {2520, 2920, 3240, 2920},
    // the definition, and a bracket over its four lines
    {2400, 3600, 2400, 4080}, {2400, 3840, 3120, 3840},
    {3120, 3480, 3120, 4680}, {3120, 3480, 3240, 3480}, {3120, 4680, 3240, 4680},
};

// Drawn one pixel wide, the default, unlike the C7 leaders.
constexpr Segment kC8Brackets[] = {
    // beside the note on main, reached from val in the program
    {3120, 1100, 3120, 2040}, {3120, 1100, 3360, 1100}, {3120, 2040, 3360, 2040}, {1560, 2040, 3120, 2040},
    // beside the note on stampa, reached from the bracket on stampa
    {3120, 2280, 3120, 3120}, {3120, 2250, 3360, 2250}, {3120, 3120, 3360, 3120}, {2600, 3060, 3120, 3060},
    // on stampa in the program
    {2600, 2760, 2600, 3360}, {2400, 2760, 2600, 2760}, {2400, 3360, 2600, 3360},
};

}  // namespace

// --- C1 ---

C1::C1() : Page(shell::PageDesign()) {
    Wire(Label1.Click, &C1::Label1_Click);
    Wire(Label3.Click, &C1::Label3_Click);
    Wire(Label5.Click, &C1::Label5_Click);
    Wire(Label6.Click, &C1::Label6_Click);
    Wire(Label7.Click, &C1::Label7_Click);
    Wire(Label2.Click, &C1::Label2_Click);
    Wire(Label8.Click, &C1::Label8_Click);
    Wire(Label4.Click, &C1::Label4_Click);
    // Holds the seven topic links and leaves out the back link Label4, which othersThan adds only
    // on request.
    const std::vector<Label*> topics = {&Label1, &Label3, &Label5, &Label6, &Label7, &Label2, &Label8};
    // Returns every topic except lit, plus the back link when withBack is true. For example,
    // othersThan(&Label3, true) gives Label1, Label5, Label6, Label7, Label2, Label8 and Label4.
    auto othersThan = [&](Label* lit, bool withBack) {
        std::vector<Label*> v;
        for (Label* l : topics)
            if (l != lit) v.push_back(l);
        if (withBack) v.push_back(&Label4);
        return v;
    };
    // The seven topics plus the back link, so movement over the bare page resets all eight.
    std::vector<Label*> all = topics;
    all.push_back(&Label4);
    // The first topic leaves the back link as it is; the others reset it.
    shell::HoverHighlight(Red, {
        Lit(Label1, othersThan(&Label1, false)),
        Lit(Label3, othersThan(&Label3, true)),
        Lit(Label5, othersThan(&Label5, true)),
        Lit(Label6, othersThan(&Label6, true)),
        Lit(Label7, othersThan(&Label7, true)),
        Lit(Label2, othersThan(&Label2, true)),
        Lit(Label8, othersThan(&Label8, true)),
        Lit(Label4, topics, White),
        Resets(*this, all),
    });
}

void C1::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Does the move by hand: it shows C2, hides this page, then puts C2 at the top-left corner, since
// C2 has no Form_Activate here that does it.
void C1::Label1_Click() {
    C2& target = Get<C2>();
    target.Visible = true;
    Visible = false;
    target.Left = 0;
    target.Top = 0;
}

// C3 and C5 are shown with Order::HideFirst, while C4, C6 and C7 use ShowPage's default order.
void C1::Label3_Click() { ShowPage<C3>(*this, shell::Order::HideFirst); }
void C1::Label5_Click() { ShowPage<C4>(*this); }
void C1::Label6_Click() { ShowPage<C5>(*this, shell::Order::HideFirst); }
void C1::Label7_Click() { ShowPage<C6>(*this); }
void C1::Label2_Click() { ShowPage<C7>(*this); }

// Like Label1_Click, but C8 is positioned before it is shown, and this page is hidden last.
void C1::Label8_Click() {
    C8& target = Get<C8>();
    target.Top = 0;
    target.Left = 0;
    target.Visible = true;
    Visible = false;
}

// The index is already in place: only the visibility changes.
void C1::Label4_Click() {
    // Hides the chapter index first, then shows the main Programma index.
    Visible = false;
    Get<Programma>().Visible = true;
}

// --- C2 ---

Label::Design C2::Element(const char* caption, Twips left, Twips top, Twips width) {
    // Every element name gets height 255, dark green text and a hand pointer, so only caption,
    // position and width vary.
    Label::Design d = Text(caption, left, top, width, 255, DarkGreen);
    d.MousePointer = MousePointer::Hand;
    return d;
}

C2::C2() : Page(shell::PageDesign()) {
    Wire(Label2.Click, &C2::Label2_Click);
    Wire(Label3.Click, &C2::Label3_Click);
    Wire(Label4.Click, &C2::Label4_Click);
    Wire(Label5.Click, &C2::Label5_Click);
    Wire(volta1.Click, &C2::volta1_Click);
    Wire(volta2.Click, &C2::volta2_Click);
    Wire(Label7.Click, &C2::Label7_Click);
    // Moving over Label1 resets the element names, and moving over spy or ima2 resets the bottom
    // links.
    const std::vector<Label*> elements = {&Label2, &Label3, &Label4, &Label5};
    const std::vector<Label*> bottom = {&Label7, &volta1, &volta2};
    // The element names and the bottom links are reset by separate handlers,
    // except on the page itself.
    shell::HoverHighlight(White, {
        Lit(Label2, {&Label3, &Label4, &Label5}, Yellow),
        Lit(Label3, {&Label2, &Label4, &Label5}, Yellow),
        Lit(Label4, {&Label2, &Label3, &Label5}, Yellow),
        Lit(Label5, {&Label2, &Label3, &Label4}, Yellow),
        Lit(Label7, {}),
        Lit(volta1, {}),
        Lit(volta2, {}),
        Resets(Label1, elements),
        Resets(spy, bottom),
        Resets(ima2, bottom),
        Resets(*this, {&Label2, &Label3, &Label4, &Label5, &Label7, &volta1, &volta2}),
    });
}

// Hides the three pictures imal1, imal2 and IMAL3, then puts text in spy. No handler of C2 sets
// those pictures visible again, so once any element has been explained they stay hidden for the
// rest of the session.
void C2::Explain(const char* text) {
    imal1.Visible = false;
    imal2.Visible = false;
    IMAL3.Visible = false;
    spy.Caption = text;
}

void C2::Label2_Click() { Explain(ctext::kExpressions); }
void C2::Label3_Click() { Explain(ctext::kStatements); }
void C2::Label4_Click() { Explain(ctext::kStatementBlocks); }
void C2::Label5_Click() { Explain(ctext::kFunctionBlocks); }

// To the examples.
void C2::volta1_Click() {
    // Hides eleven text-view controls, including volta1 itself, then shows volta2 and the example
    // pictures ima1 and ima2. The two toggles swap places.
    for (Control* c : std::initializer_list<Control*>{&imal1, &imal2, &IMAL3, &spy, &Label1, &Label2, &Label3,
                                                      &Label4, &Label5, &Label6, &volta1})
        c->Visible = false;
    volta2.Visible = true;
    ima1.Visible = true;
    ima2.Visible = true;
}

// Back to the texts; the balloon of the first visit does not come back.
void C2::volta2_Click() {
    // Hides the three balloon pictures again, restores the eight text controls including volta1,
    // and hides volta2 and the examples, undoing volta1_Click.
    imal1.Visible = false;
    imal2.Visible = false;
    IMAL3.Visible = false;
    for (Control* c : std::initializer_list<Control*>{&spy, &Label1, &Label2, &Label3, &Label4, &Label5, &Label6,
                                                      &volta1})
        c->Visible = true;
    volta2.Visible = false;
    ima1.Visible = false;
    ima2.Visible = false;
}

// Back to C1 by visibility alone, without moving either page.
void C2::Label7_Click() {
    Visible = false;
    Get<C1>().Visible = true;
}

// --- C3 ---

Label::Design C3::TypeName(const char* caption, Twips top, Twips width) {
    // All type names share left 120, height 255 and dark green text in the same bold font, so only
    // caption, top and width vary.
    return {.Caption = caption, .Left = 120, .Top = top, .Width = width, .Height = 255, .ForeColor = DarkGreen,
            .Font = {"Copperplate Gothic Bold", 9.75f, true, false, true}};
}

C3::C3() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kC3Arrows);
    Wire(Label7.Click, &C3::Label7_Click);
    shell::HoverHighlight(White, {Lit(Label7, {}), Resets(*this, {&Label7})});
}

void C3::Form_Activate() {
    Left = 0;
    Top = 0;
}

void C3::Label7_Click() { ShowPage<C1>(*this); }

// --- C4 ---

C4::C4() : Page(shell::PageDesign()) {
    Wire(volta2.Click, &C4::volta2_Click);
    Wire(volta1.Click, &C4::volta1_Click);
    Wire(Label4.Click, &C4::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label4, {}),
        Lit(volta1, {}),
        Lit(volta2, {}),
        Resets(*this, {&Label4, &volta1, &volta2}),
    });
}

// The view stays as the user left it.
void C4::Form_Activate() {
    Left = 0;
    Top = 0;
}

// When text is true, the nine listed controls show and volta1 and imax hide, and false does the
// reverse. volta2 belongs to the text group, so one call shows exactly one of the two toggles.
void C4::ShowText(bool text) {
    for (Control* c : std::initializer_list<Control*>{&Label1, &Image1, &Label6, &Line1, &Line2, &Line3, &Line4,
                                                      &Label2, &volta2})
        c->Visible = text;
    volta1.Visible = !text;
    imax.Visible = !text;
}

// volta2 leads to the image view, and volta1 leads back to the text.
void C4::volta2_Click() { ShowText(false); }
void C4::volta1_Click() { ShowText(true); }

// Shows C1 before hiding this page.
void C4::Label4_Click() {
    Get<C1>().Visible = true;
    Visible = false;
}

// --- C5 ---

C5::C5() : Page(shell::PageDesign()) {
    Wire(Label4.Click, &C5::Label4_Click);
    // The back link is reset both from the page and from Label1.
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4}), Resets(Label1, {&Label4})});
}

void C5::Label4_Click() {
    Visible = false;
    Get<C1>().Visible = true;
}

// --- C7 ---

Label::Design C7::PlainBackLink() {
    // The shared back-link design with a plain pointer, the same change C6 makes to its own back
    // link.
    Label::Design d = shell::BackLink();
    d.MousePointer = MousePointer::Default;
    return d;
}

C7::C7() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kC7Leaders, 2);
    Wire(Label4.Click, &C7::Label4_Click);
    // Image1 also resets the back link, as well as the page.
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4}), Resets(Image1, {&Label4})});
}

void C7::Label4_Click() {
    Visible = false;
    Get<C1>().Visible = true;
}

// --- C8 ---

C8::C8() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kC8Brackets);
    Wire(Label4.Click, &C8::Label4_Click);
    // Image3 opens the global-visibility page. The page's two images reset the back link.
    Wire(Image3.Click, &C8::Image3_Click);
    shell::HoverHighlight(White, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
        Resets(Image1, {&Label4}),
        Resets(Image2, {&Label4}),
    });
}

void C8::Label4_Click() {
    Visible = false;
    Get<C1>().Visible = true;
}

// Uses ShowPage's default order and no HideFirst.
void C8::Image3_Click() { ShowPage<C8_Glob>(*this); }

// --- C8_Glob ---

C8_Glob::C8_Glob() : Page(shell::PageDesign()) {
    Wire(Label4.Click, &C8_Glob::Label4_Click);
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4}), Resets(Image1, {&Label4})});
}

// To the index, not to the local page that led here.
void C8_Glob::Label4_Click() {
    Visible = false;
    Get<C1>().Visible = true;
}

}  // namespace lessons
