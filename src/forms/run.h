#pragma once
#include "forms/program.h"

namespace forms {
// Starts a program on this desktop and runs it until it ends.
int RunMain(const Definition& def, int argc, char** argv);
}
