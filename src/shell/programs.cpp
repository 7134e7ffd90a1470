#include "shell/programs.h"

#include "album/players.h"
#include "shell/starter.h"

namespace shell {

forms::Definition DorvaneProgram() {
    forms::Definition d;
    d.Title = "Dorvane";
    d.LoadContainer = []() -> forms::Form& { return Get<MDIForm1>(); };
    d.Start = [] { Get<Starter>().Show(); };
    // The drive letter typed into a video player lasts for one run only.
    d.Setup = [](forms::Program&) { album::ClearDriveLetter(); };
    return d;
}

}  // namespace shell
