/*
 * Declares the album's full-size pages as Page subclasses. Their controls are members built from
 * designs in declaration order, and hub.cpp defines the handlers and wires them in each
 * constructor. The hub namespace holds designs that hub.cpp defines for use outside it: the fair's
 * and exhibition's pictures, titles and texts, the eye-pointer link builder and the two
 * fourteen-segment flowcharts. Pages with a flowchart keep its drawn segments in a Lines vector
 * that the constructor fills. Private static helpers on Quotidiano, compit_funz and imax2 build
 * repeated designs, so their member initialisers differ only in position, caption or tooltip.
 */
#pragma once
// The class album's full-size pages: the hub on the blackboard, the fair, the
// exhibition and its dolphins, the daily-life board and the three pages under it.
#include <memory>
#include <string>
#include <vector>

#include "shell/container.h"
#include "shell/conventions.h"

namespace shell {
// Only declared here. hub.cpp includes shell/starter.h where the hub's back link calls ShowPage
// with it.
class Starter;
}

namespace album {

using namespace forms;

namespace hub {
// A link whose pointer is the eye stored with the album, not the hand.
Label::Design EyeLink(std::string caption, Twips left, Twips top, Twips width, Twips height, Color color);

// What the fair and the exhibition show in every build: their pictures,
// titles and texts, and the frames round their links.
extern const Image::Design kFairPicture;
extern const Label::Design kFairTitle;
extern const Label::Design kFairText;
extern const Image::Design kArtechPicture;
extern const Label::Design kArtechTitle;
extern const Label::Design kArtechText;
extern const Image::Design kDolphinPicture;
// x1, y1, x2, y2: a box round each link and the connectors of the flowchart.
extern const shell::Segment kFutShowLines[14];
// Both bounds must agree with the definitions in hub.cpp, which hold exactly fourteen segments
// each.
extern const shell::Segment kArtechLines[14];
}  // namespace hub

// The album's hub: the links written over a blackboard.
class Disavventure : public Page {
public:
    // Only the professors' link uses it; the other hub links take named colours.
    static constexpr Color Purple = 0xC000C0;

    Disavventure();
    // Places the page at the top-left corner each time it is activated. The click handlers are
    // plain members that reach their events only through the constructor's Wire calls.
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label4_Click();

    // Larger than the page on every side, so it lies under the whole page.
    Image Image1{*this, {.Picture = "album/hub/lavagna.svg", .Left = -1320, .Top = -960, .Width = 8760, .Height = 5880}};
    Label Label2{*this, Link(" Future Show....", 2160, 2400, 1935, 375, BrightGreen)};
    Label Label5{*this, Link(" Vita Quotidiana....", 4440, 2520, 2295, 375, Yellow)};
    Label Label6{*this, Link("I Mitici Professori....", 3720, 3240, 2655, 375, Purple)};
    Label Label1{*this, Link(" MediaRtech....", 2520, 3840, 1815, 375, Cyan)};
    Label Label3{*this, Link(" Alunni.....", 5520, 4080, 1335, 375, Red)};
    // BackLink takes an optional top here; the fair, exhibition and gate call it with no
    // arguments.
    Label Label4{*this, shell::BackLink(4560)};
};

// The day at the technology fair in Bologna.
class FutShow1 : public Page {
public:
    FutShow1();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Image2_Click();
    void Image3_Click();
    void Label4_Click();

    Image Image1{*this, hub::kFairPicture};
    Label Label3{*this, hub::kFairTitle};
    Label Label6{*this, hub::kFairText};
    // These two links are framed by boxes in hub::kFutShowLines, so moving a link means moving its
    // box too.
    Label Label1{*this, hub::EyeLink("Immagini...", 2400, 3600, 1455, 375, Yellow)};
    Label Label2{*this, hub::EyeLink("Ragazze...", 4200, 4320, 1215, 375, DarkGreen)};
    // Image3 sits left of Image2 despite the numbering; both are 480 square at top 4275.
    Image Image3{*this, {.Picture = "album/hub/notepad.svg", .Left = 6120, .Top = 4275, .Width = 480, .Height = 480,
                         .MousePointer = MousePointer::Hand, .ToolTipText = "....ehm...."}};
    Image Image2{*this, {.Picture = "album/hub/notepad.svg", .Left = 6720, .Top = 4275, .Width = 480, .Height = 480,
                         .MousePointer = MousePointer::Hand, .ToolTipText = "Il Programma del giorno..."}};
    Label Label4{*this, shell::BackLink()};
    // A small flowchart: the photograph leads to the pictures, the pictures to the girls.
    std::vector<std::unique_ptr<Line>> Lines;
};

// The multimedia exhibition in Florence.
class Artech1 : public Page {
public:
    Artech1();
    void Form_Activate() override;
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();

