#pragma once
// The single-picture windows (still to be written).
#include "shell/placeholder.h"

namespace album {
class Prog_futshow : public shell::PlaceholderPopUp {
public:
    Prog_futshow() : PlaceholderPopUp("Prog_futshow") {}
};
class Topa : public shell::PlaceholderPopUp {
public:
    Topa() : PlaceholderPopUp("Topa") {}
};
class imax1 : public shell::PlaceholderPopUp {
public:
    imax1() : PlaceholderPopUp("imax1") {}
};
class imax3 : public shell::PlaceholderPopUp {
public:
    imax3() : PlaceholderPopUp("imax3") {}
};
class imax4 : public shell::PlaceholderPopUp {
public:
    imax4() : PlaceholderPopUp("imax4") {}
};
class Mostro_Nebbo : public shell::PlaceholderPopUp {
public:
    Mostro_Nebbo() : PlaceholderPopUp("Mostro_Nebbo") {}
};
class arte : public shell::PlaceholderPopUp {
public:
    arte() : PlaceholderPopUp("arte") {}
};
}  // namespace album
