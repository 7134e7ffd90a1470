#pragma once
// The selection-and-loops window (still to be written).
#include "shell/placeholder.h"

namespace lessons {
class Cicli : public shell::PlaceholderPopUp {
public:
    Cicli() : PlaceholderPopUp("I Cicli.........") {}
};
}  // namespace lessons
