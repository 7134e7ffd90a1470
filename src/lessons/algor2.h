#pragma once
// The data-and-instructions lesson: the page that names the two components of
// an algorithm, the data page with its three-pair slideshow, and the
// instructions page whose terms explain themselves under the pointer.
#include <array>
#include <memory>
#include <vector>

#include "shell/container.h"

namespace lessons {

using namespace forms;

namespace algor2_texts {
extern const char* const Componenti;
extern const char* const DatiIntro;
extern const char* const IstruzioniIntro;
// The two explanations of the data page as they stand before the first step:
// typed differently from the ones the slideshow brings back.
extern const char* const CostantiDesign;
extern const char* const VariabiliDesign;

inline Label::Design Title(const char* caption, Twips left, Twips top, Twips width, Twips height, Color color) {
    return {.Caption = caption, .Left = left, .Top = top, .Width = width, .Height = height, .ForeColor = color,
            .Font = {"Mercurius Script MT Bold", 15.75f, true}};
}
// A word of a diagram: the title face at the link size, never a link.
inline Label::Design Term(const char* caption, Twips left, Twips top, Twips width, Twips height, Color color,
                          const char* pointer = "") {
    return {.Caption = caption, .Left = left, .Top = top, .Width = width, .Height = height, .ForeColor = color,
            .Font = LinkFont, .MouseIcon = pointer};
}
}  // namespace algor2_texts

// Data and instructions.
class algor2 : public Page {
public:
    algor2();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();

    Label Label3{*this, algor2_texts::Title("DATI E ISTRUZIONI.....", 240, 120, 4095, 495, Red)};
    Label Label6{*this, Text(algor2_texts::Componenti, 120, 720, 5775, 615, Black)};
    Label Label1{*this, Link(" Istruzioni...", 120, 2040, 1695, 375, DarkGreen)};
    Label Label5{*this, Text("Un insieme di Parole che specificano le operazioni da eseguire.", 1920, 1920, 4455, 495,
                             Navy)};
    Label Label2{*this, Link("  Dati...", 120, 2760, 1575, 375, Yellow)};
    Label Label7{*this, Text("Un insieme di oggetti su cui operare.", 1920, 2760, 4455, 255, Navy)};
    Image Image1{*this, {.Picture = "lessons/algor2/illustration.svg", .Left = 4800, .Top = 3360, .Width = 2445,
                         .Height = 1440, .Stretch = true}};
    Image Image2{*this, {.Picture = "lessons/algor2/icon.svg", .Left = 6600, .Top = 120, .Width = 480, .Height = 480}};
    Label Label4{*this, shell::BackLink()};
    // The boxes round the two links and the connectors that run through them.
    std::vector<std::unique_ptr<Line>> Lines;
};

// The kinds of data, three pairs at a time on one small tree.
class Dati : public Page {
public:
    Dati();
    void Form_Activate() override;
    void av1_Click();
    void av2_Click();
    void av3_Click();
    void Label4_Click();

