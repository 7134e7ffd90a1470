#pragma once
// Ombrel: the insertion-sort lesson of the version-4 build as a program of its
// own. One window, which sizes and centres itself where the page sized the
// container; closing it ends the program.
#include "arrays/sorting.h"
#include "forms/program.h"

namespace ombrel {

using namespace forms;

class Inserzione : public PopUp {
public:
    Inserzione();
    void Form_Load() override;
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();
    // This window's own copy: the same formula as every window's.
    void CenterForm();

    Image down;
    Label lax;
    Label Label1;
    Label Label2;
    Image imas;
    Label Label4;

private:
    explicit Inserzione(const arrays::Inserzione& main);
};

forms::Definition OmbrelProgram();

}  // namespace ombrel
