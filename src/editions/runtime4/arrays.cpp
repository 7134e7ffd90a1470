/*
 * Builds the version-4 build's arrays chapter from the finished program's pages: each page copies
 * the finished designs, paints itself on the button face and makes its labels opaque, then wires
 * its clicks to navigation. Links that change the container's size go through Go, which looks up a
 * Resize row in kArraysResizes, while the others call ShowPage and leave the size alone. Each page
 * moves itself to the container's top-left corner whenever it is activated. The HoverHighlight
 * lists decide which labels turn white and which others each hover puts back.
 */
#include "editions/runtime4/arrays.h"

#include "arrays/insertion.h"
#include "arrays/merge.h"
#include "editions/runtime4/anim_sorts.h"
#include "editions/runtime4/arrays_quiz.h"
#include "editions/runtime4/lessons.h"

namespace runtime4 {

using namespace chapter;
using shell::Lit;
using shell::Order;
using shell::Resets;
using shell::Segment;
using shell::ShowPage;

// Sets the caption, the client size and the button-face background. The one-argument call in
// array's constructor relies on defaults declared in the header.
Form::Design PageOf(const std::string& caption, Twips width, Twips height) {
    return {.Caption = caption, .ClientWidth = width, .ClientHeight = height, .BackColor = ButtonFace};
}

namespace {

// Shows a T page from `from` and gives the container the Resize stored at `row`; a link's row is
// its only link to its size.
template <class T>
void Go(Form& from, ArraysRow row) {
    ShowPageResized<T>(from, kArraysResizes[row]);
}


// Every label of a finished-program page that this build takes over whole.
void AllOpaque(Form& f) {
    // The Kind check is what makes the static_cast valid, so controls that are not labels are
    // skipped.
    for (Control* c : f.Controls())
        if (c->Kind() == ControlKind::Label) MakeOpaque(static_cast<Label&>(*c));
}

// The index with the right-hand column higher than in the finished program
// and an empty frame below it, where the finished program has its warning.
constexpr Segment kIndexDiagram[] = {
    // I Vettori
    {200, 200, 3295, 200}, {3295, 200, 3295, 655}, {3295, 655, 200, 655}, {200, 655, 200, 200},
    // Le Matrici
    {200, 920, 3295, 920}, {3295, 920, 3295, 1375}, {3295, 1375, 200, 1375}, {200, 1375, 200, 920},
    // Ricerca Con Sentinella, pointed at both ends
    {600, 2107, 780, 1880}, {780, 1880, 3555, 1880}, {3555, 1880, 3735, 2107},
    {3735, 2107, 3555, 2335}, {3555, 2335, 780, 2335}, {780, 2335, 600, 2107},
    // Bubble Sort
    {200, 2660, 3295, 2660}, {3295, 2660, 3295, 3355}, {3295, 3355, 200, 3355}, {200, 3355, 200, 2660},
    // Ripple Sort
    {3960, 2280, 7200, 2280}, {7200, 2280, 7200, 3000}, {7200, 3000, 3960, 3000}, {3960, 3000, 3960, 2280},
    // Inserzione
    {3960, 3120, 7200, 3120}, {7200, 3120, 7200, 3840}, {7200, 3840, 3960, 3840}, {3960, 3840, 3960, 3120},
    // the empty frame
    {3960, 4000, 7200, 4000}, {7200, 4000, 7200, 4650}, {7200, 4650, 3960, 4650}, {3960, 4650, 3960, 4000},
    // Fusione
    {200, 3640, 3295, 3640}, {3295, 3640, 3295, 4335}, {3295, 4335, 200, 4335}, {200, 4335, 200, 3640},
    // the rail and its branches
    {100, 427, 100, 1147}, {100, 1147, 100, 2107}, {100, 2107, 100, 3007}, {100, 3007, 100, 3987},
    {100, 427, 200, 427}, {100, 1147, 200, 1147}, {100, 2107, 600, 2107}, {100, 3007, 200, 3007},
    {100, 3987, 200, 3987},
    // vectors to matrices
    {1700, 655, 1700, 920},
    // across the page: exchange to selection, merge to insertion, down the right column
    {3295, 2800, 3960, 2800}, {3295, 3740, 3960, 3740}, {5640, 3000, 5640, 3120}, {5640, 3840, 5640, 4000},
    // the search over to the selection
    {3735, 2107, 5640, 2107}, {5640, 2107, 5640, 2280},
};

}  // namespace

// --- array ---

array::array() : array(arrays::arrays{}) {}

// Each control starts from the design of the same control on the finished arrays page. Image1 is
// moved and resized. Label3 and Label7 are moved to 4080,2350 and 4080,3180, which puts them
// inside the Ripple Sort frame (tops 2280 to 3000) and the Inserzione frame (3120 to 3840) of
// kIndexDiagram.
array::array(const arrays::arrays& main)
    : Page(PageOf("Gli Array...........")),
      Image1(*this, At(DesignOf(main.Image1), 6480, 0, 750, 1815)),
      Image2(*this, DesignOf(main.faxla)),
      Label1(*this, DesignOf(main.Label1)),
      Label2(*this, DesignOf(main.Label2)),
      Label5(*this, DesignOf(main.Label5)),
      Label4(*this, Saying(DesignOf(main.Label4), arrays::Wrapped("Ordinamento per Scambio", 13, "o Bubble Sort"))),
      Label3(*this, At(Saying(DesignOf(main.Label3), arrays::Wrapped("Ordinamento per Selezione", 14, "o Ripple Sort")),
                       4080, 2350)),
      Label7(*this, At(Saying(DesignOf(main.Label7), arrays::Wrapped("Ordinamento per", 38, "Inserzione")), 4080,
                       3180)),
      Label8(*this, Saying(DesignOf(main.Label8), arrays::Wrapped("Ordinamento per", 39, "Fusione"))),
      Label6(*this, Opaque(DesignOf(main.Label6))) {
    // The diagram is drawn only after every control exists, and the lines are kept in Lines so
    // that they live as long as the page.
    Lines = shell::DrawLines(*this, kIndexDiagram);
    Wire(Label1.Click, &array::Label1_Click);
    Wire(Label2.Click, &array::Label2_Click);
    Wire(Label3.Click, &array::Label3_Click);
    Wire(Label4.Click, &array::Label4_Click);
    Wire(Label5.Click, &array::Label5_Click);
    Wire(Label7.Click, &array::Label7_Click);
    Wire(Label8.Click, &array::Label8_Click);
    // Label6, which leads to Programma, has a click like the topic links but a different hover
    // rule, set below.
    Wire(Label6.Click, &array::Label6_Click);
    // The topic links light only themselves; the selection-sort link also puts
    // the insertion link back, and the back link and the page put back the rest.
    shell::HoverHighlight(White, {
        Lit(Label1, {}),
        Lit(Label2, {}),
        Lit(Label4, {}),
        Lit(Label5, {}),
        Lit(Label7, {}),
        Lit(Label8, {}),
        Lit(Label3, {&Label7}),
        Lit(Label6, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label7, &Label8}),
        Resets(*this, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8}),
    });
}

