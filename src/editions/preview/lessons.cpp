/*
 * Builds the edition's course index, its number-systems lessons and its algorithms index from the
 * main program's pages. Each public constructor makes a fresh instance of the matching lessons
 * class and hands it to a private constructor. That constructor copies control designs from it,
 * moves, resizes or recolours some, and wires each link's click. Links to further lessons open
 * them modally with Open, and each back link unloads its own window, so closing it returns to the
 * window underneath. Links to sections the edition lacks open the DEMO notice.
 */
#include "editions/preview/lessons.h"

#include "editions/preview/arrays.h"
#include "editions/preview/starter.h"
#include "lessons/algoritmi.h"
#include "lessons/number_pages.h"
#include "lessons/programma.h"

namespace preview {

using shell::Segment;

namespace {

// The lesson texts that are navy in the main program are blue here.
constexpr Color kLessonText = Blue;

// Quadrivel: the chapter boxes as in the main program, the line from the title
// starting higher with it, and one line down to the back link.
constexpr Segment kQuadrivelFrame[] = {
    {200, 1400, 3900, 1400}, {3900, 1400, 3900, 1855}, {3900, 1855, 200, 1855}, {200, 1855, 200, 1400},
    {200, 2120, 3300, 2120}, {3300, 2120, 3300, 2575}, {3300, 2575, 200, 2575}, {200, 2575, 200, 2120},
    {200, 2840, 3300, 2840}, {3300, 2840, 3300, 3295}, {3300, 3295, 200, 3295}, {200, 3295, 200, 2840},
    {600, 735, 600, 1400}, {600, 1855, 600, 2120}, {600, 2575, 600, 2840}, {2900, 1855, 2900, 2120},
    {600, 3295, 600, kBackTop},
};

// Binario: the two conversion boxes as in the main program; the bit figure,
// lower and without its frame, is joined at its "1 BIT" label.
constexpr Segment kBinarioFrame[] = {
    {200, 3080, 4015, 3080}, {4015, 3080, 4015, 3535}, {4015, 3535, 200, 3535}, {200, 3535, 200, 3080},
    {3320, 3800, 7135, 3800}, {7135, 3800, 7135, 4255}, {7135, 4255, 3320, 4255}, {3320, 4255, 3320, 3800},
    {2000, 3535, 2000, 4027}, {2000, 4027, 3320, 4027},
    {1500, 1935, 1500, 3080},
    {4015, 3307, 4440, 3307}, {4440, 3307, 4440, 2947}, {4440, 2947, 4800, 2947}, {5340, 3165, 5340, 3800},
};
// Where the frame of the bit figure stood.
constexpr Twips kBitLeft = 4680, kBitTop = 2280;

// Algoritmi: three boxes down the left side, each topic in its own, joined
// by the stepped connectors; the chain comes in and goes out past the left edge.
constexpr Segment kAlgoritmiChain[] = {
    {240, 600, 3360, 600}, {3360, 600, 3360, 1080}, {3360, 1080, 240, 1080}, {240, 1080, 240, 600},
    {240, 1560, 4440, 1560}, {4440, 1560, 4440, 2040}, {4440, 2040, 240, 2040}, {240, 2040, 240, 1560},
    {240, 2520, 3000, 2520}, {3000, 2520, 3000, 3000}, {3000, 3000, 240, 3000}, {240, 3000, 240, 2520},
    {1680, 1080, 1680, 1320}, {1680, 1320, 2280, 1320}, {2280, 1320, 2280, 1560},
    {2280, 2040, 2280, 2280}, {2280, 2280, 1680, 2280}, {1680, 2280, 1680, 2520},
    {1680, 600, 1680, 240}, {1680, 240, -1920, 240},
    {1680, 3000, 1680, 3240}, {1680, 3240, -1080, 3240},
};

// algor: the two method boxes, lower and the first one wider, and the
// connector that comes in past the right edge and goes out again.
constexpr Segment kMethodChain[] = {
    {4080, 3000, 7260, 3000}, {7260, 3000, 7260, 3480}, {7260, 3480, 4080, 3480}, {4080, 3480, 4080, 3000},
    {4080, 3840, 6840, 3840}, {6840, 3840, 6840, 4320}, {6840, 4320, 4080, 4320}, {4080, 4320, 4080, 3840},
    {8280, 2880, 5520, 2880}, {5520, 2880, 5520, 3000}, {5520, 3480, 5520, 3840},
    {5520, 4320, 5520, 4560}, {5520, 4560, 8280, 4560},
};

// Keeps the main program's back link but sets it on the line kBackTop. Left defaults to 0, so
// unless a caller passes a value, the link also moves to the window's left edge.
Label::Design Back(const Label& main, Twips left = 0) { return At(DesignOf(main), left, kBackTop); }

}  // namespace

// --- Programma ---

Programma::Programma() : Programma(lessons::Programma{}) {}

// The main-program instance is a temporary made by the public constructor and is destroyed once
// this constructor finishes, so it is only read here and must not be held on to. Members are built
// in their header order, Image3 first from its own design, whatever the order written here.
Programma::Programma(const lessons::Programma& main)
    : Centred(Window("Il Programma Svolto nella Nostra Classe", BorderStyle::FixedDialog)),
      Label1(*this, DesignOf(main.Label1)),
      Label2(*this, DesignOf(main.Label2)),
      Label3(*this, DesignOf(main.Label3)),
      Label5(*this, DesignOf(main.Label5)),
      Label4(*this, Back(main.Label4)),
      Lines(CopyLines(*this, main.Lines)) {
    Wire(Label1.Click, &Programma::Label1_Click);
    Wire(Label2.Click, &Programma::Label2_Click);
    Wire(Label3.Click, &Programma::Label3_Click);
    Wire(Label5.Click, &Programma::Label5_Click);
    Wire(Label4.Click, &Programma::Label4_Click);
}

// Open shows the window modally, so each of these handlers returns only after the window it opened
// has been closed.
void Programma::Label1_Click() { Open<Quadrivel>(); }
void Programma::Label2_Click() { Open<Algoritmi>(); }
void Programma::Label3_Click() { Open<arays>(); }
// The fourth link has no section in the edition, so it leads to the DEMO notice.
void Programma::Label5_Click() { Open<DEMO>(); }
void Programma::Label4_Click() { Unload(*this); }

// --- Quadrivel ---

Quadrivel::Quadrivel() : Quadrivel(lessons::Quadrivel{}) {}

// Both pictures get new places and the chapter labels keep theirs. The back link sits 120 twips in
// from the left rather than at the edge.
Quadrivel::Quadrivel(const lessons::Quadrivel& main)
    : Centred(Window("I Quadrivel", BorderStyle::FixedDialog)),
      Image2(*this, At(DesignOf(main.Image2), 240, 0)),
      Image1(*this, At(DesignOf(main.Image1), 3360, 2520)),
      Label3(*this, DesignOf(main.Label3)),
      Label2(*this, DesignOf(main.Label2)),
      Label1(*this, DesignOf(main.Label1)),
      Label4(*this, Back(main.Label4, 120)) {
    // The frames are drawn from kQuadrivelFrame rather than copied, since the title line starts
    // higher and a connector runs down to the back link at kBackTop.
    Lines = shell::DrawLines(*this, kQuadrivelFrame);
    Wire(Label1.Click, &Quadrivel::Label1_Click);
    Wire(Label2.Click, &Quadrivel::Label2_Click);
    Wire(Label3.Click, &Quadrivel::Label3_Click);
    Wire(Label4.Click, &Quadrivel::Label4_Click);
}

void Quadrivel::Label1_Click() { Open<Binario>(); }
void Quadrivel::Label2_Click() { Open<Ottale>(); }
void Quadrivel::Label3_Click() { Open<ESADECIMALE>(); }
void Quadrivel::Label4_Click() { Unload(*this); }

// --- Binario ---

Binario::Binario() : Binario(lessons::Binario{}) {}

// In the main program, the bit figure's labels and lines sat inside a frame whose corner was at
// 4680, 2280. OutOfFrame adds that corner so they keep their place on a window with no frame: a
// label at 120, 360 inside it lands at 4800, 2640 here.
Binario::Binario(const lessons::Binario& main)
    : Centred(Window("Il Sistema di Numerazione Binario", BorderStyle::FixedDialog)),
      Label1(*this, In(DesignOf(main.Label1), kLessonText)),
      Label2(*this, OutOfFrame(DesignOf(main.Label2), kBitLeft, kBitTop)),
      Label3(*this, OutOfFrame(DesignOf(main.Label3), kBitLeft, kBitTop)),
      Label4(*this, OutOfFrame(DesignOf(main.Label4), kBitLeft, kBitTop)),
      Line1(*this, OutOfFrame(DesignOf(main.Line1), kBitLeft, kBitTop)),
      Line2(*this, OutOfFrame(DesignOf(main.Line2), kBitLeft, kBitTop)),
      Label6(*this, DesignOf(main.Label6)),
      Label7(*this, DesignOf(main.Label7)),
      Label5(*this, Back(main.Label5)) {
    // Only Label6, Label7 and the back link answer clicks; the figure's labels and the lesson text
    // are not wired.
    Lines = shell::DrawLines(*this, kBinarioFrame);
    Wire(Label6.Click, &Binario::Label6_Click);
    Wire(Label7.Click, &Binario::Label7_Click);
    Wire(Label5.Click, &Binario::Label5_Click);
}

void Binario::Label6_Click() { Open<BinDec>(); }
void Binario::Label7_Click() { Open<DecBin>(); }
void Binario::Label5_Click() { Unload(*this); }

// --- BinDec ---

BinDec::BinDec() : BinDec(lessons::BinDec{}) {}

// The text, the example label and both pictures move to the left edge at 120, stacked at 240,
// 1800, 2280 and 3240. Only the text is recoloured.
BinDec::BinDec(const lessons::BinDec& main)
    : Centred(Window("Conversione Binario - Decimale", BorderStyle::FixedDialog)),
      Label1(*this, In(At(DesignOf(main.Label1), 120, 240), kLessonText)),
      Label3(*this, At(DesignOf(main.Label3), 120, 1800)),
      Image1(*this, At(DesignOf(main.Image1), 120, 2280)),
      Image2(*this, At(DesignOf(main.Image2), 120, 3240)),
      Label4(*this, Back(main.Label4)) {
    // The back link is the only control wired, so the pictures ignore clicks.
    Wire(Label4.Click, &BinDec::Label4_Click);
}

void BinDec::Label4_Click() { Unload(*this); }

// --- DecBin ---

DecBin::DecBin() : DecBin(lessons::DecBin{}) {}

// The picture goes to the top left at 240, 240, and the blue text goes to its right at 4320, 120.
DecBin::DecBin(const lessons::DecBin& main)
    : Centred(Window("Conversione Decimale - Binario", BorderStyle::FixedDialog)),
      Image1(*this, At(DesignOf(main.Image1), 240, 240)),
      Label1(*this, In(At(DesignOf(main.Label1), 4320, 120), kLessonText)),
      Label4(*this, Back(main.Label4)) {
    Wire(Label4.Click, &DecBin::Label4_Click);
}

void DecBin::Label4_Click() { Unload(*this); }

// --- ESADECIMALE ---

ESADECIMALE::ESADECIMALE() : ESADECIMALE(lessons::ESADECIMALE{}) {}

// Label1 takes its own colour value here rather than kLessonText. RichTextBox1 and the Image1 icon
// are not read from the main program; they are built from the header's designs before this body
// runs.
ESADECIMALE::ESADECIMALE(const lessons::ESADECIMALE& main)
    : Centred(Window("Sistema di numerazione Esadecimale", BorderStyle::FixedDialog)),
      Label1(*this, In(At(DesignOf(main.Label1), 120, 240), 0xC00000)),
      Label2(*this, At(DesignOf(main.Label2), 120, 2280)),
      Label4(*this, Back(main.Label4)) {
    // The icon is the only way on to Esadecimale2.
    Wire(Image1.Click, &ESADECIMALE::Image1_Click);
    Wire(Label4.Click, &ESADECIMALE::Label4_Click);
}

void ESADECIMALE::Image1_Click() { Open<Esadecimale2>(); }
void ESADECIMALE::Label4_Click() { Unload(*this); }

// --- Esadecimale2 ---

Esadecimale2::Esadecimale2() : Esadecimale2(lessons::Esadecimale2{}) {}

// Everything keeps the main program's place except Label2, which moves to 4560, 720 and turns
// blue. The frame lines are copied unchanged, and the prec icon comes from the header.
Esadecimale2::Esadecimale2(const lessons::Esadecimale2& main)
    : Centred(Window("Sistema di Numerazione Esadecimale", BorderStyle::FixedDialog)),
      Label1(*this, DesignOf(main.Label1)),
      Image1(*this, DesignOf(main.Image1)),
      Label2(*this, In(At(DesignOf(main.Label2), 4560, 720), kLessonText)),
      Image2(*this, DesignOf(main.Image2)),
      Image3(*this, DesignOf(main.Image3)),
      Label4(*this, Back(main.Label4)),
      Lines(CopyLines(*this, main.Lines)) {
    // prec closes only this window, back to ESADECIMALE, while Label4 closes two.
    Wire(prec.Click, &Esadecimale2::prec_Click);
    Wire(Label4.Click, &Esadecimale2::Label4_Click);
}

void Esadecimale2::prec_Click() { Unload(*this); }

// Back past the hexadecimal window, straight to the number systems.
void Esadecimale2::Label4_Click() {
    // This window goes first, then the ESADECIMALE window it was opened over; in this file only
    // Quadrivel opens that window, so Quadrivel is what remains.
    Unload(*this);
    forms::Unload<ESADECIMALE>();
}

// --- Ottale ---

Ottale::Ottale() : Ottale(lessons::Ottale{}) {}

// Built on PopUp rather than Centred, so no Form_Load centres it. The text moves to 360, 120 in
// blue, and the picture moves to 120, 1920.
Ottale::Ottale(const lessons::Ottale& main)
    : PopUp(Window("Il sistema di Numerazione Ottale", BorderStyle::FixedDialog)),
      Label1(*this, In(At(DesignOf(main.Label1), 360, 120), kLessonText)),
      Label2(*this, DesignOf(main.Label2)),
      Image1(*this, At(DesignOf(main.Image1), 120, 1920)),
      Label4(*this, Back(main.Label4)) {
    // Centred on the screen as it first shows, by the frame that the window
    // manager really draws round it: the place that the layer gives a window
    // that CenterForm placed.
    shell::CenterForm(*this);
    Wire(Label4.Click, &Ottale::Label4_Click);
}

void Ottale::Label4_Click() { Unload(*this); }

// --- Algoritmi ---

Algoritmi::Algoritmi() : Algoritmi(lessons::Algoritmi{}) {}

// The three topic labels stack down the left at tops 720, 1680 and 2640. Each falls inside one box
// of kAlgoritmiChain, whose boxes span 600 to 1080, 1560 to 2040 and 2520 to 3000.
Algoritmi::Algoritmi(const lessons::Algoritmi& main)
    : Centred(Window("Algoritmi e Top-Dawn", BorderStyle::FixedDialog)),
      Label2(*this, At(DesignOf(main.Label2), 360, 720)),
      Label1(*this, At(DesignOf(main.Label1), 360, 1680)),
      Label3(*this, At(DesignOf(main.Label3), 360, 2640)),
      Label4(*this, Back(main.Label4)),
      Image1(*this, [&main] {
          // The picture gets both place and size: 4440, 2040, and 2580 by 2760. A lambda called at
          // once is used because the member takes a single initialising expression, and the design
          // needs one more change after At.
          Image::Design d = At(DesignOf(main.Image1), 4440, 2040, 2580, 2760);
          // Stretch makes the picture fill the new size given above.
          d.Stretch = true;
          return d;
      }()) {
    Lines = shell::DrawLines(*this, kAlgoritmiChain);
    Wire(Label2.Click, &Algoritmi::Label2_Click);
    Wire(Label1.Click, &Algoritmi::Label1_Click);
    Wire(Label3.Click, &Algoritmi::Label3_Click);
    Wire(Label4.Click, &Algoritmi::Label4_Click);
}

// Each of the three topics opens the same DEMO notice.
void Algoritmi::Label2_Click() { Open<DEMO>(); }
void Algoritmi::Label1_Click() { Open<DEMO>(); }
void Algoritmi::Label3_Click() { Open<DEMO>(); }
void Algoritmi::Label4_Click() { Unload(*this); }

// --- algor ---

algor::algor() : algor(lessons::algor{}) {}

// Label2 moves into the first method box and is widened to 3015 while keeping the main program's
// height. From 4200 it ends at 7215, inside that box's right side at 7260. Label1 drops into the
// second box at 3960, and Line14 keeps its main-program place.
algor::algor(const lessons::algor& main)
    : Centred(Window("Algoritmi e Tecniche di Analisi...", BorderStyle::FixedDialog)),
      Label3(*this, DesignOf(main.Label3)),
      Line14(*this, DesignOf(main.Line14)),
      Label5(*this, DesignOf(main.Label5)),
      Label6(*this, DesignOf(main.Label6)),
      Label2(*this, At(DesignOf(main.Label2), 4200, 3120, 3015, main.Label2.Height)),
      Label1(*this, At(DesignOf(main.Label1), 4200, 3960)),
      Label4(*this, Back(main.Label4)) {
    // kMethodChain's connector enters and leaves at x 8280, past the right edge of the 7320-wide
    // window.
    Lines = shell::DrawLines(*this, kMethodChain);
}

}  // namespace preview
