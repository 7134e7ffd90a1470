/*
 * Declares the C-language chapter's pages, each a Page built wholly from member initializers:
 * labels, images and lines placed in twips, with designs from Text, Link and per-class static
 * builders. Long captions come from the ctext pointers, so only short strings sit in the header.
 * Every page declares one handler per clickable label, and each has a back link (Label4 or Label7)
 * built by shell::BackLink, or in C7 by its own PlainBackLink. C2 and C4 pair two toggles, one
 * visible and one hidden at start, to switch between a text view and a view of images that start
 * hidden.
 */
#pragma once
// The C-language chapter: the index C1 and its lesson pages (C6, the loops,
// lives in c6.h).
#include <memory>
#include <vector>

#include "shell/container.h"

namespace lessons {

using namespace forms;

// The long lesson texts, in c_chapter.cpp (UTF-8, Italian).
namespace ctext {
// Declared extern so that each text has a single definition shared by every page that names it;
// kKeywords and kFourElements feed C2's first two labels.
extern const char* const kKeywords;
extern const char* const kFourElements;
extern const char* const kExpressions;
extern const char* const kStatements;
extern const char* const kStatementBlocks;
extern const char* const kFunctionBlocks;
// kInt and kFloat feed C3, the kIf texts feed C4, the kSwitch texts C5, kPrototypes C7, the kLocal
// texts C8 and kGlobal C8_Glob.
extern const char* const kInt;
extern const char* const kFloat;
extern const char* const kIfIntro;
extern const char* const kIfTrue;
extern const char* const kIfRelational;
extern const char* const kSwitchIntro;
extern const char* const kSwitchCases;
extern const char* const kPrototypes;
extern const char* const kLocalStampa;
extern const char* const kLocalOwnVal;
extern const char* const kGlobal;
// A toggle between two views of a page: a link on a ground of the page's grey.
Label::Design Toggle(std::string caption, bool visible);
}  // namespace ctext

// The chapter index.
class C1 : public Page {
public:
    // The handlers are declared in the order their links sit down the page: Label1 at top 600,
    // then Label3, 5, 6, 7, 2 and 8 every 480 twips down to 3480, with Label4, the back link,
    // last.
    C1();
    // Among these pages only C1, C3 and C4 override Form_Activate.
    void Form_Activate() override;
    void Label1_Click();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Label2_Click();
    void Label8_Click();
    void Label4_Click();

    // The links share left 240 and height 375; Label6 alone is wider, 3015 against 2775.
    Label Label1{*this, Link(" Parole Chiave del C...", 240, 600, 2775, 375, DarkGreen)};
    Label Label3{*this, Link(" Tipi di dati in C...", 240, 1080, 2775, 375, DarkGreen)};
    Label Label5{*this, Link(" L'istruzione IF...", 240, 1560, 2775, 375, DarkGreen)};
    Label Label6{*this, Link(" L'istruzione SWITCH...", 240, 2040, 3015, 375, DarkGreen)};
    Label Label7{*this, Link(" I Cicli...", 240, 2520, 2775, 375, DarkGreen)};
    Label Label2{*this, Link(" Funzioni e Prototipi...", 240, 3000, 2775, 375, DarkGreen)};
    Label Label8{*this, Link(" La Visiblità...", 240, 3480, 2775, 375, DarkGreen)};
    Label Label4{*this, shell::BackLink()};
    // Left 3480 clears the links, whose right edge is at most 240 + 3015 = 3255; the picture spans
    // tops 240 to 4455.
    Image Image1{*this, {.Picture = "lessons/c/c1_illustration.svg", .Left = 3480, .Top = 240, .Width = 3345,
                         .Height = 4215, .Stretch = true}};
    // With top 4320 the note overlaps the image's lower edge by 4455 - 4320 = 135 twips, inside
    // its left range of 3480 to 6825.
    Label ved{*this, Text("NOTA: Consultare un Manuale per Informazioni più precise e dettagliate.", 3600, 4320, 3255,
                          495, Red)};
};

// Keywords and the four elements of a program, with an explanation of each
// element and a second view with two examples.
class C2 : public Page {
public:
    // Four handlers serve the green element labels, two the view toggles and Label7 the back link.
    C2();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void volta1_Click();
    void volta2_Click();
    void Label7_Click();

