#pragma once
// The algorithms chapter (still to be written).
#include "shell/placeholder.h"

namespace lessons {
class Programma;
class Algoritmi : public shell::PlaceholderPage<Programma> {};
}  // namespace lessons
