#include "insertion-demo/ombrel.h"

#include "arrays/insertion.h"

namespace ombrel {

// The links and the text paint the window's colour behind them, and the links
// keep the ordinary arrow; the overview picture stands a little smaller.
Inserzione::Inserzione() : arrays::Inserzione(BorderStyle::FixedDialog, ButtonFace) {
    ControlBox = true;
    // Where the design put it on the screen, before the load handler moves it.
    Left = 1260;
    Top = 765;
    for (Label* l : {&lax, &Label1, &Label2, &Label4}) {
        l->Opaque = true;
        l->BackColor = ButtonFace;
    }
    for (Label* l : {&Label1, &Label2, &Label4}) l->MousePointer = MousePointer::Default;
    down.Width = 5400;
    down.Height = 4380;
}

// The window opens at the initialisation's size, centred, with the links in
// their places while the overview, its text and the first caption still show.
void Inserzione::Form_Load() {
    Height = arrays::kInsertionInit.height;
    Width = arrays::kInsertionInit.width;
    shell::CenterForm(*this);
    arrays::InitialisationLayout(*this);
}

forms::Definition OmbrelProgram() {
    forms::Definition d;
    d.Title = "Ombrel";
    d.Start = [] { Get<Inserzione>().Show(); };
    return d;
}

}  // namespace ombrel
