/*
 * Builds the album's full-size pages and routes every click between them. The hub on the
 * blackboard leads to the fair, the exhibition, the daily-life board, the professors, the pupils
 * and back to the starter. The board leads on to galleries, videos, pictures and three pages of
 * its own. Each constructor draws its flowchart lines if it has any, wires its click handlers,
 * then makes one HoverHighlight call that says which controls light and which put lights out. Most
 * back links go through ShowPage with Order::HideFirst; the board, test and pizzeria pages instead
 * hide themselves and make visible the page Get returns. Every Form_Activate here pins its page to
 * the top-left corner.
 */
#include "album/hub.h"

#include "album/galleries.h"
#include "album/gate.h"
#include "album/pictures.h"
#include "album/players.h"
#include "album/roster.h"
#include "album/teachers.h"
#include "shell/starter.h"

namespace album {

using shell::Lit;
using shell::PopUp;
using shell::Resets;
using shell::ShowPage;

namespace {

// Seven segments, read as in hub::kFutShowLines. The first four make the box 4080..5760 by
// 4200..4680 round the pictures link at 4200, 4320. The next two are a connector along y 3120 that
// drops at x 4920 onto the box's top. The last leaves the box's bottom at x 4920 and stops at
// 4920.
constexpr shell::Segment kDolphinLines[] = {
    {4080, 4200, 5760, 4200}, {5760, 4200, 5760, 4680}, {5760, 4680, 4080, 4680}, {4080, 4680, 4080, 4200},
    {2760, 3120, 4920, 3120}, {4920, 3120, 4920, 4200},
    {4920, 4680, 4920, 4920},
};

// Thumbnail to video icon: electronics, fun, study.
constexpr shell::Segment kQuotidianoLines[] = {
    {2880, 1200, 2880, 2400}, {2880, 2400, 3360, 2400},
    {4800, 1200, 4800, 2400}, {4800, 2400, 5280, 2400},
    {6480, 1200, 6480, 2400}, {6480, 2400, 6720, 2400},
};

// The occupation programme as the class typed it: Times New Roman 11, the
// headings centred, the organising group standing out from the others.
constexpr const char* kOkkupazione = R"rtf({\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\froman\fcharset0 Times New Roman;}}
\viewkind4\uc1\pard\qc\f0\fs22 Programma per\par
\b L'\ul OKKUPAZIONE\ulnone\b0\par
di Mercoled\'ec 15 Ottobre 1997\par
\pard\par
Ore 8.00: Assemblea dei rappresentanti di classe e d'istituto in Aula Magna.\par
Ore 8.30: Assemblea d'istituto divisa in tre sedi secondo l'indirizzo: Elettronica in Aula Magna, Informatica in palestra, Meccanica nell'Aula Disegno.\par
Ore 9.15: Gli studenti si recano nei gruppi scelti.\par
\par
\pard\qc\b\ul GRUPPI\ulnone\b0\par
\pard\par
1) Concerto dei gruppi della scuola: Palestra.\par
2) Sala disco: Aula Video.\par
3) Gruppo di discussione sulla riforma della scuola: Aula 12.\par
4) Gruppo di discussione sul nuovo esame di maturit\'e0: Aula 14.\par
5) Gruppo di discussione sulla riforma dei cicli e sui problemi interni dell'istituto: Aula 15.\par
6) Tornei di calcetto, ping-pong e briscola: Cortile e Aula 3.\par
7) Gruppo pulizie: ritrovo nell'atrio.\par
8) Pubbliche relazioni (stampa, genitori, presidenza): Vicepresidenza.\par
9) Sport: Campo esterno.\par
10) Musica e Arte: Aula di Disegno 2.\par
11) Giornalino della scuola: Laboratorio di Informatica.\par
12) Servizio d'ordine e giochi: Ingresso principale e Aula 7.\par
\b\ul 13) Gruppo organizzativo: Aula dei rappresentanti.\ulnone\b0\par
\par
Si raccomanda a tutti di rispettare le aule, i laboratori e il materiale della scuola: chi rompe paga!\par
\par
\pard\qc\b\ul TOTALE CHIUSURA DEL TRIENNIO\ulnone\b0\par
})rtf";

}  // namespace

