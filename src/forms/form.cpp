/*
 * Turns a window's design client size into its outer size through fixed per-border margins, takes
 * those margins and any menu bar back off to give the client height, and shows a window through
 * the current program.
 */
#include "forms/form.h"

#include "forms/program.h"

namespace forms {

FrameMargins MarginsOf(BorderStyle style) {
    switch (style) {
    case BorderStyle::None: return {0, 0};
    case BorderStyle::Sizable:
    case BorderStyle::FixedDialog: return {120, 405};
    case BorderStyle::FixedSingle: return {90, 375};
    case BorderStyle::FixedToolWindow: return {90, 315};
    case BorderStyle::SizableToolWindow: return {120, 345};
    }
    return {0, 0};
}

Form::Form(FormKind kind, Design d)
    : Caption(std::move(d.Caption)),
      BackColor(d.BackColor),
      BorderStyle(d.BorderStyle),
      ControlBox(d.ControlBox),
      MinButton(d.MinButton),
      MaxButton(d.MaxButton),
      ShowInTaskbar(d.ShowInTaskbar),
      kind_(kind) {
    // Outer size is client plus frame: a FixedSingle design of 4000 x 3000 becomes 4090 x 3375.
    Width = d.ClientWidth + MarginsOf(BorderStyle).Width;
    Height = d.ClientHeight + MarginsOf(BorderStyle).Height;
    if (!d.Icon.empty()) Icon = StoredPicture(d.Icon);
}

Form::~Form() = default;

// A top-level window with menus also loses the bar: Sizable, outer height 3405, gives 3405 - 405 -
// 255 = 2745.
Twips Form::ClientHeight() const { return Height - MarginsOf(BorderStyle).Height - MenuBarHeight(); }

// The container's bar holds its pages' menus, and takes its room from them.
Twips Form::MenuBarHeight() const { return kind_ == FormKind::TopLevel && !menus_.empty() ? kMenuBarHeight : 0; }

void Form::Show(ShowMode mode) {
    Program& p = Program::Current();
    // A window not yet loaded, or already unloaded, is never shown, nor is any window once the
    // program is ending.
    if (p.Ending() || !Loaded()) return;
    Visible = true;
    // The container shows with its first page.
    if (kind_ == FormKind::Page)
        if (Form* c = p.ContainerForm()) c->Visible = true;
    p.Touch();
    if (mode == ShowMode::Modal) p.RunModal(*this);
}

}  // namespace forms
