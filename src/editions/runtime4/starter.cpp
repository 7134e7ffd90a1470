#include "editions/runtime4/starter.h"

#include "editions/runtime4/album.h"
#include "editions/runtime4/lessons.h"

namespace runtime4 {

using namespace paging;

using shell::Lit;
using shell::Resets;
using shell::Segment;
using shell::ShowPage;

namespace {

// The boxes round the three links, the jokes box lower than in the main
// program, and what joins them.
constexpr Segment kFrame[] = {
    // the course
    {200, 2360, 3295, 2360}, {3295, 2360, 3295, 3055}, {3295, 3055, 200, 3055}, {200, 3055, 200, 2360},
    // the album
    {3800, 2480, 6895, 2480}, {6895, 2480, 6895, 3175}, {6895, 3175, 3800, 3175}, {3800, 3175, 3800, 2480},
    // the jokes
    {2480, 3680, 5575, 3680}, {5575, 3680, 5575, 4370}, {5575, 4370, 2480, 4370}, {2480, 4370, 2480, 3680},
    // joining the boxes, and down to the exit and the credits
    {3295, 2760, 3800, 2760}, {1800, 3055, 1800, 3900}, {1800, 3900, 2480, 3900},
    {600, 3055, 600, 4540}, {5575, 4020, 6600, 4020}, {6600, 4020, 6600, 4545},
};

// The jokes as the class wrote them down, kept with the page.
constexpr const char* kJokes =
    R"({\rtf1\ansi\deff0{\fonttbl{\f0 Baskerville Old Face;}{\f1 Times New Roman;}})"
    R"({\colortbl;\red255\green0\blue0;\red0\green0\blue128;\red0\green128\blue0;})"
    R"(\qc\f0\fs36\cf1\b Anno Scolastico 1997 - 98\b0\par\pard\par)"
    R"(\f1\fs24\cf2 "Il computer non sbaglia mai: siete voi che gli chiedete le cose sbagliate."\par)"
    R"(\cf3\i 14/10/97, ore 9.10 - Prof. Ardenghi\i0\par\par)"
    R"(\cf2 "Ho salvato il programma... nel cestino!"\par)"
    R"(\cf3\i 5/11/97, ore 11.40 - Lensi\i0\par\par)"
    R"(\cf2 "Un ciclo infinito finisce quando suona la campanella."\par)"
    R"(\cf3\i 2/12/97, ore 12.55 - Morvidi\i0\par\par)"
    R"(\cf2 "Il vettore parte da zero, come i miei voti."\par)"
    R"(\cf3\i 20/1/98, ore 8.30 - Tarchiani\i0\par\par)"
    R"(\cf2 "Se il programma compila al primo colpo, c'\'e8 sotto qualcosa."\par)"
    R"(\cf3\i 3/3/98, ore 10.15 - Prof. Ardenghi\i0\par\par)"
    R"(\cf2 "Il bubble sort \'e8 lento? Allora lo facciamo a mano."\par)"
    R"(\cf3\i 17/4/98, ore 9.50 - Buccianti\i0\par})";

}  // namespace

// --- Starter ---

Starter::Starter() : Page(shell::PageDesign()) {
    Lines = shell::DrawLines(*this, kFrame);
    ButtonFacePage(*this, {&Label1, &Label2, &Label3, &Label4, &Label7});
    Wire(Label1.Click, &Starter::Label1_Click);
    Wire(Label2.Click, &Starter::Label2_Click);
    Wire(Label3.Click, &Starter::Label3_Click);
    Wire(Label4.Click, &Starter::Label4_Click);
    Wire(Label7.Click, &Starter::Label7_Click);
    Wire(Image1.Click, &Starter::Image1_Click);
    // The exit link leaves the credits link lit: only the page puts it back.
    shell::HoverHighlight(White, {
        Lit(Label1, {}),
        Lit(Label2, {}),
        Lit(Label3, {}),
        Lit(Label7, {}),
        Lit(Label4, {&Label1, &Label2, &Label3}),
        Resets(*this, {&Label1, &Label2, &Label3, &Label4, &Label7}),
    });
}

void Starter::Form_Load() {
    Left = 0;
    Top = 0;
}

void Starter::Label1_Click() { ShowPage<Programma>(*this); }
void Starter::Label2_Click() { ShowPage<Disavventure>(*this); }
void Starter::Label3_Click() { ShowPageResized<Bombe>(*this, kResizes[JokesOpen]); }
// No question asked: the container goes, and every page with it.
void Starter::Label4_Click() { forms::Unload<MDIForm1>(); }
void Starter::Label7_Click() { ShowPage<produzione>(*this); }
void Starter::Image1_Click() { ShowPage<Requisiti>(*this); }

// --- Bombe ---

Bombe::Bombe() : Page({.ClientWidth = 7860, .ClientHeight = 5460, .BackColor = ButtonFace}) {
    ButtonFacePage(*this, {&Label4});
    RichTextBox1.Document = rtf::Parse(kJokes);
    ++RichTextBox1.Version;
    Wire(Label4.Click, &Bombe::Label4_Click);
    shell::HoverHighlight(White, {
        Lit(Label4, {}),
        Resets(*this, {&Label4}),
        Resets(Image2, {&Label4}),
    });
}

void Bombe::Form_Activate() {
    Left = 0;
    Top = 0;
}

void Bombe::Label4_Click() { ShowPageResized<Starter>(*this, kResizes[JokesBack]); }

// --- produzione ---

produzione::produzione() {
    Label2.Caption =
        "PROGRAMMA SCOLASTICO: Prof. Sartini, Prof.ssa Morandi.  REGIA: Bartolini, Cecchi.  "
        "STRUTTURA DEL PROGRAMMA: Bartolini, Gori, Nesti.  FOTOGRAFO: Lapini.  "
        "PROGRAMMI IN C: Gori, Mugnai.  INSTALLAZIONE: Nesti.  GRAFICA: Fantoni, Lapini.  "
        "TESTI: Cecchi, Innocenti.  SCANSIONE IMMAGINI: Ciampi.  FILMATI: Becattini, Ciampi.  "
        "MONTAGGIO FOTO: Fantoni.  COLLAUDO: tutta la classe.  INDENTAZIONE: Mugnai.  "
        "ARTISTI DEI DIAGRAMMI DI FLUSSO: Innocenti, Pratesi.  ANIMATORI: Becattini, Pratesi.  "
        "COMBATTENTI CONTRO I CICLI INFINITI: Gori, Nesti, Mugnai.  CASINISTI DI ZONA: Vannucci.";
    Label2.Left = 120;
    Label2.Top = 960;
    Label2.Width = 7095;
    Label2.Height = 3135;
    Label4.Click = [this] { ShowPage<Starter>(*this); };
}

// --- Requisiti ---

// The back link paints the button face, like every opaque link of this
// build, on the black page.
Requisiti::Requisiti() {
    Label4.Opaque = true;
    Label4.BackColor = ButtonFace;
    Label2.Visible = false;
    Label3.ForeColor = Red;
    Label3.Left = 240;
    Label3.Top = 2640;
    Label4.Click = [this] { ShowPage<Starter>(*this); };
}

}  // namespace runtime4
