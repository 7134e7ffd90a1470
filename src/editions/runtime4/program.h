#pragma once
#include "forms/program.h"

namespace runtime4 {
// The class program as built for the version-4 runtime: most windows are
// pages of the container, which grows for the larger ones.
forms::Definition QuadrivelsProgram();
}  // namespace runtime4
