#pragma once
// The vector quiz of the version-4 build: the finished program's statements
// and places, asked one at a time. An answer shows its result, and two seconds
// later the next statement comes up; a result, clicked, explains itself for six.
#include <array>

#include "arrays/quiz.h"

namespace runtime4 {

using namespace forms;

// How this build marks a statement and explains it.
struct QuizKey {
    bool isTrue;
    const char* explanation;
};
extern const std::array<QuizKey, 5> kQuizKey;

// The result text of statement i (from 0) for an answer, and its colour.
struct QuizResult {
    const char* caption;
    Color colour;
};
QuizResult Verdict(int statement, bool saysTrue);

class Esercizi_Vett : public arrays::Esercizi_Vett {
public:
    Esercizi_Vett();
    void Form_Load() override;
    void Label4_Click();
    void Answer(int statement, bool saysTrue);
    void Explain(int statement);
};

}  // namespace runtime4
