/*
 * Declares the loops page: an intro text, three loop-form pictures each with a description label,
 * hidden detail controls (a picture box, an explanation label and a return icon), a back link and
 * twelve hidden frame lines, four per picture. The handlers in c6.cpp switch these between a list
 * view and a detail view by visibility alone. FrameOf maps a frame number to its four lines so
 * ShowFrame and HideFrames can treat each frame as one unit.
 */
#pragma once
// The loops lesson of the C chapter: the general form of while, do-while and
// for as three pictures, and behind each one an example program.
#include <array>

#include "shell/container.h"

namespace lessons {

using namespace forms;

class C6 : public Page {
public:
    C6();
    void Form_Activate() override;
    void Form_MouseMove();
    void i1_MouseMove();
    void i2_MouseMove();
    void i3_MouseMove();
    void l1_MouseMove();
    void l2_MouseMove();
    void l3_MouseMove();
    void laxer_MouseMove();
    void postima_MouseMove();
    void Label4_MouseMove();
    void i1_Click();
    void i2_Click();
    void i3_Click();
    void rit1_Click();
    void Label4_Click();

    // The intro text above the pictures. Moving over it hides frame 1.
    Label laxer{*this, Text("I Cicli vengono usati ogni qualvolta una o più istruzioni di un programma debbano essere "
                            "eseguite fino a che non venga raggiunta una condizione desiderata.",
                            120, 120, 6975, 495, Navy)};
    // All three pictures use the same pencil mouse icon and a border, and each has a matching
    // frame further down.
    Image i1{*this, {.Picture = "lessons/c6/while.svg", .Left = 120, .Top = 840, .Width = 3990, .Height = 945,
                     .Stretch = true, .Border = true, .MouseIcon = "lessons/c6/pencil.svg"}};
    Label l1{*this, Text("Un Ciclo While esegue una o più istruzioni di programma fintanto che il suo criterio di "
                         "controllo restituisce il valore logico di Vero.",
                         4200, 840, 3015, 855, DarkGreen)};
    // Picture 2 spans 120..4500 across and 2040..3000 down, the area frame 2 is drawn round.
    Image i2{*this, {.Picture = "lessons/c6/do_while.svg", .Left = 120, .Top = 2040, .Width = 4380, .Height = 960,
                     .Stretch = true, .Border = true, .MouseIcon = "lessons/c6/pencil.svg"}};
    Label l2{*this, Text("Tale Ciclo è simile al ciclo While ma le istruzioni controllate da do..while vengono sempre "
                         "eseguite almeno una volta.",
                         4560, 1920, 2535, 975, DarkGreen)};
    Image i3{*this, {.Picture = "lessons/c6/for.svg", .Left = 120, .Top = 3240, .Width = 6450, .Height = 915,
                     .Stretch = true, .Border = true, .MouseIcon = "lessons/c6/pencil.svg"}};
    Label l3{*this, Text("E' un ciclo rigido perchè si sa quanti \"giri\" farà; usa tre espressioni per inizializzare, "
                         "controllare e incrementare la sua variabile.",
                         2520, 4200, 4695, 615, DarkGreen)};
    // A picture box that takes the size of the picture loaded into it.
    Image postima{*this, {.Left = 360, .Top = 1080, .Width = 3975, .Height = 2535, .Border = true, .Visible = false}};
    // Starts with an empty caption and stays hidden until DetailView fills it with one of the
    // three example explanations.
    Label lax{*this, {.Caption = "", .Left = 4080, .Top = 960, .Width = 3015, .Height = 3015, .ForeColor = DarkGreen,
                      .Visible = false}};
    // The return icon is hidden in the list view; clicking it restores that view.
    Image rit1{*this, {.Picture = "lessons/c6/return.svg", .Left = 6720, .Top = 4320, .Width = 480, .Height = 480,
                       .Stretch = true, .Visible = false}};
    // Built by an immediately called lambda, because a member initialiser is a single expression.
    // It starts from the shared back-link design and sets the mouse pointer back to Default.
    Label Label4{*this, [] {
        Label::Design d = shell::BackLink();
        d.MousePointer = MousePointer::Default;
        return d;
    }()};

    // The hover frames, drawn above the pictures they surround.
    Line Line2{*this, FrameLine(120, 840, 4080, 840)};
    Line Line1{*this, FrameLine(120, 1760, 4080, 1760)};
    Line Line3{*this, FrameLine(120, 840, 120, 1760)};
    Line Line4{*this, FrameLine(4080, 840, 4080, 1760)};
    // Frame 2 spans 120..4440 across and 2040..3000 down, over picture i2.
    Line lina{*this, FrameLine(120, 2040, 4440, 2040)};
    Line linb{*this, FrameLine(120, 3000, 4440, 3000)};
    Line lind{*this, FrameLine(120, 2040, 120, 3000)};
    Line linc{*this, FrameLine(4470, 2040, 4470, 3000)};
    // Frame 3 spans 120..6550 across and 3240..4160 down, over picture i3.
    Line lix1{*this, FrameLine(120, 3240, 6550, 3240)};
    Line lix3{*this, FrameLine(120, 4160, 6550, 4160)};
    Line lix2{*this, FrameLine(120, 3240, 120, 4160)};
    Line lix4{*this, FrameLine(6550, 3240, 6550, 4160)};

    // Frame n (1 to 3): its four lines.
    std::array<Line*, 4> FrameOf(int n);

private:
    // Every hover line shares width 3 and navy colour and starts hidden, so no frame shows until a
    // picture is hovered.
    static Line::Design FrameLine(Twips x1, Twips y1, Twips x2, Twips y2) {
        return {.X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .BorderWidth = 3, .BorderColor = Navy, .Visible = false};
    }
    // Changes the four lines of frame n together, and any n other than 1 or 2 acts on frame 3.
    void ShowFrame(int n, bool visible);
    void HideFrames();
    // ListView and DetailView switch between the two views. Neither moves a control, so the design
    // positions hold in both.
    void ListView();
    void DetailView(const char* file, const char* explanation);
};

}  // namespace lessons