    Image Image1{*this, hub::kArtechPicture};
    Label Label1{*this, hub::kArtechTitle};
    Label Label2{*this, hub::kArtechText};
    // Framed by boxes in hub::kArtechLines, which must move with these links.
    Label Label3{*this, hub::EyeLink(" Immagini...", 3840, 3600, 1455, 375, Blue)};
    Label Label4{*this, Link(" CyberFin...", 4920, 4320, 1455, 375, Yellow)};
    Label Label5{*this, shell::BackLink()};
    // Filled from hub::kArtechLines by the constructor.
    std::vector<std::unique_ptr<Line>> Lines;
};

// The exhibition's dolphins.
class Dolphin : public Page {
public:
    Dolphin();
    void Form_Activate() override;
    void Label1_Click();
    void Label4_Click();

    Image Image1{*this, hub::kDolphinPicture};
    Label Label3{*this, {.Caption = "Nuotare con un delfino è un'esperienza piacevole? Ora la CyberFin vi offre un "
                                    "incontro virtuale con un gruppo di simpaticissimi delfini!",
                         .Left = 4200, .Top = 720, .Width = 3015, .Height = 2055, .ForeColor = Navy,
                         .Font = {"Times New Roman", 12.0f, true}}};
    // The box in hub.cpp's kDolphinLines is drawn round this link's bounds, 4200..5655 by
    // 4320..4695.
    Label Label1{*this, hub::EyeLink("Immagini...", 4200, 4320, 1455, 375, DarkGreen)};
    Label Label4{*this, shell::BackLink(4560)};
    std::vector<std::unique_ptr<Line>> Lines;
};

// The board of daily life: four galleries, three videos and the small pictures.
class Quotidiano : public Page {
public:
    // Like the three pages under it, and unlike the hub, fair, exhibition and dolphins, it
    // declares no Form_Activate.
    Quotidiano();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();
    void Image2_Click();
    void Image9_Click();
    void Image11_Click();
    void Image10_Click();
    void Image13_Click();
    void Image14_Click();
    void Image15_Click();
    void Image16_Click();
    void Image12_Click();
    void Image4_Click();
    void Image5_Click();
    void Image6_Click();
    void Image3_Click();
    void Image7_Click();
    void Image8_Click();

    Image Image1{*this, {.Picture = "album/hub/banner.svg", .Left = 105, .Top = 120, .Width = 7095, .Height = 630,
                         .Stretch = true}};
    // The four thumbnails are 1620 by 1080 at top 1080, set 1800 apart from 120. kQuotidianoLines
    // starts a connector inside three of them, at x 2880, 4800 and 6480.
    Image Image2{*this, {.Picture = "album/hub/thumb_edfisica.svg", .Left = 120, .Top = 1080, .Width = 1620, .Height = 1080,
                         .Stretch = true, .Border = true}};
    Image Image9{*this, {.Picture = "album/hub/thumb_elettr.svg", .Left = 1920, .Top = 1080, .Width = 1620, .Height = 1080,
                         .Stretch = true, .Border = true}};
    Image Image11{*this, {.Picture = "album/hub/thumb_divert.svg", .Left = 3720, .Top = 1080, .Width = 1620,
                          .Height = 1080, .Stretch = true, .Border = true}};
    Image Image10{*this, {.Picture = "album/hub/thumb_studio.svg", .Left = 5520, .Top = 1080, .Width = 1620,
                          .Height = 1080, .Stretch = true, .Border = true}};
    // Declared in the order 13, 15, 14, which is also their order from left to right.
    Image Image13{*this, VideoIcon(3240)};
    Image Image15{*this, VideoIcon(5040)};
    Image Image14{*this, VideoIcon(6600)};
    Label Label1{*this, Link(" Momenti di Educazione Fisica...", 240, 3600, 2415, 615, Blue)};
    // The run of blanks pushes the second word onto the second line of the 615-high label, as on
    // the pizzeria menu; Label5 needs 25 blanks in its narrower 2175 width.
    Label Label2{*this, Link(" Momenti di" + std::string(23, ' ') + "Elettronica...", 1560, 2880, 2415, 615, Yellow)};
    Label Label3{*this, Link(" Momenti di" + std::string(23, ' ') + "Divertimento...", 3720, 3480, 2415, 615, Red)};
    Label Label5{*this, Link("Momenti di" + std::string(25, ' ') + "Studio...", 5160, 2880, 2175, 615, DarkGreen)};
    Image Image16{*this, CameraIcon(2280, "Il Mitico Circuito....")};
    Image Image12{*this, CameraIcon(2880, "Arte By Morvino....")};
    Image Image4{*this, CameraIcon(3480, "Cartellino di Orlevi Aldebro (Okkupazione)...")};
    Image Image5{*this, CameraIcon(4080, "Pizzeria Hollerby...")};
    Image Image6{*this, CameraIcon(4680, "Capitan Bessurini....")};
    Image Image3{*this, CameraIcon(5280, "Il Mostro Pelvorra....")};
    Image Image7{*this, PapersIcon(6000, "Programma dell'Okkupazione 1997...")};
    Image Image8{*this, PapersIcon(6600, "Compito Sulle Funzioni del C...")};
    Label Label4{*this, shell::BackLink(4540, Blue, 360)};
    // Each video icon tied to the thumbnail of its gallery.
    std::vector<std::unique_ptr<Line>> Lines;

private:
    // Builders for the three icon kinds. Each fixes the picture, top, size and hand pointer, so a
    // caller gives only the left edge and, for cameras and papers, the tooltip.
    static Image::Design VideoIcon(Twips left);
    static Image::Design CameraIcon(Twips left, std::string tip);
    static Image::Design PapersIcon(Twips left, std::string tip);
};

// The programme of the school occupation of October 1997.
class Okkupaz97 : public Page {
public:
    Okkupaz97();
    void Label4_Click();

