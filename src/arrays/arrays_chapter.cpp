#include "arrays/arrays_chapter.h"

#include "arrays/quiz.h"
#include "arrays/sorting.h"
#include "lessons/programma.h"

namespace arrays {

using shell::Lit;
using shell::Order;
using shell::Resets;
using shell::Segment;
using shell::ShowPage;

namespace {

// The diagram of the index: a frame round each link, the sentinel search in a
// six-sided one, a rail down the left edge into the left-hand frames, and the
// sorting lessons joined two by two across the page.
constexpr Segment kIndexDiagram[45] = {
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
    {4040, 2560, 7135, 2560}, {7135, 2560, 7135, 3240}, {7135, 3240, 4040, 3240}, {4040, 3240, 4040, 2560},
    // Inserzione
    {4040, 3500, 7135, 3500}, {7135, 3500, 7135, 4200}, {7135, 4200, 4040, 4200}, {4040, 4200, 4040, 3500},
    // Fusione
    {200, 3640, 3295, 3640}, {3295, 3640, 3295, 4335}, {3295, 4335, 200, 4335}, {200, 4335, 200, 3640},
    // the rail and its branches
    {100, 427, 100, 1147}, {100, 1147, 100, 2107}, {100, 2107, 100, 3007}, {100, 3007, 100, 3987},
    {100, 427, 200, 427}, {100, 1147, 200, 1147}, {100, 2107, 600, 2107}, {100, 3007, 200, 3007},
    {100, 3987, 200, 3987},
    // vectors to matrices
    {1700, 655, 1700, 920},
    // across the page: exchange to selection, merge to insertion, selection to insertion
    {3295, 3007, 4040, 3007}, {3295, 3987, 4040, 3987}, {5600, 3240, 5600, 3500},
    // the search down to the selection
    {3735, 2107, 5600, 2107}, {5600, 2107, 5600, 2560},
};

// The two links in their frames, and the line down past the page's bottom edge.
constexpr Segment kVettoriFrame[12] = {
    {360, 3720, 2520, 3720}, {2520, 3720, 2520, 4200}, {2520, 4200, 360, 4200}, {360, 4200, 360, 3720},
    {2880, 3720, 4680, 3720}, {4680, 3720, 4680, 4200}, {4680, 4200, 2880, 4200}, {2880, 4200, 2880, 3720},
    {0, 3960, 360, 3960}, {2520, 3960, 2880, 3960}, {4680, 3960, 4920, 3960}, {4920, 3960, 4920, 5520},
};

// The two links in their frames, joined, and two lines out past the right edge.
constexpr Segment kMatriceFrame[13] = {
    {3960, 2280, 7080, 2280}, {7080, 2280, 7080, 3000}, {7080, 3000, 3960, 3000}, {3960, 3000, 3960, 2280},
    {3960, 3360, 7080, 3360}, {7080, 3360, 7080, 3960}, {7080, 3960, 3960, 3960}, {3960, 3960, 3960, 3360},
    {5640, 3000, 5640, 3360},
    {5640, 2280, 5640, 1920}, {5640, 1920, 8760, 1920}, {5640, 3960, 5640, 4320}, {5640, 4320, 8760, 4320},
};

}  // namespace

// --- arrays ---

arrays::arrays() : Page([] {
                       Form::Design d = shell::PageDesign();
                       d.Caption = "Gli Array...........";
                       return d;
                   }()) {
    Lines = shell::DrawLines(*this, kIndexDiagram);
    Wire(Label1.Click, &arrays::Label1_Click);
    Wire(Label2.Click, &arrays::Label2_Click);
    Wire(Label3.Click, &arrays::Label3_Click);
    Wire(Label4.Click, &arrays::Label4_Click);
    Wire(Label5.Click, &arrays::Label5_Click);
    Wire(Label7.Click, &arrays::Label7_Click);
    Wire(Label8.Click, &arrays::Label8_Click);
    Wire(Label6.Click, &arrays::Label6_Click);
    Wire(ax1.Click, &arrays::ax1_Click);
    // Uneven on purpose: the merge-sort link resets nothing, and only the back
    // link and the background bring " Ritorno..." back to blue.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2, &Label5, &Label4, &Label3, &Label7, &Label8}),
        Lit(Label2, {&Label1, &Label5, &Label4, &Label3, &Label7, &Label8}),
        Lit(Label3, {&Label7, &Label1, &Label2, &Label5, &Label4, &Label8}),
        Lit(Label4, {&Label1, &Label2, &Label5, &Label3, &Label7, &Label8}),
        Lit(Label5, {&Label1, &Label2, &Label4, &Label3, &Label7, &Label8}),
        Lit(Label7, {&Label1, &Label2, &Label5, &Label4, &Label3, &Label8}),
        Lit(Label8, {}),
        Lit(Label6, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label7, &Label8}),
        Resets(*this, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8}),
    });
    // The ripple-sort link also takes the warning away, read or not.
    Handler light = Label3.MouseMove;
    Label3.MouseMove = [this, light] {
        light();
        RemoveWarning();
    };
}

void arrays::Form_Activate() {
    Left = 0;
    Top = 0;
}

void arrays::Label1_Click() { ShowPage<Vettori>(*this); }
void arrays::Label2_Click() { ShowPage<Matrice>(*this); }
void arrays::Label3_Click() { shell::PopUp<Ripple>(); }
void arrays::Label4_Click() { shell::PopUp<Bubble>(); }
void arrays::Label5_Click() { shell::PopUp<Flag>(); }
void arrays::Label7_Click() { shell::PopUp<Inserzione>(); }
void arrays::Label8_Click() { shell::PopUp<Fusione>(); }
void arrays::Label6_Click() { ShowPage<lessons::Programma>(*this, Order::HideFirst); }

