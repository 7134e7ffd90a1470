/*
 * Declares the chapter's pages and lesson windows, with each control a member built in declaration
 * order from an in-class design; the constructors and handlers in arrays_chapter.cpp draw the
 * frames into Lines, wire the clicks and set the hover colours. The index page replaces itself
 * with Vettori or Matrice through ShowPage and opens the sorting, search and flowchart windows as
 * pop-ups. Each page's back link returns one level up, hiding the current page first.
 * FlowchartLesson builds every lesson window from one Design value, so its four subclasses differ
 * only in the numbers and texts they pass.
 */
#pragma once
// The arrays chapter: its index, the vectors and matrices pages, the lessons
// on loading and printing them and the search with a sentinel.
#include <memory>
#include <string>
#include <vector>

#include "shell/container.h"

namespace arrays {

using namespace forms;

// The long texts of the chapter.
inline constexpr const char* kVettoriText =
    "VETTORE : Il vettore fa parte della famiglia degli array. È un insieme omogeneo e ordinato di dati: "
    "tutti i suoi elementi sono dello stesso tipo e ognuno di essi ha un predecessore e un successore, "
    "tranne il primo, che non ha predecessore, e l'ultimo, che non ha successore.";
inline constexpr const char* kLunghezzaText =
    "Questo è un vettore di Lunghezza 8: può contenere 8 elementi. Ogni elemento è individuato dalla sua "
    "posizione nel vettore: il 2 si trova in posizione 1, l'8 in posizione 7.";
inline constexpr const char* kMatriceText =
    "MATRICE : La matrice è una struttura dati che funziona come il gioco della battaglia navale: si indica "
    "prima la riga e poi la colonna, così il 32 è MAT [2,4]. Ogni elemento è individuato da due o più "
    "indici; il numero degli indici si chiama ORDINE della matrice.";
inline constexpr const char* kCarVettText =
    "L'algoritmo apre con Dim, che dichiara la lunghezza del vettore: qui 10 posizioni di numeri interi. "
    "Con I = 1 si inizializza il contatore, che indica la posizione da caricare. Il blocco di controllo fa "
    "uscire dal ciclo quando tutte le 10 posizioni sono state caricate; altrimenti si legge dall'esterno il "
    "valore A e lo si assegna alla posizione I del vettore. Poi il contatore viene incrementato di 1 e il "
    "ciclo si ripete. NOTA: in generale il vettore ha N posizioni, e al posto di 10 si scrive N.";
inline constexpr const char* kStampVettText =
    "Questo semplice algoritmo può stampare un vettore di N elementi già caricato. Il contatore \" i \" "
    "parte da 1 e viene controllato nel secondo blocco: finché i è minore o uguale a N si resta nel ciclo. "
    "Il blocco di uscita stampa la posizione i del vettore, cioè V[i]; alla fine il contatore viene "
    "incrementato e si torna al controllo.";
inline constexpr const char* kCarMatriceText =
    "Il caricamento di una matrice consta di due cicli, uno dentro l'altro: si carica per righe, con I che "
    "scorre le righe e J le colonne. Le dimensioni M e N vanno dichiarate prima con \"DIM Mat[M,N] AS INT\". "
    "Il blocco di ingresso legge un valore e lo mette nel posto indicato da I e J.";
inline constexpr const char* kStampaMatText =
    "La Stampa di una Matrice è un procedimento analogo al caricamento: anche qui I e J sono controllati in "
    "due cicli. Cambia solo il blocco di uscita, che stampa l'elemento di posto [ I,J ].";
inline constexpr const char* kFlagText =
    "La Ricerca con sentinella è utile per sapere se un elemento si trova nel vettore. L'elemento X da "
    "cercare si legge dall'esterno. La sentinella Flag viene posta a 0 e controllata a ogni giro: il ciclo "
    "scorre le posizioni i del vettore e, quando trova un elemento uguale a X, pone Flag = 1, così il ciclo "
    "termina. Alla fine, controllando il Flag, si sa se l'elemento è stato trovato o se si è arrivati alla "
    "fine del vettore.";
// The caption of spy, which stays hidden until ax1 is clicked and hides again when RemoveWarning
// runs.
inline constexpr const char* kMissingTopics =
    "Per quanto rigurada il programma sugli array, mancano l'ordinamento per Enumerazione, la ricorsività, "
    "la ricerca Dicotomica e il Quick Sort.";

// A two-line link caption: the run of blanks is what pushes the second part
// onto its own line.
inline std::string Wrapped(const char* first, int blanks, const char* second) {
    // For example, Wrapped("Ordinamento per", 39, "Fusione...") gives 15 letters, 39 blanks and
    // then 10 letters; the label width of 3015 decides where the line breaks. blanks must not be
    // negative, because std::string rejects the huge size it would convert to.
    return first + std::string(blanks, ' ') + second;
}

// The index of the chapter, with the note on what it leaves out.
class arrays : public Page {
public:
    // Draws the 45 segments of kIndexDiagram, wires the eight links and ax1, and sets up the hover
    // colours. It then wraps Label3's MouseMove so that RemoveWarning runs after the highlight.
    arrays();
    // Moves the page back to the screen's top-left corner on each activation; the other pages do
    // the same.
    void Form_Activate() override;
    // Label1 and Label2 replace this page with Vettori and Matrice. Label3, 4, 5, 7 and 8 open
    // Ripple, Bubble, Flag, Inserzione and Fusione as pop-ups. Label6 hides this page and then
    // shows lessons::Programma.
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label7_Click();
    void Label8_Click();
    void Label6_Click();
    // Swaps faxla for spy and waits ten seconds. If the wait returns Pause::Ending it stops there;
    // otherwise it calls RemoveWarning.
    void ax1_Click();
    // Where both the note and the hover of the ripple-sort link end: no icon, no note.
    void RemoveWarning();

