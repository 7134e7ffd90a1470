// Ombrel: the insertion sort, in its two parts, as a program of its own.
#include "forms/run.h"
#include "insertion-demo/ombrel.h"

int main(int argc, char** argv) { return forms::RunMain(ombrel::OmbrelProgram(), argc, argv); }
