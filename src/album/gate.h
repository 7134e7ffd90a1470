#pragma once
// The access-word gate of the fair page and the gallery behind it.
#include "album/hub.h"
#include "album/picture_stepper.h"

namespace album {

// The gate: a text typed in the box is checked for the access word.
class Pass : public Page {
public:
    Pass();
    void Form_Activate() override;
    void Label1_Click();
    void Label4_Click();
    void Image2_MouseMove();
    void Form_MouseMove();

    Image Image2{*this, {.Picture = "album/galleries/gate_guard.svg", .Left = 600, .Top = 120, .Width = 1335,
                         .Height = 1935, .Stretch = true}};
    Image Image1{*this, {.Picture = "album/galleries/gate_key.svg", .Left = 2280, .Top = 360, .Width = 4335,
                         .Height = 1455, .Stretch = true}};
    Label Label6{*this, Text("Questo punto di Accesso invia verso le Immagini delle ragazze del FuturShow. "
                             "Queste immagini sono riservate agli alunni della classe Velmora e a chi da loro "
                             "autorizzato: digitare la password nella casella e verificarla con l'utility "
                             "Accesso. Si possono usare lettere maiuscole o minuscole.",
                             600, 2520, 5895, 1095, Black)};
    RichTextBox RichTextBox1{*this, {.Left = 360, .Top = 3960, .Width = 4455, .Height = 375, .Locked = false,
                                     .ScrollBars = ScrollBars::None}};
    Label Label1{*this, {.Caption = "Accesso...", .Left = 5160, .Top = 3960, .Width = 1455, .Height = 375,
                         .ForeColor = DarkGreen, .Font = {"Mercurius Script MT Bold", 14.25f, true},
                         .MouseIcon = "album/galleries/check_pointer.svg"}};
    Label ver{*this, Text("", 2040, 4440, 3975, 375, Red, 9.75f)};
    Label Label4{*this, shell::BackLink()};
    // The access word, from the settings store (its default is the disc's).
    // It is kept in no control: no key can reach it, and nothing on the page
    // shows it but the hint.
    const std::string accessWord = AccessWord();
    // The hint line's text: the access word in capitals.
    std::string Hint() const;

protected:
    // A gate whose hint waits another number of whole seconds after the last move.
    explicit Pass(int restSeconds);

private:
    static std::string AccessWord();
    int restSeconds_;
    bool resting_ = false;  // a hint pause is running
    double restFrom_ = 0;   // when the pointer last moved over the small picture
};

// The gallery behind the gate; its way back leads to the album hub.
class FutShow_Girl : public PictureStepper {
public:
    FutShow_Girl();
    void Label4_Click() override;
    Image& ima = Picture;
};

}  // namespace album