    Image Image1{*this, {.Picture = "lessons/arrays/puzzled.svg", .Left = 6000, .Top = 120, .Width = 990, .Height = 2175,
                         .Stretch = true}};
    // Sits inside spy's area and is shown whenever spy is hidden; ax1_Click and RemoveWarning swap
    // the two.
    Image faxla{*this, {.Picture = "lessons/arrays/pirate_flag.svg", .Left = 3720, .Top = 1080, .Width = 615,
                        .Height = 750, .Stretch = true}};
    Label spy{*this, {.Caption = kMissingTopics, .Left = 3600, .Top = 120, .Width = 2295, .Height = 1455,
                      .ForeColor = Red, .Font = {"Times New Roman", 9.75f, true}, .Visible = false}};
    Label Label1{*this, Link("I Vettori...", 240, 240, 3015, 375, Red)};
    Label Label2{*this, Link("Le Matrici...", 240, 960, 3015, 375, Yellow)};
    Label Label5{*this, Link("Ricerca Con Sentinella...", 720, 1920, 2895, 375, Magenta)};
    Label Label4{*this, Link(Wrapped("Ordinamento per Scambio", 13, "o Bubble Sort..."), 240, 2700, 3015, 615, Blue)};
    Label Label3{*this, Link(Wrapped("Ordinamento per Selezione", 14, "o Ripple Sort..."), 4080, 2600, 3015, 600,
                             DarkGreen)};
    Label Label7{*this, Link(Wrapped("Ordinamento per", 38, "Inserzione..."), 4080, 3540, 3015,
                             615, Red)};
    Label Label8{*this, Link(Wrapped("Ordinamento per", 39, "Fusione..."), 240, 3680, 3015, 615,
                             Navy)};
    // The argument is the top of the back link.
    Label Label6{*this, shell::BackLink(4560)};
    // The icon's connector to the frame of the insertion-sort link, beneath the icon.
    Line ax2{*this, {.X1 = 4680, .Y1 = 4560, .X2 = 5280, .Y2 = 4560, .BorderWidth = 3}};
    // Runs from the bottom of the insertion-sort frame (y 4200 in kIndexDiagram) down to y 4560,
    // where it meets ax2 at x 5280.
    Line ax3{*this, {.X1 = 5280, .Y1 = 4200, .X2 = 5280, .Y2 = 4560, .BorderWidth = 3}};
    // Spans 4440 to 4920 across and 4320 to 4800 down, so its centre is (4680, 4560), which is
    // where ax2 starts. RemoveWarning hides it together with ax2 and ax3.
    Image ax1{*this, {.Picture = "lessons/arrays/warning.svg", .Left = 4440, .Top = 4320, .Width = 480, .Height = 480,
                      .MousePointer = MousePointer::Hand}};
    // Line1 to Line45: the frames of the links and the lines that join them.
    std::vector<std::unique_ptr<Line>> Lines;
};

// Vectors: what they are, and the ways on to loading, printing and the quiz.
class Vettori : public Page {
public:
    // Draws the 12 segments of kVettoriFrame. Label3 opens Car_Vett as a pop-up, Label5 and Label6
    // show Stamp_Vett and Esercizi_Vett, and Label4 returns to the index.
    Vettori();
    void Form_Activate() override;
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label4_Click();