// --- what the fair and the exhibition show in every build ---

const Image::Design hub::kFairPicture{.Picture = "album/hub/futshow.svg", .Left = 120, .Top = 120, .Width = 1935,
                                      .Height = 3735, .Stretch = true, .Border = true};
const Label::Design hub::kFairTitle{.Caption = "FUTURSHOW DI BOLOGNA...", .Left = 2280, .Top = 120, .Width = 5055,
                                    .Height = 375, .ForeColor = Red,
                                    .Font = {"Mercurius Script MT Bold", 15.75f, true}};
const Label::Design hub::kFairText = Text(
    "Il giorno della gita la nostra classe è andata al Futurshow con il Prof. Ghislardi, "
    "insieme alla classe Cantrisa e al suo professore Mastrilli; dei nostri mancava "
    "solo uno. Ritrovo alla stazione verso le 8.00, arrivo a Bologna verso le 9.15 e "
    "alle 10.00 eravamo dentro la fiera, che abbiamo girato fino alle 17.00. "
    "Il ritorno con il treno delle 18.00.",
    2280, 720, 4815, 1695, Navy);
const Image::Design hub::kArtechPicture{.Picture = "album/hub/artech.svg", .Left = 50, .Top = 40, .Width = 3450,
                                        .Height = 3435, .Stretch = true, .Border = true};
const Label::Design hub::kArtechTitle{.Caption = " Mostra Internazionale della MultiMedialità e Telematica.",
                                      .Left = 3550, .Top = 120, .Width = 3615, .Height = 615, .ForeColor = Red,
                                      .Font = LinkFont};
const Label::Design hub::kArtechText = Text(
    "Il 26 Marzo 1998 la classe, con il Prof. Ghislardi, ha visitato la mostra. Gli stand, "
    "allestiti alla Fortezza da Basso, erano una rassegna di spettacolari eventi "
    "internazionali ai confini dell'innovazione estetica e tecnologica.",
    3720, 960, 3255, 1695, DarkGreen);
const Image::Design hub::kDolphinPicture{.Picture = "album/hub/dolphin.svg", .Left = 80, .Top = 80, .Width = 3855,
                                         .Height = 3975, .Stretch = true, .Border = true};

// The first four segments frame the pictures link at 2400, 3600 with the box 2280..3960 by
// 3480..3960. The next four frame the girls' link at 4200, 4320 with 4080..5520 by 4200..4680. The
// connector from the photograph runs along y 3240 to x 3120 and drops to the first box's top.
// Three more lead from that box's bottom, across y 4080, to the second box's top at x 4800. Adding
// a segment means changing the bound 14 here and in hub.h.
const shell::Segment hub::kFutShowLines[14] = {
    {2280, 3480, 3960, 3480}, {3960, 3480, 3960, 3960}, {3960, 3960, 2280, 3960}, {2280, 3960, 2280, 3480},
    {4080, 4200, 5520, 4200}, {5520, 4200, 5520, 4680}, {5520, 4680, 4080, 4680}, {4080, 4680, 4080, 4200},
    {1200, 3240, 3120, 3240}, {3120, 3240, 3120, 3480},
    {3120, 3960, 3120, 4080}, {3120, 4080, 4800, 4080}, {4800, 4080, 4800, 4200},
    // off the bottom of the page, as if the chart went on
    {4800, 4680, 4800, 5280},
};

