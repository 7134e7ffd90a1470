#include "editions/earlier/program.h"

#include "editions/earlier/album.h"
#include "editions/earlier/course.h"
#include "editions/earlier/lessons.h"
#include "editions/earlier/sorting.h"
#include "shell/starter.h"

namespace earlier {

// Runs the edition inside the shell's MDI container and starts at the main menu. Setup puts this
// build's windows over the main program's: first the five course windows, then the lesson pages
// and the album.
forms::Definition QuadrivelProgram() {
    forms::Definition d;
    d.Title = "Quadrivel";
    d.LoadContainer = []() -> forms::Form& { return Get<shell::MDIForm1>(); };
    d.Start = [] { Get<shell::Starter>().Show(); };
    d.Setup = [](forms::Program& p) {
        p.Override<shell::Starter, Starter>();
        p.Override<lessons::Programma, Programma>();
        p.Override<lessons::Esercizi, Esercizi>();
        p.Override<::arrays::arrays, ArraysIndex>();
        p.Override<::arrays::Esercizi_Vett, Esercizi_Vett>();
        RegisterLessons(p);
        RegisterAlbum(p);
    };
    return d;
}

}  // namespace earlier
