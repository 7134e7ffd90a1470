/*
 * Declares the number-systems chapter as seven Page classes whose controls are members, each built
 * with *this as its owner. The constructors in number_pages.cpp wire the links' Click events to
 * the handlers named after them and set which links a hover resets; the pages with Lines fill it
 * with their frame segments. Quadrivel leads to Binario, Ottale and ESADECIMALE, which lead to
 * BinDec, DecBin and Esadecimale2, and Quadrivel, ESADECIMALE and Ottale also open the Converter.
 * Back links climb to the page above, except Esadecimale2's, which goes straight to Quadrivel.
 */
#pragma once
// The number-systems chapter: the overview and its six lesson pages.
#include <memory>
#include <vector>

#include "lessons/number_texts.h"
#include "shell/container.h"

namespace lessons {

using namespace forms;

// The overview of the chapter.
class Quadrivel : public Page {
public:
    Quadrivel();
    // Sets Left and Top to 0 on every activation, so the page reappears at the top-left corner
    // wherever it was moved; the other six pages do the same.
    void Form_Activate() override;
    // Named for the labels they are wired to, not for screen order: Label1 opens Binario, Label2
    // Ottale, Label3 ESADECIMALE, Label5 the Converter, and Label4 goes back to Programma.
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();

    Image Image2{*this, {.Picture = "lessons/quadrivel_title.svg", .Left = 240, .Top = 120, .Width = 6735, .Height = 735,
                         .Stretch = true}};
    Image Image1{*this, {.Picture = "lessons/quadrivel_picture.svg", .Left = 3360, .Top = 2400, .Width = 3930, .Height = 2340,
                         .Stretch = true}};
    // Listed top to bottom, Label3 at 1440, Label2 at 2160 and Label1 at 2880, each 40 below the
    // top of its kQuadrivelFrame box (1400, 2120, 2840).
    Label Label3{*this, Link("Sistema di Numerazione EsaDecimale                  ", 240, 1440, 4575, 375, DarkGreen)};
    Label Label2{*this, Link("Sistema di Numerazione Ottale                   ", 240, 2160, 3855, 375, Red)};
    Label Label1{*this, Link("Sistema di Numerazione Binario                   ", 240, 2880, 3855, 375, Blue)};
    Label Label5{*this, Link(" Convertitore...", 1320, 4540, 1815, 360, Blue)};
    Label Label4{*this, shell::BackLink()};
    // Owns the Line controls that DrawLines makes from kQuadrivelFrame in the constructor, so they
    // live as long as the page.
    std::vector<std::unique_ptr<Line>> Lines;
};

// The binary system.
class Binario : public Page {
public:
    Binario();
    void Form_Activate() override;
    void Label6_Click();
    void Label7_Click();
    void Label5_Click();

    // Its bottom edge, 240 + 1695 = 1935, is where kBinarioFrame's vertical segment at x 1500
    // starts on its way down to the first link box at 3080.
    Label Label1{*this, Text(kBinarioText, 720, 240, 5895, 1695, Navy)};
    // One bit and the two values it can take.
    Frame Frame1{*this, {.Left = 4680, .Top = 2040, .Width = 2295, .Height = 1335, .BackColor = LightGrey}};
    Label Label2{*this, {.Caption = "1 BIT", .Left = 120, .Top = 450, .Width = 1095, .Height = 435, .ForeColor = DarkGreen,
                         .Font = {"Arial", 18.0f, true}}, &Frame1};
    Label Label3{*this, {.Caption = "1", .Left = 1800, .Top = 90, .Width = 375, .Height = 435, .ForeColor = DarkGreen,
                         .Font = {"Arial", 18.0f, true}}, &Frame1};
    Label Label4{*this, {.Caption = "0", .Left = 1800, .Top = 810, .Width = 375, .Height = 435, .ForeColor = DarkGreen,
                         .Font = {"Arial", 18.0f, true}}, &Frame1};
    // Both lines start at y 667, the middle of the "1 BIT" label (450 + 435/2). They end at y 307
    // and 1027, the middles of the "1" and "0" labels (90 and 810 plus 217). Each stops at x 1740,
    // just short of those labels' left edge at 1800.
    Line Line1{*this, {.X1 = 1140, .Y1 = 667, .X2 = 1740, .Y2 = 307, .BorderWidth = 2}, &Frame1};
    Line Line2{*this, {.X1 = 1140, .Y1 = 667, .X2 = 1740, .Y2 = 1027, .BorderWidth = 2}, &Frame1};
    // Each link sits 40 inside its kBinarioFrame box: this one spans 3120 to 3495 within 3080 to
    // 3535, and Label7 spans 3840 to 4215 within 3800 to 4255.
    Label Label6{*this, Link("Conversione Binario - Decimale", 240, 3120, 3735, 375, Yellow)};
    Label Label7{*this, Link("Conversione Decimale - Binario", 3360, 3840, 3735, 375, Red)};
    Label Label5{*this, shell::BackLink()};
    std::vector<std::unique_ptr<Line>> Lines;
};

// Binary to decimal.
class BinDec : public Page {
public:
    BinDec();
    void Form_Activate() override;
    void Label4_Click();

