#include "editions/preview/starter.h"

#include "editions/preview/lessons.h"
#include "forms/files.h"
#include "shell/info.h"
#include "shell/starter.h"

namespace preview {

using shell::Segment;

namespace {

// The boxes round the three links, moved down with them, and what joins them:
// the course box leads to the album, to the jokes and down to the exit.
constexpr Segment kStarterFrame[] = {
    // the course
    {200, 2600, 3295, 2600}, {3295, 2600, 3295, 3295}, {3295, 3295, 200, 3295}, {200, 3295, 200, 2600},
    // the album
    {3800, 2720, 6895, 2720}, {6895, 2720, 6895, 3415}, {6895, 3415, 3800, 3415}, {3800, 3415, 3800, 2720},
    // the jokes
    {2480, 3920, 5575, 3920}, {5575, 3920, 5575, 4610}, {5575, 4610, 2480, 4610}, {2480, 4610, 2480, 3920},
    // joining them
    {3295, 3000, 3800, 3000}, {1800, 3295, 1800, 4140}, {1800, 4140, 2480, 4140}, {600, 3295, 600, 4540},
};

}  // namespace

// --- Starter ---

Starter::Starter() : Starter(shell::Starter{}) {}

// The main menu without the school's name, the requirements icon, the thanks
// and the credits; one larger title picture.
Starter::Starter(const shell::Starter& main)
    : PopUp({.Caption = "Velmora ", .ClientWidth = 7320, .ClientHeight = 4860, .BackColor = LightGrey,
             .BorderStyle = BorderStyle::Sizable, .ControlBox = true, .MinButton = true, .MaxButton = true,
             .ShowInTaskbar = true, .Icon = "shell/app_icon.svg"}),
      title1(*this, At(DesignOf(main.title1), 480, 120, 6255, 1815)),
      Label1(*this, At(Saying(DesignOf(main.Label1), "Programma Svolto                          in Informatica..."),
                       240, 2640)),
      Label2(*this, At(DesignOf(main.Label2), 3840, 2760)),
      Label3(*this, At(Saying(DesignOf(main.Label3), "Bombe , Risate e                              Umorismo...."),
                       2520, 3960)),
      Label4(*this, DesignOf(main.Label4)),
      Image2(*this, DesignOf(main.Image2)),
      Image3(*this, DesignOf(main.Image3)) {
    Lines = shell::DrawLines(*this, kStarterFrame);
    Wire(Label1.Click, &Starter::Label1_Click);
    Wire(Label2.Click, &Starter::Label2_Click);
    Wire(Label3.Click, &Starter::Label3_Click);
    Wire(Label4.Click, &Starter::Label4_Click);
}

void Starter::Form_Load() { shell::CenterForm(*this); }

void Starter::Label1_Click() { Open<Programma>(); }
void Starter::Label2_Click() { Open<DEMO>(); }
void Starter::Label3_Click() { Open<Bombe>(); }
// The last window goes, and the program with it: no question asked.
void Starter::Label4_Click() { Unload(*this); }

// --- DEMO ---

DEMO::DEMO() : Centred(Window("AVVISO...", BorderStyle::FixedToolWindow, 5325, 3960, White)) {
    Wire(Label4.Click, &DEMO::Label4_Click);
}

void DEMO::Label4_Click() { Unload(*this); }

// --- Bombe ---

Bombe::Bombe() : shell::Bombe(BorderStyle::FixedDialog, "") {
    ControlBox = true;
    WithoutHover(*this);
}

// The whole file, in one read, handed to the box as its text: the box itself
// decides that rich text is shown as such. A file that cannot be read leaves
// the box as it was.
void Bombe::Form_Activate() {
    if (auto text = ReadTextFile("bombe.rtf")) testo.Text = *text;
}

}  // namespace preview
