#pragma once
// The information pages of the main menu (requirements, credits, thanks), the
// sponsor window over the thanks page and the jokes window.
#include <span>
#include <string>

#include "shell/container.h"

namespace shell {

// A back link painted on a ground of its own, the colour of what lies behind it.
inline Label::Design GroundedBackLink(Twips left, Twips top, Color color, Color ground) {
    Label::Design d = BackLink(top, color);
    d.Left = left;
    d.Opaque = true;
    d.BackColor = ground;
    return d;
}

// The system requirements, reached from the main menu's icon.
class Requisiti : public Page {
public:
    Requisiti();
    void Form_Activate() override;
    void Label4_Click();

    Label Label1{*this, Text("REQUISITI HARDWARE E SOFTWARE:", 120, 120, 7095, 495, Yellow, 13.5f)};
    // The blanks after the minimum configuration push the acceptable one onto a line of its own.
    Label Label5{*this, Text("CONFIGURAZIONE MINIMA: Gira un pò sotto sforzo su un 486Dx2, 8M di Ram, CD-ROM 2x e "
                             "Scheda Video da 1M.                                                                  "
                             "CONFIGURAZIONE ACCETTABILE: Basta un Pentium 70 con almeno 12M di Ram e Scheda Video "
                             "con almeno 2M",
                             120, 600, 7095, 1335, BrightGreen, 9.75f)};
    Label Label2{*this, Text("DIMENSIONI SCHERMO:   CONSIGLIATE 640 X 480                                                 "
                             "ACCETTABILI 800 X 600",
                             840, 2160, 5415, 615, Yellow, 9.75f)};
    Label Label3{*this, Text("NOTA: Per salvare Spazio e Memoria, le immagini sono state fatte a 100 punti per pollice "
                             "e con 256 colori, così che qualsiasi computer possa mostrarle. Molte foto sono state "
                             "scattate al chiuso e con poca luce, e per questo non sono venute bene come avremmo "
                             "voluto: scusateci se qualcuna è un po' scura.",
                             240, 2880, 6975, 1575, Orange, 9.75f)};
    Label Label4{*this, GroundedBackLink(0, 4540, Cyan, Black)};
};

// One role of the production credits and who held it.
struct Credit {
    const char* role;
    const char* names;
};
// The roles, in the order the credits list them.
extern const Credit kCredits[18];
// The credits as the page shows them: "ROLE: names." one after the other,
// two blanks apart.
std::string CreditsText(std::span<const Credit> credits);

// The production credits.
class produzione : public Page {
public:
    produzione();
    void Form_Activate() override;
    void Label4_Click();

    Label Label1{*this, {.Caption = "IL NOSTRO TEAM DI PRODUZIONE....", .Left = 360, .Top = 240, .Width = 6375, .Height = 495,
                         .ForeColor = Yellow, .Font = {"Copperplate Gothic Bold", 15.75f, true}}};
    Label Label2{*this, Text(CreditsText(kCredits), 120, 720, 7095, 3735, BrightGreen, 9.75f)};
    Label Label4{*this, BackLink(4500, BrightGreen)};
};

// The thanks, from which the sponsor window opens.
class Thanks : public Page {
public:
    Thanks();
    void Label3_Click();
    void Label4_Click();

    Label Label6{*this, Text("Si ringraziano tutti i Professori per il programma svolto, per la pazienza e per le "
                             "iniziative più divertenti dell'anno; un grazie speciale alla Prof.ssa Morandi, che ha "
                             "curato l'informatica teorica, e al Prof. Sartini, che ha approfondito la materia e ci "
                             "ha guidato nel nostro primo linguaggio di programmazione.",
                             2280, 120, 4815, 1455, Red)};
    Label Label1{*this, Text("Si ringraziano inoltre i più attivi sostenitori di questo programma che hanno contribuito "
                             "alla riuscita e allo sviluppo di nuove linee di programmazione visuale:",
                             2160, 1680, 4575, 615, Navy)};
    Label Label2{*this, Text("Un grazie a Fantoni e Lapini per la grafica e a Ciampi per il fotomontaggio della "
                             "classe, a tutti quelli che hanno provato e giudicato le versioni beta (e ne hanno "
                             "sopportato i difetti), a Becattini e Pratesi per i filmati della classe e a Vannucci "
                             "per il programma di avvio del CD.",
                             120, 2400, 5055, 2055, DarkGreen)};
    Image Image1{*this, {.Picture = "shell/thanks_left.svg", .Left = 120, .Top = 240, .Width = 1815, .Height = 1935,
                         .Stretch = true}};
    Image Image3{*this, {.Picture = "shell/thanks_right.svg", .Left = 5280, .Top = 3480, .Width = 1965, .Height = 1260,
                         .Stretch = true}};
    Label Label3{*this, Link(" Sponsor...", 1560, 4540, 1215, 375, Blue)};
    Label Label4{*this, BackLink()};
};

// The sponsor's picture, over the thanks page.
class sponsor : public PopUp {
public:
    sponsor();
    void Form_Load() override;
    void Label4_Click();

    Image Image1{*this, {.Picture = "shell/sponsor.svg", .Left = 0, .Top = 0, .Width = 6900, .Height = 5790}};
    Label Label4{*this, GroundedBackLink(1560, 5280, Blue, White)};
};

// The jokes of the year, from the rich-text file on the disc.
class Bombe : public PopUp {
public:
    Bombe();
    void Form_Load() override;
    void Label4_Click();

    // Reads the file its design names, "BOMBe.rtf", as the window loads.
    RichTextBox RichTextBox1;
    Image Image2{*this, {.Picture = "shell/bombe_back.svg", .Left = 360, .Top = 120, .Width = 7095, .Height = 4965,
                         .Stretch = true}};
    Image Image1{*this, {.Picture = "shell/bombe_left.svg", .Left = 120, .Top = 120, .Width = 1215, .Height = 2355,
                         .Stretch = true}};
    Image Image3{*this, {.Picture = "shell/bombe_right.svg", .Left = 6600, .Top = 3480, .Width = 1170, .Height = 1920,
                         .Stretch = true}};
    Label Label4{*this, BackLink(5110)};

protected:
    // The jokes window of an edition that frames it otherwise and whose box
    // names another file, or none ("").
    Bombe(forms::BorderStyle border, const char* boxFile);
};

}  // namespace shell