    // Locked, with a vertical scroll bar for a programme longer than the 4215-high box.
    RichTextBox RichTextBox1{*this, {.Left = 120, .Top = 120, .Width = 6975, .Height = 4215, .Locked = true,
                                     .ScrollBars = ScrollBars::Vertical}};
    Label Label4{*this, shell::BackLink()};
};

// A class test on C functions, as it was handed out.
class compit_funz : public Page {
public:
    compit_funz();
    void Label17_Click();

    // Rows step by 240 from top 120. Sub-items are indented to 360, and the two-line question 3
    // pushes them down to 1080.
    Label Label1{*this, Question("1) A cosa servono i prototipi di funzione?", 120, 120, 4335)};
    Label Label2{*this, Question("2)Che differenza c'è fra dichiarazione e definizione di Funzione?", 120, 360, 6855)};
    Label Label3{*this, Question("3)Scrivere i prototipi di funzione per realizzare i seguenti sottoprogrammi:", 120, 600,
                                 5895, 495)};
    Label Label4{*this, Question("a)calcolo del minimo di un vettore di m elementi interi.", 360, 1080, 5655)};
    Label Label5{*this, Question("b)ordinamento di un vettore di K elementi reali.", 360, 1320, 4935)};
    Label Label6{*this, Question("c)ricerca con sentinella.", 360, 1560, 4935)};
    Label Label7{*this, Question("4)Descrivere il concetto di visibilità locale di una variabile.", 120, 1920, 6975)};
    Label Label8{*this, Question("5)Cosa accade se una variabile ha una visibilità globale?", 120, 2160, 6255)};
    Label Label9{*this, Question("6)A cosa servono le variabili di tipo Static?", 120, 2400, 4935)};
    Label Label10{*this, Question("7)Come posso rendere visibile una variabile in più file?", 120, 2640, 6135)};
    Label Label11{*this, Question("8)Scrivere il codice della seguente funzione:", 120, 2880, 4935)};
    Label Label12{*this, Question("void Estrai_Stringa(char s[], char t[], int inizio, int ncar);", 480, 3120, 6015)};
    Label Label13{*this, Question("per memorizzare in t i primi ncar caratteri di s a partire da inizio.", 240, 3360, 6855)};
    Label Label14{*this, Question("Es. il seguente frammento di codice:", 480, 3600, 4935)};
    Label Label15{*this, Question("char s[10]=\"Olanda\", t[10];", 1080, 3840, 2895)};
    // The twelve blanks separate the call from its expected result on the one line.
    Label Label16{*this, Question("Estrai_Stringa (s,t,2,4)" + std::string(12, ' ') + "deve dare t=\"Land\"", 1080, 4080,
                                  5775)};
    Label Label17{*this, shell::BackLink()};

private:
    static Label::Design Question(std::string text, Twips left, Twips top, Twips width, Twips height = 255);
};

// The menu of the class's favourite (and imaginary) pizzeria.
class imax2 : public Page {
public:
    imax2();
    void Label4_Click();

    Image Image1{*this, {.Picture = "album/hub/pizzeria.svg", .Left = 0, .Top = 0, .Width = 5775, .Height = 4545}};
    // Opaque and white, so the title stands out over the pizzeria picture, which covers 0..5775 by
    // 0..4545.
    Label Label2{*this, {.Caption = "PIZZERIA" + std::string(16, ' ') + "HOLLERBY..", .Left = 2040, .Top = 360,
                         .Width = 1815, .Height = 615, .ForeColor = Red,
                         .Font = {"Mercurius Script MT Bold", 11.25f, true}, .Opaque = true, .BackColor = White}};
    Label Label1{*this, {.Caption = "MENU':", .Left = 6120, .Top = 120, .Width = 975, .Height = 255, .ForeColor = Red,
                         .Font = {"Mercurius Script MT Bold", 11.25f, true}}};
    // The blanks put each dish on a line of its own in the narrow label.
    Label Label6{*this, Text("-PIZZA ALLA COSMARELLA" + std::string(14, ' ') + "-PIZZA ALLE RIGHE" + std::string(22, ' ') +
                                 "-PIZZA MATRICE" + std::string(13, ' ') + "-FICACCIA RIPIENA" + std::string(14, ' ') +
                                 "-HOLLERBY ATOMICO" + std::string(12, ' ') + "-SARSICCE AR' FOCO" +
                                 std::string(27, ' ') + "-RISO AL ZHUVAN",
                             6000, 600, 1215, 4095, Blue)};
    Label Label4{*this, WhiteBackLink()};

private:
    static Label::Design WhiteBackLink();
};

}  // namespace album