    Label Label3{*this, algor2_texts::Title(" I DATI.....", 30, 120, 1935, 375, Red)};
    Label Label6{*this, Text(algor2_texts::DatiIntro, 360, 480, 5775, 1095, Black)};
    Line Line1{*this, {.X1 = 1080, .Y1 = 2880, .X2 = 2160, .Y2 = 2400, .BorderWidth = 3}};
    Line Line2{*this, {.X1 = 1080, .Y1 = 2880, .X2 = 2160, .Y2 = 3360, .BorderWidth = 3}};
    Line Line3{*this, {.X1 = 600, .Y1 = 3120, .X2 = 960, .Y2 = 3840, .BorderWidth = 2}};
    Label Label1{*this, algor2_texts::Term(" DATI", 120, 2760, 975, 375, Red)};
    // The pairs not on the tree wait below the page's bottom edge.
    Label lab1{*this, algor2_texts::Term("COSTANTI", 2280, 2160, 1695, 375, DarkGreen)};
    Label lab2{*this, algor2_texts::Term("VARIABILI", 2280, 3240, 1575, 375, DarkGreen)};
    Label lab3{*this, algor2_texts::Term("SEMPLICI   (o Scalari)", 120, 5040, 1575, 615, DarkGreen)};
    Label lab4{*this, algor2_texts::Term(" COMPOSTI      (o Strutturati)", 1920, 5040, 1935, 615, DarkGreen)};
    Label LAB5{*this, algor2_texts::Term("NUMERICI", 4080, 5040, 1695, 375, DarkGreen)};
    Label LAB6{*this, algor2_texts::Term("ALFA- NUMERICI", 4080, 5520, 1695, 615, DarkGreen)};
    Label spiega1{*this, Text(algor2_texts::CostantiDesign, 4200, 1560, 2775, 1575, Navy)};
    Label spiega2{*this, Text(algor2_texts::VariabiliDesign, 4200, 3240, 2775, 1575, Navy)};
    // One icon per state, all at one place; only the current one is visible.
    Image AV1{*this, StepIcon(true)};
    Image AV2{*this, StepIcon(false)};
    Image AV3{*this, StepIcon(false)};
    Label ved{*this, Text("^-- Cliccare qui!", 960, 4200, 1815, 255, DarkRed, 9.75f)};
    Label Label4{*this, shell::BackLink()};

private:
    static Image::Design StepIcon(bool visible) {
        return {.Picture = "lessons/algor2/step.svg", .Left = 720, .Top = 3600, .Width = 480, .Height = 480,
                .MousePointer = MousePointer::Hand, .Visible = visible};
    }
    struct Step;
    void Advance(const Step& s);
};

// The kinds of instructions: each term of the tree explains itself in Spiega.
class Istruzioni : public Page {
public:
    Istruzioni();
    void Form_Activate() override;
    void Form_MouseMove();
    void Label2_MouseMove();
    void Label5_MouseMove();
    void Label7_MouseMove();
    void Label8_MouseMove();
    void Label9_MouseMove();
    void Label10_MouseMove();
    void Label4_MouseMove();
    void Label4_Click();

    Label Label3{*this, algor2_texts::Title(" LE ISTRUZIONI.....", 0, 120, 3495, 375, Blue)};
    Label Label6{*this, Text(algor2_texts::IstruzioniIntro, 240, 480, 5775, 1095, Black)};
    Label Label1{*this, algor2_texts::Term("ISTRUZIONI", 120, 2640, 1935, 375, Red)};
    Label Label2{*this, algor2_texts::Term("OPERATIVE", 2400, 2160, 1695, 375, DarkGreen, kTick)};
    Label Label5{*this, algor2_texts::Term("CONTROLLO", 2400, 3120, 1695, 375, DarkGreen, kTick)};
    Label Label7{*this, algor2_texts::Term("ASSEGNAZIONE", 4800, 1800, 2295, 375, Navy, kTick)};
    Label Label8{*this, algor2_texts::Term("INPUT / OUTPUT", 4750, 2400, 2535, 375, Navy, kTick)};
    Label Label9{*this, algor2_texts::Term("SELEZIONE", 4800, 2880, 1695, 375, Navy, kTick)};
    Label Label10{*this, algor2_texts::Term("RIPETIZIONE", 4800, 3480, 2055, 375, Navy, kTick)};
    Label Spiega{*this, Text("", 1680, 3960, 5415, 855, Black)};
    Label Label4{*this, shell::BackLink(4560)};
    std::vector<std::unique_ptr<Line>> Lines;

private:
    static constexpr const char* kTick = "lessons/algor2/tick.svg";
    std::array<Label*, 6> Terms() { return {&Label2, &Label5, &Label7, &Label8, &Label9, &Label10}; }
    void Explain(Label& term, const char* text);
};

}  // namespace lessons