    Label Label1{*this, Text(kVettoriText, 480, 120, 6375, 1215, Navy)};
    Image Image1{*this, {.Picture = "lessons/arrays/vettore.svg", .Left = 120, .Top = 1440, .Width = 5085, .Height = 1995,
                         .Stretch = true, .Border = true}};
    Label Label2{*this, Text(kLunghezzaText, 5280, 1440, 1935, 2535, DarkGreen)};
    Label Label3{*this, Link("Caricamento...", 480, 3840, 1935, 375, Red)};
    Label Label5{*this, Link("Stampa...", 3000, 3840, 1695, 375, Yellow)};
    Label Label6{*this, Link(" Quiz...", 1680, 4560, 1215, 375, Blue)};
    Label Label4{*this, shell::BackLink()};
    std::vector<std::unique_ptr<Line>> Lines;
};

// Matrices: what they are, and the ways on to loading and printing one.
class Matrice : public Page {
public:
    // Draws the 13 segments of kMatriceFrame. Label2 and Label3 open the loading and printing
    // lessons as pop-ups, and Label4 returns to the index.
    Matrice();
    void Form_Activate() override;
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();

    Label Label1{*this, Text(kMatriceText, 600, 120, 6375, 1215, Navy)};
    Image Image1{*this, {.Picture = "lessons/arrays/matrice.svg", .Left = 480, .Top = 1440, .Width = 2865, .Height = 2640,
                         .Stretch = true, .Border = true}};
    Label Label2{*this, Link("Caricamento di una Matrice...", 4080, 2350, 3015, 600, Red)};
    Label Label3{*this, Link("Stampa di una Matrice...", 4080, 3480, 3015, 495, Yellow)};
    Label Label4{*this, shell::BackLink()};
    std::vector<std::unique_ptr<Line>> Lines;
};

// Printing a vector: a page of its own, under the vectors page.
class Stamp_Vett : public Page {
public:
    // Has no frames to draw; its back link hides this page and shows Vettori.
    Stamp_Vett();
    void Form_Activate() override;
    void Label4_Click();

    Label Label1{*this, Text(kStampVettText, 120, 120, 1935, 4215, Red)};
    Image Image1{*this, {.Picture = "lessons/arrays/stamp_vett.svg", .Left = 2120, .Top = 120, .Width = 5130,
                         .Height = 4545, .Stretch = true, .Border = true}};
    Label Label4{*this, shell::BackLink()};
};

// A lesson window over its page: a text beside a flowchart.
class FlowchartLesson : public PopUp {
public:
    // width and height become the client size of a FixedToolWindow pop-up. text, chart and back go
    // to Label1, Image1 and Label4, in that order.
    struct Design {
        const char* caption;
        Twips width, height;  // client area
        Label::Design text;
        Image::Design chart;
        Twips back;           // top of " Ritorno..."
    };
    explicit FlowchartLesson(const Design& d);
    // Form_Load centres the window; Label4_Click unloads it.
    void Form_Load() override;
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label4;
};

// Passes only its design: a 7680 by 5505 client area with the back link's top at 5160.
class Car_Vett : public FlowchartLesson {
public:
    Car_Vett();
};

class Car_Matrice : public FlowchartLesson {
public:
    Car_Matrice();
};

class Stampa_Mat : public FlowchartLesson {
public:
    Stampa_Mat();
};

// Also resets the back link when the pointer moves over Label1, because its long text reaches down
// to the back link.
class Flag : public FlowchartLesson {
public:
    Flag();
};

}  // namespace arrays
