// Resident memory of a program whose window is opened and closed again and
// again: after the first few openings and after the last. A closed window is
// destroyed while the program runs, and what a page that comes back makes
// again replaces what it made before, so the growth stays near zero.
//   reopen_bench [case name]
// The jokes window of the main program and of the preview edition, each on
// the sample disc's jokes file; the exercise viewer of the main program and
// of the earlier build, a visit from the course index and back; the
// toolkit's message box of the gate (a refused access) and of a video
// player (a letter past N), the real one, answered by its button. Headless;
// FORMS_TEST_PLATFORM=xcb runs them on the X server of DISPLAY.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include "album/gate.h"
#include "album/hub.h"
#include "album/players.h"
#include "editions/earlier/program.h"
#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "forms/testing.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "resident.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using forms::testing::User;

struct Case {
    const char* name;
    forms::Definition (*program)();
    std::function<void(User&)> reach;  // once, before the rounds
    std::function<void(User&)> open, close;
    bool dialogs = false;  // the toolkit's message boxes on the screen
};

constexpr int kFirst = 20;
constexpr int kRounds = 200;

// The message box's OK button, clicked.
void AnswerBox(User& u) {
    u.Do([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
}

lessons::Programma& CourseIndex(User& u) { return *u.Find<lessons::Programma>(); }

void OpenCourse(User& u) { u.Click(u.Find<shell::Starter>()->Label1); }

}  // namespace

int main(int argc, char** argv) {
    const Case cases[] = {
        {"jokes window", shell::DorvaneProgram, nullptr, [](User& u) { u.Click(u.Find<shell::Starter>()->Label3); },
         [](User& u) { u.Click(u.Find<shell::Bombe>()->Label4); }},
        {"preview jokes window", preview::PireldaProgram, nullptr,
         [](User& u) { u.Click(u.Find<preview::Starter>()->Label3); },
         [](User& u) { u.Click(u.Find<preview::Bombe>()->Label4); }},
        {"exercise viewer", shell::DorvaneProgram, OpenCourse, [](User& u) { u.Click(CourseIndex(u).Image4); },
         [](User& u) { u.Click(u.Find<lessons::Esercizi>()->Label4); }},
        // The earlier build's viewer opens from a click on the large picture, off its icons.
        {"earlier exercise viewer", earlier::QuadrivelProgram, OpenCourse,
         [](User& u) {
             auto& p = CourseIndex(u);
             u.Click(p, p.Image3.Left + 300, p.Image3.Top + 300);
         },
         [](User& u) { u.Click(u.Find<lessons::Esercizi>()->Label4); }},
        {"gate's message box", shell::DorvaneProgram,
         [](User& u) {
             u.Click(u.Find<shell::Starter>()->Label2);
             u.Click(u.Find<album::Disavventure>()->Label2);
             u.Click(u.Find<album::FutShow1>()->Label2);
         },
         [](User& u) { u.Click(u.Find<album::Pass>()->Label1); }, AnswerBox, true},
        {"player's message box", shell::DorvaneProgram,
         [](User& u) {
             u.Click(u.Find<shell::Starter>()->Label2);
             u.Click(u.Find<album::Disavventure>()->Label5);
             // The letter past N run once: each opening after it says so.
             u.Click(u.Find<album::Quotidiano>()->Image13);
             auto* player = u.Find<album::Videor>();
             u.Type(player->filetxt, "o");
             u.Click(player->go);
             AnswerBox(u);
             u.Click(player->Label4);
         },
         [](User& u) { u.Click(u.Find<album::Quotidiano>()->Image13); },
         [](User& u) {
             AnswerBox(u);
             u.Click(u.Find<album::Videor>()->Label4);
         },
         true},
    };
    for (const Case& c : cases) {
        if (argc > 1 && std::strcmp(argv[1], c.name) != 0) continue;
        // Each case in a process of its own: memory that one program gave
        // back stays resident and would hide the growth of the next.
        std::fflush(stdout);
        pid_t child = argc > 1 ? 0 : fork();
        if (child > 0) {
            waitpid(child, nullptr, 0);
            continue;
        }
        long first = 0, last = 0;
        forms::testing::Options o;
        o.DiscFiles = {"BOMBe.rtf"};
        o.RealDialogs = c.dialogs;
        forms::testing::Run(c.program(), o, [&](User& u) {
            if (c.reach) c.reach(u);
            for (int round = 1; round <= kRounds; ++round) {
                c.open(u);
                c.close(u);
                if (round == kFirst) first = ResidentKiB();
            }
            last = ResidentKiB();
            if (c.dialogs && u.Messages().size() < std::size_t(kRounds))
                std::fprintf(stderr, "%s: only %zu message boxes came\n", c.name, u.Messages().size());
        });
        std::printf("%-23s resident after %d openings: %7ld KiB, after %d: %7ld KiB, growth %+6ld KiB (%+.1f KiB an opening)\n",
                    c.name, kFirst, first, kRounds, last, last - first, double(last - first) / (kRounds - kFirst));
        std::fflush(stdout);
        _exit(0);
    }
    return 0;
}
