// Resident memory of a program whose window is opened and closed again and
// again: after the first closing and after the fiftieth. A closed window is
// destroyed while the program runs, so the growth stays near zero.
//   reopen_bench
// The jokes window of the main program and of the preview edition, each on
// the sample disc's jokes file.
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "forms/testing.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"
#include "resident.h"

namespace {

using forms::testing::User;

struct Case {
    const char* name;
    forms::Definition (*program)();
    std::function<void(User&)> open, close;
};

constexpr int kRounds = 50;

}  // namespace

int main() {
    const Case cases[] = {
        {"jokes window", shell::DorvaneProgram, [](User& u) { u.Click(u.Find<shell::Starter>()->Label3); },
         [](User& u) { u.Click(u.Find<shell::Bombe>()->Label4); }},
        {"preview jokes window", preview::PireldaProgram, [](User& u) { u.Click(u.Find<preview::Starter>()->Label3); },
         [](User& u) { u.Click(u.Find<preview::Bombe>()->Label4); }},
    };
    for (const Case& c : cases) {
        long first = 0, last = 0;
        forms::testing::Options o;
        o.DiscFiles = {"BOMBe.rtf"};
        forms::testing::Run(c.program(), o, [&](User& u) {
            for (int round = 1; round <= kRounds; ++round) {
                c.open(u);
                c.close(u);
                if (round == 1) first = ResidentKiB();
            }
            last = ResidentKiB();
        });
        std::printf("%-21s resident after 1 opening: %7ld KiB, after %d: %7ld KiB, growth %+6ld KiB (%+.1f KiB an opening)\n",
                    c.name, first, kRounds, last, last - first, double(last - first) / (kRounds - 1));
    }
    return 0;
}
