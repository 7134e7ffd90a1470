#include "forms/controls.h"

#include <cctype>

#include "forms/form.h"
#include "forms/program.h"

namespace forms {

Control::Control(Form& owner, ControlKind kind, Frame* container)
    : owner_(owner), kind_(kind), container_(container) {
    owner.controls_.push_back(this);
}

bool Control::Windowed() const {
    return kind_ == ControlKind::TextBox || kind_ == ControlKind::OptionButton ||
           kind_ == ControlKind::Frame;
}

Label::Label(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::Label, container),
      Caption(std::move(d.Caption)),
      ForeColor(d.ForeColor),
      BackColor(d.BackColor),
      Opaque(d.Opaque),
      Font(d.Font),
      Alignment(d.Alignment),
      DesignForeColor(d.ForeColor) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    MousePointer = d.MousePointer;
    ToolTipText = std::move(d.ToolTipText);
    Visible = d.Visible;
}

Label::Design Link(std::string caption, Twips left, Twips top, Twips width, Twips height,
                   Color color) {
    Label::Design d;
    d.Caption = std::move(caption);
    d.Left = left, d.Top = top, d.Width = width, d.Height = height;
    d.ForeColor = color;
    d.Font = LinkFont;
    d.MousePointer = MousePointer::Hand;
    return d;
}

Label::Design Text(std::string caption, Twips left, Twips top, Twips width, Twips height,
                   Color color, float size) {
    Label::Design d;
    d.Caption = std::move(caption);
    d.Left = left, d.Top = top, d.Width = width, d.Height = height;
    d.ForeColor = color;
    d.Font = Font{"MS Sans Serif", size, true};
    return d;
}

Image::Image(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::Image, container), Stretch(d.Stretch), Border(d.Border) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    MousePointer = d.MousePointer;
    ToolTipText = std::move(d.ToolTipText);
    Visible = d.Visible;
    Enabled = d.Enabled;
    if (!d.Picture.empty()) Picture = StoredPicture(d.Picture);
}

Twips Image::ShownWidth() const {
    if (Stretch || Picture.Empty()) return Width;
    return Twips(Picture.PixelWidth * kTwipsPerPixel);
}

Twips Image::ShownHeight() const {
    if (Stretch || Picture.Empty()) return Height;
    return Twips(Picture.PixelHeight * kTwipsPerPixel);
}

Line::Line(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::Line, container),
      X1(d.X1), Y1(d.Y1), X2(d.X2), Y2(d.Y2),
      BorderWidth(d.BorderWidth), BorderColor(d.BorderColor) {
    Visible = d.Visible;
}

Frame::Frame(Form& owner, Design d)
    : Control(owner, ControlKind::Frame, nullptr),
      Caption(std::move(d.Caption)), BackColor(d.BackColor), ForeColor(d.ForeColor), Font(d.Font) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
}

TextBox::TextBox(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::TextBox, container),
      Text(std::move(d.Text)),
      Font(d.Font),
      ForeColor(d.ForeColor),
      BackColor(d.BackColor),
      MultiLine(d.MultiLine),
      ScrollBars(d.ScrollBars),
      MaxLength(d.MaxLength),
      Locked(d.Locked) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
    MousePointer = MousePointer::IBeam;
    // Text written by the program raises Change at once, as typing does.
    Text.OnSet([this](std::string v) {
        if (v == Text.get()) return;
        Text.Store(std::move(v));
        SelStart = 0;
        SelLength = 0;
        Program::Current().Touch();
        if (Change) Program::Current().Dispatch(Owner(), Change);
    });
}

void TextBox::TextEdited(std::string text) {
    if (text == Text.get()) return;
    Text.Store(std::move(text));
    Program::Current().Touch();
    if (Change) Program::Current().Dispatch(Owner(), Change);
}

// Text is UTF-8; the selection counts characters.
std::string TextBox::SelText() const {
    const std::string& s = Text.get();
    auto offset = [&s](int chars) {
        size_t i = 0;
        while (chars > 0 && i < s.size()) {
            ++i;
            while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
            --chars;
        }
        return i;
    };
    size_t a = offset(SelStart), b = offset(SelStart + SelLength);
    return s.substr(a, b - a);
}

OptionButton::OptionButton(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::OptionButton, container),
      Caption(std::move(d.Caption)),
      Value(d.Value),
      Font(d.Font),
      ForeColor(d.ForeColor),
      BackColor(d.BackColor) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
    // Selecting a button clears the others of its group (the buttons with the
    // same container) and raises its Click.
    Value.OnSet([this](bool v) {
        Value.Store(v);
        Program::Current().Touch();
        if (!v) return;
        for (Control* c : Owner().Controls()) {
            if (c != this && c->Kind() == ControlKind::OptionButton && c->Container() == Container())
                static_cast<OptionButton*>(c)->Value.Store(false);
        }
        if (Click) Program::Current().Dispatch(Owner(), Click);
    });
}

char OptionButton::AccessKey() const {
    for (size_t i = 0; i + 1 < Caption.size(); ++i) {
        if (Caption[i] == '&') {
            if (Caption[i + 1] == '&') { ++i; continue; }
            return static_cast<char>(std::toupper(static_cast<unsigned char>(Caption[i + 1])));
        }
    }
    return 0;
}

}  // namespace forms