// Laid out like kFutShowLines but shifted to this page's links. One box goes round the pictures
// link at 3840, 3600 and one round the CyberFin link at 4920, 4320. The connector from the
// photograph runs along y 3000 and drops at x 4560. The step between the boxes crosses y 4080 to x
// 5640, and the last segment hangs below the second box.
const shell::Segment hub::kArtechLines[14] = {
    {3720, 3480, 5400, 3480}, {5400, 3480, 5400, 3960}, {5400, 3960, 3720, 3960}, {3720, 3960, 3720, 3480},
    {4800, 4200, 6480, 4200}, {6480, 4200, 6480, 4680}, {6480, 4680, 4800, 4680}, {4800, 4680, 4800, 4200},
    {1680, 3000, 4560, 3000}, {4560, 3000, 4560, 3480},
    {4560, 3960, 4560, 4080}, {4560, 4080, 5640, 4080}, {5640, 4080, 5640, 4200},
    {5640, 4680, 5640, 5160},
};

// Everything but the pointer icon comes from Link, so caption, bounds and colour match any other
// link built the same way.
Label::Design hub::EyeLink(std::string caption, Twips left, Twips top, Twips width, Twips height, Color color) {
    Label::Design d = Link(std::move(caption), left, top, width, height, color);
    d.MouseIcon = "album/hub/eye.svg";
    return d;
}

// --- the hub ---

Disavventure::Disavventure() : Page(shell::PageDesign()) {
    Wire(Label1.Click, &Disavventure::Label1_Click);
    Wire(Label2.Click, &Disavventure::Label2_Click);
    Wire(Label3.Click, &Disavventure::Label3_Click);
    Wire(Label5.Click, &Disavventure::Label5_Click);
    Wire(Label6.Click, &Disavventure::Label6_Click);
    Wire(Label4.Click, &Disavventure::Label4_Click);
    // Each link resets its own set, which is not always all the others: the
    // back link stays lit under most of them.
    shell::HoverHighlight(White, {
        Lit(Label1, {&Label3, &Label5, &Label2, &Label6}),
        Lit(Label2, {&Label3, &Label5, &Label1, &Label6}),
        Lit(Label3, {&Label5, &Label1, &Label2, &Label6}),
        Lit(Label4, {&Label3, &Label5, &Label1, &Label2}),
        Lit(Label5, {&Label3, &Label1, &Label2, &Label6}),
        Lit(Label6, {&Label4, &Label3, &Label5, &Label1, &Label2}),
        // The blackboard covers the whole page, so it stands for the background.
        Resets(Image1, {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6}),
    });
}

void Disavventure::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Disavventure::Label1_Click() { ShowPage<Artech1>(*this); }
void Disavventure::Label2_Click() { ShowPage<FutShow1>(*this); }
// The pupils open as a pop-up over the hub, not as a page in its place.
void Disavventure::Label3_Click() { PopUp<alunni>(); }
void Disavventure::Label5_Click() { ShowPage<Quotidiano>(*this); }
void Disavventure::Label6_Click() { ShowPage<prufi>(*this); }
// The only way from the hub back to the starter.
void Disavventure::Label4_Click() { ShowPage<shell::Starter>(*this, shell::Order::HideFirst); }

// --- the fair ---

FutShow1::FutShow1() : Page(shell::PageDesign()) {
    // The drawn segments are kept in Lines, so the page owns them for as long as it lives.
    Lines = shell::DrawLines(*this, hub::kFutShowLines);
    Wire(Label1.Click, &FutShow1::Label1_Click);
    Wire(Label2.Click, &FutShow1::Label2_Click);
    Wire(Image2.Click, &FutShow1::Image2_Click);
    Wire(Image3.Click, &FutShow1::Image3_Click);
    Wire(Label4.Click, &FutShow1::Label4_Click);
    // A link lights without putting out the others: only the background and
    // the photograph do that.
    shell::HoverHighlight(White, {
        Lit(Label1, {}),
        Lit(Label2, {}),
        Lit(Label4, {}),
        Resets(*this, {&Label4, &Label1, &Label2}),
        Resets(Image1, {&Label4, &Label1, &Label2}),
    });
}

