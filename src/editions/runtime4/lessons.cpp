/*
 * Builds the course pages of this build from the main program's window designs and wires their
 * links. Programma and Cicli create a main-program window, copy its control designs into their own
 * controls, and change places, colours and handlers. The other classes adjust the inherited
 * main-program pages in their constructors. Cicli keeps its main-program lesson alive, runs that
 * lesson's handlers on each topic click and then copies the visible result onto its own controls.
 * The page switches into and out of Cicli also resize and re-centre the container.
 */
#include "editions/runtime4/lessons.h"

#include "editions/runtime4/arrays.h"
#include "editions/runtime4/starter.h"

namespace runtime4 {

using namespace paging;
using editions::At;

using shell::ShowPage;

namespace {

// Each small icon takes Image4's design, set at the given place as a 480-twip square.
Image::Design SmallIcon(const lessons::Programma& main, Twips left, Twips top) {
    return At(DesignOf(main.Image4), left, top, 480, 480);
}

void MoveTo(Control& c, Twips left, Twips top) {
    c.Left = left;
    c.Top = top;
}

}  // namespace

// --- Programma ---

Programma::Programma() : Programma(lessons::Programma{}) {}

// The delegating constructor passes a temporary main-program window; only its designs are read
// here, and no reference to it is kept.
Programma::Programma(const lessons::Programma& main)
    : Page(shell::PageDesign()),
      Image3(*this, [&] {
          Image::Design d = At(DesignOf(main.Image3), 4560, 1800, 2580, 2760);
          d.MousePointer = MousePointer::Hand;
          return d;
      }()),
      Label1(*this, DesignOf(main.Label1)),
      Label2(*this, DesignOf(main.Label2)),
      Label3(*this, DesignOf(main.Label3)),
      Label5(*this, DesignOf(main.Label5)),
      Label4(*this, DesignOf(main.Label4)),
      ved(*this, Text("Esercizi 1997-98 -->>", 3000, 4320, 2175, 255, main.ved.DesignForeColor, main.ved.Font.Size)),
      Image4(*this, SmallIcon(main, 6600, 2760)),
      Image1(*this, SmallIcon(main, 6000, 2880)),
      Image2(*this, SmallIcon(main, 5520, 3120)),
      Lines(CopyLines(*this, main.Lines)) {
    ButtonFacePage(*this, {&Label1, &Label2, &Label3, &Label5, &Label4});
    Wire(Label1.Click, &Programma::Label1_Click);
    Wire(Label2.Click, &Programma::Label2_Click);
    Wire(Label3.Click, &Programma::Label3_Click);
    Wire(Label5.Click, &Programma::Label5_Click);
    Wire(Label4.Click, &Programma::Label4_Click);
    Wire(Image3.Click, &Programma::Image3_Click);
    // Label4 is the back link: hovering it lights it and resets the four menu links.
    MenuHover(*this, {&Label1, &Label2, &Label3, &Label5}, Label4);
}

// Every activation puts the page back at the container's top-left corner.
void Programma::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Programma::Label1_Click() { ShowPage<lessons::Quadrivel>(*this); }
void Programma::Label2_Click() { ShowPage<lessons::Algoritmi>(*this); }
void Programma::Label3_Click() { ShowPage<array>(*this); }
void Programma::Label5_Click() { ShowPage<lessons::C1>(*this); }
void Programma::Label4_Click() { ShowPage<Starter>(*this); }
// Shown modally, so this page waits until the exercise window is unloaded.
void Programma::Image3_Click() { Get<Esercizi>().Show(ShowMode::Modal); }

// --- Esercizi ---

Esercizi::Esercizi()
    : PopUp({.Caption = "Esercizi Durante L'anno.......", .ClientWidth = 7320, .ClientHeight = 4860,
             .BackColor = ButtonFace, .BorderStyle = BorderStyle::FixedDialog, .ControlBox = true}) {
    Wire(Label4.Click, &Esercizi::Label4_Click);
}

void Esercizi::Form_Load() { shell::CenterForm(*this); }
void Esercizi::Label4_Click() { Unload(*this); }

// --- number systems ---

Quadrivel::Quadrivel() {
    // The converter link is hidden and its handler removed, so nothing opens it.
    ButtonFacePage(*this, {&Label4});
    Label5.Visible = false;
    Label5.Click = nullptr;
    Image1.Top = 2520;
    Image1.MouseMove = nullptr;
    Label4.Click = [this] { ShowPage<Programma>(*this); };
    MenuHover(*this, {&Label1, &Label2, &Label3}, Label4);
}

ESADECIMALE::ESADECIMALE() {
    ButtonFacePage(*this, {&Label4});
    Label5.Visible = false;
    Label5.Click = nullptr;
    Label1.ForeColor = Blue;
    MoveTo(Label1, 120, 240);
    MoveTo(Label2, 120, 2280);
    MoveTo(Image2, 120, 2640);
    MenuHover(*this, {&Label3}, Label4);
}

Ottale::Ottale() {
    ButtonFacePage(*this, {&Label4});
    Label3.Visible = false;
    Label3.Click = nullptr;
    Label1.ForeColor = Blue;
    MoveTo(Label1, 360, 120);
    MenuHover(*this, {}, Label4);
}

// --- Algoritmi ---

Algoritmi::Algoritmi() {
    ButtonFacePage(*this, {&Label4});
    // The container becomes 5775 high and 7845 wide after the switch, then is centred: Cicli's
    // client area of 7725 x 5370 plus the same 120 and 405 as the standard page (7320 + 120 =
    // 7440, 4860 + 405 = 5265).
    Label5.Click = [this] { ShowPageResized<Cicli>(*this, kResizes[LoopsOpen]); };
    // HideFirst hides this page before the index is shown.
    Label4.Click = [this] { ShowPage<Programma>(*this, shell::Order::HideFirst); };
    MenuHover(*this, {&Label1, &Label2, &Label3, &Label5}, Label4);
}

// --- Cicli ---

Cicli::Cicli() : Cicli(std::make_unique<lessons::Cicli>()) {}

// lesson_ is declared after every control, so it is initialised last. All the initialisers before
// it read designs through main before main is moved; declaring lesson_ earlier would leave main
// empty while they run.
Cicli::Cicli(std::unique_ptr<lessons::Cicli> main)
    : Page({.ClientWidth = 7725, .ClientHeight = 5370, .BackColor = ButtonFace}),
      Label6(*this, [&] {
          Label::Design d = At(DesignOf(main->Label6), 120, 120);
          d.ForeColor = Red;
          return d;
      }()),
      Label1(*this, DesignOf(main->Label1)),
      Label2(*this, DesignOf(main->Label2)),
      Label3(*this, DesignOf(main->Label3)),
      Label7(*this, DesignOf(main->Label7)),
      Label5(*this, DesignOf(main->Label5)),
      Label4(*this, DesignOf(main->Label4)),
      SPY(*this, DesignOf(main->SPY)),
      imax(*this, DesignOf(main->imax)),
      Image1(*this, [&] {
          // The flowchart icon moves to the bottom right with a border and the default pointer.
          Image::Design d = At(DesignOf(main->Image1), 6840, 4800, 540, 540);
          d.Border = true;
          d.MousePointer = MousePointer::Default;
          return d;
      }()),
      ved(*this, [&] {
          Label::Design d = At(DesignOf(main->ved), 4680, 4920);
          d.Caption = "Ved. Flow-Chart  >>";
          d.ForeColor = Yellow;
          d.Width = 2175;
          return d;
      }()),
      lesson_(std::move(main)) {
    ButtonFacePage(*this, {&Label1, &Label2, &Label3, &Label7, &Label5, &Label4});
    Wire(Label1.Click, &Cicli::Label1_Click);
    Wire(Label2.Click, &Cicli::Label2_Click);
    Wire(Label3.Click, &Cicli::Label3_Click);
    Wire(Label7.Click, &Cicli::Label7_Click);
    Wire(Label5.Click, &Cicli::Label5_Click);
    Wire(Image1.Click, &Cicli::Image1_Click);
    Wire(Label4.Click, &Cicli::Label4_Click);
    MenuHover(*this, {&Label1, &Label2, &Label3, &Label5, &Label7}, Label4);
}

void Cicli::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Shows here what the main program's lesson has just shown.
void Cicli::Follow() {
    // Copies the caption, visibility, border, place and picture that the lesson's handlers leave
    // on its SPY, imax and ved onto this page's controls of the same names.
    const lessons::Cicli& l = *lesson_;
    SPY.Caption = l.SPY.Caption;
    SPY.Visible = l.SPY.Visible;
    imax.Visible = l.imax.Visible;
    imax.Border = l.imax.Border;
    imax.Left = l.imax.Left;
    imax.Top = l.imax.Top;
    imax.Picture = l.imax.Picture;
    ved.Visible = l.ved.Visible;
}

// Each topic click runs the main program's handler on the kept lesson, then mirrors what it
// changed.
void Cicli::Label1_Click() { lesson_->Label1_Click(); Follow(); }
void Cicli::Label2_Click() { lesson_->Label2_Click(); Follow(); }
void Cicli::Label3_Click() { lesson_->Label3_Click(); Follow(); }
void Cicli::Label7_Click() { lesson_->Label7_Click(); Follow(); }
void Cicli::Label5_Click() { lesson_->Label5_Click(); Follow(); }
void Cicli::Image1_Click() { lesson_->Image1_Click(); Follow(); }
// The container goes back to 5265 x 7440 after the switch and is centred again.
void Cicli::Label4_Click() { ShowPageResized<lessons::Algoritmi>(*this, kResizes[LoopsBack]); }

// --- C1 ---

C1::C1() {
    ButtonFacePage(*this, {&Label1, &Label3, &Label5, &Label6, &Label7, &Label2, &Label8, &Label4});
    // These four links keep the opaque look but lose their handlers.
    for (Label* l : {&Label6, &Label7, &Label2, &Label8}) l->Click = nullptr;
    ved.Visible = false;
    MoveTo(Image1, 3480, 360);
    Label4.Click = [this] { ShowPage<Programma>(*this); };
}

}  // namespace runtime4
