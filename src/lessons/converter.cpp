#include "lessons/converter.h"

#include "lessons/number_pages.h"

namespace lessons {

Converter::Converter() : Page(shell::PageDesign()) {
    Wire(txtNumber.KeyPress, &Converter::txtNumber_KeyPress);
    Wire(txtNumber.Change, &Converter::txtNumber_Change);
    Wire(optDecButton.Click, &Converter::optDecButton_Click);
    Wire(optHexButton.Click, &Converter::optHexButton_Click);
    Wire(optOctButton.Click, &Converter::optOctButton_Click);
    Wire(Label4.Click, &Converter::Label4_Click);
    shell::HoverHighlight(White, {shell::Lit(Label4, {}), shell::Resets(*this, {&Label4})});
}

Base Converter::Selected() const {
    if (optOctButton.Value.get()) return Base::Octal;
    if (optDecButton.Value.get()) return Base::Decimal;
    return Base::Hexadecimal;
}

// Only digits of the selected base get in. Everything below "0" goes too,
// Backspace with it, so the box can be emptied only with Delete.
void Converter::txtNumber_KeyPress(int& KeyAscii) {
    const int c = KeyAscii;
    bool keep = false;
    if (c >= '0' && c <= '7') keep = true;
    else if (c == '8' || c == '9') keep = Selected() != Base::Octal;
    else if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')) keep = Selected() == Base::Hexadecimal;
    if (!keep) KeyAscii = 0;
}

void Converter::txtNumber_Change() { Value = ReadNumber(txtNumber.Text.get(), Selected()); }

// Writing the text raises Change, which reads it back in the base now
// selected. A value beyond 32 bits has no hexadecimal or octal form: the box
// then keeps its text, and the value stays what it was.
void Converter::WriteIn(Base base) {
    if (std::optional<std::string> text = WriteNumber(Value, base)) txtNumber.Text = *text;
}

void Converter::optDecButton_Click() { WriteIn(Base::Decimal); }
void Converter::optHexButton_Click() { WriteIn(Base::Hexadecimal); }
void Converter::optOctButton_Click() { WriteIn(Base::Octal); }

void Converter::Label4_Click() { shell::ShowPage<Quadrivel>(*this, shell::Order::HideFirst); }

}  // namespace lessons
