// One long line pasted into a box that the user types into: the exercise
// viewer's text or the gate's entry box. It measures the time from Ctrl+V to
// the box painted with the line, the time a key (End, then Home) takes to be
// answered and painted, and the processor time the program uses in three
// seconds at rest afterwards, with the box's caret blinking:
//   paste_bench <viewer|gate> <megabytes>
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "album/gate.h"
#include "album/hub.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using forms::testing::User;

double CpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double Since(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

// A key to the box that has the focus, answered and painted as the screen would.
double KeyMs(User& u, const forms::Form& f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    double ms = 0;
    u.Do([&] {
        auto start = std::chrono::steady_clock::now();
        if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, key, modifiers);
        QCoreApplication::processEvents();
        if (auto* v = forms::qt::ViewOf(&f)) v->window()->repaint();
        ms = Since(start);
    });
    return ms;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <viewer|gate> <megabytes>\n", argv[0]);
        return 2;
    }
    const std::string box = argv[1];
    const bool viewer = box == "viewer";
    const std::size_t megabytes = std::strtoul(argv[2], nullptr, 10);
    std::string line;
    line.reserve(megabytes << 20);
    while (line.size() < (megabytes << 20)) line += "una riga lunga, incollata tutta d'un fiato; ";

    double pasteMs = 0, endMs = 0, homeMs = 0, idlePercent = 0;
    std::size_t held = 0;
    forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
        const forms::Form* window = nullptr;
        const forms::Control* boxControl = nullptr;
        if (viewer) {
            u.Click(u.Find<shell::Starter>()->Label1);
            u.Click(u.Find<lessons::Programma>()->Image4);
            auto* e = u.Find<lessons::Esercizi>();
            window = e, boxControl = &e->text;
        } else {
            u.Click(u.Find<shell::Starter>()->Label2);
            u.Click(u.Find<album::Disavventure>()->Label2);
            u.Click(u.Find<album::FutShow1>()->Label2);
            auto* g = u.Find<album::Pass>();
            window = g, boxControl = &g->RichTextBox1;
        }
        u.Click(*boxControl);
        u.Do([&] { QGuiApplication::clipboard()->setText(QString::fromStdString(line)); });
        pasteMs = KeyMs(u, *window, Qt::Key_V, Qt::ControlModifier);
        endMs = KeyMs(u, *window, Qt::Key_End);
        homeMs = KeyMs(u, *window, Qt::Key_Home);
        held = viewer ? static_cast<const forms::TextBox*>(boxControl)->Text.get().size()
                      : static_cast<const forms::RichTextBox*>(boxControl)->Text.get().size();
        // At rest: the program's own event loop for three seconds of real time.
        u.Do([&] {
            auto start = std::chrono::steady_clock::now();
            double cpu = CpuMs();
            QEventLoop rest;
            QTimer::singleShot(3000, &rest, &QEventLoop::quit);
            rest.exec();
            idlePercent = 100.0 * (CpuMs() - cpu) / Since(start);
        });
    });
    std::printf("paste %-6s %3zu MB: answered in %7.0f ms, End %6.0f ms, Home %6.0f ms; at rest %5.1f %% of a core; "
                "the box holds %zu of %zu bytes\n",
                box.c_str(), megabytes, pasteMs, endMs, homeMs, idlePercent, held, line.size());
    return 0;
}
