#include "lessons/number_pages.h"

#include <span>

#include "lessons/converter.h"
#include "lessons/programma.h"

namespace lessons {

using shell::Lit;
using shell::Resets;
using shell::ShowPage;

namespace {

using shell::Segment;

// The boxes fit the captions without their trailing blanks, so that they stop
// short of the large picture, which the two lower links run into.
constexpr Segment kQuadrivelFrame[18] = {
    // round the hexadecimal link
    {200, 1400, 3900, 1400}, {3900, 1400, 3900, 1855}, {3900, 1855, 200, 1855}, {200, 1855, 200, 1400},
    // round the octal link
    {200, 2120, 3300, 2120}, {3300, 2120, 3300, 2575}, {3300, 2575, 200, 2575}, {200, 2575, 200, 2120},
    // round the binary link
    {200, 2840, 3300, 2840}, {3300, 2840, 3300, 3295}, {3300, 3295, 200, 3295}, {200, 3295, 200, 2840},
    // from the title down through the boxes
    {600, 855, 600, 1400}, {600, 1855, 600, 2120}, {600, 2575, 600, 2840}, {2900, 1855, 2900, 2120},
    // and on to the bottom links
    {600, 3295, 600, 4540}, {2200, 3295, 2200, 4540},
};

constexpr Segment kBinarioFrame[13] = {
    // round the binary-to-decimal link
    {200, 3080, 4015, 3080}, {4015, 3080, 4015, 3535}, {4015, 3535, 200, 3535}, {200, 3535, 200, 3080},
    // round the decimal-to-binary link
    {3320, 3800, 7135, 3800}, {7135, 3800, 7135, 4255}, {7135, 4255, 3320, 4255}, {3320, 4255, 3320, 3800},
    // from one box to the other
    {2000, 3535, 2000, 4027}, {2000, 4027, 3320, 4027},
    // from the text to the first box, and both boxes to the bit
    {1500, 1935, 1500, 3080}, {4015, 3307, 4680, 3307}, {5800, 3375, 5800, 3800},
};

constexpr Segment kEsadecimaleFrame[8] = {
    // round the link
    {3560, 4160, 7135, 4160}, {7135, 4160, 7135, 4615}, {7135, 4615, 3560, 4615}, {3560, 4615, 3560, 4160},
    // a rail round the box, open to the right edge of the page
    {3480, 4080, 7320, 4080}, {3480, 4080, 3480, 4700}, {3480, 4700, 7320, 4700}, {7135, 4387, 7320, 4387},
};

// Two pixels wide.
constexpr Segment kEsadecimale2Joins[5] = {
    {5048, 3480, 5048, 3960}, {5048, 3480, 6585, 3480}, {6585, 3480, 6585, 4040},
    {5535, 4200, 5760, 4200}, {5535, 4500, 5760, 4500},
};

}  // namespace

// --- Quadrivel ---

Quadrivel::Quadrivel() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kQuadrivelFrame);
    Wire(Label1.Click, &Quadrivel::Label1_Click);
    Wire(Label2.Click, &Quadrivel::Label2_Click);
    Wire(Label3.Click, &Quadrivel::Label3_Click);
    Wire(Label5.Click, &Quadrivel::Label5_Click);
    Wire(Label4.Click, &Quadrivel::Label4_Click);
    // The converter link resets only the back link.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2, &Label3, &Label4, &Label5}),
        Lit(Label2, {&Label1, &Label3, &Label4, &Label5}),
        Lit(Label3, {&Label1, &Label2, &Label4, &Label5}),
        Lit(Label4, {&Label1, &Label2, &Label3, &Label5}),
        Lit(Label5, {&Label4}),
        Resets(*this, {&Label1, &Label2, &Label3, &Label4, &Label5}),
        Resets(Image1, {&Label1, &Label2, &Label3, &Label4, &Label5}),
    });
}

