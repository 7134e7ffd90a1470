#pragma once
#include "forms/program.h"

namespace earlier {
// The class program as it stood a little earlier: the same container and
// main menu, with its own versions of the windows that were changed later.
forms::Definition QuadrivelProgram();
}  // namespace earlier
