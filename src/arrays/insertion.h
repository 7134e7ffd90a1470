#pragma once
// The two parts of the insertion-sort lesson, as every window that teaches it
// shows them: the finished program's pop-up, the version-4 build's page and
// the stand-alone demonstration. Only who takes the part's size differs: the
// window itself, or the container under the page.
#include "forms/form.h"
#include "shell/conventions.h"

namespace arrays {

using forms::Twips;

// What changes between the two parts of the lesson.
struct InsertionPart {
    const char* picture;
    Twips pictureLeft, pictureTop;
    Twips height, width;  // outer size of the window that holds the lesson
    Twips backTop;
    const char* text;
    Twips link1Top, link2Top;
    const char* caption;
};

inline constexpr InsertionPart kInsertionInit{
    "inserz1.bmp", 1560, 120, 5610, 8010, 4920,
    "L'algoritmo dell'inserzione si compone di due parti: una inizializ., necessaria per avere in mano due "
    "carte ordinate, ovvero i primi due elementi del vettore.....",
    4080, 4440, "Ordinamento per Inserzione......(INIZIALIZZAZIONE)...."};

inline constexpr InsertionPart kInsertionCycle{
    "inserz2.bmp", 1800, 120, 6060, 8010, 5350,
    "......e un ciclo, nel quale si inseriscono, a partire dalla terza posizione, gli elementi nella sequenza "
    "già ordinata!!",
    4560, 4920, "Ordinamento per Inserzione......(CICLO)...."};

// The steps of a part, in their order; `resize(height, width)` gives the
// outer size to whatever window holds the lesson and centres it again.
template <class Lesson, class Resize>
void ShowInsertionPart(Lesson& l, const InsertionPart& part, Resize resize) {
    l.imas.Visible = true;
    l.down.Visible = false;
    l.imas.Picture = forms::LoadPicture(part.picture);
    l.imas.Left = part.pictureLeft;
    l.imas.Top = part.pictureTop;
    resize(part.height, part.width);
    l.Label4.Left = 0;
    l.Label4.Top = part.backTop;
    l.lax.Caption = part.text;
    l.Label1.Top = part.link1Top;
    l.Label2.Top = part.link2Top;
    l.Caption = part.caption;
}

// The links already in the initialisation's places while the overview, its
// text and the first caption still show: how the version-4 lesson opens.
template <class Lesson>
void InitialisationLayout(Lesson& l) {
    l.Label4.Left = 0;
    l.Label4.Top = kInsertionInit.backTop;
    l.Label1.Top = kInsertionInit.link1Top;
    l.Label2.Top = kInsertionInit.link2Top;
}

// Each link lights itself and puts the other two back; the window, its two
// pictures and its text put all three back.
template <class Lesson>
void InsertionHover(Lesson& l) {
    using shell::Lit;
    using shell::Resets;
    shell::HoverHighlight(forms::White, {
        Lit(l.Label1, {&l.Label2, &l.Label4}),
        Lit(l.Label2, {&l.Label1, &l.Label4}),
        Lit(l.Label4, {&l.Label1, &l.Label2}),
        Resets(l, {&l.Label1, &l.Label2, &l.Label4}),
        Resets(l.down, {&l.Label1, &l.Label2, &l.Label4}),
        Resets(l.imas, {&l.Label1, &l.Label2, &l.Label4}),
        Resets(l.lax, {&l.Label1, &l.Label2, &l.Label4}),
    });
}

}  // namespace arrays