void Quadrivel::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Quadrivel::Label1_Click() { ShowPage<Binario>(*this); }
void Quadrivel::Label2_Click() { ShowPage<Ottale>(*this); }
void Quadrivel::Label3_Click() { ShowPage<ESADECIMALE>(*this); }
void Quadrivel::Label5_Click() { ShowPage<Converter>(*this); }
void Quadrivel::Label4_Click() { ShowPage<Programma>(*this); }

// --- Binario ---

Binario::Binario() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kBinarioFrame);
    Wire(Label6.Click, &Binario::Label6_Click);
    Wire(Label7.Click, &Binario::Label7_Click);
    Wire(Label5.Click, &Binario::Label5_Click);
    shell::HoverHighlight(White, {
        Lit(Label5, {&Label6, &Label7}),
        Lit(Label6, {&Label5, &Label7}),
        Lit(Label7, {&Label5, &Label6}),
        Resets(*this, {&Label5, &Label6, &Label7}),
    });
}

void Binario::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Binario::Label6_Click() { ShowPage<BinDec>(*this); }
void Binario::Label7_Click() { ShowPage<DecBin>(*this); }
void Binario::Label5_Click() { ShowPage<Quadrivel>(*this); }

// --- BinDec ---

BinDec::BinDec() : Page(shell::PageDesign()) {
    Wire(Label4.Click, &BinDec::Label4_Click);
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void BinDec::Form_Activate() {
    Left = 0;
    Top = 0;
}

void BinDec::Label4_Click() { ShowPage<Binario>(*this); }

// --- DecBin ---

DecBin::DecBin() : Page(shell::PageDesign()) {
    Wire(Label4.Click, &DecBin::Label4_Click);
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void DecBin::Form_Activate() {
    Left = 0;
    Top = 0;
}

void DecBin::Label4_Click() { ShowPage<Binario>(*this); }

// --- ESADECIMALE ---

ESADECIMALE::ESADECIMALE() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kEsadecimaleFrame);
    Wire(Label3.Click, &ESADECIMALE::Label3_Click);
    Wire(Label5.Click, &ESADECIMALE::Label5_Click);
    Wire(Label4.Click, &ESADECIMALE::Label4_Click);
    // Uneven on purpose: the two forward links can both stay lit.
    shell::HoverHighlight(White, {
        Lit(Label3, {}),
        Lit(Label4, {&Label3, &Label5}),
        Lit(Label5, {&Label4}),
        Resets(*this, {&Label3, &Label4, &Label5}),
    });
}

void ESADECIMALE::Form_Activate() {
    Left = 0;
    Top = 0;
}

void ESADECIMALE::Label3_Click() { ShowPage<Esadecimale2>(*this); }
void ESADECIMALE::Label5_Click() { ShowPage<Converter>(*this); }
void ESADECIMALE::Label4_Click() { ShowPage<Quadrivel>(*this); }

// --- Esadecimale2 ---

Esadecimale2::Esadecimale2() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kEsadecimale2Joins, 2);
    Wire(Label4.Click, &Esadecimale2::Label4_Click);
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void Esadecimale2::Form_Activate() {
    Left = 0;
    Top = 0;
}

// Back to the overview, past the page that led here, which goes out of sight too.
void Esadecimale2::Label4_Click() {
    ShowPage<Quadrivel>(*this);
    Get<ESADECIMALE>().Hide();
}

// --- Ottale ---

Ottale::Ottale() : Page(shell::PageDesign()) {
    Wire(Label3.Click, &Ottale::Label3_Click);
    Wire(Label4.Click, &Ottale::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label3, {&Label4}),
        Lit(Label4, {&Label3}),
        Resets(*this, {&Label3, &Label4}),
    });
}

void Ottale::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Ottale::Label3_Click() { ShowPage<Converter>(*this); }
void Ottale::Label4_Click() { ShowPage<Quadrivel>(*this); }

}  // namespace lessons
