/*
 * Builds the vectors quiz page and connects its ten option buttons and five result labels to the
 * marking rules in Mark and kQuiz. Each option's click calls Answer with its statement's index and
 * whether it claims that statement is true. Answer then shows that statement's result label, with
 * colour and caption taken from the verdict. Clicking a shown result calls Explain, which writes
 * the statement's explanation into spiega.
 */
#include "arrays/quiz.h"

#include "arrays/arrays_chapter.h"

namespace arrays {

namespace {

// Which statement each option answers, and how.
struct QuizOption {
    // This is a pointer to member, so one static table serves the page instance that the
    // constructor loops over.
    OptionButton Esercizi_Vett::*button;
    int statement;
    bool saysTrue;
};
// There are two entries per statement: the first says true and the second false. For example, op2
// answers statement 0 with false, and since kQuiz marks that statement true, it shows the
// wrong-answer verdict.
constexpr QuizOption kOptions[] = {
    {&Esercizi_Vett::op1, 0, true},  {&Esercizi_Vett::op2, 0, false},  {&Esercizi_Vett::op3, 1, true},
    {&Esercizi_Vett::op4, 1, false}, {&Esercizi_Vett::op5, 2, true},   {&Esercizi_Vett::Op6, 2, false},
    {&Esercizi_Vett::op7, 3, true},  {&Esercizi_Vett::op8, 3, false},  {&Esercizi_Vett::op9, 4, true},
    {&Esercizi_Vett::op10, 4, false},
};

// Indexed by statement number, so the order must match kQuiz and the statement numbers used in
// kOptions.
constexpr Label Esercizi_Vett::*kResults[] = {
    &Esercizi_Vett::ris1, &Esercizi_Vett::ris2, &Esercizi_Vett::ris3, &Esercizi_Vett::ris4, &Esercizi_Vett::ris5,
};

}  // namespace

Esercizi_Vett::Esercizi_Vett()
    : Page([] {
          Form::Design d = shell::PageDesign();
          d.Caption = " Quiz sui vettori....";
          return d;
      }()) {
    for (const QuizOption& o : kOptions)
        (this->*o.button).Click = [this, o] { Answer(o.statement, o.saysTrue); };
    for (int i = 0; i < int(std::size(kResults)); ++i) {
        Label& r = this->*kResults[i];
        r.Click = [this, i] { Explain(i); };
        // The tick is the pointer only once a result is shown.
        r.MouseIcon = StoredPicture("lessons/arrays/tick.svg");
    }
    Wire(Label4.Click, &Esercizi_Vett::Label4_Click);
    shell::HoverHighlight(White, {shell::Lit(Label4, {}), shell::Resets(*this, {&Label4})});
}

// Only the first statement's options lose their mark on coming back.
void Esercizi_Vett::Form_Activate() {
    op1.Value = false;
    op2.Value = false;
    Left = 0;
    Top = 0;
}

void Esercizi_Vett::Answer(int statement, bool saysTrue) {
    Label& r = this->*kResults[statement];
    QuizVerdict v = Mark(statement, saysTrue);
    r.Visible = true;
    r.ForeColor = v.colour;
    r.Caption = v.caption;
    r.MousePointer = MousePointer::Custom;
}

void Esercizi_Vett::Explain(int statement) { spiega.Caption = kQuiz[statement].explanation; }

void Esercizi_Vett::Label4_Click() { shell::ShowPage<Vettori>(*this, shell::Order::HideFirst); }

}  // namespace arrays