    Label Label6{*this, Text(ctext::kKeywords, 120, 120, 7095, 1215, Red)};
    Label Label1{*this, Text(ctext::kFourElements, 120, 1320, 6495, 615, Navy)};
    // The element labels sit in two rows, at tops 1725 and 1920, both inside the band of Label1,
    // which runs from 1320 to 1935.
    Label Label2{*this, Element("ESPRESSIONI,", 4440, 1725, 1335)};
    Label Label3{*this, Element("ISTRUZIONI,", 5880, 1725, 1215)};
    Label Label4{*this, Element("BLOCCHI DI ISTRUZIONI,", 120, 1920, 2295)};
    Label Label5{*this, Element("BLOCCHI DI FUNZIONI.", 2520, 1920, 2175)};
    Image imal1{*this, {.Picture = "lessons/c/balloon.svg", .Left = 1440, .Top = 2640, .Width = 3975, .Height = 1695,
                        .Stretch = true}};
    // The hint lies wholly inside the balloon: 2280 to 4575 across and 2955 to 3690 down, within
    // 1440 to 5415 and 2640 to 4335.
    Label IMAL3{*this, Text("CLICCA SULLE VOCI IN VERDE PER OTTENERE MAGGIORI SPIEGAZIONI!", 2280, 2955, 2295, 735,
                            DarkGreen)};
    Image imal2{*this, {.Picture = "lessons/c/speaker.svg", .Left = 5040, .Top = 4080, .Width = 735, .Height = 765,
                        .Stretch = true}};
    // Starts with an empty caption over the same top as the balloon, spanning 360 to 6855 across
    // and 2640 to 4215 down.
    Label spy{*this, Text("", 360, 2640, 6495, 1575, Navy)};
    // Both pictures start hidden and stack: the function block covers tops 120 to 2580, the
    // statement block 2640 to 4635.
    Image ima1{*this, {.Picture = "lessons/c/function_block.svg", .Left = 720, .Top = 120, .Width = 5940, .Height = 2460,
                       .Border = true, .Visible = false}};
    Image ima2{*this, {.Picture = "lessons/c/statement_block.svg", .Left = 1560, .Top = 2640, .Width = 4230,
                       .Height = 1995, .Border = true, .Visible = false}};
    // Only volta1 is visible at start, so the page opens on its text view.
    Label volta1{*this, ctext::Toggle(" Esempi...", true)};
    Label volta2{*this, ctext::Toggle(" Testo...", false)};
    Label Label7{*this, shell::BackLink()};

private:
    // Element takes no colour or height, so the four green words share whatever it sets; Explain
    // takes one text at a time.
    static Label::Design Element(const char* caption, Twips left, Twips top, Twips width);
    void Explain(const char* text);
};

// The data types.
class C3 : public Page {
public:
    C3();
    void Form_Activate() override;
    void Label7_Click();

    Label Label1{*this, Text("Il C mette a Disposizione una certa varietà di tipi di dati:", 120, 120, 4935, 255, Red)};
    // TypeName places the four names every 480 twips, from top 600 to 2040, each with a width
    // fitted to its caption, from 495 for INT to 1215 for DOUBLE.
    Label Label2{*this, TypeName("INT", 600, 495)};
    Label Label3{*this, TypeName("FLOAT", 1080, 1095)};
    Label Label4{*this, TypeName("DOUBLE", 1560, 1215)};
    Label Label5{*this, TypeName("CHAR", 2040, 855)};
    // The explanations form a right-hand column at left 3720, width 3375, with tops 360, 2400,
    // 3600 and 4320.
    Label Label6{*this, Text(ctext::kInt, 3720, 360, 3375, 1815, Navy)};
    Label Label9{*this, Text(ctext::kFloat, 3720, 2400, 3375, 975, DarkGreen)};
    Label Label10{*this, Text("Il tipo Double raddoppia il numero dei bit, aumentando la precisione.", 3720, 3600, 3375,
                              495, Red)};
    Label Label8{*this, Text("Il tipo Char è per i caratteri ed ha solo 1 byte (8 bit).", 3720, 4320, 3375, 495, Yellow)};
    Label Label7{*this, shell::BackLink()};
    // The arrows from each type to its text.
    std::vector<std::unique_ptr<Line>> Lines;

private:
    // No left is passed, so all four type names share the one left set inside TypeName.
    static Label::Design TypeName(const char* caption, Twips top, Twips width);
};

// The if statement, with a second view holding an example program.
class C4 : public Page {
public:
    // The toggle names run backwards: volta2 opens the example and volta1 returns to the text.
    C4();
    void Form_Activate() override;
    void volta2_Click();
    void volta1_Click();
    void Label4_Click();

