#pragma once
// The true-or-false quiz on vectors, and the rules it marks answers by.
#include <array>

#include "shell/container.h"

namespace arrays {

using namespace forms;

// One statement of the quiz: what it says, whether it is true, and why.
struct QuizStatement {
    const char* text;
    bool isTrue;
    const char* explanation;
};

inline constexpr std::array<QuizStatement, 5> kQuiz = {{
    {"1 - Un Vettore fa parte della famiglia degli array.", true,
     "La risposta giusta è 'vero' perchè un vettore fa parte della famiglia degli Array (insieme ordinato di "
     "numeri o simboli disposti in colonne e/o righe)."},
    {"2 - Un Vettore è un insieme di dati omogenei.", true,
     "La risposta giusta è 'vero' perchè un vettore è un insieme di dati dello stesso genere."},
    {"3 - Ogni elemento ha un predecessore e un successore.", false,
     "La risposta giusta è 'falso' perchè il primo elemento non ha predecessore e l'ultimo non ha successore."},
    {"4 - Un Vettore è un insieme ordinato.", false,
     "La risposta giusta è 'falso' perchè la sua è una disposizione deglli elementi razionale ed armonica. "
     "Per essere ordinato necessita di un ordinamento."},
    {"5 -Per trovare un elemento è necessario solo l' indice.", false,
     "La risposta giusta è 'falso' perchè per trovare un elemento, oltre al suo indice, si necessita anche del "
     "nome del vettore.Che trappole, eh?"},
}};

// What the result label of a statement shows for an answer.
struct QuizVerdict {
    const char* caption;
    Color colour;
};
inline constexpr QuizVerdict kRightAnswer{"Risposta Esatta!", Blue};
inline constexpr QuizVerdict kWrongAnswer{"Risposta Errata!", Red};

// Marks the answer "Vero" (saysTrue) or "Falso" to statement i, counted from 0.
constexpr QuizVerdict Mark(int statement, bool saysTrue) {
    return kQuiz[statement].isTrue == saysTrue ? kRightAnswer : kWrongAnswer;
}

// The quiz page, under the vectors page.
class Esercizi_Vett : public Page {
public:
    Esercizi_Vett();
    void Form_Activate() override;
    void Label4_Click();
    // Every option answers its statement this way, and every result explains it so.
    void Answer(int statement, bool saysTrue);
    void Explain(int statement);

    Label dom1{*this, Statement(0, 240, 495)};
    Label dom2{*this, Statement(1, 960, 495)};
    Label dom3{*this, Statement(2, 1680, 735)};
    Label dom4{*this, Statement(3, 2640, 495)};
    Label dom5{*this, Statement(4, 3360, 495)};
    OptionButton op1{*this, Option("Vero", 240)};
    OptionButton op2{*this, Option("Falso", 480)};
    OptionButton op3{*this, Option("Vero", 960)};
    OptionButton op4{*this, Option("Falso", 1200)};
    OptionButton op5{*this, Option("Vero", 1800)};
    OptionButton Op6{*this, Option("Falso", 2040, 195)};
    OptionButton op7{*this, Option("Vero", 2640)};
    OptionButton op8{*this, Option("Falso", 2880)};
    OptionButton op9{*this, Option("Vero", 3360)};
    OptionButton op10{*this, Option("Falso", 3600)};
    Label ris1{*this, Result(360)};
    Label ris2{*this, Result(1080)};
    Label ris3{*this, Result(1920)};
    Label ris4{*this, Result(2760)};
    Label ris5{*this, Result(3480)};
    Label spiega{*this, Text("", 2160, 4080, 5055, 615, Black)};
    Label Label4{*this, shell::BackLink()};

private:
    static Label::Design Statement(int i, Twips top, Twips height) {
        return Text(kQuiz[i].text, 120, top, 3015, height, DarkGreen, 9.75f);
    }
    static OptionButton::Design Option(const char* caption, Twips top, Twips height = 255) {
        return {.Caption = caption, .Left = 3480, .Top = top, .Width = 1095, .Height = height};
    }
    static Label::Design Result(Twips top) {
        Label::Design d = Text("", 4920, top, 2055, 375, Red, 9.75f);
        d.Visible = false;
        return d;
    }
};

}  // namespace arrays
