#pragma once
// The album's single-picture windows: five opened from the camera icons of the
// daily-life page, two from the notepad icons of the fair page.
#include "shell/container.h"

namespace album {

using namespace forms;

// A line of the fair's day programme.
inline Label::Design ProgrammeLine(std::string text, Twips top, Twips height) {
    return {.Caption = std::move(text), .Left = 120, .Top = top, .Width = 7455, .Height = height,
            .ForeColor = Black, .Font = {"Copperplate Gothic Bold", 9.0f, true}};
}

// A back link away from the corner, or on a ground of its own.
inline Label::Design BackLinkAt(Twips left, Twips top) {
    Label::Design d = shell::BackLink(top);
    d.Left = left;
    return d;
}
inline Label::Design OpaqueBackLink(Twips top, Color ground) {
    Label::Design d = shell::BackLink(top);
    d.Opaque = true;
    d.BackColor = ground;
    return d;
}

// The day programme of the trip to the fair.
class Prog_futshow : public PopUp {
public:
    Prog_futshow();
    void Form_Load() override;
    void Label4_Click();

    Image Image1{*this, {.Picture = "album/pictures/futshow_title.svg", .Left = 120, .Top = 120, .Width = 7455,
                         .Height = 615, .Stretch = true}};
    Image Image2{*this, {.Picture = "album/pictures/futshow_subtitle.svg", .Left = 600, .Top = 840, .Width = 6570,
                         .Height = 480, .Stretch = true}};
    Label l1{*this, ProgrammeLine("- Ritrovo alla Stazione di Firenze Santa Maria Novella in testa al binario 10 "
                                  "alle ore 7,45.",
                                  1680, 495)};
    Label l2{*this, ProgrammeLine("- partenza col Treno espresso delle ore 8,12 per Bologna.", 2280, 255)};
    Label l3{*this, ProgrammeLine("- Arrivo alle ore 9,15 e trasferimento con Autobus linea n°21 alla Mostra.",
                                  2640, 495)};
    // The middle of the day, between the arrival at the fair and the end of the visit.
    Label l4{*this, ProgrammeLine("- Visita agli stand, con pausa per il pranzo dalle ore 12,30 alle ore 13,30 al "
                                  "punto ristoro della Mostra.",
                                  3240, 495)};
    Label l5{*this, ProgrammeLine("- Visita fino alle ore 17,25, ritrovo all'ingresso Michelino, trasferimento alla "
                                  "stazione con Autobus, partenza col treno espresso delle ore 18,13 per Firenze.",
                                  3840, 615)};
    Label l6{*this, ProgrammeLine("- Arrivo alle ore 19,26 alla Stazione di Firenze S.M.N.", 4680, 255)};
    Label Label4{*this, OpaqueBackLink(5280, White)};
};

// A photograph from the fair.
class Topa : public PopUp {
public:
    Topa();
    void Form_Load() override;
    void Label4_Click();

    // Taller than the window: its lower part stays out of sight.
    Image Image1{*this, {.Picture = "album/pictures/fair_stand.svg", .Left = 1440, .Top = 0, .Width = 4695,
                         .Height = 6660, .Stretch = true}};
    Label Label4{*this, shell::BackLink(4800)};
};

// The student card of the 1997 occupation. It has no back link: the hand
// closes it and brings back the daily-life page, which its opener hid.
class imax1 : public PopUp {
public:
    imax1();
    void Form_Load() override;
    void Image2_Click();

    Image Image1{*this, {.Picture = "album/pictures/badge.svg", .Left = 0, .Top = 0, .Width = 5505, .Height = 3390}};
    Image Image2{*this, {.Picture = "album/pictures/hand_left.svg", .Left = 50, .Top = 2880, .Width = 480,
                         .Height = 480}};
};

// A student's photomontage, read from the disc each time the window comes up.
class imax3 : public PopUp {
public:
    imax3();
    void Form_Load() override;
    void Form_Activate() override;
    void Label4_Click();

    Image Image1{*this, {.Left = 0, .Top = 0, .Width = 7650, .Height = 5115}};
    Label Label4{*this, BackLinkAt(1320, 4680)};
};

// The circuit built during the year, with the class's law of electronics.
class imax4 : public PopUp {
public:
    imax4();
    void Form_Load() override;
    void Label4_Click();

    Image Image1{*this, {.Picture = "album/pictures/circuit.svg", .Left = 0, .Top = 0, .Width = 7755, .Height = 5595}};
    Label Label1{*this, Text("LEGGE DI MORVINO: SPOSTANDO LE RESISTENZE A CASACCIO, IN QUALCHE MODO POTREBBE "
                             "TORNARE...",
                             5280, 120, 2175, 1215, Red)};
    Label Label4{*this, shell::BackLink(5200)};
};

// The monster, read from the disc; the picture starts above and left of the
// window, so its top-left part is cut off.
class Mostro_Nebbo : public PopUp {
public:
    Mostro_Nebbo();
    void Form_Load() override;
    void Form_Activate() override;
    void Label4_Click();

    Image Image1{*this, {.Left = -600, .Top = -720, .Width = 7170, .Height = 5640}};
    Label Label4{*this, shell::BackLink(4420, BrightGreen)};
};

// A student's drawing.
class arte : public PopUp {
public:
    arte();
    void Form_Load() override;
    void Label5_Click();

    Image Image1{*this, {.Picture = "album/pictures/drawing.svg", .Left = -120, .Top = 0, .Width = 4500,
                         .Height = 5325}};
    Label Label5{*this, shell::BackLink(5040, BrightGreen)};
};

}  // namespace album
