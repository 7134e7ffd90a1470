#include "editions/runtime4/anim_sorts.h"

#include <algorithm>
#include <string_view>

#include "editions/runtime4/arrays.h"

namespace runtime4 {

using arrays::Change;
using arrays::Script;
using arrays::Step;
using chapter::DesignOf;
using chapter::Opaque;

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

Form::Design WindowOf(const Form& main) {
    return {.Caption = main.Caption, .ClientWidth = main.ClientWidth(), .ClientHeight = main.ClientHeight(),
            .BackColor = ButtonFace, .BorderStyle = main.BorderStyle, .ControlBox = true};
}

std::vector<std::unique_ptr<Line>> CopyLines(Form& f, const std::vector<std::unique_ptr<Line>>& lines) {
    std::vector<std::unique_ptr<Line>> copies;
    for (const auto& l : lines) copies.push_back(std::make_unique<Line>(f, chapter::DesignOf(*l)));
    return copies;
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

ripplas::ripplas() : ripplas(arrays::ripplas{}) {}

ripplas::ripplas(const arrays::ripplas& m)
    : PopUp(WindowOf(m)),
      Row(CopyLines(*this, m.Row)),
      lin1(*this, DesignOf(m.lin1)), lin2(*this, DesignOf(m.lin2)), lin3(*this, DesignOf(m.lin3)),
      lin4(*this, DesignOf(m.lin4)), lin5(*this, DesignOf(m.lin5)), lin6(*this, DesignOf(m.lin6)),
      lin7(*this, DesignOf(m.lin7)), Lin8(*this, DesignOf(m.Lin8)), lin9(*this, DesignOf(m.lin9)),
      Label1(*this, Opaque(DesignOf(m.Label1))), Label2(*this, Opaque(DesignOf(m.Label2))),
      Label3(*this, Opaque(DesignOf(m.Label3))), Label4(*this, Opaque(DesignOf(m.Label4))),
      Label5(*this, Opaque(DesignOf(m.Label5))), Label6(*this, Opaque(DesignOf(m.Label6))),
      Label7(*this, Opaque(DesignOf(m.Label7))), Label8(*this, Opaque(DesignOf(m.Label8))),
      min1(*this, DesignOf(m.min1)), min2(*this, DesignOf(m.min2)), min3(*this, DesignOf(m.min3)),
      min4(*this, DesignOf(m.min4)), min5(*this, DesignOf(m.min5)), none(*this, DesignOf(m.none)),
      Image2(*this, DesignOf(m.Image2)),
      Spiega(*this, DesignOf(m.Spiega)),
      Image1(*this, DesignOf(m.Image1)),
      anima(*this, DesignOf(m.anima)),
      Label9(*this, Opaque(DesignOf(m.Label9))) {
    Wire(Label9.Click, &ripplas::Label9_Click);
    shell::HoverHighlight(White, {shell::Lit(Label9, {}), shell::Resets(*this, {&Label9})});
}

void ripplas::Form_Load() { shell::CenterForm(*this); }

void ripplas::Form_Activate() { arrays::SortAnimation({*this, anima, Spiega, Cast()}, RippleScript4()); }

// The container takes a size here, and the page's own once this window has gone.
void ripplas::Label9_Click() {
    Unload(*this);
    chapter::ResizeContainer(kArraysResizes[RipplasBack]);
}

std::map<std::string_view, Control*> ripplas::Cast() {
    return {
        {"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}, {"Label4", &Label4},
        {"Label5", &Label5}, {"Label6", &Label6}, {"Label7", &Label7}, {"Label8", &Label8},
        {"min1", &min1},     {"min2", &min2},     {"min3", &min3},     {"min4", &min4},
        {"min5", &min5},     {"none", &none},     {"lin1", &lin1},     {"lin2", &lin2},
        {"lin3", &lin3},     {"lin4", &lin4},     {"lin5", &lin5},     {"lin6", &lin6},
        {"lin7", &lin7},     {"Lin8", &Lin8},     {"lin9", &lin9},
    };
}

bubblas::bubblas() : bubblas(arrays::bubblas{}) {}

bubblas::bubblas(const arrays::bubblas& m)
    : PopUp(WindowOf(m)),
      Row(CopyLines(*this, m.Row)),
      lin1(*this, DesignOf(m.lin1)), Lin2(*this, DesignOf(m.Lin2)), Lin3(*this, DesignOf(m.Lin3)),
      Lin4(*this, DesignOf(m.Lin4)),
      Label1(*this, Opaque(DesignOf(m.Label1))), Label2(*this, Opaque(DesignOf(m.Label2))),
      Label3(*this, Opaque(DesignOf(m.Label3))), Label4(*this, Opaque(DesignOf(m.Label4))),
      Label5(*this, Opaque(DesignOf(m.Label5))),
      min1(*this, DesignOf(m.min1)), min2(*this, DesignOf(m.min2)), min3(*this, DesignOf(m.min3)),
      min4(*this, DesignOf(m.min4)), min5(*this, DesignOf(m.min5)), none(*this, DesignOf(m.none)),
      fla(*this, DesignOf(m.fla)),
      flag(*this, DesignOf(m.flag)),
      Image2(*this, DesignOf(m.Image2)),
      Spiega(*this, DesignOf(m.Spiega)),
      Image3(*this, DesignOf(m.Image3)),
      anima(*this, DesignOf(m.anima)),
      Label9(*this, Opaque(DesignOf(m.Label9))) {
    Wire(Label9.Click, &bubblas::Label9_Click);
    shell::HoverHighlight(White, {shell::Lit(Label9, {}), shell::Resets(*this, {&Label9})});
}

void bubblas::Form_Load() { shell::CenterForm(*this); }

void bubblas::Form_Activate() { arrays::SortAnimation({*this, anima, Spiega, Cast()}, BubbleScript4()); }

void bubblas::Label9_Click() {
    Unload(*this);
    chapter::ResizeContainer(kArraysResizes[BubblasBack]);
}

std::map<std::string_view, Control*> bubblas::Cast() {
    return {
        {"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}, {"Label4", &Label4},
        {"Label5", &Label5}, {"min1", &min1},     {"min2", &min2},     {"min3", &min3},
        {"min4", &min4},     {"min5", &min5},     {"none", &none},     {"lin1", &lin1},
        {"Lin2", &Lin2},     {"Lin3", &Lin3},     {"Lin4", &Lin4},     {"fla", &fla},
        {"flag", &flag},
    };
}

}  // namespace runtime4
