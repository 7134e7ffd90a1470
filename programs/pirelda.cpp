// Pirelda: a preview of the class's disc, with a notice for what is still to come.
#include "editions/preview/program.h"
#include "forms/run.h"

int main(int argc, char** argv) { return forms::RunMain(preview::PireldaProgram(), argc, argv); }