// The note stays up for ten seconds, in place of the pirate flag; then the
// icon goes for good. The page may have been left meanwhile: it still ends so.
void arrays::ax1_Click() {
    faxla.Visible = false;
    spy.Visible = true;
    if (shell::WaitSeconds(*this, 10) == Pause::Ending) return;
    RemoveWarning();
}

void arrays::RemoveWarning() {
    ax1.Visible = false;
    ax2.Visible = false;
    ax3.Visible = false;
    faxla.Visible = true;
    spy.Visible = false;
}

// --- Vettori ---

Vettori::Vettori() : Page([] {
                         Form::Design d = shell::PageDesign();
                         d.Caption = "I Vettori";
                         return d;
                     }()) {
    Lines = shell::DrawLines(*this, kVettoriFrame);
    Wire(Label3.Click, &Vettori::Label3_Click);
    Wire(Label5.Click, &Vettori::Label5_Click);
    Wire(Label6.Click, &Vettori::Label6_Click);
    Wire(Label4.Click, &Vettori::Label4_Click);
    // The forward links only light up; the back link and the background put them back.
    shell::HoverHighlight(White, {
        Lit(Label3, {}),
        Lit(Label5, {}),
        Lit(Label6, {}),
        Lit(Label4, {&Label5, &Label3, &Label6}),
        Resets(*this, {&Label4, &Label6, &Label5, &Label3}),
    });
}

void Vettori::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Vettori::Label3_Click() { shell::PopUp<Car_Vett>(); }
void Vettori::Label5_Click() { ShowPage<Stamp_Vett>(*this); }
void Vettori::Label6_Click() { ShowPage<Esercizi_Vett>(*this); }
void Vettori::Label4_Click() { ShowPage<arrays>(*this, Order::HideFirst); }

// --- Matrice ---

Matrice::Matrice() : Page([] {
                         Form::Design d = shell::PageDesign();
                         d.Caption = "Le Matrici...";
                         return d;
                     }()) {
    Lines = shell::DrawLines(*this, kMatriceFrame);
    Wire(Label2.Click, &Matrice::Label2_Click);
    Wire(Label3.Click, &Matrice::Label3_Click);
    Wire(Label4.Click, &Matrice::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label2, {}),
        Lit(Label3, {}),
        Lit(Label4, {&Label2, &Label3}),
        Resets(*this, {&Label2, &Label3, &Label4}),
    });
}

void Matrice::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Matrice::Label2_Click() { shell::PopUp<Car_Matrice>(); }
void Matrice::Label3_Click() { shell::PopUp<Stampa_Mat>(); }
void Matrice::Label4_Click() { ShowPage<arrays>(*this, Order::HideFirst); }

// --- Stamp_Vett ---

Stamp_Vett::Stamp_Vett() : Page([] {
                               Form::Design d = shell::PageDesign();
                               d.Caption = "Stampa di Un Vettore...";
                               return d;
                           }()) {
    Wire(Label4.Click, &Stamp_Vett::Label4_Click);
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void Stamp_Vett::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Stamp_Vett::Label4_Click() { ShowPage<Vettori>(*this, Order::HideFirst); }

// --- the lesson windows ---

FlowchartLesson::FlowchartLesson(const Design& d)
    : PopUp({.Caption = d.caption, .ClientWidth = d.width, .ClientHeight = d.height,
             .BorderStyle = BorderStyle::FixedToolWindow}),
      Label1(*this, d.text),
      Image1(*this, d.chart),
      Label4(*this, shell::BackLink(d.back)) {
    Wire(Label4.Click, &FlowchartLesson::Label4_Click);
    shell::HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
}

void FlowchartLesson::Form_Load() { shell::CenterForm(*this); }
void FlowchartLesson::Label4_Click() { forms::Unload(*this); }

namespace {

Image::Design Chart(const char* picture, Twips left, Twips top, Twips width, Twips height) {
    return {.Picture = picture, .Left = left, .Top = top, .Width = width, .Height = height, .Stretch = true,
            .Border = true};
}

}  // namespace

Car_Vett::Car_Vett()
    : FlowchartLesson({"Il caricamento di Un Vettore...", 7680, 5505, Text(kCarVettText, 120, 120, 2775, 4695, DarkGreen),
              Chart("lessons/arrays/car_vett.svg", 3120, 120, 4395, 5355), 5160}) {}

Car_Matrice::Car_Matrice()
    : FlowchartLesson({"Caricamento della Matrice...", 7920, 5700, Text(kCarMatriceText, 120, 120, 2055, 3855, DarkGreen),
              Chart("lessons/arrays/car_matrice.svg", 2280, 120, 5520, 5535), 5350}) {}

Stampa_Mat::Stampa_Mat()
    : FlowchartLesson({"Stampa di una Matrice...", 7920, 5700, Text(kStampaMatText, 120, 240, 2055, 2655, Red),
              Chart("lessons/arrays/stampa_mat.svg", 2400, 120, 5460, 5505), 5350}) {}

// The long text here reaches down to the back link, and puts it back too.
Flag::Flag()
    : FlowchartLesson({"La Ricerca Con Sentinella...", 8460, 6030, Text(kFlagText, 120, 120, 1815, 5535, DarkGreen),
              Chart("lessons/arrays/flag.svg", 2040, 120, 6420, 5865), 5700}) {
    shell::HoverHighlight(White, {Resets(Label1, {&Label4})});
}

}  // namespace arrays
