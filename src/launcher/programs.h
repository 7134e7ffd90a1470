#pragma once
#include "forms/program.h"

namespace launcher {
// The closing launcher: it ends after either link.
forms::Definition TarvioProgram();
// The same launcher, shipped a second time under its own name.
forms::Definition Tarvio4Program();
// The staying launcher: only its exit link and its close box end it.
forms::Definition TrelvikProgram();
}  // namespace launcher
