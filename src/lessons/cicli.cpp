/*
 * Runs the loops lesson popup: five topic constants each pair a flowchart position and file with a
 * text, and each topic link passes its constant to ShowTopic. ShowTopic fills SPY, moves and loads
 * the hidden picture box imax, and shows the ved hint. The icon then swaps the text for the
 * picture, and a later topic link swaps it back. The constructor wires each click to the handler
 * of the same name and sets up hover highlighting; the back link unloads the form.
 */
#include "lessons/cicli.h"

namespace lessons {

using shell::Lit;
using shell::Resets;

namespace {

// Each flowchart has its own place, so that it sits well beside the icon.
// The examples in the texts are the ones drawn in the pictures.
const Cicli::Topic kIf1{3480, 1200, "if1.bmp",
    "L'istruzione di Selezione è indicata con: SE condizione ALLORA istruzioni, e, se serve, "
    "ALTRIMENTI altre istruzioni. Se la condizione è vera si eseguono le istruzioni dopo ALLORA, "
    "se è falsa quelle dopo ALTRIMENTI (o nessuna). Nell'esempio l'algoritmo legge un numero B: se B "
    "è uguale a 100 scrive 'CIAO' e finisce, altrimenti torna a chiedere (o a calcolare) B, finché "
    "non vale 100."};
// The topics move the picture between lefts 2880 and 3480 and tops 960 and 1200; kFor's 2880, 960
// is the position imax is declared with.
const Cicli::Topic kIf2{3120, 1200, "if2.bmp",
    "L'istruzione di Selezione da noi chiamata 'a due uscite' sceglie quale di due blocchi di "
    "istruzioni eseguire: SE la condizione è vera si esegue il primo, ALTRIMENTI il secondo; poi le "
    "due strade si riuniscono e l'algoritmo prosegue. Nell'esempio si legge un numero B: se B è "
    "uguale a 100 si scrive Ciao, altrimenti si scrive Hello, e in tutti e due i casi si arriva "
    "alla Fine."};
// The file names are bare, unlike the icon's path in the header, and are passed to LoadPicture as
// they stand.
const Cicli::Topic kDoWhile{3240, 1080, "while2.bmp",
    "DO..WHILE é un ciclo con controllo in coda. Prima si eseguono le istruzioni del ciclo, poi si "
    "controlla la condizione: se è vera si ripete, se è falsa si esce. Per questo il corpo del ciclo "
    "viene eseguito almeno una volta. È un ciclo indefinito: non si sa prima quante volte girerà. "
    "Nell'esempio si leggono dei numeri N e si sommano in S finché non si legge 0; poi si scrive S."};
const Cicli::Topic kWhileDo{3120, 1080, "while1.bmp",
    "WHILE..DO è un Ciclo con il controllo in Testa. La condizione viene controllata prima di "
    "eseguire le istruzioni del ciclo: se è falsa già la prima volta, il ciclo finisce senza "
    "eseguire nulla. Anche questo è un ciclo indefinito. Nell'esempio, finché N è maggiore di 0, si "
    "scrive N e lo si diminuisce di 1: se si legge un numero minore o uguale a 0 non si scrive niente."};
const Cicli::Topic kFor{2880, 960, "for.bmp",
    "Il ciclo FOR è un ciclo rigido: si usa quando si sa già quante volte ripetere. Ha una "
    "inizializzazione (es.I=1), un controllo (es.I<=N), il corpo del ciclo e un incremento "
    "(es.I=I+1); dopo l'incremento si torna al controllo, e si ripete finché il controllo non "
    "diventa falso. Si usa molto con i vettori e le matrici. Nell'esempio si sommano in S i numeri "
    "da 1 a N."};

}  // namespace

// A fixed tool window with a 7725 by 5370 client area on a light grey ground.
Cicli::Cicli()
    : PopUp({.Caption = "I Cicli.........", .ClientWidth = 7725, .ClientHeight = 5370, .BackColor = LightGrey,
             .BorderStyle = BorderStyle::FixedToolWindow}) {
    // Image1 is the swap icon and Label4 the back link; every other handler serves one topic link.
    Wire(Label1.Click, &Cicli::Label1_Click);
    Wire(Label2.Click, &Cicli::Label2_Click);
    Wire(Label3.Click, &Cicli::Label3_Click);
    Wire(Label7.Click, &Cicli::Label7_Click);
    Wire(Label5.Click, &Cicli::Label5_Click);
    Wire(Image1.Click, &Cicli::Image1_Click);
    Wire(Label4.Click, &Cicli::Label4_Click);
    // The text area resets like the background; the flowchart has no handler,
    // so crossing it leaves a lit link lit.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label4, &Label2, &Label3, &Label7, &Label5}),
        Lit(Label2, {&Label4, &Label1, &Label3, &Label7, &Label5}),
        Lit(Label3, {&Label4, &Label1, &Label2, &Label7, &Label5}),
        Lit(Label7, {&Label4, &Label1, &Label2, &Label3, &Label5}),
        Lit(Label5, {&Label4, &Label1, &Label2, &Label3, &Label7}),
        Lit(Label4, {&Label1, &Label2, &Label3, &Label7, &Label5}),
        Resets(*this, {&Label4, &Label1, &Label2, &Label3, &Label7, &Label5}),
        Resets(SPY, {&Label4, &Label1, &Label2, &Label3, &Label7, &Label5}),
    });
}

// Centering happens on load rather than in the constructor.
void Cicli::Form_Load() { shell::CenterForm(*this); }

// The picture box is placed and filled while hidden; only the icon shows it.
void Cicli::ShowTopic(const Topic& t) {
    // Each topic returns to the text view, even after the icon has shown the picture.
    SPY.Visible = true;
    imax.Visible = false;
    // The border is set here because the declaration of imax gives none.
    imax.Border = true;
    imax.Left = t.left;
    imax.Top = t.top;
    imax.Picture = LoadPicture(t.file);
    SPY.Caption = t.text;
    // Once shown, the hint stays visible; neither handler here hides it again.
    ved.Visible = true;
}

void Cicli::Label1_Click() { ShowTopic(kIf1); }
void Cicli::Label2_Click() { ShowTopic(kIf2); }
void Cicli::Label3_Click() { ShowTopic(kDoWhile); }
void Cicli::Label7_Click() { ShowTopic(kWhileDo); }
void Cicli::Label5_Click() { ShowTopic(kFor); }

// Before any topic this shows an empty box in place of an empty text: nothing to see.
void Cicli::Image1_Click() {
    // The swap runs one way only: clicking the icon again leaves the picture shown, and only a
    // topic link brings the text back.
    imax.Visible = true;
    SPY.Visible = false;
}

// Unloading closes the popup; no state is kept for the next opening.
void Cicli::Label4_Click() { Unload(*this); }

}  // namespace lessons
