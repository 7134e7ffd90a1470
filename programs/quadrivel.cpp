// Quadrivel: the class's program at an earlier state, course and album.
#include "editions/earlier/program.h"
#include "forms/run.h"

int main(int argc, char** argv) { return forms::RunMain(earlier::QuadrivelProgram(), argc, argv); }
