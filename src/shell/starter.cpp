/*
 * Builds the main menu and its exit confirmation. The menu wires each link and the requirements
 * icon to a handler that switches page or opens a pop-up. Its hover table makes each lit link
 * reset the other five, and moving over the background resets all six. Quit either unloads itself
 * and the container, or shows the menu again.
 */
#include "shell/starter.h"

#include "album/hub.h"
#include "lessons/programma.h"
#include "shell/info.h"

namespace shell {

Starter::Starter() : Page(PageDesign()) {
    Wire(Label1.Click, &Starter::Label1_Click);
    Wire(Label2.Click, &Starter::Label2_Click);
    Wire(Label3.Click, &Starter::Label3_Click);
    Wire(Label4.Click, &Starter::Label4_Click);
    Wire(Label5.Click, &Starter::Label5_Click);
    Wire(Label7.Click, &Starter::Label7_Click);
    Wire(Image1.Click, &Starter::Image1_Click);
    std::vector<Label*> links = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label7};
    // Gives the reset list for one link: every link except that one, so for Label3 it is Label1,
    // Label2, Label4, Label5 and Label7.
    auto others = [&links](Label* l) {
        std::vector<Label*> o;
        for (Label* x : links)
            if (x != l) o.push_back(x);
        return o;
    };
    HoverHighlight(White, {
        Lit(Label1, others(&Label1)),
        Lit(Label2, others(&Label2)),
        Lit(Label3, others(&Label3)),
        Lit(Label4, others(&Label4)),
        Lit(Label5, others(&Label5)),
        Lit(Label7, others(&Label7)),
        Resets(*this, links),
    });
}

void Starter::Form_Load() {
    Left = 0;
    Top = 0;
}

// Here the menu is hidden before the course index is shown; every other switch in this file shows
// its target first.
void Starter::Label1_Click() { ShowPage<lessons::Programma>(*this, Order::HideFirst); }
void Starter::Label2_Click() { ShowPage<album::Disavventure>(*this); }
void Starter::Label3_Click() { PopUp<Bombe>(); }

// The menu stays hidden while the confirmation is up; Quit's second link shows it again.
void Starter::Label4_Click() {
    Visible = false;
    PopUp<Quit>();
}

void Starter::Label5_Click() { ShowPage<Thanks>(*this); }
void Starter::Label7_Click() { ShowPage<produzione>(*this); }
void Starter::Image1_Click() { ShowPage<Requisiti>(*this); }

Quit::Quit()
    : PopUp({.Caption = "Richiesta di Uscita....", .ClientWidth = 5280, .ClientHeight = 2490,
             .BorderStyle = BorderStyle::FixedToolWindow}) {
    Wire(Label4.Click, &Quit::Label4_Click);
    Wire(Label1.Click, &Quit::Label1_Click);
    HoverHighlight(White, {
        Lit(Label4, {&Label1}),
        Lit(Label1, {&Label4}),
        Resets(*this, {&Label4, &Label1}),
    });
}

void Quit::Form_Load() { CenterForm(*this); }

void Quit::Label4_Click() {
    Unload(*this);
    forms::Unload<MDIForm1>();
}

void Quit::Label1_Click() {
    Unload(*this);
    Get<Starter>().Visible = true;
}

}  // namespace shell
