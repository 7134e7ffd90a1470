/*
 * Declares the four sorting lesson pop-ups. Each is a PopUp whose controls are members, built in
 * declaration order from design values given in the class. Clicks and hover are wired in the
 * constructors, not in these declarations. Label4 is always the back link. Label2 leads to a
 * demonstration in Bubble and Ripple, while Inserzione's Label1 and Label2 and Fusione's l1 and l2
 * choose a part.
 */
#pragma once
// The four sorting lessons, opened over the arrays chapter: exchange (bubble)
// sort and selection (ripple) sort, each beside its flowchart and with its
// demonstration, and insertion sort and merging, each in two parts that the
// window switches between by loading a picture file from the disc.
#include "shell/container.h"

namespace arrays {

using namespace forms;

// The exchange-sort lesson: a text column, a stretched flowchart, a link to the demonstration and
// a back link.
class Bubble : public PopUp {
public:
    Bubble();
    void Form_Load() override;
    void Label2_Click();
    void Label4_Click();

    // At left 120 and width 2175 the text ends at 2295, short of the flowchart that starts at
    // 2400.
    Label Label1{*this, Text("Un metodo di ordinamento molto noto, è il Bubble sort: deve il suo nome ai continui "
                             "scambi tra elementi adiacenti, che fanno salire gli elementi più grandi verso la fine "
                             "del vettore, come bolle d'aria nell'acqua. Oltre allo scambio usa un Flag, che "
                             "registra non solo che è avvenuto uno scambio, ma anche la posizione dell'ultimo "
                             "elemento scambiato: così la parte seguente, già ordinata, non viene più esaminata.",
                             120, 120, 2175, 4215, DarkGreen)};
    Image Image1{*this, {.Picture = "lessons/sorting/bubble.svg", .Left = 2400, .Top = 75, .Width = 5535, .Height = 5040,
                         .Stretch = true, .Border = true}};
    // Placed at 4440, just below the text, which ends at 4335 (120 plus 4215).
    Label Label2{*this, Link("Dimostrazione...", 120, 4440, 1980, 375, Red)};
    Label Label4{*this, shell::BackLink(4860)};
};

class Ripple : public PopUp {
public:
    Ripple();
    void Form_Load() override;
    void Label2_Click();
    void Label4_Click();

    Label Label1{*this, Text("Uno dei metodi più semplici per ordinare un vettore è l'ordinamento per Selezione, "
                             "detto anche Ripple Sort: si confronta ogni elemento con tutti quelli che lo seguono, "
                             "scambiandoli se non sono in ordine. Dopo un primo passaggio l'elemento più piccolo si "
                             "trova nella prima posizione; ripetendo il metodo per gli elementi rimanenti, il "
                             "vettore risulta ordinato.",
                             120, 360, 2295, 3615, DarkGreen)};
    // Unlike Bubble's flowchart, this picture is not stretched to the image's size.
    Image Image1{*this, {.Picture = "lessons/sorting/ripple.svg", .Left = 2640, .Top = 45, .Width = 4560, .Height = 5085,
                         .Border = true}};
    Label Label2{*this, Link("Dimostrazione...", 75, 4440, 1980, 375, Red)};
    Label Label4{*this, shell::BackLink(4860)};
};

class Inserzione : public PopUp {
public:
    Inserzione();
    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();

    Image down{*this, {.Picture = "lessons/sorting/inserzione.svg", .Left = 2040, .Top = 240, .Width = 5430,
                       .Height = 4410, .Border = true}};
    Label lax{*this, Text("Un ulteriore algoritmo, detto per inserzione, segue il modo in cui si ordinano le carte "
                          "da gioco: ogni nuova carta viene messa al suo posto tra quelle già in mano.",
                          120, 120, 1215, 3975, Navy)};
    // Both part links sit at left 0 below the text; Ciclo starts 360 twips lower, at 4920.
    Label Label1{*this, Link(" Inizializ...", 0, 4560, 1335, 375, DarkGreen)};
    Label Label2{*this, Link(" Ciclo...", 0, 4920, 1215, 375, DarkGreen)};
    // Takes the size of the picture loaded into it.
    Image imas{*this, {.Left = 1560, .Top = 120, .Border = true, .Visible = false}};
    Label Label4{*this, shell::BackLink(5350)};

protected:
    // The lesson in a window of another frame and colour (the stand-alone demonstration).
    Inserzione(forms::BorderStyle border, Color back);
};

// Its members are named as ShowMergePart and MergeHover expect of a Lesson: imax, l1, l2, spia and
// Label4.
class Fusione : public PopUp {
public:
    Fusione();
    void Form_Load() override;
    void l1_Click();
    void l2_Click();
    void Label4_Click();

    Label spia{*this, Text("L'algoritmo effettua la Fusione di due vettori ordinati secondo lo stesso criterio, di "
                           "lunghezze qualsiasi N1 e N2, in un terzo vettore ordinato di lunghezza N1 + N2. Servono "
                           "tre indici, perché i tre vettori avanzano ognuno per conto suo: a ogni passo si copia "
                           "nel terzo il minore dei due elementi di testa.",
                           120, 120, 1815, 4455, Red)};
    Image imax{*this, {.Picture = "lessons/sorting/fusione1.svg", .Left = 2160, .Top = 0, .Width = 5100, .Height = 5715,
                       .Border = true}};
    // l2 and l1 share the same spot at 4920. Only l2 starts visible, and OnGrey makes each link
    // opaque so that the visible one paints its own grey background.
    Label l2{*this, OnGrey(Link(" Seconda Parte...", 0, 4920, 2055, 375, DarkGreen), true)};
    Label l1{*this, OnGrey(Link(" Prima Parte...", 0, 4920, 2055, 375, DarkGreen), false)};
    Label Label4{*this, shell::BackLink(5400)};

private:
    // Takes the link design by value and adds an opaque light-grey background and the starting
    // visibility.
    static Label::Design OnGrey(Label::Design d, bool visible) {
        d.Opaque = true;
        d.BackColor = LightGrey;
        d.Visible = visible;
        return d;
    }
};

}  // namespace arrays