    Label Label6{*this, Text(ctext::kIfIntro, 120, 120, 6975, 1215, Navy)};
    Image Image1{*this, {.Picture = "lessons/c/if_form.svg", .Left = 240, .Top = 1560, .Width = 3780, .Height = 870,
                         .Border = true}};
    Label Label1{*this, Text(ctext::kIfTrue, 4320, 2400, 2775, 1695, DarkGreen)};
    Label Label2{*this, Text(ctext::kIfRelational, 120, 2640, 3855, 1575, Red)};
    // An arrow from the general form down to what happens when it is true.
    Line Line1{*this, {.X1 = 3840, .Y1 = 1875, .X2 = 5640, .Y2 = 1875, .BorderWidth = 2}};
    // The vertical stroke runs at x 5640 from 1905 down to 2280, just below the horizontal at
    // 1875, and ends above Label1's top of 2400.
    Line Line2{*this, {.X1 = 5640, .Y1 = 1905, .X2 = 5640, .Y2 = 2280, .BorderWidth = 2}};
    // Line3 and Line4 form the arrowhead: from the tip at (5640, 2280), each goes 120 twips to one
    // side and 240 up, to 5520 or 5760 at 2040.
    Line Line3{*this, {.X1 = 5640, .Y1 = 2280, .X2 = 5520, .Y2 = 2040, .BorderWidth = 2}};
    Line Line4{*this, {.X1 = 5640, .Y1 = 2280, .X2 = 5760, .Y2 = 2040, .BorderWidth = 2}};
    // Hidden at start; it covers 1320 to 6030 across and 480 to 4200 down, most of the text view.
    Image imax{*this, {.Picture = "lessons/c/if_example.svg", .Left = 1320, .Top = 480, .Width = 4710, .Height = 3720,
                       .Border = true, .Visible = false}};
    // The example toggle starts visible and the text toggle hidden, matching imax hidden at start.
    Label volta2{*this, ctext::Toggle(" Esempio...", true)};
    Label volta1{*this, ctext::Toggle(" Testo...", false)};
    Label Label4{*this, shell::BackLink()};

private:
    // What the two toggles show and hide together.
    void ShowText(bool text);
};

// The switch statement.
class C5 : public Page {
public:
    // Its only handler is the back link's; the page has no toggles.
    C5();
    void Label4_Click();

    Label Label2{*this, Text(ctext::kSwitchIntro, 120, 120, 6975, 615, Navy)};
    Image Image1{*this, {.Picture = "lessons/c/switch_form.svg", .Left = 120, .Top = 960, .Width = 3030, .Height = 1095,
                         .Border = true}};
    Label Label1{*this, Text(ctext::kSwitchCases, 120, 2280, 3375, 1935, DarkGreen)};
    // The example picture spans 3720 to 7215, to the right of Label1, which ends at 120 + 3375 =
    // 3495.
    Image Image2{*this, {.Picture = "lessons/c/switch_example.svg", .Left = 3720, .Top = 1560, .Width = 3495,
                         .Height = 2625, .Border = true}};
    Label Label4{*this, shell::BackLink()};
};

// Functions and prototypes.
class C7 : public Page {
public:
    C7();
    void Label4_Click();

