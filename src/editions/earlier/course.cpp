/*
 * Builds this edition's main menu, course index, exercise viewer, arrays index and vectors quiz by
 * changing the inherited controls in each constructor and rewiring some handlers. The viewer's
 * exercise list is derived once from the main program's table and kept in function-local statics.
 * The quiz shows five statement rows one at a time. Answering a row shows its result, waits two
 * seconds, then shows the next row's statement and buttons. Clicking a result shows its
 * explanation for six seconds.
 */
#include "editions/earlier/course.h"

#include <algorithm>
#include <iterator>
#include <vector>


namespace earlier {

using shell::Lit;
using shell::ShowPage;

// --- Starter ---

Starter::Starter() {
    Label1.Caption = "Accenni sul Programma      Svolto in Informatica...";
    Label3.Caption = "Bombe , Risate e                              Umorismo....";
    Label6.Caption = "I.T.I. A. DA TORVACE (CASTELVORO)";
    Label6.Left = 1680;
    Label6.Top = 1680;
    Label6.Width = 3975;
    Image1.ToolTipText = "";
    // The corner right of the school's name starts higher.
    Line1.Y1 = 2040;
    Line1.Y2 = 2040;
    Line2.Y1 = 2040;
}

// --- Programma ---

Programma::Programma() {
    Image5.Visible = false;
    Image3.Left = 4560;
    Image3.Top = 1800;
    Image3.MousePointer = MousePointer::Hand;
    Image4.Left = 6600;
    Image4.Top = 2760;
    // With its handler cleared, Image4 no longer reacts to clicks; the way to the exercises goes
    // through Image3, which is wired at the end of the constructor.
    Image4.Click = nullptr;
    ved.Caption = "Alcuni Esercizi del1997-98 -->>";
    ved.Left = 1800;
    ved.Top = 4320;
    ved.Width = 3375;
    Wire(Image3.Click, &Programma::Image3_Click);
}

void Programma::Image3_Click() { ShowPage<lessons::Esercizi>(*this); }

// --- Esercizi ---

namespace {

using Viewer = lessons::Esercizi;

// The items of the main program's menus that came later: the list of names,
// the dice and the automata (the only item of its menu).
constexpr Menu Viewer::*kLater[] = {&Viewer::nomix, &Viewer::dads, &Viewer::automax};
// The item that read another file then: the odd-or-even exercise was number
// 11 before the automata took that number.
constexpr Viewer::Exercise kOtherFile = {&Viewer::pardisp, "ese11.txt"};

// Copies lessons::kExercises in order, skipping every entry whose item is in kLater and giving the
// pardisp entry the file "ese11.txt". If each of the three later items appears once, a table of
// sixteen entries yields thirteen.
std::vector<Viewer::Exercise> ThisBuildsExercises() {
    std::vector<Viewer::Exercise> list;
    for (Viewer::Exercise e : lessons::kExercises) {
        // std::find compares pointers to members, so an entry is dropped only when its item is
        // exactly one of the three listed menus.
        if (std::find(std::begin(kLater), std::end(kLater), e.item) != std::end(kLater)) continue;
        if (e.item == kOtherFile.item) e.file = kOtherFile.file;
        list.push_back(e);
    }
    return list;
}

}  // namespace

// Both statics are built on the first call and shared by every viewer afterwards, so the returned
// reference stays valid for the rest of the run.
const lessons::Esercizi::Edition& ViewerOfThisBuild() {
    static const std::vector<Viewer::Exercise> exercises = ThisBuildsExercises();
    static const Viewer::Edition edition = {
        exercises,
        "All Files (*.*)|*.*|File Per Linguaggio C (*.c)|*.c|File Di Testo (*.txt)|*.txt",
        "Error occurred while trying to close file, please retry.",
        16,
    };
    return edition;
}

Esercizi::Esercizi() : lessons::Esercizi(ViewerOfThisBuild()) {
    Height = Height - 60;  // 4575 of client area instead of 4635
    text.Height = 3855;
    ax.BackColor = ButtonFace;
    // Hides, through the same member pointers, the menu items whose exercises were filtered out of
    // the list, so the menus match it.
    for (Menu Viewer::*later : kLater) (this->*later).Visible = false;
    sixty.Visible = false;
}

// --- ArraysIndex ---

ArraysIndex::ArraysIndex() {
    // The inherited handler is copied before it is replaced, so the new one still runs it first
    // and then removes the warning. When there was none, only RemoveWarning runs.
    Handler light = Label4.MouseMove;
    Label4.MouseMove = [this, light] {
        if (light) light();
        RemoveWarning();
    };
}

// --- Esercizi_Vett ---

const std::array<QuizAnswer, 5> kQuizAnswers = {{
    {::arrays::kQuiz[0].isTrue, ::arrays::kQuiz[0].explanation},
    {::arrays::kQuiz[1].isTrue, ::arrays::kQuiz[1].explanation},
    {::arrays::kQuiz[2].isTrue, ::arrays::kQuiz[2].explanation},
    {true,
     "La risposta giusta è 'vero' perchè la sua è una disposizione deglli elementi razionale ed armonica."},
    {::arrays::kQuiz[4].isTrue, ::arrays::kQuiz[4].explanation},
}};

Esercizi_Vett::Esercizi_Vett()
    : pairs_{{{&dom1, &op1, &op2, &ris1},
              {&dom2, &op3, &op4, &ris2},
              {&dom3, &op5, &Op6, &ris3},
              {&dom4, &op7, &op8, &ris4},
              {&dom5, &op9, &op10, &ris5}}} {
    for (int i = 0; i < int(pairs_.size()); ++i) {
        Pair& p = pairs_[i];
        // Only the first statement is on the page at the start.
        if (i > 0) {
            p.dom->Visible = false;
            p.vero->Visible = false;
            p.falso->Visible = false;
        }
        // The index is captured by value, so each handler answers or explains its own statement.
        p.vero->Click = [this, i] { Answer(i, true); };
        p.falso->Click = [this, i] { Answer(i, false); };
        p.ris->Click = [this, i] { Explain(i); };
    }
}

void Esercizi_Vett::Answer(int statement, bool saysTrue) {
    Pair& p = pairs_[statement];
    // The answer is right when the choice matches the table: statement 3 chosen as true is right
    // here, because its entry is true.
    bool right = kQuizAnswers[statement].isTrue == saysTrue;
    p.ris->Visible = true;
    p.ris->ForeColor = right ? Blue : Red;
    // Only the first result was typed without the leading blank.
    p.ris->Caption = right ? (statement == 0 ? "Risposta Esatta!" : " Risposta Esatta!") : "Risposta Errata!";
    p.ris->MousePointer = MousePointer::Custom;
    // If the wait reports Ending, nothing more of the window is touched.
    if (shell::WaitSeconds(*this, 2) == Pause::Ending) return;
    // After the last statement (index 4) there is no next row, so only the current buttons are
    // hidden.
    if (statement + 1 < int(pairs_.size())) {
        Pair& next = pairs_[statement + 1];
        next.dom->Visible = true;
        p.vero->Visible = false;
        p.falso->Visible = false;
        next.vero->Visible = true;
        next.falso->Visible = true;
        // Both buttons of the next row are cleared, so neither shows a choice when it appears.
        next.vero->Value = false;
        next.falso->Value = false;
    } else {
        p.vero->Visible = false;
        p.falso->Visible = false;
    }
}

void Esercizi_Vett::Explain(int statement) {
    spiega.Caption = kQuizAnswers[statement].explanation;
    // If the window ends during the six seconds, the explanation is left in place instead of being
    // cleared.
    if (shell::WaitSeconds(*this, 6) == Pause::Ending) return;
    spiega.Caption = "";
}

}  // namespace earlier
