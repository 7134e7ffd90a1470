/*
 * Declares the converter page: an eight-character text box, three base options with decimal chosen
 * at start, and a back link, all members built with *this as their owner. Value keeps the last
 * reading as a std::optional<double>, the form WriteNumber in number_format.h takes. For a page
 * not yet typed in, WriteNumber gives "" in decimal and "0" in hexadecimal or octal. The handlers
 * are named after the controls whose events they serve.
 */
#pragma once
#include <optional>

#include "lessons/number_format.h"
#include "lessons/number_texts.h"
#include "shell/container.h"

namespace lessons {

using namespace forms;

// The number converter: a whole number typed in one base, rewritten in another.
class Converter : public Page {
public:
    Converter();
    void txtNumber_KeyPress(int& KeyAscii);
    void txtNumber_Change();
    void optDecButton_Click();
    void optHexButton_Click();
    void optOctButton_Click();
    void Label4_Click();

    Label Label3{*this, {.Caption = " CONVERTITORE PER I FORMATI NUMERICI.....", .Left = 240, .Top = 120, .Width = 6855,
                         .Height = 375, .ForeColor = Red, .Font = LinkFont}};
    Label Label6{*this, Text(kConverterText, 360, 600, 6495, 1095, Navy, 9.75f)};
    Label lblNumber{*this, Text("Inserire un Numero:   ", 1680, 2210, 2415, 255, DarkGreen, 9.75f)};
    // Eight characters are as many hexadecimal digits as a 32-bit value has (FFFFFFFF), the width
    // ReadNumber and WriteNumber use for that base.
    TextBox txtNumber{*this, {.Left = 3720, .Top = 2160, .Width = 975, .Height = 375,
                              .Font = {"MS Sans Serif", 8.25f, true}, .ForeColor = Black, .BackColor = White,
                              .MaxLength = 8}};
    OptionButton optDecButton{*this, {.Caption = "Usa &Decimale.", .Left = 360, .Top = 3240, .Width = 1815, .Height = 495,
                                      .Value = true, .Font = {"MS Sans Serif", 8.25f, true}}};
    OptionButton optHexButton{*this, {.Caption = "Usa E&sadecimale.", .Left = 2520, .Top = 3240, .Width = 2175,
                                      .Height = 495, .Font = {"MS Sans Serif", 8.25f, true}}};
    OptionButton optOctButton{*this, {.Caption = "Usa &Ottale", .Left = 5040, .Top = 3240, .Width = 1815, .Height = 495,
                                      .Font = {"MS Sans Serif", 8.25f, true}}};
    Label Label4{*this, shell::BackLink()};

    // The number the text denoted, in the base selected when it last changed;
    // none until the text first changes.
    std::optional<double> Value;

private:
    Base Selected() const;
    void WriteIn(Base base);
};

}  // namespace lessons
