#pragma once
// The lesson pages and pop-ups of the course that this build has with other
// colours, fonts and places, and the course's pop-ups that keep the window's
// close box. Each is the main program's window with the differences laid
// over its design, put in its place for the whole program.
#include "arrays/animations.h"
#include "arrays/arrays_chapter.h"
#include "arrays/sorting.h"
#include "editions/close_box.h"
#include "editions/earlier/sorting.h"
#include "forms/program.h"
#include "lessons/algor2.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "lessons/cicli.h"
#include "lessons/converter.h"
#include "lessons/number_pages.h"
#include "shell/info.h"
#include "shell/starter.h"

namespace earlier {

using namespace forms;

// Puts the earlier build's versions of the lesson pages and pop-ups in place of the main program's.
void RegisterLessons(forms::Program& p);

using editions::WithCloseBox;

// --- number systems ---

class Quadrivel : public lessons::Quadrivel {
public:
    Quadrivel();
};

class Binario : public lessons::Binario {
public:
    Binario();
};

class BinDec : public lessons::BinDec {
public:
    BinDec();
};

class DecBin : public lessons::DecBin {
public:
    DecBin();
};

class ESADECIMALE : public lessons::ESADECIMALE {
public:
    ESADECIMALE();
};

class Esadecimale2 : public lessons::Esadecimale2 {
public:
    Esadecimale2();
};

class Ottale : public lessons::Ottale {
public:
    Ottale();
};

class Converter : public lessons::Converter {
public:
    Converter();
};

// --- algorithms ---

// The two method links stand lower, and the drawing that joins them follows.
class algor : public lessons::algor {
public:
    algor();
};

class Top_Down : public lessons::Top_Down {
public:
    Top_Down();
};

class Bottom_Up : public lessons::Bottom_Up {
public:
    Bottom_Up();
};

class algor2 : public lessons::algor2 {
public:
    algor2();
};

// The data lesson: the hint lower, a line more at the foot of the tree, and
// this build's own step icons.
class Dati : public lessons::Dati {
public:
    Dati();

    Line Line4{*this, {.X1 = 240, .Y1 = 3840, .X2 = 960, .Y2 = 3840, .BorderWidth = 2}};
};

// The loops lesson: another layout at the bottom, a line more, and the close box.
class Cicli : public lessons::Cicli {
public:
    Cicli();

    Line Line1{*this, {.X1 = 7200, .Y1 = 5040, .X2 = 10200, .Y2 = 5040}};
};

// --- C ---

class C2 : public lessons::C2 {
public:
    C2();
};

// --- arrays ---

class Vettori : public ::arrays::Vettori {
public:
    Vettori();
};

class Matrice : public ::arrays::Matrice {
public:
    Matrice();
};

class Stamp_Vett : public ::arrays::Stamp_Vett {
public:
    Stamp_Vett();
};

// --- the information pages ---

class Requisiti : public shell::Requisiti {
public:
    Requisiti();
};

}  // namespace earlier
