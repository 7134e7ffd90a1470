#pragma once
// Chapters of the course whose pages are still to be written.
#include "shell/placeholder.h"

namespace lessons {
class Programma;
class Algoritmi : public shell::PlaceholderPage<Programma> {};
class C1 : public shell::PlaceholderPage<Programma> {};
}  // namespace lessons