// Activation rather than loading does this, so the page returns to 0,0 each time it comes back
// into view.
void array::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Vettori and Matrice open without resizing the container, unlike the links that go through Go.
void array::Label1_Click() { ShowPage<Vettori>(*this); }
void array::Label2_Click() { ShowPage<Matrice>(*this); }

// BubbleOpen is the row the container takes on the way into Bubble; Bubble's back link later
// applies BubbleBack.
void array::Label4_Click() {
    Go<Bubble>(*this, BubbleOpen);
}

// Only the height, and before the switch.
void array::Label3_Click() {
    Go<Ripple>(*this, RippleOpen);
}

void array::Label5_Click() {
    Go<Flag>(*this, FlagOpen);
}

// The page sizes the container itself, once, when it first loads.
void array::Label7_Click() { ShowPage<Inserzione>(*this); }

// Only the container's size comes from the table here; the two merge parts switch later without
// resizing it.
void array::Label8_Click() {
    Go<Fusione>(*this, FusioneOpen);
}

// Order::HideFirst is passed here and by every ShowPage back to array or Vettori in this file, but
// by none of the links that go through Go.
void array::Label6_Click() {
    ShowPage<Programma>(*this, Order::HideFirst);
}

// --- Vettori ---

Vettori::Vettori() {
    // The base class supplies the finished page's controls. Only the colour and position of Label1
    // differ, and they are applied after AllOpaque.
    BackColor = ButtonFace;
    AllOpaque(*this);
    Label1.ForeColor = Blue;
    Label1.Left = 120;
    Wire(Label3.Click, &Vettori::Label3_Click);
    Wire(Label5.Click, &Vettori::Label5_Click);
    Wire(Label6.Click, &Vettori::Label6_Click);
    Wire(Label4.Click, &Vettori::Label4_Click);
}

