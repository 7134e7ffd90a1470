#pragma once
// The algorithms chapter: its index, structured programming, the algorithm
// page with its carousel of properties, and the two method pages.
#include <memory>
#include <vector>

#include "shell/container.h"

namespace lessons {

using namespace forms;

// The lesson texts, kept apart so that the control tables stay readable.
namespace algoritmi_texts {
extern const char* const ProgStrutt;
extern const char* const Strutture;
extern const char* const Parole;
extern const char* const TopDown;
extern const char* const Esempio;
extern const char* const BottomUp;
extern const char* const Vantaggio;
// The captions that the carousel of the algorithm page steps through.
extern const char* const NonAmbiguo;
extern const char* const Deterministico;
extern const char* const Generale;
extern const char* const Finito;

// The titles of the chapter's pages.
inline Label::Design Title(const char* caption, Twips left, Twips top, Twips width, Twips height, Color color) {
    return {.Caption = caption, .Left = left, .Top = top, .Width = width, .Height = height, .ForeColor = color,
            .Font = {"Mercurius Script MT Bold", 15.75f, true}};
}
}  // namespace algoritmi_texts

// The index of the chapter: four topics drawn as a chain of boxes.
class Algoritmi : public Page {
public:
    Algoritmi();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();

    Label Label1{*this, Link("La Programmazione Strutturata...", 240, 720, 4095, 375, DarkGreen)};
    Label Label2{*this, Link("Algoritmi e Top Down...", 720, 1680, 2895, 375, Yellow)};
    Label Label3{*this, Link("Dati e Istruzioni...", 360, 2640, 2535, 375, Red)};
    Label Label5{*this, Link("Cicli e Ripetizioni...", 1080, 3600, 2535, 375, Navy)};
    Label Label4{*this, shell::BackLink()};
    // Disabled, so the pointer over it reaches the page and resets the links.
    Image Image1{*this, {.Picture = "lessons/algoritmi/computer.svg", .Left = 3840, .Top = 1200, .Width = 3405,
                         .Height = 3015, .Enabled = false}};
    std::vector<std::unique_ptr<Line>> Lines;
};

// Structured programming.
class Prog_Strutt : public Page {
public:
    Prog_Strutt();
    void Form_Activate() override;
    void Label4_Click();

    Label Label3{*this, algoritmi_texts::Title(" LA PROGRAMMAZIONE STRUTTURATA..", 0, 120, 7215, 375, DarkGreen)};
    Label Label1{*this, Text(algoritmi_texts::ProgStrutt, 120, 600, 6975, 2055, Navy)};
    Label Label2{*this, Text(algoritmi_texts::Strutture, 120, 2640, 4575, 1095, Red)};
    Image Image1{*this, {.Picture = "lessons/algoritmi/strutture.svg", .Left = 5040, .Top = 3120, .Width = 2175,
                         .Height = 1695, .Stretch = true}};
    Label Label4{*this, shell::BackLink(4545)};
};

// Algorithms and analysis techniques, with the carousel of the four properties.
class algor : public Page {
public:
    algor();
    void Form_Activate() override;
    void Label2_Click();
    void Label1_Click();
    void Label4_Click();
    void pas1_Click();
    void pas2_Click();
    void pas3_Click();
    void pas4_Click();

    Label Label3{*this, algoritmi_texts::Title("ALGORITMI E TECNICHE DI ANALISI...", 240, 120, 6975, 495, Blue)};
    Line Line14{*this, {.X1 = 120, .Y1 = 480, .X2 = 7080, .Y2 = 480, .BorderWidth = 2, .BorderColor = Blue}};
    Label Label5{*this, Text("UN ALGORITMO E' UNA SEQUENZA FINITA DI PASSI ELEMENTARI PER LA RISOLUZIONE DI UN "
                             "PROBLEMA.",
                             120, 840, 6015, 495, Red, 9.75f)};
    Label Label6{*this, Text(algoritmi_texts::Parole, 120, 1440, 5775, 1215, Black)};
    Frame Frame1{*this, {.Left = 120, .Top = 2760, .Width = 3615, .Height = 1455, .BackColor = LightGrey}};
    // The first view: the FINITO text as it was typed at design, before any step.
    Label cornice{*this,
                  Text("FINITO- L'elaborazione dell'algoritmo da parte dell'esecutore deve avere termine in un tempo "
                       "finito, cioè si richiede che l'algoritmo consti un numero finito di passi. ",
                       120, 240, 3255, 1095, Navy),
                  &Frame1};
    // One icon stands at the show spot; the others wait below the page's edge.
    Image pas1{*this, StepIcon(3240, 4200)};
    Image pas2{*this, StepIcon(0, 5160)};
    Image pas3{*this, StepIcon(600, 5160)};
    Image pas4{*this, StepIcon(1320, 5160)};
    Label Label2{*this, Link("Metodo Top - Down...", 4200, 3000, 2655, 375, Red)};
    Label Label1{*this, Link("Metodo Bottom - Up", 4200, 3720, 2655, 375, DarkGreen)};
    Label Label4{*this, shell::BackLink()};
    std::vector<std::unique_ptr<Line>> Lines;

private:
    static Image::Design StepIcon(Twips left, Twips top) {
        return {.Picture = "lessons/algoritmi/freccia.svg", .Left = left, .Top = top, .Width = 480, .Height = 480,
                .MousePointer = MousePointer::Hand};
    }
    // One step of the carousel: the next caption, the clicked icon parked out
    // of sight, the next icon brought to the show spot.
    void Step(const char* caption, Image& clicked, Twips parkLeft, Image& next);
};

// The top-down method, with the divisors example.
class Top_Down : public Page {
public:
    Top_Down();
    void Form_Activate() override;
    void Label4_Click();

    Label Label6{*this, Text(algoritmi_texts::TopDown, 120, 120, 3615, 2055, Red)};
    Frame Frame1{*this, {.Left = 0, .Top = 2280, .Width = 3840, .Height = 2078, .BackColor = LightGrey}};
    Label Label5{*this, Text("ESEMPIO: Calcolare i divisori di un numero intero positivo.    ", 120, 150, 3615, 495,
                             DarkGreen),
                 &Frame1};
    Label Label7{*this, Text(algoritmi_texts::Esempio, 120, 600, 3615, 1455, Navy), &Frame1};
    Image Image1{*this, {.Picture = "lessons/algoritmi/divisori.svg", .Left = 3900, .Top = 240, .Width = 3360,
                         .Height = 4305, .Border = true}};
    Label Label4{*this, shell::BackLink()};
};

// The bottom-up method. No title; its back link is Label5.
class Bottom_Up : public Page {
public:
    Bottom_Up();
    void Form_Activate() override;
    void Label5_Click();

    Label Label6{*this, Text(algoritmi_texts::BottomUp, 240, 840, 4935, 975, Red)};
    Label Label1{*this, Text(algoritmi_texts::Vantaggio, 240, 2040, 4815, 1335, Navy)};
    Image Image1{*this, {.Picture = "lessons/algoritmi/scrivania.svg", .Left = 5160, .Top = 2520, .Width = 2100,
                         .Height = 2235, .Stretch = true}};
    Label Label5{*this, shell::BackLink()};
};

}  // namespace lessons
