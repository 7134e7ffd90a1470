#pragma once
#include "forms/program.h"

namespace preview {
// The preview edition: no container; the start window alone, with every other
// window opened modally over the one it came from.
forms::Definition PireldaProgram();
}  // namespace preview
