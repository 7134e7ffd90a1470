#pragma once
#include "forms/program.h"

namespace runtime4 {
// Puts this build's versions of the remaining lesson pages in place of the main program's.
void RegisterMoreLessons(forms::Program& p);
}  // namespace runtime4
