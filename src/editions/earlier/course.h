#pragma once
// The windows of the course that this build has in a version of its own:
// the main menu, the course index, the exercise viewer, the arrays index and
// the step-by-step quiz on vectors. Each is the main program's window with
// the differences of this build laid over its design and handlers.
#include <array>

#include "arrays/arrays_chapter.h"
#include "arrays/quiz.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "shell/starter.h"

namespace earlier {

using namespace forms;

// The main menu, worded and placed as it was then.
class Starter : public shell::Starter {
public:
    Starter();
};

// The course index: the large picture is the way to the exercises, and three
// small icons decorate it.
class Programma : public lessons::Programma {
public:
    Programma();
    void Image3_Click();

    Image Image1{*this, {.Picture = "lessons/exercises_icon.svg", .Left = 6000, .Top = 2880, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand}};
    Image Image2{*this, {.Picture = "lessons/exercises_icon.svg", .Left = 5520, .Top = 3120, .Width = 480,
                         .Height = 480, .MousePointer = MousePointer::Hand}};
};

// This build's viewer: thirteen of the main program's sixteen exercises, one
// of them in another file, the export's messages of the time and a longer
// warning.
const lessons::Esercizi::Edition& ViewerOfThisBuild();

// The exercise viewer with this build's thirteen exercises, its longer
// warning and its own export messages.
class Esercizi : public lessons::Esercizi {
public:
    Esercizi();
};

// The arrays index: the bubble-sort link ends the note as the ripple-sort one does.
class ArraysIndex : public ::arrays::arrays {
public:
    ArraysIndex();
};

// The explanations of this build's quiz; statement 4 is true here.
struct QuizAnswer {
    bool isTrue;
    const char* explanation;
};
extern const std::array<QuizAnswer, 5> kQuizAnswers;

// The quiz on vectors, one statement at a time.
class Esercizi_Vett : public ::arrays::Esercizi_Vett {
public:
    Esercizi_Vett();
    // statement counted from 0
    void Answer(int statement, bool saysTrue);
    void Explain(int statement);

private:
    struct Pair {
        Label* dom;
        OptionButton* vero;   // the upper button of the pair
        OptionButton* falso;
        Label* ris;
    };
    std::array<Pair, 5> pairs_;
};

}  // namespace earlier
