#include "launcher/launcher.h"

#include "forms/files.h"
#include "shell/conventions.h"

namespace launcher {

namespace {

// The two links: transparent, the hand cursor, a serif face rather than the
// class programs' script.
Label::Design RunnerLink(std::string caption, Twips left, Twips top, Twips width, Twips height, Color colour,
                         std::string tip = {}) {
    return {.Caption = std::move(caption), .Left = left, .Top = top, .Width = width, .Height = height,
            .ForeColor = colour, .Font = {"Times New Roman", 14.25f, true}, .MousePointer = MousePointer::Hand,
            .ToolTipText = std::move(tip)};
}

}  // namespace

const Variant Closing{
    .Caption = "Classe Velmora 1997 - 1998    (Autorun)",
    .ClientWidth = 7695,
    .ClientHeight = 5310,
    .CentreOnLoad = true,
    .Title = std::nullopt,
    .Picture = {.Picture = "launcher/splash.svg", .Left = 0, .Top = 0, .Width = 7725, .Height = 5310},
    .Exit = RunnerLink("Uscita...", 120, 4920, 1335, 495, Yellow, "Vuoi Uscire??"),
    .Install = RunnerLink("Installazione...", 5760, 4920, 1935, 375, Yellow, "Pronto a installare??"),
    .BackgroundResets = false,
    .Failure = "Si è verificato un errore, per Favore riprovare!!",
    .EndsAfterInstall = true,
};

const Variant Staying{
    .Caption = "Velmora del 1997 - 1998 Autorun",
    .ClientWidth = 6690,
    .ClientHeight = 6390,
    .CentreOnLoad = false,
    .Title = Image::Design{.Picture = "launcher/title.svg", .Left = 240, .Top = 120, .Width = 6255, .Height = 1155,
                           .Stretch = true},
    .Picture = {.Picture = "launcher/disc.svg", .Left = 1080, .Top = 840, .Width = 4500, .Height = 5325},
    .Exit = RunnerLink("Uscita...", 120, 6000, 1335, 495, DarkGreen),
    .Install = RunnerLink("Installazione...", 4800, 6000, 1935, 375, DarkGreen),
    .BackgroundResets = true,
    .Failure = "risproa",
    .EndsAfterInstall = false,
};

bool FileExists(const std::string& path) {
    auto length = FileLen(path);
    return length && *length != 0;
}

autorunner::autorunner(const Variant& v)
    : PopUp({.Caption = v.Caption, .ClientWidth = v.ClientWidth, .ClientHeight = v.ClientHeight, .BackColor = Black,
             .BorderStyle = BorderStyle::FixedSingle, .ControlBox = true, .ShowInTaskbar = true,
             .Icon = "launcher/icon.svg"}),
      variant(v),
      Image3(*this, v.Picture),
      Image1(v.Title ? std::make_unique<Image>(*this, *v.Title) : nullptr),
      Label3(*this, v.Exit),
      Label1(*this, v.Install) {
    // The start-up position: the platform puts the window in the middle of the
    // screen before it first shows, with the same arithmetic as CenterForm.
    shell::CenterForm(*this);
    Wire(Label1.Click, &autorunner::Label1_Click);
    Wire(Label3.Click, &autorunner::Label3_Click);
    std::vector<shell::Hover> hover{
        shell::Lit(Label1, {&Label3}),
        shell::Lit(Label3, {&Label1}),
        shell::Resets(Image3, {&Label1, &Label3}),
    };
    if (v.BackgroundResets) hover.push_back(shell::Resets(*this, {&Label1, &Label3}));
    shell::HoverHighlight(White, hover);
}

void autorunner::Form_Load() {
    if (variant.CentreOnLoad) shell::CenterForm(*this);
}

// The installer is outside the system: the launcher only checks that it is
// there and starts it as a program of its own, without waiting for it. A file
// that is there but will not start gets the same plea to try again.
void autorunner::Label1_Click() {
    const std::string installer = txtfile.Text;
    if (!FileExists(installer) || !Shell(installer)) MsgBox(variant.Failure);
    if (variant.EndsAfterInstall) Unload(*this);
}

void autorunner::Label3_Click() { Unload(*this); }

}  // namespace launcher
