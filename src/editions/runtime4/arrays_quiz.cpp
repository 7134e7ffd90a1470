/*
 * Marks the vector quiz's answers, shows each result for two seconds before the next statement
 * comes up, and explains a clicked result for six seconds. kQuizKey and Verdict decide the
 * answers, kRows ties each statement number to its four controls, and the constructor hides every
 * statement but the first. From there, Answer opens the statements one at a time.
 */
#include "editions/runtime4/arrays_quiz.h"

#include "editions/runtime4/arrays.h"

namespace runtime4 {

// The first three entries reuse the finished program's explanations; the last two carry this
// build's own. Entry i belongs to kRows[i] and to statement i of Answer and Explain.
const std::array<QuizKey, 5> kQuizKey = {{
    {true, arrays::kQuiz[0].explanation},
    {true, arrays::kQuiz[1].explanation},
    {false, arrays::kQuiz[2].explanation},
    {true, "La risposta giusta è 'vero' perchè la sua è una disposizione deglli elementi razionale ed armonica."},
    {false, "La risposta giusta è 'falso' perchè per trovare un elemento, oltre al suo indice, si necessita anche "
            "del nome del vettore."},
}};

// The statement must be 0 to 4, since std::array's operator[] does not check. Example: statement 2
// is false, so an answer of false gives " Risposta Esatta!" (with a leading space) in blue, and
// true gives "Risposta Errata!" in red.
QuizResult Verdict(int statement, bool saysTrue) {
    if (kQuizKey[statement].isTrue != saysTrue) return {"Risposta Errata!", Red};
    return {statement == 0 ? "Risposta Esatta!" : " Risposta Esatta!", Blue};
}

namespace {

using Quiz = arrays::Esercizi_Vett;

// A statement with its pair of answers and its result place.
struct Row {
    // Pointers to members let one index reach the four controls of any statement, both in the
    // constructor's loop and in Answer.
    Label Quiz::*statement;
    OptionButton Quiz::*vero;
    OptionButton Quiz::*falso;
    Label Quiz::*result;
};
constexpr Row kRows[] = {
    {&Quiz::dom1, &Quiz::op1, &Quiz::op2, &Quiz::ris1}, {&Quiz::dom2, &Quiz::op3, &Quiz::op4, &Quiz::ris2},
    {&Quiz::dom3, &Quiz::op5, &Quiz::Op6, &Quiz::ris3}, {&Quiz::dom4, &Quiz::op7, &Quiz::op8, &Quiz::ris4},
    {&Quiz::dom5, &Quiz::op9, &Quiz::op10, &Quiz::ris5},
};

}  // namespace

Esercizi_Vett::Esercizi_Vett() {
    BackColor = ButtonFace;
    chapter::MakeOpaque(Label4);
    chapter::MakeOpaque(spiega);
    // Every result place is shown from the start, but only statement 0 and its buttons are
    // visible; each later row waits until the one before it is answered.
    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const Row& row = kRows[i];
        Label& statement = this->*row.statement;
        Label& result = this->*row.result;
        OptionButton& vero = this->*row.vero;
        OptionButton& falso = this->*row.falso;
        vero.BackColor = ButtonFace;
        falso.BackColor = ButtonFace;
        if (i > 0) {
            statement.Visible = false;
            vero.Visible = false;
            falso.Visible = false;
            chapter::MakeOpaque(statement);
            // Only the first place carries a pointer picture of its own.
            result.MouseIcon = Picture{};
        }
        chapter::MakeOpaque(result);
        result.Visible = true;
        // The index is captured by value, so each closure answers for its own row.
        vero.Click = [this, i] { Answer(i, true); };
        falso.Click = [this, i] { Answer(i, false); };
        result.Click = [this, i] { Explain(i); };
    }
    Wire(Label4.Click, &Esercizi_Vett::Label4_Click);
}

void Esercizi_Vett::Form_Load() { shell::CenterForm(*this); }

void Esercizi_Vett::Answer(int statement, bool saysTrue) {
    const Row& row = kRows[statement];
    Label& result = this->*row.result;
    QuizResult r = Verdict(statement, saysTrue);
    result.ForeColor = r.colour;
    result.Caption = r.caption;
    result.MousePointer = MousePointer::Custom;
    // If the wait ends because the page is ending, return before touching its controls.
    if (shell::WaitSeconds(*this, 2) == Pause::Ending) return;
    (this->*row.vero).Visible = false;
    (this->*row.falso).Visible = false;
    // The fifth statement has no successor, so the quiz stops here with its buttons hidden.
    if (statement + 1 == int(std::size(kRows))) return;
    const Row& next = kRows[statement + 1];
    (this->*next.statement).Visible = true;
    (this->*next.vero).Visible = true;
    (this->*next.falso).Visible = true;
    (this->*next.vero).Value = false;
    (this->*next.falso).Value = false;
}

void Esercizi_Vett::Explain(int statement) {
    spiega.Caption = kQuizKey[statement].explanation;
    // An ending wait leaves the explanation in place; otherwise it is cleared after six seconds.
    if (shell::WaitSeconds(*this, 6) == Pause::Ending) return;
    spiega.Caption = "";
}

void Esercizi_Vett::Label4_Click() { shell::ShowPage<Vettori>(*this, shell::Order::HideFirst); }

}  // namespace runtime4
