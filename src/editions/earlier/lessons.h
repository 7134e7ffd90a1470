#pragma once
#include "forms/program.h"

namespace earlier {
// Puts the earlier build's versions of the lesson pages and pop-ups in place of the main program's.
void RegisterLessons(forms::Program& p);
}  // namespace earlier
