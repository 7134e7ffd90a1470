#pragma once
// The rest of the course pages of the version-4 build. Each is the main
// program's page with this build's look (the desktop's button face, opaque
// links), its hover rule and the few places, colours and handlers that differ,
// put in the main program's page's place for the whole program.
#include "editions/runtime4/container.h"
#include "forms/program.h"
#include "lessons/algor2.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "lessons/number_pages.h"

namespace runtime4 {

// Puts this build's versions of the remaining lesson pages in place of the main program's.
void RegisterMoreLessons(forms::Program& p);

// --- number systems ---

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

class Esadecimale2 : public lessons::Esadecimale2 {
public:
    Esadecimale2();
};

// --- algorithms ---

// The carousel's frame text is opaque and black; the two method links stand lower.
class algor : public lessons::algor {
public:
    algor();
};

class Prog_Strutt : public lessons::Prog_Strutt {
public:
    Prog_Strutt();
};

class Top_Down : public lessons::Top_Down {
public:
    Top_Down();
};

class Bottom_Up : public lessons::Bottom_Up {
public:
    Bottom_Up();
};

// --- data and instructions ---

class algor2 : public lessons::algor2 {
public:
    algor2();
};

// The three step icons are all visible: the current one stands on the page,
// the others wait below its bottom edge.
class Dati : public lessons::Dati {
public:
    Dati();

private:
    // After the main program's step: the next icon comes up, the clicked one goes down.
    void Swap(Image& clicked, Image& next);
};

// Hovering a term only explains it.
class Istruzioni : public lessons::Istruzioni {
public:
    Istruzioni();
};

// --- C language ---

// Centres itself inside the container while it loads; the switch from the
// index then puts it at (0, 0).
class C2 : public lessons::C2 {
public:
    C2();
    void Form_Load() override;
};

class C3 : public lessons::C3 {
public:
    C3();
};

// Nothing on this page lights up.
class C4 : public lessons::C4 {
public:
    C4();
};

}  // namespace runtime4
