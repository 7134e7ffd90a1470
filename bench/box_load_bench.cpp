// Time and memory to show a large file in a box that reads it: the exercise
// viewer's text box, the jokes window's rich-text box, and the preview
// edition's jokes box, which takes the file as its plain text; or ("reader")
// the rich-text reader alone. One case per run, so that the peak memory is
// the case's own:
//   box_load_bench <viewer|jokes|preview-jokes|reader> <text|rich> <megabytes>
// The content is the sample disc's own exercise or jokes file, repeated: the
// jokes as one document whose body comes again and again, with its italic
// quotations, bold words and hanging indents.
#include <sys/resource.h>

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "forms/qt/views.h"
#include "forms/rtf.h"
#include "forms/testing.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using forms::testing::User;

long StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string k;
    long value = 0;
    while (in >> k) {
        if (k == key) {
            in >> value;
            return value;
        }
        in.ignore(1 << 10, '\n');
    }
    return 0;
}

std::string Slurp(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Writes the disc's file repeated to about `bytes`: an exercise as it is, the
// jokes as one document whose body comes again and again.
void WriteContent(std::ostream& out, bool rich, std::size_t bytes) {
    if (!rich) {
        std::string one = Slurp(DISC_DIR "/ese13.txt");
        for (std::size_t n = 0; n < bytes; n += one.size()) out << one;
        return;
    }
    std::string doc = Slurp(DISC_DIR "/BOMBe.rtf");
    std::size_t bodyStart = doc.find("\\pard");
    std::size_t end = doc.rfind('}');
    std::string head = doc.substr(0, bodyStart), body = doc.substr(bodyStart, end - bodyStart);
    out << head;
    for (std::size_t n = head.size(); n < bytes; n += body.size()) out << body;
    out << "}\n";
}

// Wall and processor time of a step: on a busy machine the wall clock also
// counts the other programs' turns.
class Stopwatch {
public:
    Stopwatch() : wall_(std::chrono::steady_clock::now()), cpu_(Cpu()) {}
    double WallMs() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count();
    }
    double CpuMs() const { return Cpu() - cpu_; }

private:
    static double Cpu() {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
               double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    }
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

// Paints the window that shows the box now, as the screen would.
void PaintNow(User& u, const forms::Form& f) {
    u.Do([&f] {
        if (auto* v = forms::qt::ViewOf(&f)) v->window()->repaint();
    });
}

// The reader alone, from bytes in memory to the document and its plain text.
int Reader(bool rich, std::size_t megabytes) {
    std::ostringstream content;
    WriteContent(content, rich, megabytes << 20);
    std::string bytes = content.str();
    long before = StatusKiB("VmRSS:");
    Stopwatch read;
    forms::rtf::Document doc = forms::rtf::Parse(bytes);
    std::string text = forms::rtf::PlainText(doc);
    double ms = read.CpuMs();
    std::printf("%-13s %-4s %4zu MB: read in %8.0f ms (cpu), %zu paragraphs; memory +%ld MiB\n", "reader",
                rich ? "rich" : "text", megabytes, ms, doc.paragraphs.size(), (StatusKiB("VmRSS:") - before) >> 10);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <viewer|jokes|preview-jokes|reader> <text|rich> <megabytes>\n", argv[0]);
        return 2;
    }
    std::string box = argv[1];
    bool rich = std::string(argv[2]) == "rich";
    std::size_t megabytes = std::strtoul(argv[3], nullptr, 10);
    if (box == "reader") return Reader(rich, megabytes);
    bool viewer = box == "viewer", preview = box == "preview-jokes";

    double shownMs = 0, shownCpuMs = 0, wholeMs = 0, turnMs = 0, keyMs = -1;
    long before = 0, shownKiB = 0, wholeKiB = 0;
    auto script = [&](User& u) {
        {
            std::ofstream file(u.Dir() / (viewer ? "ese13.txt" : "BOMBe.rtf"), std::ios::binary);
            WriteContent(file, rich, megabytes << 20);
        }
        if (viewer) {
            u.Click(u.Find<shell::Starter>()->Label1);
            u.Click(u.Find<lessons::Programma>()->Image4);
        }
        before = StatusKiB("VmRSS:");
        const forms::Form* window = nullptr;
        const forms::Control* boxControl = nullptr;
        Stopwatch shown;
        if (viewer) {
            auto* e = u.Find<lessons::Esercizi>();
            u.Pick(e->pxxxx);
            window = e, boxControl = &e->text;
        } else if (preview) {
            u.Click(u.Find<preview::Starter>()->Label3);
            auto* b = u.Find<preview::Bombe>();
            window = b, boxControl = &b->testo;
        } else {
            u.Click(u.Find<shell::Starter>()->Label3);
            auto* b = u.Find<shell::Bombe>();
            window = b, boxControl = &b->RichTextBox1;
        }
        PaintNow(u, *window);
        shownMs = shown.WallMs(), shownCpuMs = shown.CpuMs();
        shownKiB = StatusKiB("VmRSS:");

        // A rich-text box lays out the part out of sight afterwards, a step
        // at a time while the program waits, each step reporting the height
        // so far; here the program waits until the steps stop, as a user
        // reading the first page would.
        Stopwatch whole;
        u.Do([&] {
            QWidget* w = forms::qt::ViewOf(window)->WidgetOf(boxControl);
            auto* e = qobject_cast<QTextEdit*>(w);
            if (!e) return;
            QAbstractTextDocumentLayout* layout = e->document()->documentLayout();
            int steps = 0, quiet = 0;
            QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, e, [&] { ++steps; });
            while (quiet < 20) {
                int before = steps;
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                quiet = steps == before ? quiet + 1 : 0;
            }
            layout->documentSize();
        });
        wholeMs = whole.WallMs();
        wholeKiB = StatusKiB("VmRSS:");

        // Afterwards each turn of the pump stays cheap, whatever the box holds.
        Stopwatch turn;
        u.Move(*boxControl);
        PaintNow(u, *window);
        turnMs = turn.WallMs();
        if (viewer) {
            u.Click(*boxControl);
            Stopwatch key;
            u.Type("x");
            PaintNow(u, *window);
            keyMs = key.WallMs();
        }
    };
    forms::testing::Run(preview ? preview::PireldaProgram() : shell::DorvaneProgram(), {}, script);

    std::printf("%-13s %-4s %4zu MB: shown %8.0f ms (cpu %8.0f)", box.c_str(), rich ? "rich" : "text", megabytes,
                shownMs, shownCpuMs);
    if (!viewer) std::printf(", rest laid out %7.0f ms", wholeMs);
    std::printf(", a pointer move %5.0f ms", turnMs);
    if (viewer) std::printf(", a key typed %5.0f ms", keyMs);
    std::printf("; memory +%ld MiB", (shownKiB - before) >> 10);
    if (!viewer) std::printf(", laid out +%ld MiB", (wholeKiB - before) >> 10);
    std::printf(", peak %ld MiB\n", StatusKiB("VmHWM:") >> 10);
    return 0;
}
