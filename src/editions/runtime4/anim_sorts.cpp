#include "editions/runtime4/anim_sorts.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "editions/runtime4/arrays.h"

namespace runtime4 {

using arrays::Change;
using arrays::Script;
using arrays::Step;
using chapter::MakeOpaque;

namespace {

// The pause after each step of the selection sort, by step number.
int RipplePause(int step) {
    if (step == 1) return 3;
    if (step == 5 || step == 15) return 4;
    return 7;
}

// The comments of the bubble sort that this build words otherwise.
struct Comment {
    int step;
    std::string_view text;
};
constexpr Comment kBubbleComments[] = {
    {1, " Per cominciare si seleziona il primo elemento che confronteremo con quello successivo..."},
    {8, "...ma ci accorgiamo che non ce da scambiarlo con quello dopo..."},
    {13, " ...adesso il Flag assume valore 4, corrispondente alla posizione oltre la quale non voanno più "
         "effettuati scambi..."},
    {15, "....si procede ancora, trovando elemnti che non sono da scambiare..."},
    {31, "....ecco il notro elemento....."},
};

Script MakeRipple() {
    Script s = arrays::RippleScript();
    for (Step& step : s.steps) step.pause = RipplePause(step.marker);
    return s;
}

Script MakeBubble() {
    Script s = arrays::BubbleScript();
    for (Step& step : s.steps) {
        step.pause = step.marker == 1 ? 4 : 7;
        for (const Comment& c : kBubbleComments)
            if (c.step == step.marker) step.balloon = c.text;
    }
    // The last picture keeps the flag's digit; only the figure goes.
    Step& last = s.steps.back();
    std::erase_if(last.changes,
                  [](const Change& c) { return c.op == Change::Op::Hide && c.control == "flag"; });
    return s;
}

// The window keeps its close box and takes the desktop's button face, which
// the numbers and the back link paint behind their captions.
void OnButtonFace(Form& f, std::initializer_list<Label*> opaque) {
    f.BackColor = ButtonFace;
    f.ControlBox = true;
    for (Label* l : opaque) MakeOpaque(*l);
}

}  // namespace

const Script& RippleScript4() {
    static const Script s = MakeRipple();
    return s;
}

const Script& BubbleScript4() {
    static const Script s = MakeBubble();
    return s;
}

ripplas::ripplas() {
    OnButtonFace(*this, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9});
    Wire(Label9.Click, &ripplas::Label9_Click);
}

void ripplas::Form_Activate() { arrays::SortAnimation({*this, anima, Spiega, Cast()}, RippleScript4()); }

// The container takes a size here, and the page's own once this window has gone.
void ripplas::Label9_Click() {
    Unload(*this);
    chapter::ResizeContainer(kArraysResizes[RipplasBack]);
}

bubblas::bubblas() {
    OnButtonFace(*this, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label9});
    Wire(Label9.Click, &bubblas::Label9_Click);
}

void bubblas::Form_Activate() { arrays::SortAnimation({*this, anima, Spiega, Cast()}, BubbleScript4()); }

void bubblas::Label9_Click() {
    Unload(*this);
    chapter::ResizeContainer(kArraysResizes[BubblasBack]);
}

}  // namespace runtime4
