// Tarvio4: the closing launcher, shipped a second time.
#include "forms/run.h"
#include "launcher/programs.h"

int main(int argc, char** argv) { return forms::RunMain(launcher::Tarvio4Program(), argc, argv); }
