#pragma once
// The two parts of the insertion-sort lesson, as the version-4 page and the
// stand-alone demonstration both show them. Only who takes the new size
// differs: the container under the page, the window itself in the demonstration.
#include "forms/form.h"

namespace runtime4 {

using forms::Twips;

struct InsertionPart {
    const char* picture;
    Twips pictureLeft;
    Twips height, width;  // outer size of the window that holds the lesson
    Twips backTop;
    const char* text;
    Twips link1Top, link2Top;
    const char* caption;
};

inline constexpr Twips kPictureTop = 120;

inline constexpr InsertionPart kInitialisation{
    "inserz1.bmp", 1560, 5610, 8010, 4920,
    "L'algoritmo dell'inserzione si compone di due parti: una inizializ., necessaria per avere in mano due "
    "carte ordinate, ovvero i primi due elementi del vettore.....",
    4080, 4440, "Ordinamento per Inserzione......(INIZIALIZZAZIONE)...."};

inline constexpr InsertionPart kCycle{
    "inserz2.bmp", 1800, 6060, 8010, 5350,
    "......e un ciclo, nel quale si inseriscono, a partire dalla terza posizione, gli elementi nella sequenza "
    "già ordinata!!",
    4560, 4920, "Ordinamento per Inserzione......(CICLO)...."};

// What the lesson looks like before either part is chosen: the links already
// in the initialisation layout, the overview still shown.
inline constexpr Twips kStartBackTop = 4920;

// The steps of a part, in their order; `resize` sets the outer size and
// re-centres whatever window the lesson lives in.
template <class Lesson, class Resize>
void ShowInsertionPart(Lesson& l, const InsertionPart& part, Resize resize) {
    l.imas.Visible = true;
    l.down.Visible = false;
    l.imas.Picture = forms::LoadPicture(part.picture);
    l.imas.Left = part.pictureLeft;
    l.imas.Top = kPictureTop;
    resize(part.height, part.width);
    l.Label4.Left = 0;
    l.Label4.Top = part.backTop;
    l.lax.Caption = part.text;
    l.Label1.Top = part.link1Top;
    l.Label2.Top = part.link2Top;
    l.Caption = part.caption;
}

}  // namespace runtime4
