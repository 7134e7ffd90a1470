#pragma once
// The C-language chapter (still to be written).
#include "shell/placeholder.h"

namespace lessons {
class Programma;
class C1 : public shell::PlaceholderPage<Programma> {};
}  // namespace lessons