// Car_Vett resizes the container and its back link resizes it again with CarVettBack. Stamp_Vett
// and Esercizi_Vett keep the current size.
void Vettori::Label3_Click() {
    Go<Car_Vett>(*this, CarVettOpen);
}
void Vettori::Label5_Click() { ShowPage<Stamp_Vett>(*this); }
void Vettori::Label6_Click() { ShowPage<Esercizi_Vett>(*this); }
void Vettori::Label4_Click() { ShowPage<array>(*this, Order::HideFirst); }

// --- Stamp_Vett ---

Stamp_Vett::Stamp_Vett() {
    BackColor = ButtonFace;
    AllOpaque(*this);
    // Image1 is moved to the left edge 2160.
    Image1.Left = 2160;
    Wire(Label4.Click, &Stamp_Vett::Label4_Click);
}

void Stamp_Vett::Label4_Click() { ShowPage<Vettori>(*this, Order::HideFirst); }

// --- Matrice ---

Matrice::Matrice() {
    BackColor = ButtonFace;
    AllOpaque(*this);
    Label1.ForeColor = Blue;
    Label1.Left = 360;
    Wire(Label2.Click, &Matrice::Label2_Click);
    Wire(Label3.Click, &Matrice::Label3_Click);
    Wire(Label4.Click, &Matrice::Label4_Click);
}

// Both lessons reached from Matrice go through Go, so each has its own Open row and its own Back
// row.
void Matrice::Label2_Click() {
    Go<Car_Matrice>(*this, CarMatriceOpen);
}
void Matrice::Label3_Click() {
    Go<Stampa_Mat>(*this, StampaMatOpen);
}
void Matrice::Label4_Click() { ShowPage<array>(*this, Order::HideFirst); }

// --- the flowchart lessons ---

