#pragma once
#include "shell/placeholder.h"
#include "shell/starter.h"

namespace lessons {
class Programma : public shell::PlaceholderPage<shell::Starter> {};
}
