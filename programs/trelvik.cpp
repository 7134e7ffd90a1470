// Trelvik: the launcher that stays open after an install.
#include "forms/run.h"
#include "launcher/programs.h"

int main(int argc, char** argv) { return forms::RunMain(launcher::TrelvikProgram(), argc, argv); }
