#pragma once
// The C loop examples (still to be written).
#include "shell/placeholder.h"

namespace lessons {
class C1;
class C6 : public shell::PlaceholderPage<C1> {};
}  // namespace lessons
