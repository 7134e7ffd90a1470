#include "lessons/programma.h"

#include "arrays/arrays_chapter.h"
#include "lessons/esercizi.h"
#include "lessons/number_pages.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "shell/starter.h"

namespace lessons {

using shell::Lit;
using shell::Resets;
using shell::ShowPage;

namespace {

// x1, y1, x2, y2 of the 23 lines, three pixels wide.
constexpr shell::Segment kFrame[23] = {
    // a box round each chapter link
    {200, 560, 3295, 560}, {3295, 560, 3295, 1015}, {3295, 1015, 200, 1015}, {200, 1015, 200, 560},
    {200, 1520, 3295, 1520}, {3295, 1520, 3295, 1975}, {3295, 1975, 200, 1975}, {200, 1975, 200, 1520},
    {200, 2480, 3295, 2480}, {3295, 2480, 3295, 2935}, {3295, 2935, 200, 2935}, {200, 2935, 200, 2480},
    {200, 3440, 3295, 3440}, {3295, 3440, 3295, 3895}, {3295, 3895, 200, 3895}, {200, 3895, 200, 3440},
    // a rail on the right that joins the boxes, one chapter after the other
    {3295, 787, 3600, 787}, {3295, 1747, 3600, 1747}, {3295, 2707, 3600, 2707}, {3295, 3667, 3600, 3667},
    {3600, 787, 3600, 1747}, {3600, 1747, 3600, 2707}, {3600, 2707, 3600, 3667},
};

}  // namespace

Programma::Programma() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kFrame);
    Wire(Label1.Click, &Programma::Label1_Click);
    Wire(Label2.Click, &Programma::Label2_Click);
    Wire(Label3.Click, &Programma::Label3_Click);
    Wire(Label5.Click, &Programma::Label5_Click);
    Wire(Label4.Click, &Programma::Label4_Click);
    Wire(Image4.Click, &Programma::Image4_Click);
    // The chapter links leave the back link as it is.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2, &Label3, &Label5}),
        Lit(Label2, {&Label1, &Label3, &Label5}),
        Lit(Label3, {&Label1, &Label2, &Label5}),
        Lit(Label5, {&Label1, &Label2, &Label3}),
        Lit(Label4, {&Label1, &Label2, &Label3, &Label5}),
        Resets(*this, {&Label1, &Label2, &Label3, &Label5, &Label4}),
    });
}

void Programma::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Programma::Label1_Click() { ShowPage<Quadrivel>(*this); }
void Programma::Label2_Click() { ShowPage<Algoritmi>(*this); }
void Programma::Label3_Click() { ShowPage<arrays::arrays>(*this); }
void Programma::Label5_Click() { ShowPage<C1>(*this); }
void Programma::Label4_Click() { ShowPage<shell::Starter>(*this); }
void Programma::Image4_Click() { ShowPage<Esercizi>(*this); }

}  // namespace lessons
