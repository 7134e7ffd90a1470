/*
 * Disavventure is a placeholder page built on the shell's starter.
 */
#pragma once
#include "shell/placeholder.h"
#include "shell/starter.h"

namespace album {
class Disavventure : public shell::PlaceholderPage<shell::Starter> {};
}
