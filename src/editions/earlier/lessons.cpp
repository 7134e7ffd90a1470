#include "editions/earlier/lessons.h"

namespace earlier {

namespace {

void MoveTo(Control& c, Twips left, Twips top) {
    c.Left = left;
    c.Top = top;
}

}  // namespace

// --- number systems ---

Quadrivel::Quadrivel() { Image1.Top = 2520; }

Binario::Binario() { Label1.ForeColor = Blue; }

BinDec::BinDec() {
    Label1.ForeColor = Blue;
    MoveTo(Label1, 120, 240);
    MoveTo(Label3, 120, 1800);
    MoveTo(Image1, 120, 2280);
    MoveTo(Image2, 480, 3240);
}

DecBin::DecBin() {
    Label1.ForeColor = Blue;
    MoveTo(Label1, 4320, 120);
    MoveTo(Image1, 240, 240);
}

ESADECIMALE::ESADECIMALE() {
    Label1.ForeColor = Blue;
    MoveTo(Label1, 120, 240);
    MoveTo(Label2, 120, 2280);
    MoveTo(Image2, 120, 2640);
}

Esadecimale2::Esadecimale2() {
    Label2.ForeColor = Blue;
    MoveTo(Label2, 4560, 720);
}

Ottale::Ottale() {
    Label1.ForeColor = Blue;
    MoveTo(Label1, 360, 120);
}

Converter::Converter() { Label6.ForeColor = Blue; }

// --- algorithms ---

// Where the method links stand lower than in the main program's drawing.
constexpr Twips kMethodsLower = 360;
// The connector that comes in from the right edge and goes out again is
// drawn only this much lower, so its two ends stay just clear of the boxes.
constexpr Twips kConnectorLower = 240;

algor::algor() {
    Label2.Top = Label2.Top + kMethodsLower;
    Label1.Top = Label1.Top + kMethodsLower;
    // The boxes round the links go down with them; the connector's ends at
    // 2760 and 4320 go down less, and the stubs between stretch to meet them.
    auto lower = [](Twips y) {
        if (y == 2760 || y == 4320) return y + kConnectorLower;
        return y + kMethodsLower;
    };
    for (auto& l : Lines) {
        l->Y1 = lower(l->Y1);
        l->Y2 = lower(l->Y2);
    }
}

Top_Down::Top_Down() { Label7.ForeColor = Blue; }

Bottom_Up::Bottom_Up() { Label1.ForeColor = Blue; }

algor2::algor2() {
    Label5.ForeColor = Blue;
    Label7.ForeColor = Blue;
}

Dati::Dati() {
    spiega1.ForeColor = Blue;
    spiega2.ForeColor = Blue;
    ved.ForeColor = Yellow;
    MoveTo(ved, 960, 4020);
    AV1.Picture = StoredPicture("lessons/earlier/step1.svg");
    AV2.Picture = StoredPicture("lessons/earlier/step2.svg");
    AV3.Picture = StoredPicture("lessons/earlier/step3.svg");
}

Cicli::Cicli() {
    ControlBox = true;
    MoveTo(Label6, 120, 120);
    MoveTo(Image1, 6840, 4800);
    Image1.Width = 540;
    Image1.Height = 540;
    Image1.Border = true;
    MoveTo(ved, 4920, 4920);
    ved.ForeColor = Yellow;
}

// --- C ---

C2::C2() {
    volta1.BackColor = ButtonFace;
    volta2.BackColor = ButtonFace;
}

// --- arrays ---

Vettori::Vettori() {
    Label1.ForeColor = Blue;
    MoveTo(Label1, 120, 120);
}

Matrice::Matrice() {
    Label1.ForeColor = Blue;
    MoveTo(Label1, 360, 120);
}

Stamp_Vett::Stamp_Vett() { Image1.Left = 2160; }

// --- the information pages ---

Requisiti::Requisiti() { Label3.ForeColor = Red; }

void RegisterLessons(forms::Program& p) {
    p.Override<lessons::Quadrivel, Quadrivel>();
    p.Override<lessons::Binario, Binario>();
    p.Override<lessons::BinDec, BinDec>();
    p.Override<lessons::DecBin, DecBin>();
    p.Override<lessons::ESADECIMALE, ESADECIMALE>();
    p.Override<lessons::Esadecimale2, Esadecimale2>();
    p.Override<lessons::Ottale, Ottale>();
    p.Override<lessons::Converter, Converter>();
    p.Override<lessons::algor, algor>();
    p.Override<lessons::Top_Down, Top_Down>();
    p.Override<lessons::Bottom_Up, Bottom_Up>();
    p.Override<lessons::algor2, algor2>();
    p.Override<lessons::Dati, Dati>();
    p.Override<lessons::Cicli, Cicli>();
    p.Override<lessons::C2, C2>();
    p.Override<::arrays::Vettori, Vettori>();
    p.Override<::arrays::Matrice, Matrice>();
    p.Override<::arrays::Stamp_Vett, Stamp_Vett>();
    p.Override<shell::Requisiti, Requisiti>();
    // The pop-ups that keep the close box.
    p.Override<shell::Quit, WithCloseBox<shell::Quit>>();
    p.Override<shell::sponsor, WithCloseBox<shell::sponsor>>();
    p.Override<shell::Bombe, WithCloseBox<shell::Bombe>>();
    p.Override<::arrays::Car_Vett, WithCloseBox<::arrays::Car_Vett>>();
    p.Override<::arrays::Car_Matrice, WithCloseBox<::arrays::Car_Matrice>>();
    p.Override<::arrays::Stampa_Mat, WithCloseBox<::arrays::Stampa_Mat>>();
    p.Override<::arrays::Flag, WithCloseBox<::arrays::Flag>>();
    p.Override<::arrays::Bubble, WithCloseBox<::arrays::Bubble>>();
    p.Override<::arrays::Ripple, WithCloseBox<::arrays::Ripple>>();
    p.Override<::arrays::Inserzione, WithCloseBox<::arrays::Inserzione>>();
    p.Override<::arrays::Fusione, WithCloseBox<::arrays::Fusione>>();
    // This build's slower demonstrations, with the box.
    p.Override<::arrays::ripplas, WithCloseBox<ripplas>>();
    p.Override<::arrays::bubblas, WithCloseBox<bubblas>>();
}

}  // namespace earlier
