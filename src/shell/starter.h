#pragma once
#include "shell/container.h"

namespace shell {

// The main menu.
class Starter : public Page {
public:
    Starter();
    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label7_Click();
    void Image1_Click();

    Image title1{*this, {.Picture = "shell/title.svg", .Left = 240, .Top = 120, .Width = 6855, .Height = 1455, .Stretch = true}};
    Label Label6{*this, {.Caption = "I.T.I. AMADENO DA TORVACE (FIRENZE)", .Left = 1200, .Top = 1680, .Width = 5295, .Height = 255,
                         .ForeColor = Navy, .Font = LinkFont, .MousePointer = MousePointer::Hand}};
    Label Label1{*this, Link("Cenni sul Programma          Svolto in Informatica...", 240, 2400, 3015, 615, DarkGreen)};
    Label Label2{*this, Link("Alunni e Disavventure                 Principali...", 3840, 2520, 3015, 615, Red)};
    Label Label3{*this, Link("Battute, Risate e                              Umorismo....", 2520, 3600, 3015, 615, Yellow)};
    Label Label4{*this, Link("  Uscita...", -120, 4540, 1215, 360, Blue)};
    Label Label5{*this, Link("Ringraziamenti...", 2640, 4560, 2055, 375, Blue)};
    Label Label7{*this, Link("  Produzione...", 5640, 4545, 1935, 375, Blue)};
    Image Image1{*this, {.Picture = "shell/requirements_icon.svg", .Left = 1440, .Top = 4200, .Width = 480, .Height = 480,
                         .MousePointer = MousePointer::Hand, .ToolTipText = "Requisiti Di Sistema..."}};
    Image Image2{*this, {.Picture = "shell/starter_left.svg", .Left = 960, .Top = 3240, .Width = 825, .Height = 735}};
    Image Image3{*this, {.Picture = "shell/starter_right.svg", .Left = 6370, .Top = 3240, .Width = 495, .Height = 870, .Stretch = true}};
    // The frame round the links and the lines that join them, three pixels wide.
    // the corner right of the school's name, down to the rule over the bottom links
    Line Line1{*this, {6720, 2160, 7200, 2160, 3}};
    Line Line2{*this, {7200, 2160, 7200, 4380, 3}};
    // the box round the course link
    Line Line3{*this, {200, 2360, 3295, 2360, 3}};
    Line Line4{*this, {3295, 2360, 3295, 3055, 3}};
    Line Line5{*this, {3295, 3055, 200, 3055, 3}};
    Line Line6{*this, {200, 3055, 200, 2360, 3}};
    // the box round the album link
    Line Line7{*this, {3800, 2480, 6895, 2480, 3}};
    Line Line8{*this, {6895, 2480, 6895, 3175, 3}};
    Line Line9{*this, {6895, 3175, 3800, 3175, 3}};
    Line Line10{*this, {3800, 3175, 3800, 2480, 3}};
    // the box round the jokes link
    Line Line11{*this, {2480, 3560, 5575, 3560, 3}};
    Line Line12{*this, {5575, 3560, 5575, 4250, 3}};
    Line Line13{*this, {5575, 4250, 2480, 4250, 3}};
    Line Line14{*this, {2480, 4250, 2480, 3560, 3}};
    // joining the boxes
    Line Line15{*this, {3295, 2760, 3800, 2760, 3}};
    Line Line16{*this, {1800, 3055, 1800, 3780, 3}};
    Line Line17{*this, {1800, 3780, 2480, 3780, 3}};
    // under the school's name
    Line Line18{*this, {1200, 1980, 6495, 1980, 3}};
    // the rule over the bottom links, broken by the requirements icon, and the tick down to the exit
    Line Line19{*this, {2100, 4380, 7200, 4380, 3}};
    Line Line20{*this, {600, 4380, 1400, 4380, 3}};
    Line Line21{*this, {600, 4380, 600, 4540, 3}};
    // round the requirements icon
    Line Line22{*this, {1400, 4160, 1960, 4160, 3}};
    Line Line23{*this, {1960, 4160, 1960, 4720, 3}};
    Line Line24{*this, {1400, 4720, 1960, 4720, 3}};
};

// The exit confirmation.
class Quit : public PopUp {
public:
    Quit();
    void Form_Load() override;
    void Label4_Click();
    void Label1_Click();

    Label Label2{*this, {.Caption = "Sei Davvero Sicuro di Voler Uscire??", .Left = 120, .Top = 360, .Width = 2295, .Height = 975,
                         .ForeColor = Red, .Font = {"Copperplate Gothic Bold", 12.75f, true}, .MousePointer = MousePointer::Hand}};
    Image Image1{*this, {.Picture = "shell/quit_left.svg", .Left = 2640, .Top = 120, .Width = 975, .Height = 975, .Stretch = true}};
    Image Image2{*this, {.Picture = "shell/quit_right.svg", .Left = 3240, .Top = 120, .Width = 1815, .Height = 1695, .Stretch = true}};
    Label Label4{*this, Link("Voglio Uscireee!!", 240, 2040, 2055, 375, Blue)};
    Label Label1{*this, Link("Uhm, Forse rimango...", 2520, 2040, 2655, 375, Blue)};
};

}  // namespace shell
