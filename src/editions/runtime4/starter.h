#pragma once
// The main menu of the version-4 build, its jokes page and its two
// information pages.
#include <memory>
#include <vector>

#include "editions/runtime4/container.h"
#include "shell/info.h"

namespace runtime4 {

// The main menu: no thanks link and no school name; the exit ends the program
// at once.
class Starter : public Page {
public:
    Starter();
    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label7_Click();
    void Image1_Click();

    Image title1{*this, {.Picture = "runtime4/title.svg", .Left = 480, .Top = 120, .Width = 6255, .Height = 1815,
                         .Stretch = true}};
    Label Label1{*this, Link("Programma Svolto                          in Informatica...", 240, 2400, 3015, 615,
                             DarkGreen)};
    Label Label2{*this, Link("Alunni e Disavventure                 Principali...", 3840, 2520, 3015, 615, Red)};
    Label Label3{*this, Link("Bombe , Risate e                              Umorismo....", 2520, 3720, 3015, 615,
                             Yellow)};
    Label Label4{*this, Link("  Uscita...", -120, 4540, 1215, 360, Blue)};
    Label Label7{*this, Link("  Produzione...", 5640, 4545, 1935, 375, Blue)};
    Image Image1{*this, {.Picture = "shell/requirements_icon.svg", .Left = 1800, .Top = 4320, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand}};
    Image Image2{*this, {.Picture = "shell/starter_left.svg", .Left = 960, .Top = 3240, .Width = 825, .Height = 735}};
    Image Image3{*this, {.Picture = "shell/starter_right.svg", .Left = 6370, .Top = 3240, .Width = 495, .Height = 870,
                         .Stretch = true}};
    std::vector<std::unique_ptr<Line>> Lines;
};

// The jokes of the year as a page of the container, larger than the others;
// the text is kept in the page itself.
class Bombe : public Page {
public:
    Bombe();
    void Form_Activate() override;
    void Label4_Click();

    RichTextBox RichTextBox1{*this, {.Left = 1800, .Top = 960, .Width = 4215, .Height = 3375, .Locked = true,
                                     .ScrollBars = ScrollBars::Vertical}};
    Image Image2{*this, {.Picture = "shell/bombe_back.svg", .Left = 360, .Top = 120, .Width = 7095, .Height = 4965,
                         .Stretch = true}};
    Image Image1{*this, {.Picture = "shell/bombe_left.svg", .Left = 120, .Top = 120, .Width = 1215, .Height = 2355,
                         .Stretch = true}};
    Image Image3{*this, {.Picture = "shell/bombe_right.svg", .Left = 6600, .Top = 3480, .Width = 1170,
                         .Height = 1920, .Stretch = true}};
    Label Label4{*this, shell::BackLink(5110)};
};

// The credits as they stood then.
class produzione : public shell::produzione {
public:
    produzione();
};

// The requirements, without the screen sizes.
class Requisiti : public shell::Requisiti {
public:
    Requisiti();
};

}  // namespace runtime4
