// Tarvio: the closing launcher of the class disc.
#include "forms/run.h"
#include "launcher/programs.h"

int main(int argc, char** argv) { return forms::RunMain(launcher::TarvioProgram(), argc, argv); }
