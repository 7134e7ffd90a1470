#include "shell/info.h"

#include "shell/starter.h"

namespace shell {

// The three pages reset their back links to each link's own design colour,
// which is why the black pages come back cyan and bright green, not blue.

Requisiti::Requisiti() : Page(PageDesign(Black)) {
    Wire(Label4.Click, &Requisiti::Label4_Click);
    HoverHighlight(White, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
    });
}

void Requisiti::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Requisiti::Label4_Click() { ShowPage<Starter>(*this); }

const Credit kCredits[18] = {
    {"PROGRAMMA SCOLASTICO", "Prof. Sartini, Prof.ssa Morandi"},
    {"REGIA", "Bartolini, Cecchi"},
    {"STRUTTURA DEL PROGRAMMA", "Bartolini, Gori, Nesti"},
    {"FOTOGRAFO", "Lapini"},
    {"PROGRAMMI IN C", "Gori, Mugnai"},
    {"INSTALLAZIONE", "Nesti"},
    {"GRAFICA", "Fantoni, Lapini"},
    {"TESTI", "Cecchi, Innocenti"},
    {"SCANSIONE IMMAGINI", "Ciampi"},
    {"FILMATI", "Becattini, Ciampi"},
    {"MONTAGGIO FOTO", "Fantoni"},
    {"COLLAUDO", "tutta la classe"},
    {"INDENTAZIONE", "Mugnai"},
    {"ARTISTI DEI DIAGRAMMI DI FLUSSO", "Innocenti, Pratesi"},
    {"ANIMATORI", "Becattini, Fantoni, Pratesi"},
    {"COMBATTENTI CONTRO I CICLI INFINITI", "Gori, Nesti, Mugnai"},
    {"CORREZIONE DELLE BOMBE", "Cecchi, Vannucci"},
    {"STRUTTURA DEL PROGRAMMA DI AVVIO DEL CD", "Vannucci"},
};

std::string CreditsText(std::span<const Credit> credits) {
    std::string text;
    for (const Credit& c : credits) {
        if (!text.empty()) text += "  ";
        text += std::string(c.role) + ": " + c.names + ".";
    }
    return text;
}

produzione::produzione() : Page(PageDesign(Black)) {
    Wire(Label4.Click, &produzione::Label4_Click);
    HoverHighlight(White, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
        Resets(Label2, {&Label4}),
    });
}

void produzione::Form_Activate() {
    Left = 0;
    Top = 0;
}

void produzione::Label4_Click() { ShowPage<Starter>(*this); }

// No activation handler: the switch from the main menu puts the page in place.
Thanks::Thanks() : Page(PageDesign()) {
    Wire(Label3.Click, &Thanks::Label3_Click);
    Wire(Label4.Click, &Thanks::Label4_Click);
    HoverHighlight(White, {
        Lit(Label3, {&Label4}),
        Lit(Label4, {&Label3}),
        Resets(*this, {&Label3, &Label4}),
        Resets(Label2, {&Label3, &Label4}),
    });
}

// The thanks page stays visible beneath the sponsor window.
void Thanks::Label3_Click() { PopUp<sponsor>(); }

// The main menu never moves, so it is only shown again.
void Thanks::Label4_Click() {
    Visible = false;
    Get<Starter>().Visible = true;
}

sponsor::sponsor()
    : PopUp({.Caption = "Lo Sponsor del Programma.......", .ClientWidth = 6915, .ClientHeight = 5775,
             .BackColor = WindowBackground, .BorderStyle = BorderStyle::FixedToolWindow}) {
    Wire(Label4.Click, &sponsor::Label4_Click);
    // The picture fills the window, so it takes the place of the background's reset.
    HoverHighlight(Red, {
        Lit(Label4, {}),
        Resets(Image1, {&Label4}),
    });
}

void sponsor::Form_Load() { CenterForm(*this); }

void sponsor::Label4_Click() { Unload(*this); }

Bombe::Bombe() : Bombe(BorderStyle::FixedToolWindow, "BOMBe.rtf") {}

Bombe::Bombe(forms::BorderStyle border, const char* boxFile)
    : PopUp({.Caption = "Le Bombe e le Cavolate di Tutto l'anno....", .ClientWidth = 7860, .ClientHeight = 5460,
             .BackColor = LightGrey, .BorderStyle = border}),
      RichTextBox1(*this, {.FileName = boxFile, .Left = 1800, .Top = 960, .Width = 4215, .Height = 3375,
                           .Locked = true, .ScrollBars = ScrollBars::Vertical}) {
    Wire(Label4.Click, &Bombe::Label4_Click);
    HoverHighlight(White, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
        Resets(Image2, {&Label4}),
    });
}

void Bombe::Form_Load() { CenterForm(*this); }

void Bombe::Label4_Click() { Unload(*this); }

}  // namespace shell
