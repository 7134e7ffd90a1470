#pragma once
#include "shell/container.h"

namespace lessons {

using namespace forms;

// The lesson on selection and loops, over the algorithms chapter: five topic
// links, each showing its explanation and loading its flowchart from the disc,
// and an icon that swaps the text for the flowchart.
class Cicli : public PopUp {
public:
    Cicli();
    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label7_Click();
    void Label5_Click();
    void Image1_Click();
    void Label4_Click();

    // One topic: where its flowchart goes, which file holds it, what it says.
    struct Topic {
        Twips left, top;
        const char* file;
        const char* text;
    };
    void ShowTopic(const Topic& t);

    Label Label6{*this, Text("L'istruzione di RIPETIZIONE, o Ciclo o Istruzione Iterativa, indica che un blocco di "
                             "istruzioni deve essere eseguito più volte, anche su dati che cambiano ad ogni giro; "
                             "ogni ciclo però deve avere una fine.",
                             480, 120, 6975, 735, Navy)};
    Label Label1{*this, Link("Istruz. di Selezione...      (con 1 Uscita)", 120, 1320, 2535, 615, DarkGreen)};
    Label Label2{*this, Link("Istruz. di Selezione...      (con 2 Uscite)", 120, 2160, 2535, 615, DarkGreen)};
    Label Label3{*this, Link("Ciclo Con Do-While..", 120, 3000, 2535, 375, DarkGreen)};
    Label Label7{*this, Link("Ciclo Con While-Do..", 120, 3600, 2535, 375, DarkGreen)};
    Label Label5{*this, Link("Cicli Con For....", 120, 4200, 1935, 375, DarkGreen)};
    Label Label4{*this, shell::BackLink(5040)};
    Label SPY{*this, Text("", 3000, 1080, 4335, 3375, Navy, 9.75f)};
    // Not stretched: it takes the size of the flowchart it is given.
    Image imax{*this, {.Left = 2880, .Top = 960, .Width = 4755, .Height = 3735, .Visible = false}};
    Image Image1{*this, {.Picture = "lessons/cicli/swap_icon.svg", .Left = 7080, .Top = 4800, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand}};
    Label ved{*this, {.Caption = "Ved. Esempio  >>", .Left = 5160, .Top = 4920, .Width = 1935, .Height = 255,
                      .ForeColor = DarkRed, .Font = {"MS Sans Serif", 9.75f, true}, .Visible = false}};
};

}  // namespace lessons
