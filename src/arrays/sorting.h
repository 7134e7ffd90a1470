#pragma once
// The sorting lessons (still to be written).
#include "shell/placeholder.h"

namespace arrays {
class Bubble : public shell::PlaceholderPopUp {
public:
    Bubble() : PlaceholderPopUp("Bubble Sort") {}
};
class Ripple : public shell::PlaceholderPopUp {
public:
    Ripple() : PlaceholderPopUp("Ripple Sort") {}
};
class Inserzione : public shell::PlaceholderPopUp {
public:
    Inserzione() : PlaceholderPopUp("Inserzione") {}
};
class Fusione : public shell::PlaceholderPopUp {
public:
    Fusione() : PlaceholderPopUp("Fusione") {}
};
}  // namespace arrays
