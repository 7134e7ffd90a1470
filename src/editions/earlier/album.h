#pragma once
#include "forms/program.h"

namespace earlier {
// Puts the earlier build's versions of the album windows in place of the main program's.
void RegisterAlbum(forms::Program& p);
}  // namespace earlier
