#include "editions/runtime4/more_lessons.h"

namespace runtime4 {

namespace {

void MoveTo(Control& c, Twips left, Twips top) {
    c.Left = left;
    c.Top = top;
}

// Where the step icons of the data page wait when they are not in use.
constexpr Twips kIconShowLeft = 720;
constexpr Twips kIconShowTop = 3600;
constexpr Twips kIconParkLeft = 5880;
constexpr Twips kIconParkTop = 4970;

// How much lower the method links of the algorithms page stand than in the main program.
constexpr Twips kMethodsDrop = 360;

}  // namespace

void RegisterMoreLessons(forms::Program& p) {
    p.Override<lessons::Binario, Binario>();
    p.Override<lessons::BinDec, BinDec>();
    p.Override<lessons::DecBin, DecBin>();
    p.Override<lessons::Esadecimale2, Esadecimale2>();
    p.Override<lessons::algor, algor>();
    p.Override<lessons::Prog_Strutt, Prog_Strutt>();
    p.Override<lessons::Top_Down, Top_Down>();
    p.Override<lessons::Bottom_Up, Bottom_Up>();
    p.Override<lessons::algor2, algor2>();
    p.Override<lessons::Dati, Dati>();
    p.Override<lessons::Istruzioni, Istruzioni>();
    p.Override<lessons::C2, C2>();
    p.Override<lessons::C3, C3>();
    p.Override<lessons::C4, C4>();
}

// --- number systems ---

Binario::Binario() {
    ButtonFacePage(*this, {&Label6, &Label7, &Label5});
    Label1.ForeColor = Blue;
    MenuHover(*this, {&Label6, &Label7}, Label5);
}

BinDec::BinDec() {
    ButtonFacePage(*this, {&Label4});
    Label1.ForeColor = Blue;
    MoveTo(Label1, 120, 240);
    MoveTo(Label3, 120, 1800);
    MoveTo(Image1, 120, 2280);
    MoveTo(Image2, 480, 3240);
    MenuHover(*this, {}, Label4);
}

DecBin::DecBin() {
    ButtonFacePage(*this, {&Label4});
    Label1.ForeColor = Blue;
    MoveTo(Label1, 4320, 120);
    MoveTo(Image1, 240, 240);
    MenuHover(*this, {}, Label4);
}

Esadecimale2::Esadecimale2() {
    ButtonFacePage(*this, {&Label4});
    Label2.ForeColor = Blue;
    MoveTo(Label2, 4560, 720);
    MenuHover(*this, {}, Label4);
}

// --- algorithms ---

algor::algor() {
    ButtonFacePage(*this, {&Label4});
    cornice.Opaque = true;
    cornice.BackColor = ButtonFace;
    cornice.ForeColor = Black;
    Label2.Top = Label2.Top + kMethodsDrop;
    Label1.Top = Label1.Top + kMethodsDrop;
    // The boxes round the two links and the connector through them go down too.
    for (auto& l : Lines) {
        l->Y1 = l->Y1 + kMethodsDrop;
        l->Y2 = l->Y2 + kMethodsDrop;
    }
    MenuHover(*this, {&Label1, &Label2}, Label4);
}

// The back link stays white once hovered: the page has no move handler.
Prog_Strutt::Prog_Strutt() { ButtonFacePage(*this, {&Label4}); }

Top_Down::Top_Down() {
    ButtonFacePage(*this, {&Label4});
    Label7.ForeColor = Blue;
    MenuHover(*this, {}, Label4);
}

Bottom_Up::Bottom_Up() {
    ButtonFacePage(*this, {&Label5});
    Label1.ForeColor = Blue;
    MenuHover(*this, {}, Label5);
}

// --- data and instructions ---

algor2::algor2() {
    ButtonFacePage(*this, {&Label1, &Label2, &Label4});
    Label5.ForeColor = Blue;
    Label7.ForeColor = Blue;
    Image2.Visible = false;
    MenuHover(*this, {&Label1, &Label2}, Label4);
}

Dati::Dati() {
    ButtonFacePage(*this, {&Label4});
    spiega1.ForeColor = Blue;
    spiega2.ForeColor = Blue;
    AV2.Visible = true;
    AV3.Visible = true;
    MoveTo(AV2, kIconParkLeft, 4920);
    MoveTo(AV3, kIconParkLeft, 5280);
    ved.Caption = "<<- Cliccare qui!";
    ved.ForeColor = Yellow;
    MoveTo(ved, 1200, 3720);
    AV1.Click = [this] {
        av1_Click();
        Swap(AV1, AV2);
    };
    AV2.Click = [this] {
        av2_Click();
        Swap(AV2, AV3);
    };
    AV3.Click = [this] {
        av3_Click();
        Swap(AV3, AV1);
    };
    MenuHover(*this, {}, Label4);
}

void Dati::Swap(Image& clicked, Image& next) {
    clicked.Visible = true;
    next.Visible = true;
    MoveTo(next, kIconShowLeft, kIconShowTop);
    MoveTo(clicked, kIconParkLeft, kIconParkTop);
}

Istruzioni::Istruzioni() {
    ButtonFacePage(*this, {&Label4});
    // Nothing lights the terms up here, so each keeps its design colour
    // while its explanation is written.
    for (Label* term : {&Label2, &Label5, &Label7, &Label8, &Label9, &Label10}) {
        Handler explain = term->MouseMove;
        term->MouseMove = [term, explain] {
            explain();
            term->ForeColor = term->DesignForeColor;
        };
    }
    Label4.MouseMove = nullptr;
}

// --- C language ---

C2::C2() { ButtonFacePage(*this, {&Label2, &Label3, &Label4, &Label5, &volta1, &volta2, &Label7}); }

void C2::Form_Load() { shell::CenterForm(*this); }

C3::C3() {
    ButtonFacePage(*this, {&Label7});
    MenuHover(*this, {}, Label7);
}

C4::C4() {
    ButtonFacePage(*this, {&volta2, &volta1, &Label4});
    for (Label* l : {&volta2, &volta1, &Label4}) l->MouseMove = nullptr;
    MouseMove = nullptr;
}

}  // namespace runtime4
