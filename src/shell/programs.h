#pragma once
#include "forms/program.h"

namespace shell {
// The main program: starts with its main menu in the container.
forms::Definition DorvaneProgram();
}