Lesson::Lesson(const arrays::FlowchartLesson& main)
    : Page(PageOf(main.Caption, main.ClientWidth(), main.ClientHeight())),
      Label1(*this, Opaque(DesignOf(main.Label1))),
      Image1(*this, DesignOf(main.Image1)),
      Label4(*this, Opaque(DesignOf(main.Label4))) {
    // The back link lights only itself, and the page's background puts it back.
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

// The same repositioning that the other pages do on activation.
void Lesson::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Every lesson's back link uses Go with the lesson's Back row, so the container regains the parent
// page's size when the lesson closes.
Car_Vett::Car_Vett() : Lesson(arrays::Car_Vett{}) { Wire(Label4.Click, &Car_Vett::Label4_Click); }
void Car_Vett::Label4_Click() { Go<Vettori>(*this, CarVettBack); }

Car_Matrice::Car_Matrice() : Lesson(arrays::Car_Matrice{}) { Wire(Label4.Click, &Car_Matrice::Label4_Click); }
void Car_Matrice::Label4_Click() { Go<Matrice>(*this, CarMatriceBack); }

Stampa_Mat::Stampa_Mat() : Lesson(arrays::Stampa_Mat{}) { Wire(Label4.Click, &Stampa_Mat::Label4_Click); }
void Stampa_Mat::Label4_Click() { Go<Matrice>(*this, StampaMatBack); }

// The long text reaches down to the back link and puts it back too.
Flag::Flag() : Lesson(arrays::Flag{}) {
    Wire(Label4.Click, &Flag::Label4_Click);
    shell::HoverHighlight(White, {Resets(Label1, {&Label4})});
}
void Flag::Label4_Click() { Go<array>(*this, FlagBack); }

// --- Bubble ---

Bubble::Bubble() : Bubble(arrays::Bubble{}) {}

// Label1 gets this build's text and a new place and size, and it is made opaque. Label2 and Label4
// keep the finished designs as they are.
Bubble::Bubble(const arrays::Bubble& main)
    : Page(PageOf(main.Caption, main.ClientWidth(), main.ClientHeight())),
      Label1(*this, Opaque(At(Saying(DesignOf(main.Label1),
                                     "Un altro metodo molto noto, è il Bubble sort, che deve il suo nome ai continui "
                                     "scambi tra elementi adiacenti, che fanno salire gli elementi più grandi verso "
                                     "la fine del vettore, come bolle d'aria nell'acqua. Oltre allo scambio usa un "
                                     "Flag, che registra non solo che è avvenuto uno scambio, ma anche la posizione "
                                     "dell'ultimo elemento scambiato: così la parte seguente, già ordinata, non "
                                     "viene più esaminata."),
                              120, 240, 2175, 3975))),
      Image1(*this, DesignOf(main.Image1)),
      Label2(*this, DesignOf(main.Label2)),
      Label4(*this, DesignOf(main.Label4)) {
    Wire(Label2.Click, &Bubble::Label2_Click);
    Wire(Label4.Click, &Bubble::Label4_Click);
    // When the back link lights, it also puts the demonstration link back. The demonstration link
    // puts back nothing.
    shell::HoverHighlight(White, {
        Lit(Label2, {}),
        Lit(Label4, {&Label2}),
        Resets(*this, {&Label2, &Label4}),
    });
}

void Bubble::Form_Activate() {
    Left = 0;
    Top = 0;
}

// The demonstration's own back link sets a size first; this one follows once it has closed.
void Bubble::Label2_Click() {
    Get<bubblas>().Show(ShowMode::Modal);
    // This line runs only after the modal window has closed, so BubbleShown overrides the
    // BubblasBack size applied by bubblas's own back link. It is also applied when the window is
    // shut by the close box that OnButtonFace keeps.
    ResizeContainer(kArraysResizes[BubbleShown]);
}

void Bubble::Label4_Click() { Go<array>(*this, BubbleBack); }

// --- Ripple ---

Ripple::Ripple() : Ripple(arrays::Ripple{}) {}

Ripple::Ripple(const arrays::Ripple& main)
    : Page(PageOf(main.Caption, main.ClientWidth(), main.ClientHeight())),
      Label1(*this, Opaque(DesignOf(main.Label1))),
      Image1(*this, DesignOf(main.Image1)),
      Label2(*this, DesignOf(main.Label2)),
      Label4(*this, DesignOf(main.Label4)) {
    Wire(Label2.Click, &Ripple::Label2_Click);
    Wire(Label4.Click, &Ripple::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label2, {}),
        Lit(Label4, {}),
        Resets(*this, {&Label2, &Label4}),
    });
}

void Ripple::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Ten twips narrower than the home width: the way this build left it.
void Ripple::Label2_Click() {
    Get<ripplas>().Show(ShowMode::Modal);
    // As in Bubble, RippleShown is the size left once ripplas is gone, whichever way it was
    // closed.
    ResizeContainer(kArraysResizes[RippleShown]);
}

// Only the height, before the switch, and not centred.
void Ripple::Label4_Click() {
    Go<array>(*this, RippleBack);
}

// --- Inserzione ---

Inserzione::Inserzione() : Inserzione(arrays::Inserzione{}) {}

