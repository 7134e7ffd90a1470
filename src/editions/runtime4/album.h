#pragma once
// The version-4 build's album (still to be written).
#include "shell/placeholder.h"

namespace runtime4 {
class Starter;
class Disavventure : public shell::PlaceholderPage<Starter> {};
}  // namespace runtime4
