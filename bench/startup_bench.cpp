// Time from start to the first painted main menu, against an empty Qt window
// shown in the same run, and the resident memory once the menu is up.
#include <QApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

#include "forms/program.h"
#include "forms/qt/views.h"
#include "shell/programs.h"
#include "shell/starter.h"
#include "resident.h"

namespace {

class Painted : public QObject {
public:
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) seen = true;
        return false;
    }
};

// Stand-in services: the real clock is not needed to reach the first paint.
class Quiet : public forms::Services {
public:
    double Now() override { return 0; }
    forms::ScreenSize Screen() override { return {9600, 7200}; }
    void Idle(std::optional<double>) override { QCoreApplication::processEvents(QEventLoop::AllEvents); }
    void MessageBox(const std::string&, forms::MessageIcon, const std::string&) override {}
    const std::filesystem::path& CurrentDirectory() override { return dir; }
    void ClipboardClear() override {}
    void ClipboardSetText(const std::string&) override {}
    std::string ClipboardText() override { return {}; }
    std::string ShowSave(const forms::SaveRequest&) override { return {}; }
    std::string Setting(const std::string&, const std::string& fallback) override { return fallback; }
    void Media(const forms::MMControl&, const std::string&, const std::string&) override {}
    void MediaRelease(const forms::MMControl&) override {}
    bool StartProgram(const std::filesystem::path&) override { return false; }
    std::filesystem::path dir = std::filesystem::current_path();
};

}  // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    double appReady = clock.nsecsElapsed() / 1e6;

    // An empty window: the cost of any Qt window's first paint.
    clock.restart();
    QWidget empty;
    Painted emptyPaint;
    empty.installEventFilter(&emptyPaint);
    empty.resize(488, 326);
    empty.show();
    while (!emptyPaint.seen) QCoreApplication::processEvents(QEventLoop::AllEvents);
    double emptyMs = clock.nsecsElapsed() / 1e6;
    empty.hide();

    // The main program up to its painted main menu.
    clock.restart();
    Quiet services;
    forms::Program program(shell::DorvaneProgram(), services);
    program.Def().Start();
    Painted menuPaint;
    program.Yield(0);
    forms::qt::ViewOf(program.Find<shell::Starter>())->installEventFilter(&menuPaint);
    forms::qt::ViewOf(program.Find<shell::Starter>())->update();
    while (!menuPaint.seen) program.Yield(0);
    double menuMs = clock.nsecsElapsed() / 1e6;

    std::printf("QApplication ready:          %8.2f ms\n", appReady);
    std::printf("empty window, first paint:   %8.2f ms\n", emptyMs);
    std::printf("main menu, first paint:      %8.2f ms\n", menuMs);
    std::printf("ratio menu / empty window:   %8.2f\n", menuMs / emptyMs);
    std::printf("resident memory after start: %8ld KiB\n", ResidentKiB());
    program.End();
    return 0;
}