void FutShow1::Form_Activate() {
    Left = 0;
    Top = 0;
}

void FutShow1::Label1_Click() { PopUp<FutShow_Image>(); }
// The girls' link opens the access-word gate as a page, not the gallery behind it.
void FutShow1::Label2_Click() { ShowPage<Pass>(*this); }
// Image2 and Image3 share one notepad picture; only their handlers and tooltips tell them apart.
void FutShow1::Image2_Click() { PopUp<Prog_futshow>(); }
void FutShow1::Image3_Click() { PopUp<Topa>(); }
void FutShow1::Label4_Click() { ShowPage<Disavventure>(*this, shell::Order::HideFirst); }

// --- the exhibition ---

Artech1::Artech1() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, hub::kArtechLines);
    Wire(Label3.Click, &Artech1::Label3_Click);
    Wire(Label4.Click, &Artech1::Label4_Click);
    // Only the back link and the background put lights out. So hovering the pictures link and then
    // CyberFin leaves both white until the pointer reaches the back link or the page.
    Wire(Label5.Click, &Artech1::Label5_Click);
    // The photograph has no handler: crossing it resets nothing.
    shell::HoverHighlight(White, {
        Lit(Label3, {}),
        Lit(Label4, {}),
        Lit(Label5, {&Label3, &Label4}),
        Resets(*this, {&Label3, &Label5, &Label4}),
    });
}

void Artech1::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Artech1::Label3_Click() { PopUp<artec_image>(); }
// CyberFin leads on to the dolphins page, whose back link returns here rather than to the hub.
void Artech1::Label4_Click() { ShowPage<Dolphin>(*this); }
void Artech1::Label5_Click() { ShowPage<Disavventure>(*this, shell::Order::HideFirst); }

// --- the dolphins ---

Dolphin::Dolphin() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kDolphinLines);
    Wire(Label1.Click, &Dolphin::Label1_Click);
    Wire(Label4.Click, &Dolphin::Label4_Click);
    // The back link puts the pictures link out, but the pictures link leaves the back link lit;
    // only the page resets both.
    shell::HoverHighlight(White, {
        Lit(Label1, {}),
        Lit(Label4, {&Label1}),
        Resets(*this, {&Label4, &Label1}),
    });
}

void Dolphin::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Dolphin::Label1_Click() { PopUp<dolph_image>(); }
void Dolphin::Label4_Click() { ShowPage<Artech1>(*this, shell::Order::HideFirst); }

// --- daily life ---

Image::Design Quotidiano::VideoIcon(Twips left) {
    // All three video icons share top 2280 and a 480 square, and only the left edge varies. That
    // edge decides where kQuotidianoLines can end a connector: the icon at 3240 spans 3240..3720
    // by 2280..2760, and its connector ends inside it at 3360, 2400.
    return {.Picture = "album/hub/video.svg", .Left = left, .Top = 2280, .Width = 480, .Height = 480,
            .MousePointer = MousePointer::Hand, .ToolTipText = "Un Video Sulla nostra Classe..."};
}

// The cameras stand 600 apart on one row at top 4320, from 2280 to 5280; only the left edge and
// the tooltip differ.
Image::Design Quotidiano::CameraIcon(Twips left, std::string tip) {
    return {.Picture = "album/hub/camera.svg", .Left = left, .Top = 4320, .Width = 480, .Height = 480,
            .MousePointer = MousePointer::Hand, .ToolTipText = std::move(tip)};
}

// Slightly larger than the cameras and set at 4260, so its bottom falls at 4770 against their
// 4800.
Image::Design Quotidiano::PapersIcon(Twips left, std::string tip) {
    return {.Picture = "album/hub/papers.svg", .Left = left, .Top = 4260, .Width = 585, .Height = 510,
            .MousePointer = MousePointer::Hand, .ToolTipText = std::move(tip)};
}

