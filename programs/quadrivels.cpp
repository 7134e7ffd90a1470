// Quadrivels: the class's disc as built for the version-4 runtime.
#include "editions/runtime4/program.h"
#include "forms/run.h"

int main(int argc, char** argv) { return forms::RunMain(runtime4::QuadrivelsProgram(), argc, argv); }
