#pragma once
// The sort demonstrations (still to be written).
#include "shell/placeholder.h"

namespace arrays {
class ripplas : public shell::PlaceholderPopUp {
public:
    ripplas() : PlaceholderPopUp("Dimostrazione") {}
};
class bubblas : public shell::PlaceholderPopUp {
public:
    bubblas() : PlaceholderPopUp("Dimostrazione") {}
};
}  // namespace arrays
