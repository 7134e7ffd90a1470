// Processor time that a ten-second pause costs on the real clock. The old
// pause spun a whole core; ours sleeps in the event loop.
#include <sys/resource.h>

#include <cstdio>

#include "forms/run.h"
#include "shell/conventions.h"

namespace {

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

class Pausing : public forms::PopUp {
public:
    Pausing() : PopUp({.Caption = "pausa", .ClientWidth = 3000, .ClientHeight = 1500,
                       .BorderStyle = forms::BorderStyle::FixedToolWindow}) {}
    forms::Label Note{*this, forms::Text("In pausa per dieci secondi...", 120, 120, 2800, 375, forms::Navy)};
};

}  // namespace

int main(int argc, char** argv) {
    forms::Definition d;
    d.Title = "pausa";
    d.Start = [] {
        auto& w = forms::Get<Pausing>();
        w.Show();
        forms::DoEvents();
        double before = CpuSeconds();
        double start = forms::Timer();
        shell::WaitSeconds(w, 10);
        double cpu = CpuSeconds() - before;
        double wall = forms::Timer() - start;
        std::printf("pause of %.2f s used %.3f s of processor time: %.2f %% of one core\n", wall, cpu,
                    100.0 * cpu / wall);
        forms::Program::Current().End();
    };
    return forms::RunMain(d, argc, argv);
}
