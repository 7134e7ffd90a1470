#pragma once
// The version-4 build's arrays chapter (still to be written).
#include "shell/placeholder.h"

namespace runtime4 {
class Programma;
class array : public shell::PlaceholderPage<Programma> {};
}  // namespace runtime4
