/*
 * Describes the version-4 build as a program definition: its title, MDIForm1 as the container it
 * loads, a starter page shown to start, and a setup step that puts this build's lesson page types
 * in place of the main program's.
 */
#include "editions/runtime4/program.h"

#include "editions/runtime4/lessons.h"
#include "editions/runtime4/more_lessons.h"
#include "editions/runtime4/starter.h"

namespace runtime4 {

forms::Definition QuadrivelsProgram() {
    forms::Definition d;
    d.Title = "Quadrivels";
    d.LoadContainer = []() -> forms::Form& { return Get<MDIForm1>(); };
    d.Start = [] { Get<Starter>().Show(); };
    // The main program's lesson pages that link here reach this build's versions.
    d.Setup = [](forms::Program& p) {
        p.Override<lessons::Quadrivel, Quadrivel>();
        p.Override<lessons::ESADECIMALE, ESADECIMALE>();
        p.Override<lessons::Ottale, Ottale>();
        p.Override<lessons::Algoritmi, Algoritmi>();
        p.Override<lessons::C1, C1>();
        RegisterMoreLessons(p);
    };
    return d;
}

}  // namespace runtime4
