#include "shell/programs.h"

#include "shell/starter.h"

namespace shell {

forms::Definition DorvaneProgram() {
    forms::Definition d;
    d.Title = "Dorvane";
    d.LoadContainer = []() -> forms::Form& { return Get<MDIForm1>(); };
    d.Start = [] { Get<Starter>().Show(); };
    return d;
}

}  // namespace shell
