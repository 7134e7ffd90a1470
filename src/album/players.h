#pragma once
// The video and sound players (still to be written).
#include "shell/placeholder.h"

namespace album {
class Videor : public shell::PlaceholderPopUp {
public:
    Videor() : PlaceholderPopUp("Videor") {}
};
class Videor2 : public shell::PlaceholderPopUp {
public:
    Videor2() : PlaceholderPopUp("Videor2") {}
};
class videor3 : public shell::PlaceholderPopUp {
public:
    videor3() : PlaceholderPopUp("videor3") {}
};
class videor4 : public shell::PlaceholderPopUp {
public:
    videor4() : PlaceholderPopUp("videor4") {}
};
class Auders1 : public shell::PlaceholderPopUp {
public:
    Auders1() : PlaceholderPopUp("Auders1") {}
};
}  // namespace album