    Label laxer{*this, Text(ctext::kPrototypes, 120, 120, 6975, 1215, Navy)};
    // The note ends at 120 + 2655 = 2775, left of the program picture that starts at 3000.
    Label Label1{*this, Text("Questo prototipo deve essere inserito per informare il compilatore che c'è una funzione di "
                             "tipo reale che richiama un tipo di dato reale.",
                             120, 1440, 2655, 1095, DarkGreen)};
    Label Label2{*this, Text("Chiamata alla funzione.", 480, 2760, 2055, 255, Red)};
    Label Label3{*this, Text("Definizione della funzione.", 120, 3720, 2295, 255, DarkGreen)};
    Image Image1{*this, {.Picture = "lessons/c/prototype.svg", .Left = 3000, .Top = 1320, .Width = 4245, .Height = 3405,
                         .Border = true}};
    // Built by the private PlainBackLink rather than shell::BackLink, unlike the other pages of
    // the chapter.
    Label Label4{*this, PlainBackLink()};
    // The leaders from the three notes to the program.
    std::vector<std::unique_ptr<Line>> Lines;

private:
    static Label::Design PlainBackLink();
};

// Local visibility.
class C8 : public Page {
public:
    // Besides the back link, the page answers clicks on Image3, the icon with the next-page
    // picture.
    C8();
    void Label4_Click();
    void Image3_Click();

    // Built from a design given directly, with its own font, instead of the Text helper; C8_Glob
    // repeats the same heading.
    Label Label3{*this, {.Caption = " VISIBILITA' LOCALE E GLOBALE....", .Left = 0, .Top = 80, .Width = 6375,
                         .Height = 375, .ForeColor = Red, .Font = {"Mercurius Script MT Bold", 15.75f, true}}};
    Label Label6{*this, Text("La visibilità può essere di due tipi, LOCALE o GLOBALE (Esterna) e queste visibilità sono "
                             "riferite alla funzione in cui sono definite.",
                             240, 480, 6735, 495, Black)};
    Image Image1{*this, {.Picture = "lessons/c/local.svg", .Left = 120, .Top = 1080, .Width = 2610, .Height = 2505,
                         .Border = true}};
    Label Label1{*this, Text("Val ha visibilità locale per la funzione main perchè definita al suo interno. Ciò vuol "
                             "dire che il compilatore visualizza quella variabile per la funzione Main",
                             3240, 1200, 3855, 855, DarkGreen)};
    Label Label2{*this, Text(ctext::kLocalStampa, 3240, 2280, 3975, 855, Navy)};
    Image Image2{*this, {.Picture = "lessons/c/local_own.svg", .Left = 1440, .Top = 3720, .Width = 2625, .Height = 1140,
                         .Border = true}};
    Label Label5{*this, Text(ctext::kLocalOwnVal, 4200, 3360, 3015, 1215, Navy)};
    // A 480-twip square in the lower right corner, ending at 6680 + 480 = 7160 across and 4860
    // down.
    Image Image3{*this, {.Picture = "lessons/c/next_page.svg", .Left = 6680, .Top = 4380, .Width = 480, .Height = 480}};
    Label Label4{*this, shell::BackLink()};
    // Two brackets beside the notes, one on stampa, and the strokes that join them.
    std::vector<std::unique_ptr<Line>> Lines;
};

// Global visibility.
class C8_Glob : public Page {
public:
    // Its only handler is the back link's.
    C8_Glob();
    void Label4_Click();

    Label Label3{*this, {.Caption = " VISIBILITA' LOCALE E GLOBALE....", .Left = 0, .Top = 80, .Width = 6375,
                         .Height = 375, .ForeColor = Red, .Font = {"Mercurius Script MT Bold", 15.75f, true}}};
    Label Label6{*this, Text("Per far Funzionare tutto senza far passare il valore si usa la visibilità  GLOBALE. Essa "
                             "viene dichiarata fuori da tutte le funzioni ma entra in ognuna di queste.",
                             240, 480, 6855, 495, Black)};
    Image Image1{*this, {.Picture = "lessons/c/global.svg", .Left = 240, .Top = 1320, .Width = 2955, .Height = 2610,
                         .Border = true}};
    Label Label1{*this, Text(ctext::kGlobal, 3480, 1560, 3375, 2175, DarkGreen)};
    Label Label4{*this, shell::BackLink()};
};

}  // namespace lessons
