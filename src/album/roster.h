#pragma once
// The class roster: the fifteen students in a column of names, and a card on
// the right with the chosen student's details, nicknames, biography and photograph.
#include "shell/conventions.h"

namespace album {

using namespace forms;

// What the card shows of a student.
struct Card {
    const char* nome;
    const char* via;
    const char* tel;
    const char* sopran;
    const char* bio;
};

// One student of the class: the name in the column, the card and the photograph.
struct Student {
    const char* caption;  // surname first, as in the register
    Twips width;          // of the name link
    Card card;
    const char* photo;  // read from the disc by bare name
};

// In the order of the register. Pernozzi (row 11) is the one with the sound icon.
extern const Student kStudents[15];

class alunni : public PopUp {
public:
    alunni();
    void Form_Load() override;
    // The click on any of the fifteen names: row counts from 0, in the order of the column.
    void Name_Click(int row);
    // Fills the name, address, telephone and nickname boxes and the biography.
    void FillCard(const Card& c);
    void Image1_Click();
    void Image2_Click();
    void mnm_Click();
    void Label4_Click();

    // The name link of a row, built from the class records.
    static Label::Design NameLink(int row);

    // The names; Label4 is the back link, so the numbers skip it.
    Label Label1{*this, NameLink(0)};
    Label Label2{*this, NameLink(1)};
    Label Label3{*this, NameLink(2)};
    Label Label5{*this, NameLink(3)};
    Label Label6{*this, NameLink(4)};
    Label Label7{*this, NameLink(5)};
    Label Label8{*this, NameLink(6)};
    Label Label9{*this, NameLink(7)};
    Label Label10{*this, NameLink(8)};
    Label Label11{*this, NameLink(9)};
    Label Label12{*this, NameLink(10)};
    Label Label13{*this, NameLink(11)};
    Label Label14{*this, NameLink(12)};
    Label Label15{*this, NameLink(13)};
    Label Label16{*this, NameLink(14)};

    Line Line1{*this, {.X1 = 2760, .Y1 = 120, .X2 = 2760, .Y2 = 5640, .BorderWidth = 2}};
    Label Label17{*this, CardCaption("Nome e Cognome", 3000, 240, 1815)};
    TextBox nome{*this, {.Left = 3000, .Top = 480, .Width = 4215, .Height = 285}};
    Label Label18{*this, CardCaption("Indirizzo", 3000, 960, 1095)};
    TextBox via{*this, {.Left = 3000, .Top = 1200, .Width = 4215, .Height = 285}};
    Label Label19{*this, CardCaption("Telefono", 3000, 1680, 1095)};
    TextBox tel{*this, {.Left = 3000, .Top = 1920, .Width = 4215, .Height = 285}};
    Line Line2{*this, {.X1 = 2760, .Y1 = 2400, .X2 = 7200, .Y2 = 2400, .BorderWidth = 2}};

    // The lower half of the card: nicknames and biography, or the photograph.
    Label Label20{*this, CardCaption("Soprannome:", 3120, 2640, 2775)};
    TextBox sopran{*this, {.Left = 3000, .Top = 2880, .Width = 4215, .Height = 285}};
    Label lax{*this, Text("", 3120, 3360, 3735, 2055, Blue)};
    Image spaic{*this, {.Left = 3600, .Top = 2760, .Width = 3000, .Height = 2925, .Visible = false}};
    Image Image1{*this, {.Picture = "album/roster/photo_view.svg", .Left = 2160, .Top = 5400, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand}};
    Image Image2{*this, {.Picture = "album/roster/text_view.svg", .Left = 2160, .Top = 5400, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand, .Visible = false}};
    Image mnm{*this, {.Picture = "album/roster/sound.svg", .Left = 6720, .Top = 5400, .Width = 480, .Height = 480,
                      .MousePointer = MousePointer::Hand, .ToolTipText = "Pernozzi sei Con Noi???",
                      .Visible = false}};

    Label Label4{*this, shell::BackLink(5610)};

    // The fifteen names, in the order of the rows.
    Label* Names[15] = {&Label1,  &Label2,  &Label3,  &Label5,  &Label6,  &Label7,  &Label8, &Label9,
                        &Label10, &Label11, &Label12, &Label13, &Label14, &Label15, &Label16};

private:
    // The red captions over the card's boxes.
    static Label::Design CardCaption(const char* text, Twips left, Twips top, Twips width) {
        return {.Caption = text, .Left = left, .Top = top, .Width = width, .Height = 255, .ForeColor = Red,
                .Font = {"Copperplate Gothic Bold", 9.75f, true}};
    }
};

}  // namespace album
