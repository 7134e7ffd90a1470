#include "insertion-demo/ombrel.h"

#include "editions/runtime4/arrays_insertion.h"
#include "editions/runtime4/arrays_design.h"

namespace ombrel {

using runtime4::chapter::DesignOf;
using shell::Lit;
using shell::Resets;

namespace {

// The links keep the ordinary arrow here and paint the window's colour behind them.
Label::Design Plain(Label::Design d) {
    d.Opaque = true;
    d.BackColor = ButtonFace;
    d.MousePointer = MousePointer::Default;
    d.MouseIcon.clear();
    return d;
}

// The overview picture stands a little smaller in this program.
Image::Design Smaller(Image::Design d) {
    d.Width = 5400;
    d.Height = 4380;
    return d;
}

}  // namespace

Inserzione::Inserzione() : Inserzione(arrays::Inserzione{}) {}

Inserzione::Inserzione(const arrays::Inserzione& main)
    : PopUp({.Caption = main.Caption, .ClientWidth = 7890, .ClientHeight = 5655, .BackColor = ButtonFace,
             .BorderStyle = BorderStyle::FixedDialog, .ControlBox = true}),
      down(*this, Smaller(DesignOf(main.down))),
      lax(*this, Plain(DesignOf(main.lax))),
      Label1(*this, Plain(DesignOf(main.Label1))),
      Label2(*this, Plain(DesignOf(main.Label2))),
      imas(*this, DesignOf(main.imas)),
      Label4(*this, Plain(DesignOf(main.Label4))) {
    // Where the design put it on the screen, before the load handler moves it.
    Left = 1260;
    Top = 765;
    Wire(Label1.Click, &Inserzione::Label1_Click);
    Wire(Label2.Click, &Inserzione::Label2_Click);
    Wire(Label4.Click, &Inserzione::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label2, &Label4}),
        Lit(Label2, {&Label1, &Label4}),
        Lit(Label4, {&Label1, &Label2}),
        Resets(*this, {&Label1, &Label2, &Label4}),
        Resets(imas, {&Label1, &Label2, &Label4}),
        Resets(down, {&Label1, &Label2, &Label4}),
        Resets(lax, {&Label1, &Label2, &Label4}),
    });
}

void Inserzione::CenterForm() { shell::CenterForm(*this); }

void Inserzione::Form_Load() {
    Height = runtime4::kInitialisation.height;
    Width = runtime4::kInitialisation.width;
    CenterForm();
    Label4.Left = 0;
    Label4.Top = runtime4::kStartBackTop;
    Label1.Top = runtime4::kInitialisation.link1Top;
    Label2.Top = runtime4::kInitialisation.link2Top;
}

namespace {

void ShowPart(Inserzione& w, const runtime4::InsertionPart& part) {
    runtime4::ShowInsertionPart(w, part, [&w](Twips height, Twips width) {
        w.Height = height;
        w.Width = width;
        w.CenterForm();
    });
}

}  // namespace

void Inserzione::Label1_Click() { ShowPart(*this, runtime4::kInitialisation); }
void Inserzione::Label2_Click() { ShowPart(*this, runtime4::kCycle); }

// The only window: with it goes the program.
void Inserzione::Label4_Click() { Unload(*this); }

forms::Definition OmbrelProgram() {
    forms::Definition d;
    d.Title = "Ombrel";
    d.Start = [] { Get<Inserzione>().Show(); };
    return d;
}

}  // namespace ombrel