    Label Label1{*this, Text(kBinDecText, 1680, 360, 3855, 1095, Navy)};
    Label Label3{*this, {.Caption = "Esempio di Conversione Binario - Decimale", .Left = 1440, .Top = 1800, .Width = 4095,
                         .Height = 255, .ForeColor = Black, .Font = {"MS Sans Serif", 8.25f, true}, .Opaque = true,
                         .BackColor = BrightGreen}};
    Image Image1{*this, {.Picture = "lessons/bindec_1.svg", .Left = 1200, .Top = 2280, .Width = 4755, .Height = 735,
                         .Stretch = true}};
    Image Image2{*this, {.Picture = "lessons/bindec_2.svg", .Left = 1200, .Top = 3240, .Width = 4755, .Height = 735,
                         .Stretch = true}};
    Label Label4{*this, shell::BackLink(4560)};
};

// Decimal to binary.
class DecBin : public Page {
public:
    DecBin();
    void Form_Activate() override;
    void Label4_Click();

    Image Image1{*this, {.Picture = "lessons/decbin.svg", .Left = 240, .Top = 600, .Width = 3720, .Height = 3390,
                         .Stretch = true, .Border = true}};
    Label Label1{*this, Text(kDecBinText, 4320, 480, 2655, 3855, Navy)};
    Label Label4{*this, shell::BackLink(4560)};
};

// The hexadecimal system.
class ESADECIMALE : public Page {
public:
    ESADECIMALE();
    void Form_Activate() override;
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();

    Label Label1{*this, Text(kEsadecimaleText, 480, 360, 6375, 1335, Navy)};
    Label Label2{*this, {.Caption = "Conversione Esadecimale - Decimale", .Left = 1560, .Top = 2280, .Width = 4095,
                         .Height = 255, .ForeColor = Black, .Font = {"MS Sans Serif", 8.25f, true}, .Opaque = true,
                         .BackColor = BrightGreen}};
    Image Image2{*this, {.Picture = "lessons/esadecimale.svg", .Left = 960, .Top = 2640, .Width = 5250, .Height = 795,
                         .Border = true}};
    // Spans 3600 to 7095 across and 4200 to 4575 down, 40 inside its kEsadecimaleFrame box (3560
    // to 7135, 4160 to 4615); the outer rail segments reach x 7320.
    Label Label3{*this, Link("Convers. Decimale - Esadec. ...", 3600, 4200, 3495, 375, DarkGreen)};
    Label Label5{*this, Link(" Convertitore...", 1440, 4540, 1815, 360, Blue)};
    Label Label4{*this, shell::BackLink()};
    std::vector<std::unique_ptr<Line>> Lines;
};

// Binary to hexadecimal.
class Esadecimale2 : public Page {
public:
    Esadecimale2();
    void Form_Activate() override;
    void Label4_Click();

    Label Label1{*this, {.Caption = "Conversione Binario - Esadecimale", .Left = 120, .Top = 240, .Width = 3375,
                         .Height = 255, .ForeColor = Black, .Font = {"MS Sans Serif", 8.25f, true}, .Opaque = true,
                         .BackColor = BrightGreen}};
    Image Image1{*this, {.Picture = "lessons/esadecimale2.svg", .Left = 120, .Top = 720, .Width = 3525, .Height = 2655,
                         .Stretch = true, .Border = true}};
    Label Label2{*this, Text(kEsadecimale2Text, 4560, 840, 2295, 2535, Navy)};
    // kEsadecimale2Joins ties these images together. The segments at y 4200 and 4500 run from this
    // image's right edge, 4560 + 975 = 5535, to Image3's left edge at 5760. The vertical at x
    // 5048, about this image's centre, drops from 3480 to its top at 3960.
    Image Image2{*this, {.Picture = "lessons/esadecimale2_small1.svg", .Left = 4560, .Top = 3960, .Width = 975,
                         .Height = 780, .Stretch = true}};
    Image Image3{*this, {.Picture = "lessons/esadecimale2_small2.svg", .Left = 5760, .Top = 4040, .Width = 1650,
                         .Height = 585}};
    Label Label4{*this, shell::BackLink()};
    std::vector<std::unique_ptr<Line>> Lines;
};

// The octal system.
class Ottale : public Page {
public:
    Ottale();
    void Form_Activate() override;
    void Label3_Click();
    void Label4_Click();

    Label Label1{*this, Text(kOttaleText, 360, 240, 6495, 1095, Navy)};
    Label Label2{*this, {.Caption = "Conversione Binario - Ottale", .Left = 120, .Top = 1560, .Width = 3615, .Height = 255,
                         .ForeColor = Black, .Font = {"MS Sans Serif", 8.25f, true}, .Opaque = true,
                         .BackColor = BrightGreen}};
    Image Image1{*this, {.Picture = "lessons/ottale.svg", .Left = 95, .Top = 1920, .Width = 7170, .Height = 2280,
                         .Stretch = true, .Border = true}};
    Label Label3{*this, Link(" Convertitore...", 1440, 4540, 1815, 360, Blue)};
    // The values 4540, Blue and 360 are the ones the converter link beside it uses for its top,
    // colour and height.
    Label Label4{*this, shell::BackLink(4540, Blue, 360)};
};

}  // namespace lessons
