#pragma once
// The arrays chapter (still to be written).
#include "shell/placeholder.h"

namespace lessons {
class Programma;
}

namespace arrays {
class arrays : public shell::PlaceholderPage<lessons::Programma> {};
}  // namespace arrays
