/*
 * Builds the album's seven single-picture windows. Every window but imax1 wires its back link to
 * close itself and gives the shell a hover table in which the link lights alone and chosen
 * surfaces put it back. imax1 has only its hand, which closes the card and shows the daily-life
 * page again. imax3 and Mostro_Nebbo start with an empty picture box and read their file on every
 * activation.
 */
#include "album/pictures.h"

#include "album/hub.h"

namespace album {

// Every one of these windows is centred by its own load handler; for imax4
// this overrides the placing that its design leaves to the system.

Prog_futshow::Prog_futshow()
    : PopUp({.Caption = "Il Programma della Mostra FuturShow....", .ClientWidth = 7725, .ClientHeight = 5610,
             .BackColor = White, .BorderStyle = BorderStyle::FixedToolWindow}) {
    // The two title images are not in the table either, so passing over them keeps the link lit.
    Wire(Label4.Click, &Prog_futshow::Label4_Click);
    // Of the programme lines only the last one resets the link.
    shell::HoverHighlight(Red, {
        shell::Lit(Label4, {}),
        shell::Resets(*this, {&Label4}),
        shell::Resets(l6, {&Label4}),
    });
}

void Prog_futshow::Form_Load() { shell::CenterForm(*this); }

void Prog_futshow::Label4_Click() { Unload(*this); }

Topa::Topa()
    : PopUp({.Caption = "Al FuturShow...", .ClientWidth = 7440, .ClientHeight = 5160, .BackColor = White,
             .BorderStyle = BorderStyle::FixedToolWindow}) {
    Wire(Label4.Click, &Topa::Label4_Click);
    // The photograph spans only 1440 to 6135 of the 7440-wide window, so the background shows on
    // both sides and needs its own reset row.
    shell::HoverHighlight(Red, {
        shell::Lit(Label4, {}),
        shell::Resets(*this, {&Label4}),
        shell::Resets(Image1, {&Label4}),
    });
}

void Topa::Form_Load() { shell::CenterForm(*this); }

void Topa::Label4_Click() { Unload(*this); }

imax1::imax1()
    : PopUp({.Caption = "Cartellino di Orlevi Aldebro (Okkupazione 1997)", .ClientWidth = 5490, .ClientHeight = 3390,
             .BackColor = LightGrey, .BorderStyle = BorderStyle::FixedToolWindow}) {
    // There is no hover table here, so nothing on this card lights.
    Wire(Image2.Click, &imax1::Image2_Click);
}

void imax1::Form_Load() { shell::CenterForm(*this); }

// The daily-life page is already at (0, 0) from the switch that first showed it.
void imax1::Image2_Click() {
    // The card is unloaded first; the page then only has Visible set, so nothing here moves it.
    Unload(*this);
    Get<Quotidiano>().Visible = true;
}

imax3::imax3()
    : PopUp({.Caption = "Capitan Bessurini e il suo \"Veliero Moderno\".. (Arte By Orlevi Aldebro)",
             .ClientWidth = 7620, .ClientHeight = 5040, .BackColor = LightGrey,
             .BorderStyle = BorderStyle::FixedToolWindow}) {
    Wire(Label4.Click, &imax3::Label4_Click);
    shell::HoverHighlight(Red, {
        shell::Lit(Label4, {}),
        shell::Resets(*this, {&Label4}),
        shell::Resets(Image1, {&Label4}),
    });
}

void imax3::Form_Load() { shell::CenterForm(*this); }

// The box has no design picture, so it stays empty until the first activation; each later
// activation reads the file again.
void imax3::Form_Activate() { Image1.Picture = LoadPicture("LUSTO.bmp"); }

void imax3::Label4_Click() { Unload(*this); }

imax4::imax4()
    : PopUp({.Caption = "Un Mitico Circuito Creato durante l'anno....", .ClientWidth = 7605, .ClientHeight = 5550,
             .BackColor = LightGrey, .BorderStyle = BorderStyle::FixedToolWindow}) {
    Wire(Label4.Click, &imax4::Label4_Click);
    // There is no window row because the picture, 7755 by 5595 at (0, 0), covers the whole 7605 by
    // 5550 client area, so the background is never under the pointer.
    shell::HoverHighlight(Red, {
        shell::Lit(Label4, {}),
        shell::Resets(Image1, {&Label4}),
    });
}

void imax4::Form_Load() { shell::CenterForm(*this); }

void imax4::Label4_Click() { Unload(*this); }

Mostro_Nebbo::Mostro_Nebbo()
    : PopUp({.Caption = "Il Mostro Pelvorra.........", .ClientWidth = 6330, .ClientHeight = 4740,
             .BackColor = LightGrey, .BorderStyle = BorderStyle::FixedDialog}) {
    Wire(Label4.Click, &Mostro_Nebbo::Label4_Click);
    // As in imax4, the picture from (-600, -720) reaches 6570 across and 4920 down, past the 6330
    // by 4740 client area.
    shell::HoverHighlight(Red, {
        shell::Lit(Label4, {}),
        shell::Resets(Image1, {&Label4}),
    });
}

void Mostro_Nebbo::Form_Load() { shell::CenterForm(*this); }

void Mostro_Nebbo::Form_Activate() { Image1.Picture = LoadPicture("pelvorra.bmp"); }

void Mostro_Nebbo::Label4_Click() { Unload(*this); }

arte::arte()
    : PopUp({.Caption = "Arte By Morvino Nevilo....", .ClientWidth = 4335, .ClientHeight = 5325,
             .BackColor = ButtonFace, .BorderStyle = BorderStyle::FixedToolWindow}) {
    Wire(Label5.Click, &arte::Label5_Click);
    // This link lights white, not red; its picture, from -120 to 4380 and 5325 high, covers the
    // 4335 by 5325 area.
    shell::HoverHighlight(White, {
        shell::Lit(Label5, {}),
        shell::Resets(Image1, {&Label5}),
    });
}

void arte::Form_Load() { shell::CenterForm(*this); }

void arte::Label5_Click() { Unload(*this); }

}  // namespace album
