#pragma once
// The data-and-instructions lesson (still to be written).
#include "shell/placeholder.h"

namespace lessons {
class Algoritmi;
class algor2 : public shell::PlaceholderPage<Algoritmi> {};
}  // namespace lessons
