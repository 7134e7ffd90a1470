/*
 * Builds the preview edition's arrays index, vectors, vector-printing and matrices windows. Each
 * control's design is copied from a default-built window of the main program, and some are moved,
 * recoloured or reworded. Each public constructor delegates to a private one that takes that main
 * window, so the main window exists only while the copy is made. The click handlers open the next
 * lesson or unload the window, and the index draws its own diagram from a table of segments.
 */
#include "editions/preview/arrays.h"

#include "editions/preview/starter.h"

namespace preview {

using shell::Segment;

namespace {

// The index without the insertion and merge sorts and the warning icon: the
// vectors, matrices and search frames as in the main program, the two sorting
// links lower and closer, the rail down the left edge ending at the exchange sort.
constexpr Segment kIndexDiagram[] = {
    // I Vettori
    {200, 200, 3295, 200}, {3295, 200, 3295, 655}, {3295, 655, 200, 655}, {200, 655, 200, 200},
    // Le Matrici
    {200, 920, 3295, 920}, {3295, 920, 3295, 1375}, {3295, 1375, 200, 1375}, {200, 1375, 200, 920},
    // Ricerca Con Sentinella, pointed at both ends
    {600, 2107, 780, 1880}, {780, 1880, 3555, 1880}, {3555, 1880, 3735, 2107},
    {3735, 2107, 3555, 2335}, {3555, 2335, 780, 2335}, {780, 2335, 600, 2107},
    // Bubble Sort
    {200, 3030, 3295, 3030}, {3295, 3030, 3295, 3725}, {3295, 3725, 200, 3725}, {200, 3725, 200, 3030},
    // Ripple Sort
    {4040, 3260, 7135, 3260}, {7135, 3260, 7135, 3940}, {7135, 3940, 4040, 3940}, {4040, 3940, 4040, 3260},
    // the rail and its branches
    {100, 427, 100, 1147}, {100, 1147, 100, 2107}, {100, 2107, 100, 3377},
    {100, 427, 200, 427}, {100, 1147, 200, 1147}, {100, 2107, 600, 2107}, {100, 3377, 200, 3377},
    // vectors to matrices, exchange to selection, the search down to the selection
    {1700, 655, 1700, 920}, {3295, 3377, 4040, 3377}, {3735, 2107, 5600, 2107}, {5600, 2107, 5600, 3260},
};

// Gives every window's back link the main link's design placed at left 0 and top kBackTop, so it
// stands at the same place on each page.
Label::Design Back(const Label& main) { return At(DesignOf(main), 0, kBackTop); }

}  // namespace

// --- arays ---

arays::arays() : arays(arrays::arrays{}) {}

// The initializers follow the members' order of declaration, which is the order C++ builds them
// in. The two sorting labels are reworded through arrays::Wrapped and moved into the positions of
// the diagram below.
arays::arays(const arrays::arrays& main)
    : Centred(Window("La Famiglia degli Array", BorderStyle::FixedDialog)),
      Image1(*this, At(DesignOf(main.Image1), 6120, 240, 990, 2400)),
      faxla(*this, DesignOf(main.faxla)),
      Label1(*this, DesignOf(main.Label1)),
      Label2(*this, DesignOf(main.Label2)),
      Label5(*this, DesignOf(main.Label5)),
      Label4(*this, At(Saying(DesignOf(main.Label4), arrays::Wrapped("Ordinamento per Scambio", 13, "o Bubble Sort")),
                       240, 3070)),
      Label3(*this, At(Saying(DesignOf(main.Label3), arrays::Wrapped("Ordinamento per Selezione", 14, "o Ripple Sort")),
                       4080, 3300)),
      Label6(*this, Back(main.Label6)) {
    // The index's lines come from kIndexDiagram instead of being copied from the main window,
    // because the diagram drops the insertion and merge sorts.
    Lines = shell::DrawLines(*this, kIndexDiagram);
    Wire(Label1.Click, &arays::Label1_Click);
    Wire(Label2.Click, &arays::Label2_Click);
    Wire(Label3.Click, &arays::Label3_Click);
    Wire(Label4.Click, &arays::Label4_Click);
    Wire(Label5.Click, &arays::Label5_Click);
    Wire(Label6.Click, &arays::Label6_Click);
}

void arays::Label1_Click() { Open<Vettori>(); }
void arays::Label2_Click() { Open<Matrice>(); }
// Both sorting links open DEMO.
void arays::Label3_Click() { Open<DEMO>(); }
void arays::Label4_Click() { Open<DEMO>(); }
void arays::Label5_Click() { Open<Flag>(); }
void arays::Label6_Click() { Unload(*this); }

// --- Vettori ---

Vettori::Vettori() : Vettori(arrays::Vettori{}) {}

// Label1 is moved to 120,120 and made blue, and Label2 is moved. The main window's lines are
// copied onto this one. Only three labels are wired, so this window has no link to the quiz.
Vettori::Vettori(const arrays::Vettori& main)
    : Centred(Window(main.Caption, BorderStyle::FixedToolWindow)),
      Label1(*this, In(At(DesignOf(main.Label1), 120, 120), Blue)),
      Image1(*this, DesignOf(main.Image1)),
      Label2(*this, At(DesignOf(main.Label2), 5280, 1320)),
      Label3(*this, DesignOf(main.Label3)),
      Label5(*this, DesignOf(main.Label5)),
      Label4(*this, Back(main.Label4)),
      Lines(CopyLines(*this, main.Lines)) {
    Wire(Label3.Click, &Vettori::Label3_Click);
    Wire(Label5.Click, &Vettori::Label5_Click);
    Wire(Label4.Click, &Vettori::Label4_Click);
}

void Vettori::Label3_Click() { Open<Car_Vett>(); }
void Vettori::Label5_Click() { Open<Stamp_Vett>(); }
void Vettori::Label4_Click() { Unload(*this); }

// --- Stamp_Vett ---

Stamp_Vett::Stamp_Vett() : Stamp_Vett(arrays::Stamp_Vett{}) {}

// Keeps the main window's text and back link and moves only the picture, to 2160,120.
Stamp_Vett::Stamp_Vett(const arrays::Stamp_Vett& main)
    : Centred(Window(main.Caption, BorderStyle::FixedToolWindow)),
      Label1(*this, DesignOf(main.Label1)),
      Image1(*this, At(DesignOf(main.Image1), 2160, 120)),
      Label4(*this, Back(main.Label4)) {
    Wire(Label4.Click, &Stamp_Vett::Label4_Click);
}

void Stamp_Vett::Label4_Click() { Unload(*this); }

// --- Matrice ---

Matrice::Matrice() : Matrice(arrays::Matrice{}) {}

// Unlike Vettori, this window has the FixedDialog border. Label1 is moved to 360,120 and made
// blue, and the lines are copied as in Vettori.
Matrice::Matrice(const arrays::Matrice& main)
    : Centred(Window(main.Caption, BorderStyle::FixedDialog)),
      Label1(*this, In(At(DesignOf(main.Label1), 360, 120), Blue)),
      Image1(*this, DesignOf(main.Image1)),
      Label2(*this, DesignOf(main.Label2)),
      Label3(*this, DesignOf(main.Label3)),
      Label4(*this, Back(main.Label4)),
      Lines(CopyLines(*this, main.Lines)) {
    Wire(Label2.Click, &Matrice::Label2_Click);
    Wire(Label3.Click, &Matrice::Label3_Click);
    Wire(Label4.Click, &Matrice::Label4_Click);
}

void Matrice::Label2_Click() { Open<Car_Matrice>(); }
void Matrice::Label3_Click() { Open<Stampa_Mat>(); }
void Matrice::Label4_Click() { Unload(*this); }

}  // namespace preview
