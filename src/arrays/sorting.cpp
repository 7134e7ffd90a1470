#include "arrays/sorting.h"

#include "arrays/animations.h"

namespace arrays {

using shell::Lit;
using shell::Resets;

namespace {

Form::Design LessonDesign(const char* caption, Twips width, Twips height) {
    return {.Caption = caption, .ClientWidth = width, .ClientHeight = height, .BackColor = LightGrey,
            .BorderStyle = BorderStyle::FixedToolWindow};
}

}  // namespace

// --- Bubble ---

Bubble::Bubble() : PopUp(LessonDesign("Ordinamento per Scambio o Bubble Sort...", 7980, 5175)) {
    Wire(Label2.Click, &Bubble::Label2_Click);
    Wire(Label4.Click, &Bubble::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label2, {&Label4}),
        Lit(Label4, {&Label2}),
        Resets(*this, {&Label4, &Label2}),
    });
}

void Bubble::Form_Load() { shell::CenterForm(*this); }

// The lesson stays open beneath the demonstration.
void Bubble::Label2_Click() { shell::PopUp<bubblas>(); }

void Bubble::Label4_Click() { Unload(*this); }

// --- Ripple ---

Ripple::Ripple() : PopUp(LessonDesign("Ordinamento per Selezione o Ripple Sort...", 7320, 5175)) {
    Wire(Label2.Click, &Ripple::Label2_Click);
    Wire(Label4.Click, &Ripple::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label2, {&Label4}),
        Lit(Label4, {&Label2}),
        Resets(*this, {&Label4, &Label2}),
    });
}

void Ripple::Form_Load() { shell::CenterForm(*this); }

void Ripple::Label2_Click() { shell::PopUp<ripplas>(); }

void Ripple::Label4_Click() { Unload(*this); }

// --- Inserzione ---

// What changes between the two parts of the lesson.
struct Inserzione::Part {
    const char* picture;
    Twips pictureLeft, pictureTop;
    Twips height, width;  // outer size of the window
    Twips backTop;
    const char* text;
    Twips link1Top, link2Top;
    const char* caption;
};

namespace {

constexpr Twips kPartWidth = 8010;

}  // namespace

Inserzione::Inserzione() : PopUp(LessonDesign("Ordinamento per Inserzione......", 7890, 5655)) {
    Wire(Label1.Click, &Inserzione::Label1_Click);
    Wire(Label2.Click, &Inserzione::Label2_Click);
    Wire(Label4.Click, &Inserzione::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2, &Label4}),
        Lit(Label2, {&Label1, &Label4}),
        Lit(Label4, {&Label1, &Label2}),
        Resets(*this, {&Label1, &Label2, &Label4}),
        Resets(down, {&Label1, &Label2, &Label4}),
        Resets(imas, {&Label1, &Label2, &Label4}),
        Resets(lax, {&Label1, &Label2, &Label4}),
    });
}

void Inserzione::Form_Load() { shell::CenterForm(*this); }

void Inserzione::Label1_Click() {
    static const Part initialisation{
        "inserz1.bmp", 1560, 120, 5610, kPartWidth, 4920,
        "L'algoritmo dell'inserzione si compone di due parti: una inizializ., necessaria per avere in mano due "
        "carte ordinate, ovvero i primi due elementi del vettore.....",
        4080, 4440, "Ordinamento per Inserzione......(INIZIALIZZAZIONE)...."};
    ShowPart(initialisation);
}

void Inserzione::Label2_Click() {
    static const Part loop{
        "inserz2.bmp", 1800, 120, 6060, kPartWidth, 5350,
        "......e un ciclo, nel quale si inseriscono, a partire dalla terza posizione, gli elementi nella sequenza "
        "già ordinata!!",
        4560, 4920, "Ordinamento per Inserzione......(CICLO)...."};
    ShowPart(loop);
}

// The overview chart goes for good: only a new opening brings it back.
void Inserzione::ShowPart(const Part& part) {
    imas.Visible = true;
    down.Visible = false;
    imas.Picture = LoadPicture(part.picture);
    imas.Left = part.pictureLeft;
    imas.Top = part.pictureTop;
    Height = part.height;
    Width = part.width;
    shell::CenterForm(*this);
    Label4.Left = 0;
    Label4.Top = part.backTop;
    lax.Caption = part.text;
    Label1.Top = part.link1Top;
    Label2.Top = part.link2Top;
    Caption = part.caption;
}

void Inserzione::Label4_Click() { Unload(*this); }

// --- Fusione ---

Fusione::Fusione() : PopUp(LessonDesign("Ordinamento per Fusione........", 7320, 5745)) {
    Wire(l1.Click, &Fusione::l1_Click);
    Wire(l2.Click, &Fusione::l2_Click);
    Wire(Label4.Click, &Fusione::Label4_Click);
    // The two part links never reset each other: only one of them is ever shown.
    shell::HoverHighlight(White, {
        Lit(l1, {&Label4}),
        Lit(l2, {&Label4}),
        Lit(Label4, {&l1, &l2}),
        Resets(*this, {&Label4, &l1, &l2}),
    });
}

void Fusione::Form_Load() { shell::CenterForm(*this); }

// The second part has no text: its picture is stretched over most of the window.
void Fusione::l2_Click() {
    imax.Picture = LoadPicture("fus2.bmp");
    imax.Stretch = true;
    imax.Height = 4635;
    imax.Width = 6750;
    imax.Top = 120;
    imax.Left = 240;
    l1.Visible = true;
    l2.Visible = false;
    spia.Visible = false;
}

void Fusione::l1_Click() {
    imax.Picture = LoadPicture("fus1.bmp");
    imax.Stretch = false;
    imax.Height = 5715;
    imax.Width = 5110;
    imax.Top = 0;
    imax.Left = 2160;
    l1.Visible = false;
    l2.Visible = true;
    spia.Visible = true;
}

void Fusione::Label4_Click() { Unload(*this); }

}  // namespace arrays
