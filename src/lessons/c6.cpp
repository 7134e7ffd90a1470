/*
 * Runs the loops lesson as two views of one page. The list view shows the three loop-form pictures
 * with their descriptions, and the detail view shows one example-program picture with its
 * explanation and a return icon. Hovering a picture shows a four-line navy frame round it and
 * hides the other frames, while the page and several labels hide frames. The back link turns white
 * under the pointer and goes back to its design colour over the pictures, the page and the third
 * description. Clicking a picture opens its detail view, the return icon restores the list, and
 * the back link hands control to the C chapter index C1.
 */
#include "lessons/c6.h"

#include "lessons/c_chapter.h"

namespace lessons {

namespace {

constexpr const char* kWhileExample =
    "In questo programmino, il ciclo While  controlla che la variabile i sia minore di 91: finchè la condizione è "
    "vera viene eseguito il blocco di istruzioni, che stampa i come carattere (partendo da 65 escono le lettere "
    "dalla A alla Z) e poi la incrementa di uno. Quando i raggiunge il valore 91 la condizione diventa falsa, il "
    "blocco viene saltato e il programma termina.";

constexpr const char* kDoWhileExample =
    "Nel programma il blocco di istruzioni contiene semplicemente una chiamata di funzione alla getchar () che legge "
    "una lettera dalla tastiera e la assegna alla variabile i. Solo dopo si controlla se la lettera battuta è il "
    "carattere #: finchè il controllo i != '#' è vero il programma continua a leggere, quando diventa falso (è "
    "stato premuto #) il programma termina.";

constexpr const char* kForExample =
    "In questo programma si esegue la stampa dei vari numeri di un vettore, usando un ciclo for. Il vettore v di 10 "
    "elementi è già caricato; il ciclo è formato da un'inizializzazione (i=0), da una condizione (i<10) e da un "
    "incremento (i++): a ogni giro viene stampato l'elemento v[i], dal primo (indice 0) fino all'ultimo (indice 9).";

}  // namespace

C6::C6() : Page(shell::PageDesign()) {
    Wire(MouseMove, &C6::Form_MouseMove);
    Wire(i1.MouseMove, &C6::i1_MouseMove);
    Wire(i2.MouseMove, &C6::i2_MouseMove);
    Wire(i3.MouseMove, &C6::i3_MouseMove);
    Wire(l1.MouseMove, &C6::l1_MouseMove);
    Wire(l2.MouseMove, &C6::l2_MouseMove);
    Wire(l3.MouseMove, &C6::l3_MouseMove);
    Wire(laxer.MouseMove, &C6::laxer_MouseMove);
    Wire(postima.MouseMove, &C6::postima_MouseMove);
    Wire(Label4.MouseMove, &C6::Label4_MouseMove);
    Wire(i1.Click, &C6::i1_Click);
    Wire(i2.Click, &C6::i2_Click);
    Wire(i3.Click, &C6::i3_Click);
    Wire(rit1.Click, &C6::rit1_Click);
    Wire(Label4.Click, &C6::Label4_Click);
}

// Maps frame numbers to line groups: 1 is the rectangle over i1, 2 the one over i2, and any other
// value (0, 4 or negative included) falls to the default and gives frame 3's lines.
std::array<Line*, 4> C6::FrameOf(int n) {
    switch (n) {
    case 1: return {&Line2, &Line1, &Line3, &Line4};
    case 2: return {&lina, &linb, &lind, &linc};
    default: return {&lix1, &lix3, &lix2, &lix4};
    }
}

void C6::ShowFrame(int n, bool visible) {
    for (Line* l : FrameOf(n)) l->Visible = visible;
}

// Passes n = 1, 2, 3 in turn, so all twelve hover lines end up hidden.
void C6::HideFrames() {
    for (int n = 1; n <= 3; ++n) ShowFrame(n, false);
}

// Unlike its neighbours the page does not move itself to (0, 0) here: it comes
// back to whatever it was showing, and that is always the list.
void C6::Form_Activate() { ListView(); }

// The frames and the text of the last example are left as they were.
void C6::ListView() {
    // Only visibilities change here. postima keeps its last picture, hidden, until the next
    // DetailView replaces it.
    rit1.Visible = false;
    l1.Visible = true;
    l2.Visible = true;
    l3.Visible = true;
    i1.Visible = true;
    i2.Visible = true;
    i3.Visible = true;
    postima.Visible = false;
    lax.Visible = false;
}

// Hides every frame last, so a frame lit by the hover just before the click is not left drawn over
// the example picture.
void C6::DetailView(const char* file, const char* explanation) {
    rit1.Visible = true;
    l1.Visible = false;
    l2.Visible = false;
    l3.Visible = false;
    i1.Visible = false;
    i2.Visible = false;
    i3.Visible = false;
    postima.Visible = true;
    postima.Picture = LoadPicture(file);
    lax.Visible = true;
    lax.Caption = explanation;
    HideFrames();
}

// Any pointer movement over bare page area clears both the back-link highlight and every frame.
void C6::Form_MouseMove() {
    Label4.ForeColor = Label4.DesignForeColor;
    HideFrames();
}

// Shows frame 1 and hides frames 2 and 3 explicitly, so exactly one frame is shown whichever one
// was lit before.
void C6::i1_MouseMove() {
    Label4.ForeColor = Label4.DesignForeColor;
    ShowFrame(1, true);
    ShowFrame(2, false);
    ShowFrame(3, false);
}

void C6::i2_MouseMove() {
    Label4.ForeColor = Label4.DesignForeColor;
    ShowFrame(2, true);
    ShowFrame(1, false);
    ShowFrame(3, false);
}

void C6::i3_MouseMove() {
    Label4.ForeColor = Label4.DesignForeColor;
    ShowFrame(3, true);
    ShowFrame(1, false);
    ShowFrame(2, false);
}

// The first two descriptions leave the back link as it is.
void C6::l1_MouseMove() { HideFrames(); }
void C6::l2_MouseMove() { HideFrames(); }

// l3 sits just below picture 3 (it starts at 4200, while i3 ends at 3240+915=4155), so only frame
// 3 is cleared here.
void C6::l3_MouseMove() {
    Label4.ForeColor = Label4.DesignForeColor;
    ShowFrame(3, false);
}

// laxer is the intro text above picture 1 (it ends at 120+495=615, and i1 starts at 840), so only
// frame 1 is cleared.
void C6::laxer_MouseMove() { ShowFrame(1, false); }
void C6::postima_MouseMove() { HideFrames(); }
void C6::Label4_MouseMove() { Label4.ForeColor = White; }

void C6::i1_Click() { DetailView("c6_1.bmp", kWhileExample); }
void C6::i2_Click() { DetailView("c6_2.bmp", kDoWhileExample); }
void C6::i3_Click() { DetailView("c6_3.bmp", kForExample); }

// Empties the explanation as well, which ListView alone leaves in place.
void C6::rit1_Click() {
    ListView();
    lax.Caption = "";
}

// The chapter index is already in place: only the visibilities change.
void C6::Label4_Click() {
    Visible = false;
    Get<C1>().Visible = true;
}

}  // namespace lessons
