/*
 * Wires up the four sorting lesson pop-ups. Each constructor connects its link labels' clicks and
 * sets up white hover highlighting, Form_Load centres the window, and the back link unloads it.
 * Bubble and Ripple open their demonstration pop-ups over the lesson. Inserzione and Fusione
 * switch between their two parts using the shared part descriptions, and Inserzione also resizes
 * and re-centres its window for each part.
 */
#include "arrays/sorting.h"

#include "arrays/animations.h"
#include "arrays/insertion.h"
#include "arrays/merge.h"

namespace arrays {

using shell::Lit;
using shell::Resets;

namespace {

// The defaults give a fixed tool-window frame on light grey; only the protected Inserzione
// constructor passes other values.
Form::Design LessonDesign(const char* caption, Twips width, Twips height,
                          BorderStyle border = BorderStyle::FixedToolWindow, Color back = LightGrey) {
    return {.Caption = caption, .ClientWidth = width, .ClientHeight = height, .BackColor = back,
            .BorderStyle = border};
}

}  // namespace

// --- Bubble ---

Bubble::Bubble() : PopUp(LessonDesign("Ordinamento per Scambio o Bubble Sort...", 7980, 5175)) {
    Wire(Label2.Click, &Bubble::Label2_Click);
    Wire(Label4.Click, &Bubble::Label4_Click);
    // Hovering either link lights it and dims the other; moving over the form itself resets both.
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

Inserzione::Inserzione() : Inserzione(BorderStyle::FixedToolWindow, LightGrey) {}

// The default constructor delegates here, so the stand-alone demonstration reuses the same layout
// and wiring with another frame and colour.
Inserzione::Inserzione(forms::BorderStyle border, Color back)
    : PopUp(LessonDesign("Ordinamento per Inserzione......", 7890, 5655, border, back)) {
    Wire(Label1.Click, &Inserzione::Label1_Click);
    Wire(Label2.Click, &Inserzione::Label2_Click);
    Wire(Label4.Click, &Inserzione::Label4_Click);
    InsertionHover(*this);
}

void Inserzione::Form_Load() { shell::CenterForm(*this); }

namespace {

// The window itself takes the part's size and is centred again. The overview
// chart goes for good: only a new opening brings it back.
void ShowPart(Inserzione& w, const InsertionPart& part) {
    ShowInsertionPart(w, part, [&w](Twips height, Twips width) {
        w.Height = height;
        w.Width = width;
        shell::CenterForm(w);
    });
}

}  // namespace

void Inserzione::Label1_Click() { ShowPart(*this, kInsertionInit); }
void Inserzione::Label2_Click() { ShowPart(*this, kInsertionCycle); }

void Inserzione::Label4_Click() { Unload(*this); }

// --- Fusione ---

Fusione::Fusione() : PopUp(LessonDesign("Ordinamento per Fusione........", 7320, 5745)) {
    Wire(l1.Click, &Fusione::l1_Click);
    Wire(l2.Click, &Fusione::l2_Click);
    Wire(Label4.Click, &Fusione::Label4_Click);
    MergeHover(*this);
}

void Fusione::Form_Load() { shell::CenterForm(*this); }

// Each link opens the other part. ShowMergePart also swaps l1 and l2, so only the link to the part
// not shown stays visible.
void Fusione::l2_Click() { ShowMergePart(*this, kMergeSecond); }
void Fusione::l1_Click() { ShowMergePart(*this, kMergeFirst); }

void Fusione::Label4_Click() { Unload(*this); }

}  // namespace arrays
