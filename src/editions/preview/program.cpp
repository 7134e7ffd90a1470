/*
 * Defines the edition's program: its title, and a start action that shows the start window.
 */
#include "editions/preview/program.h"

#include "editions/preview/starter.h"

namespace preview {

forms::Definition PireldaProgram() {
    forms::Definition d;
    d.Title = "Pirelda";
    d.Start = [] { Get<Starter>().Show(); };
    return d;
}

}  // namespace preview