Quotidiano::Quotidiano() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kQuotidianoLines, 2);
    Wire(Label1.Click, &Quotidiano::Label1_Click);
    Wire(Label2.Click, &Quotidiano::Label2_Click);
    Wire(Label3.Click, &Quotidiano::Label3_Click);
    Wire(Label5.Click, &Quotidiano::Label5_Click);
    Wire(Label4.Click, &Quotidiano::Label4_Click);
    Wire(Image2.Click, &Quotidiano::Image2_Click);
    Wire(Image9.Click, &Quotidiano::Image9_Click);
    Wire(Image11.Click, &Quotidiano::Image11_Click);
    Wire(Image10.Click, &Quotidiano::Image10_Click);
    Wire(Image13.Click, &Quotidiano::Image13_Click);
    Wire(Image14.Click, &Quotidiano::Image14_Click);
    Wire(Image15.Click, &Quotidiano::Image15_Click);
    Wire(Image16.Click, &Quotidiano::Image16_Click);
    Wire(Image12.Click, &Quotidiano::Image12_Click);
    Wire(Image4.Click, &Quotidiano::Image4_Click);
    Wire(Image5.Click, &Quotidiano::Image5_Click);
    Wire(Image6.Click, &Quotidiano::Image6_Click);
    Wire(Image3.Click, &Quotidiano::Image3_Click);
    Wire(Image7.Click, &Quotidiano::Image7_Click);
    Wire(Image8.Click, &Quotidiano::Image8_Click);
    // The icons of the bottom row reset the links like the background; the
    // thumbnails, the video icons and the first two cameras do not.
    std::vector<Label*> links = {&Label1, &Label2, &Label3, &Label4, &Label5};
    // Gives, for one link, the other four in the order of links. For example, others(&Label3)
    // yields Label1, Label2, Label4, Label5, so lighting any link puts out every other one, the
    // back link included.
    auto others = [&links](Label* l) {
        std::vector<Label*> rest;
        for (Label* x : links)
            if (x != l) rest.push_back(x);
        return rest;
    };
    shell::HoverHighlight(White, {
        Lit(Label1, others(&Label1)),
        Lit(Label2, others(&Label2)),
        Lit(Label3, others(&Label3)),
        Lit(Label4, others(&Label4)),
        Lit(Label5, others(&Label5)),
        Resets(*this, links),
        Resets(Image3, links),
        Resets(Image4, links),
        Resets(Image5, links),
        Resets(Image6, links),
        Resets(Image7, links),
        Resets(Image8, links),
    });
}

// Each gallery has two ways in, its link and its thumbnail. They are wired to separate handlers
// that open the same pop-up: Label1 and Image2 here, then Label2 and Image9, Label3 and Image11,
// Label5 and Image10.
void Quotidiano::Label1_Click() { PopUp<Mom_edfisica>(); }
void Quotidiano::Image2_Click() { PopUp<Mom_edfisica>(); }
void Quotidiano::Label2_Click() { PopUp<Mom_elettr>(); }
void Quotidiano::Image9_Click() { PopUp<Mom_elettr>(); }
void Quotidiano::Label3_Click() { PopUp<Mom_Divert>(); }
void Quotidiano::Image11_Click() { PopUp<Mom_Divert>(); }
void Quotidiano::Label5_Click() { PopUp<Mom_studio>(); }
void Quotidiano::Image10_Click() { PopUp<Mom_studio>(); }
// By position on the row, the icons open Videor (3240), videor4 (5040) and Videor2 (6600); the
// order of the handlers does not follow the row.
void Quotidiano::Image13_Click() { PopUp<Videor>(); }
void Quotidiano::Image14_Click() { PopUp<Videor2>(); }
void Quotidiano::Image15_Click() { PopUp<videor4>(); }
// These cameras open pop-ups: Image16 at 2280, Image12 at 2880, Image6 at 4680 and Image3 at 5280.
// Image4 and Image5, between them, are handled apart.
void Quotidiano::Image16_Click() { PopUp<imax4>(); }
void Quotidiano::Image12_Click() { PopUp<arte>(); }
void Quotidiano::Image6_Click() { PopUp<imax3>(); }
void Quotidiano::Image3_Click() { PopUp<Mostro_Nebbo>(); }

