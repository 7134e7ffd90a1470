#include "lessons/esercizi.h"

#include <cstdio>
#include <utility>

#include "forms/files.h"
#include "lessons/programma.h"

namespace lessons {

const Esercizi::Exercise kExercises[16] = {
    {&Esercizi::pxxxx, "ese13.txt"},       {&Esercizi::agenzia, "ese1.txt"},
    {&Esercizi::calcol, "ese3.txt"},       {&Esercizi::carvett, "ese4.txt"},
    {&Esercizi::maxnvett, "ese5.txt"},     {&Esercizi::minmaxuvett, "ese8.txt"},
    {&Esercizi::matpermat, "ese6.txt"},    {&Esercizi::mcd, "ese7.txt"},
    {&Esercizi::minmaxpermat, "ese9.txt"}, {&Esercizi::funzas, "ese12.txt"},
    {&Esercizi::nomix, "ese15.txt"},       {&Esercizi::pardisp, "ese17.txt"},
    {&Esercizi::aiken, "ese2.txt"},        {&Esercizi::dads, "ese14.txt"},
    {&Esercizi::factotum, "ese10.txt"},    {&Esercizi::automax, "ese11.txt"},
};

const Esercizi::Edition kViewer = {
    kExercises,
    "All Files (*.*)|*.*|File pronti per Linguaggio C (*.c)|*.c|File Di Testo (*.txt)|*.txt",
    "Si è verificato un piccolo errore, per favore riprovare!!",
    9,
};

namespace {

// Writes the text, then CR LF, in the disc's code page. A failure leaves an
// old file as it was, and a text the code page cannot hold is refused rather
// than changed, with a line that names the character the user has to find.
bool Export(const std::string& name, const std::string& text) {
    if (name.empty()) return false;
    auto bytes = forms::ToCp1252(text + "\r\n");
    if (!bytes) {
        if (auto first = forms::FirstUnwritable(text)) {
            char what[96];
            std::snprintf(what, sizeof what, "not written, U+%04X on line %zu is not in the code page Windows-1252",
                          unsigned(first->character), first->line);
            forms::ReportFileProblem(what, name);
        }
        return false;
    }
    return forms::ReplaceFile(forms::ResolvePath(name), *bytes);
}

}  // namespace

Esercizi::Esercizi() : Esercizi(kViewer) {}

Esercizi::Esercizi(const Edition& edition) : Page(shell::PageDesign(LightGrey, 4635)), edition_(edition) {
    for (const Exercise& e : edition_.exercises) {
        const char* file = e.file;
        (this->*e.item).Click = [this, file] { ReadExercise(file); };
    }
    Wire(cop.Click, &Esercizi::cop_Click);
    Wire(Label1.Click, &Esercizi::Label1_Click);
    Wire(avver.Click, &Esercizi::avver_Click);
    Wire(Label4.Click, &Esercizi::Label4_Click);
    shell::HoverHighlight(White, {
        shell::Lit(cop, {&Label1, &Label4}),
        shell::Lit(Label1, {&cop, &Label4}),
        shell::Lit(Label4, {&cop, &Label1}),
        shell::Resets(*this, {&cop, &Label1, &Label4}),
        shell::Resets(text, {&cop, &Label1, &Label4}),
        shell::Resets(avver, {&cop, &Label1, &Label4}),
    });
}

void Esercizi::ReadExercise(const char* file) {
    // A file that cannot be read leaves the box as it was. The text is handed
    // over, not copied: a long one keeps the room it was read into, where
    // the user's typing then goes.
    if (auto content = forms::ReadTextFile(file)) text.Text = std::move(*content);
}

void Esercizi::cop_Click() {
    Clipboard::Clear();
    Clipboard::SetText(text.SelText());
}

void Esercizi::Label1_Click() {
    CMDialog1.Filter = edition_.exportFilter;
    CMDialog1.FilterIndex = 2;
    CMDialog1.ShowSave();
    filename = CMDialog1.FileName;
    if (!Export(filename, text.Text)) MsgBox(edition_.exportError, MessageIcon::Exclamation);
}

void Esercizi::avver_Click() {
    text.Height = 3015;
    avver.Visible = false;
    Line1.Visible = false;
    Line2.Visible = false;
    Line3.Visible = false;
    ax.Visible = true;
    if (shell::WaitSeconds(*this, edition_.warningSeconds) == Pause::Ending) return;
    text.Height = 3855;
    ax.Visible = false;
}

void Esercizi::Label4_Click() {
    Visible = false;
    Get<Programma>().Visible = true;
}

}  // namespace lessons
