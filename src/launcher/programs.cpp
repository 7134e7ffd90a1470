/*
 * Builds the three launcher programs: Tarvio and Trelvik each show their own autorunner window at
 * start, and Tarvio4 copies Tarvio's definition under a new title.
 */
#include "launcher/programs.h"

#include "launcher/launcher.h"

namespace launcher {

forms::Definition TarvioProgram() {
    forms::Definition d;
    d.Title = "Tarvio";
    d.Start = [] { Get<ClosingAutorunner>().Show(); };
    return d;
}

forms::Definition Tarvio4Program() {
    forms::Definition d = TarvioProgram();
    d.Title = "Tarvio4";
    return d;
}

forms::Definition TrelvikProgram() {
    forms::Definition d;
    d.Title = "Trelvik";
    d.Start = [] { Get<StayingAutorunner>().Show(); };
    return d;
}

}  // namespace launcher
