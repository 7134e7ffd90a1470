#pragma once
#include "shell/placeholder.h"

namespace lessons {
class Programma;
class Esercizi : public shell::PlaceholderPage<Programma> {};
}  // namespace lessons
