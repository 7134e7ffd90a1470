// Dorvane: the class's disc, its course and its album.
#include "forms/run.h"
#include "shell/programs.h"

int main(int argc, char** argv) { return forms::RunMain(shell::DorvaneProgram(), argc, argv); }
