#pragma once
// The teachers' page: the class's eleven teachers, a paragraph about each in
// the text panel, and the video of the class behind the mathematics teacher.
#include <array>

#include "album/hub.h"

namespace album {

using namespace forms;

class prufi : public Page {
public:
    prufi();
    // Label1_Click ... Label11_Click: the teacher of a screen row, 1 to 11.
    void Teacher_Click(int row);
    void Image13_Click();
    void Label12_Click();

    // The name label of a screen row, 1 to 11, as designed.
    static Label::Design Name(int row);
    // The eleven name labels, top to bottom.
    std::array<Label*, 11> Names();

    Label Label13{*this, {.Caption = " I MITICI PROFESSORI.....", .Left = 1320, .Top = 0, .Width = 5175, .Height = 495,
                          .ForeColor = Red, .Font = {"Times New Roman", 20.25f, true}}};
    Label Label1{*this, Name(1)};
    Label Label8{*this, Name(2)};
    Label Label7{*this, Name(3)};
    Label Label6{*this, Name(4)};
    Label Label5{*this, Name(5)};
    Label Label4{*this, Name(6)};
    Label Label3{*this, Name(7)};
    Label Label2{*this, Name(8)};
    Label Label9{*this, Name(9)};
    Label Label10{*this, Name(10)};
    Label Label11{*this, Name(11)};
    Label spy{*this, {.Left = 3480, .Top = 720, .Width = 3615, .Height = 3855, .ForeColor = Navy,
                      .Font = {"MS Sans Serif", 9.75f, true}, .Opaque = true, .BackColor = LightGrey}};
    Image Image13{*this, {.Picture = "album/teachers/video.svg", .Left = 6720, .Top = 4320, .Width = 480, .Height = 480,
                          .MousePointer = MousePointer::Hand, .ToolTipText = "Un Video Sulla nostra Classe...",
                          .Visible = false}};
    Label Label12{*this, shell::BackLink(4545)};
};

}  // namespace album
