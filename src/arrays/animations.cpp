/*
 * Drives two pop-up sorting animations, a ripple sort on eight numbers and a bubble sort on five,
 * from data rather than code. Each has a table of line segments that the constructor draws as the
 * row of cells. Each also has a Script of numbered steps; a step is a list of actions (show, hide,
 * move, paint, write) on controls named by string, with the sentence to display and a trailing
 * number. Cast maps those names to the form's own members, and Form_Activate hands form, anima,
 * Spiega, cast and script to SortAnimation. Label9 closes either pop-up, and RippleScript and
 * BubbleScript expose the scripts.
 */
#include "arrays/animations.h"

namespace arrays {

using shell::Lit;
using shell::Resets;

namespace {

using namespace change;

// x1, y1, x2, y2 of the row's lines: the top and bottom edges, then the walls.
constexpr shell::Segment kRippleRow[11] = {
    {960, 360, 5760, 360},   {960, 1080, 5760, 1080},
    {960, 360, 960, 1080},   {1560, 360, 1560, 1080}, {2160, 360, 2160, 1080},
    {2760, 360, 2760, 1080}, {3360, 360, 3360, 1080}, {3960, 360, 3960, 1080},
    {4560, 360, 4560, 1080}, {5160, 360, 5160, 1080}, {5760, 360, 5760, 1080},
};

// Two edges from 1800 to 5400 and six walls 720 apart make five cells. Counting cells from 1, a
// number in cell c sits at 1200 + 720c, 120 inside its left wall: cell 2 gives 2640, between the
// walls at 2520 and 3240, which is where step 4 of kBubble moves Label1. The ripple row works the
// same way with eight 600-wide cells from 960 to 5760, so its cell 1 gives 1080.
constexpr shell::Segment kBubbleRow[8] = {
    {1800, 360, 5400, 360},  {1800, 1080, 5400, 1080},
    {1800, 360, 1800, 1080}, {2520, 360, 2520, 1080}, {3240, 360, 3240, 1080},
    {3960, 360, 3960, 1080}, {4680, 360, 4680, 1080}, {5400, 360, 5400, 1080},
};

// The first pass of the selection sort in full, the start of the second, then
// the sorted row. A number turns green when it is about to be exchanged and
// red again once it has been. Cell c of the row starts at 480 + 600c; the
// pointers under it at 360 + 600c.
const Script kRipple{
    {
        {1, {Show("min1")},
         " Per cominciare si seleziona il primo elemento che confronteremo con tutti gli altri...", 5},
        {2, {MoveTo("none", 1560), Show("none"), Show("lin1")},
         "questo elemento non è minore del primo, così si passa a quello successivo!!", 5},
        {3, {Hide("lin1"), Hide("none"), Show("lin2"), Show("min3")},
         "si confronta il primo con questo elemento e si scopre che questo è più piccolo...", 5},
        {4, {Paint("Label1", DarkGreen), Paint("Label3", DarkGreen)},
         "...avendo trovato un elemento piu piccolo...", 5},
        {5, {MoveTo("Label1", 2280), MoveTo("Label3", 1080)},
         "si procede col primo scambio...", 4},
        {6, {Paint("Label3", Red), Paint("Label1", Red), Hide("lin2"), Hide("min3")},
         "Poi si ricomincia il confronto daccapo...", 5},
        {7, {MoveTo("none", 1560), Show("none"), Show("lin1")},
         "questo elemento non è minore del primo e si passa a quello successivo!!", 5},
        {8, {MoveTo("none", 2160), Hide("lin1"), Show("lin2")},
         "anche questo non è minore del primo e si continua...", 5},
        {9, {Hide("none"), Show("lin3"), Show("min4"), Hide("lin2")},
         "Ecco un elemento più piccolo di quello selezionato!", 5},
        {10, {Paint("Label3", DarkGreen), Paint("Label4", DarkGreen)},
         "...avendo trovato un elemento più piccolo...", 5},
        {11, {MoveTo("Label3", 2880), MoveTo("Label4", 1080)},
         " ...si procede con un altro scambio...", 5},
        {12, {Paint("Label4", Red), Paint("Label3", Red), Hide("lin3"), Hide("min4")},
         " Quindi si ricomincia ancora daccapo...", 5},
        {13, {MoveTo("none", 1560), Show("none"), Show("lin1")},
         "questo non è minore del primo e si passa a quello dopo...", 5},
        {14, {MoveTo("none", 2160), Hide("lin1"), Show("lin2")},
         "...anche questo non è minore del primo e si passa a quello dopo...", 5},
        {15, {MoveTo("none", 2760), Hide("lin2"), Show("lin3")},
         "...neppure questo è minore del primo e si continua...", 4},
        {16, {MoveTo("none", 3360), Hide("lin3"), Show("lin4")},
         "...nemmeno questo è minore e si va ancora avanti...", 5},
        {17, {MoveTo("none", 3960), Hide("lin4"), Show("lin5")},
         "...anche questo elemento non è minore del primo e si continua ancora...", 5},
        {18, {MoveTo("none", 4560), Hide("lin5"), Show("lin6")},
         "...anche con questo niente da fare...", 5},
        {19, {MoveTo("none", 5160), Hide("lin6"), Show("lin7")},
         "...neppure questo ci soddisfa...", 5},
        {20, {Hide("lin7"), Hide("none")},
         " Siamo pronti a ricominciare, ma....", 5},
        {21, {Hide("min1"), Show("min2")},
         "...iniziamo a confrontare il secondo elemento...", 5},
        {22, {Show("Lin8"), Show("min3")},
         "Ecco già uno più piccolo...", 5},
        {23, {Paint("Label2", DarkGreen), Paint("Label1", DarkGreen)},
         "Avendo trovato uno più piccolo...", 5},
        {24, {MoveTo("Label2", 2280), MoveTo("Label1", 1680)},
         "...si effettua un ennesimo scambio...", 5},
        {25, {Hide("Lin8"), Hide("min3"), Paint("Label2", Red), Paint("Label1", Red)},
         " E si ricomincia daccapo...", 5},
        {26, {Show("Lin8"), MoveTo("none", 2160), Show("none")},
         "...questo non è più piccolo...", 5},
        {27, {Show("lin9"), Hide("none"), Show("min4")},
         "Eccone uno più piccolo...", 5},
        {28, {Paint("Label3", DarkGreen), Paint("Label1", DarkGreen)},
         "...quando si trova uno più piccolo...", 5},
        {29, {MoveTo("Label3", 1680), MoveTo("Label1", 2880)},
         "... si scambia ancora...", 5},
        {30, {Paint("Label3", Red), Paint("Label1", Red), Hide("lin7"), Hide("Lin8"), Hide("lin9"), Hide("min3"),
              Hide("min2"), Hide("min4")},
         "questo è il Ripple sort e continuando in molti confronti si giunge a...", 5},
        {31, {MoveTo("Label4", 1080), MoveTo("Label3", 1680), MoveTo("Label7", 2280), MoveTo("Label1", 2880),
              MoveTo("Label5", 3480), MoveTo("Label8", 4080), MoveTo("Label6", 4680), MoveTo("Label2", 5280),
              Paint("Label3", DarkGreen), Paint("Label4", DarkGreen), Paint("Label2", DarkGreen),
              Paint("Label1", DarkGreen), Paint("Label5", DarkGreen), Paint("Label6", DarkGreen),
              Paint("Label7", DarkGreen), Paint("Label8", DarkGreen)},
         "...ottenere il vettore ordinato nel modo rappresentato!!", 5},
    },
    {.marker = 31, .closes = true},
};

// Passes of the bubble sort; the flag keeps the place of the last exchange of
// each pass. Cell c starts at 1200 + 720c, and so do the pointers under it.
const Script kBubble{
    {
        {1, {Show("min1")},
         " Si seleziona il primo elemento che confronteremo con quello successivo...", 4},
        {2, {Show("min2"), Show("lin1")},
         "...confrontando...", 5},
        {3, {Paint("Label1", DarkGreen), Paint("Label2", DarkGreen)},
         "...abbiamo trovato due elementi da scambiare perchè il successivo è più piccolo...", 5},
        {4, {MoveTo("Label1", 2640), MoveTo("Label2", 1920)},
         "...si procede nello scambio...", 5},
        {5, {Paint("Label1", Red), Paint("Label2", Red), Hide("min1"), Hide("lin1")},
         "...quindi si riparte dal secondo elemento...", 5},
        {6, {MoveTo("none", 3360), Show("none"), Show("Lin2")},
         "...non è da scambiare con questo perchè questo è più grande...", 5},
        {7, {Hide("min2"), Hide("none"), Hide("Lin2"), Show("min3")},
         "...allora si passa a selezionare quello ancora successivo...", 5},
        {8, {Show("Lin3"), MoveTo("none", 4080), Show("none")},
         "...ma ci accorgiamo che non c'è da scambiarlo con quello dopo...", 5},
        {9, {Hide("min3"), Hide("Lin3"), Hide("none"), Show("min4")},
         "...avanziamo ancora con la selezione...", 5},
        {10, {Show("Lin4"), Show("min5")},
         ".... si confronta ancora e ci si accorge che questi devono essere scambiati...", 5},
        {11, {Paint("Label4", DarkGreen), Paint("Label5", DarkGreen)},
         " ...avendo quindi trovato da scambiare...", 5},
        {12, {MoveTo("Label4", 4800), MoveTo("Label5", 4080)},
         "...si procede nello scambio...", 5},
        {13, {Hide("Lin4"), Paint("Label4", Red), Paint("Label5", Red), Hide("min5"), Hide("min4"), Show("fla"),
              Write("flag", "4")},
         "..Flag assume valore 4 per indicare la posizione oltre la quale non vanno più effettuati scambi...", 5},
        {14, {Show("min1")},
         "....il ciclo ricomincia con l'indice da 1....", 5},
        {15, {Show("lin1"), MoveTo("none", 2640), Show("none")},
         "....si procede ancora, trovando elementi che non sono da scambiare...", 5},
        {16, {Hide("min1"), Show("min2"), Hide("lin1"), Hide("none")},
         "....quindi si torna sul secondo elemento...", 5},
        {17, {Show("Lin2"), MoveTo("none", 3360), Show("none")},
         "....ma anche questo non subisce scambi col successivo....", 5},
        {18, {Hide("min2"), Hide("none"), Hide("Lin2"), Show("min3")},
         "....si scorre ancora con la selezione e siamo pronti per un altro confronto...", 5},
        {19, {Show("min4"), Show("Lin3")},
         "....questa volta abbiamo trovato elementi da scambiare...", 5},
        {20, {Paint("Label3", DarkGreen), Paint("Label5", DarkGreen)},
         " ....quindi ci si prepara allo scambio....", 5},
        {21, {MoveTo("Label3", 4080), MoveTo("Label5", 3360)},
         "....e lo si effettua!!", 5},
        {22, {Paint("Label3", Red), Paint("Label5", Red), Hide("min4"), Hide("min3"), Hide("Lin3"), Write("flag", "3")},
         "Il flag diventa 3 e il ciclo procede....", 5},
        {23, {Show("min1")},
         "....si ricomincia dal primo....", 5},
        {24, {Show("lin1"), MoveTo("none", 2640), Show("none")},
         "....che però non è da scambiare con questo....", 5},
        {25, {Hide("none"), Hide("min1"), Hide("lin1"), Show("min2")},
         "....e si seleziona quello successivo!", 5},
        {26, {Show("Lin2"), Show("min3")},
         " Ecco l'elemento da scambiare!", 5},
        {27, {Paint("Label1", DarkGreen), Paint("Label5", DarkGreen)},
         " ....quindi....", 5},
        {28, {MoveTo("Label1", 3360), MoveTo("Label5", 2640)},
         "....si scambia!!!!", 5},
        {29, {Paint("Label1", Red), Paint("Label5", Red), Hide("min3"), Hide("min2"), Hide("Lin2"), Write("flag", "2")},
         "Si incrementa ancora Flag e si entra in un ciclo di un ultimo confronto....", 5},
        {30, {Show("min1")},
         "Ricominciando ancora...(vi son venuto a noia?)", 5},
        {31, {Show("min2"), Show("lin1")},
         "....ecco il nostro elemento.....", 5},
        {32, {Paint("Label2", DarkGreen), Paint("Label5", DarkGreen)},
         " ....di conseguenza....", 5},
        {33, {MoveTo("Label5", 1920), MoveTo("Label2", 2640)},
         ".....ecco fatto!!", 5},
        {34, {Paint("Label2", Red), Paint("Label5", Red)},
         " Gli scambi sono finiti!!", 5},
        {35, {Hide("min1"), Hide("lin1"), Hide("min2"), Paint("Label1", DarkGreen), Paint("Label2", DarkGreen),
              Paint("Label3", DarkGreen), Paint("Label4", DarkGreen), Paint("Label5", DarkGreen), Hide("fla"),
              Hide("flag")},
         " Ecco il vettore ordinato by Bubble Sort!!", 5},
    },
    {.marker = 36, .closes = false},
};

}  // namespace

// The steps exchange numbers by moving labels, not by changing their text. Step 5, for example,
// sends Label1 to 2280 (cell 3) and Label3 to 1080 (cell 1), swapping the first and third numbers.
// The final step jumps to the result: it places all eight labels at once, from 1080 to 5280 in
// steps of 600, in the order Label4, Label3, Label7, Label1, Label5, Label8, Label6, Label2, and
// paints them green.
const Script& RippleScript() { return kRipple; }
// Each bubble pass ends by writing the place of its last exchange into flag: 4 at step 13, 3 at
// step 22, 2 at step 29. The fla control is shown with the first value, and both are hidden at
// step 35, when all five numbers turn green. Exchanges follow the ripple pattern: both labels
// green, both moved to each other's cell, both red again. Step 33, for example, sends Label5 to
// 1920 (cell 1) and Label2 to 2640 (cell 2).
const Script& BubbleScript() { return kBubble; }

ripplas::ripplas()
    : PopUp({.Caption = "Animazione di Un Ripple Sort...", .ClientWidth = 7200, .ClientHeight = 5655,
             .BackColor = LightGrey, .BorderStyle = BorderStyle::FixedDialog}) {
    // Draws the eleven segments in the constructor, so the walls are in place before Form_Activate
    // starts moving numbers against them; what DrawLines returns is kept in Row.
    Row = shell::DrawLines(*this, kRippleRow);
    Wire(Label9.Click, &ripplas::Label9_Click);
    // Label9 lights white with no other label to reset, and a Resets entry on the form puts Label9
    // back.
    shell::HoverHighlight(White, {Lit(Label9, {}), Resets(*this, {&Label9})});
}

// Centring happens on load, before the first activation starts the animation.
void ripplas::Form_Load() { shell::CenterForm(*this); }

// Each opening is a fresh window, activated once: one run per opening.
void ripplas::Form_Activate() { SortAnimation({*this, anima, Spiega, Cast()}, kRipple); }

// Unloading closes this window, and the next opening is a new one, so the script runs again from
// step 1.
void ripplas::Label9_Click() { Unload(*this); }

// Resolves the names used in kRipple to this form's controls. Keys are matched as spelled, so they
// must agree with the script case for case, as with Lin8 beside lin9. The map is built anew on
// each call, and its pointers are valid only while this window exists.
std::map<std::string_view, Control*> ripplas::Cast() {
    return {
        {"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}, {"Label4", &Label4},
        {"Label5", &Label5}, {"Label6", &Label6}, {"Label7", &Label7}, {"Label8", &Label8},
        {"min1", &min1},     {"min2", &min2},     {"min3", &min3},     {"min4", &min4},
        {"min5", &min5},     {"none", &none},     {"lin1", &lin1},     {"lin2", &lin2},
        {"lin3", &lin3},     {"lin4", &lin4},     {"lin5", &lin5},     {"lin6", &lin6},
        {"lin7", &lin7},     {"Lin8", &Lin8},     {"lin9", &lin9},
    };
}

// Built the same way as ripplas, with kBubbleRow and a smaller client area.
bubblas::bubblas()
    : PopUp({.Caption = "Animazione di Un Bubble Sort...", .ClientWidth = 7320, .ClientHeight = 4860,
             .BackColor = LightGrey, .BorderStyle = BorderStyle::FixedDialog}) {
    // Draws the eight segments of kBubbleRow before activation, as in ripplas.
    Row = shell::DrawLines(*this, kBubbleRow);
    Wire(Label9.Click, &bubblas::Label9_Click);
    shell::HoverHighlight(White, {Lit(Label9, {}), Resets(*this, {&Label9})});
}

void bubblas::Form_Load() { shell::CenterForm(*this); }

// Feeds kBubble through the same SortAnimation call as ripplas; every name in the bubble script is
// looked up in the cast built here.
void bubblas::Form_Activate() { SortAnimation({*this, anima, Spiega, Cast()}, kBubble); }

void bubblas::Label9_Click() { Unload(*this); }

// Bubble-script names only. The bubble row has five numbers, so only Label1 to Label5 appear, plus
// fla and flag, which only this script uses. Capitals follow the script: lin1 is lower case, Lin2
// to Lin4 upper.
std::map<std::string_view, Control*> bubblas::Cast() {
    return {
        {"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}, {"Label4", &Label4},
        {"Label5", &Label5}, {"min1", &min1},     {"min2", &min2},     {"min3", &min3},
        {"min4", &min4},     {"min5", &min5},     {"none", &none},     {"lin1", &lin1},
        {"Lin2", &Lin2},     {"Lin3", &Lin3},     {"Lin4", &Lin4},     {"fla", &fla},
        {"flag", &flag},
    };
}

}  // namespace arrays
