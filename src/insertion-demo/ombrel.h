#pragma once
// Ombrel: the insertion-sort lesson of the version-4 build as a program of its
// own. One window, the finished program's lesson on the desktop's button face
// in a dialog frame, which sizes and centres itself where the page sized the
// container; closing it ends the program.
#include "arrays/sorting.h"
#include "forms/program.h"

namespace ombrel {

using namespace forms;

class Inserzione : public arrays::Inserzione {
public:
    Inserzione();
    void Form_Load() override;
};

forms::Definition OmbrelProgram();

}  // namespace ombrel