// The student card shows over an empty container: the board goes first, and
// the card brings it back when it closes.
void Quotidiano::Image4_Click() {
    Visible = false;
    PopUp<imax1>();
}

// The pizzeria, the programme and the test replace the board as pages. Of the three, only
// Okkupaz97 comes back through ShowPage; the other two hide themselves.
void Quotidiano::Image5_Click() { ShowPage<imax2>(*this); }
void Quotidiano::Image7_Click() { ShowPage<Okkupaz97>(*this); }
void Quotidiano::Image8_Click() { ShowPage<compit_funz>(*this); }

// The hub is already in place: showing it is enough.
void Quotidiano::Label4_Click() {
    Visible = false;
    Get<Disavventure>().Visible = true;
}

// --- the occupation programme ---

Okkupaz97::Okkupaz97() : Page(shell::PageDesign()) {
    // The programme is set once, when the page is built. Its accented letters are written as RTF
    // escapes under the code page its header declares.
    RichTextBox1.Text = kOkkupazione;
    Wire(Label4.Click, &Okkupaz97::Label4_Click);
    // The box covers the page from 120, 120 to 7095, 4335, so the pointer mostly crosses the box
    // rather than the background; both put the back link out.
    shell::HoverHighlight(White, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
        Resets(RichTextBox1, {&Label4}),
    });
}

void Okkupaz97::Label4_Click() { ShowPage<Quotidiano>(*this, shell::Order::HideFirst); }

// --- the C test ---

Label::Design compit_funz::Question(std::string text, Twips left, Twips top, Twips width, Twips height) {
    // Every question is black at 9.75 points. The height defaults to 255, one line, and only
    // question 3 asks for 495.
    return Text(std::move(text), left, top, width, height, Black, 9.75f);
}

// Built on a white page, so its link lights in red here, as on the pizzeria page, rather than in
// the white of the other pages.
compit_funz::compit_funz() : Page(shell::PageDesign(White)) {
    Wire(Label17.Click, &compit_funz::Label17_Click);
    // Only the lower half of the sheet puts the back link out.
    shell::HoverHighlight(Red, {
        Lit(Label17, {}),
        Resets(*this, {&Label17}),
        Resets(Label9, {&Label17}),
        Resets(Label10, {&Label17}),
        Resets(Label11, {&Label17}),
        Resets(Label12, {&Label17}),
        Resets(Label13, {&Label17}),
        Resets(Label14, {&Label17}),
        Resets(Label15, {&Label17}),
        Resets(Label16, {&Label17}),
    });
}

// Returns like the board's own back link: it hides this page and shows the board Get returns,
// without going through ShowPage.
void compit_funz::Label17_Click() {
    Visible = false;
    Get<Quotidiano>().Visible = true;
}

// --- the pizzeria ---

Label::Design imax2::WhiteBackLink() {
    // BackLink's design with only the background changed, made opaque and white.
    Label::Design d = shell::BackLink();
    d.Opaque = true;
    d.BackColor = White;
    return d;
}

// Only the page, the pizzeria picture and the menu text put the back link out; the two titles
// leave it lit.
imax2::imax2() : Page(shell::PageDesign(White)) {
    Wire(Label4.Click, &imax2::Label4_Click);
    shell::HoverHighlight(Red, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
        Resets(Image1, {&Label4}),
        Resets(Label6, {&Label4}),
    });
}

void imax2::Label4_Click() {
    Visible = false;
    Get<Quotidiano>().Visible = true;
}

}  // namespace album