// All four labels are made opaque, the two images keep their designs, and the finished program's
// insertion hover rules are installed over this page's controls.
Inserzione::Inserzione(const arrays::Inserzione& main)
    : Page(PageOf(main.Caption, main.ClientWidth(), main.ClientHeight())),
      down(*this, DesignOf(main.down)),
      lax(*this, Opaque(DesignOf(main.lax))),
      Label1(*this, Opaque(DesignOf(main.Label1))),
      Label2(*this, Opaque(DesignOf(main.Label2))),
      imas(*this, DesignOf(main.imas)),
      Label4(*this, Opaque(DesignOf(main.Label4))) {
    Wire(Label1.Click, &Inserzione::Label1_Click);
    Wire(Label2.Click, &Inserzione::Label2_Click);
    Wire(Label4.Click, &Inserzione::Label4_Click);
    arrays::InsertionHover(*this);
}

// The container takes the initialisation's size without moving; the links
// take the initialisation's places while the overview still shows.
void Inserzione::Form_Load() {
    // The container is resized before InitialisationLayout moves the links, so the new places are
    // laid out in the initialisation's size.
    ResizeContainer(kArraysResizes[InserzioneLoad]);
    arrays::InitialisationLayout(*this);
}

void Inserzione::Form_Activate() {
    Left = 0;
    Top = 0;
}

namespace {

// The container takes the part's size, the page its place, then the container is centred.
void ShowPart(Inserzione& page, const arrays::InsertionPart& part, ArraysRow row) {
    // The callback ignores the two sizes it is given. It copies the row, so clearing recentre
    // leaves kArraysResizes unchanged. Centring is then done explicitly, and only after the page
    // is back at 0,0.
    arrays::ShowInsertionPart(page, part, [&page, row](Twips, Twips) {
        Resize size = kArraysResizes[row];
        size.recentre = false;
        ResizeContainer(size);
        page.Left = 0;
        page.Top = 0;
        shell::CenterForm(*Program::Current().ContainerForm());
    });
}

}  // namespace

// Each part gets its own row, so switching between the initialisation and the cycle resizes the
// container each time.
void Inserzione::Label1_Click() { ShowPart(*this, arrays::kInsertionInit, InserzioneInit); }
void Inserzione::Label2_Click() { ShowPart(*this, arrays::kInsertionCycle, InserzioneCycle); }

// InserzioneBack undoes whatever size the last part left.
void Inserzione::Label4_Click() { Go<array>(*this, InserzioneBack); }

// --- Fusione ---

Fusione::Fusione() : Fusione(arrays::Fusione{}) {}

// Only spia's caption is replaced. The image keeps its design, and the three labels are made
// opaque.
Fusione::Fusione(const arrays::Fusione& main)
    : Page(PageOf(main.Caption, main.ClientWidth(), main.ClientHeight())),
      spia(*this, Opaque(Saying(DesignOf(main.spia),
                                "L'algoritmo effettua la Fusione di due vettori ordianati secondo lo stesso "
                                "criterio, di lunghezze qualsiasi N1 e N2, in un terzo vettore di lunghezza "
                                "N1 + N2, anch'esso con gli elementi ordianti. Servono tre indici, perché i tre "
                                "vettori avanzano ognuno per conto suo: a ogni passo si copia nel terzo il "
                                "minore dei due elementi di testa."))),
      imax(*this, DesignOf(main.imax)),
      l2(*this, Opaque(DesignOf(main.l2))),
      l1(*this, Opaque(DesignOf(main.l1))),
      Label4(*this, Opaque(DesignOf(main.Label4))) {
    Wire(l1.Click, &Fusione::l1_Click);
    Wire(l2.Click, &Fusione::l2_Click);
    Wire(Label4.Click, &Fusione::Label4_Click);
    arrays::MergeHover(*this);
}

void Fusione::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Unlike the insertion parts, the merge parts switch without touching the container's size.
void Fusione::l2_Click() { arrays::ShowMergePart(*this, arrays::kMergeSecond); }
void Fusione::l1_Click() { arrays::ShowMergePart(*this, arrays::kMergeFirst); }

// FusioneBack restores the index page's size after FusioneOpen.
void Fusione::Label4_Click() { Go<array>(*this, FusioneBack); }

}  // namespace runtime4
