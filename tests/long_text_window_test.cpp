// Long texts in the boxes that read them: a long exercise goes into the
// viewer's box in groups of lines, and everything the user does there still
// lands where the text says; a line (a paragraph) too long to lay out ends
// what a box shows (a plain line shows its start), while the box keeps the
// whole text and takes no typing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QTextEdit>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "album/gate.h"
#include "album/hub.h"
#include "editions/preview/program.h"
#include "editions/preview/starter.h"
#include "forms/codepage.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "lessons/esercizi.h"
#include "lessons/programma.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using lessons::Esercizi;

Esercizi& OpenViewer(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Image4);
    Esercizi* e = u.Find<Esercizi>();
    EXPECT_NE(e, nullptr);
    return *e;
}

template <class W>
W* WidgetOf(const Control& c) {
    auto* v = forms::qt::ViewOf(&c.Owner());
    return v ? qobject_cast<W*>(v->WidgetOf(&c)) : nullptr;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ends the test program when a step never comes back (a layout that loops),
// so that the fault fails the test instead of holding up the suite.
class Watchdog {
public:
    Watchdog(int seconds, const char* step)
        : thread_([this, seconds, step] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished_; })) {
                  std::fprintf(stderr, "%s did not come back within %d s\n", step, seconds);
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

// 120,000 numbered lines of eleven characters, one of them beyond ASCII,
// and CR LF: well past what goes in line by line.
constexpr int kLines = 120000;
std::string NumberedLines() {
    std::string s;
    char line[16];
    for (int i = 0; i < kLines; ++i) {
        std::snprintf(line, sizeof line, "r\xECga %06d\r\n", i);
        s += line;
    }
    return s;
}

TEST(LongText, ALongExerciseScrollsSelectsCopiesAndTakesTypingWhereTheTextSays) {
    Options o;
    o.Files["ese13.txt"] = NumberedLines();
    const std::string text = forms::FromCp1252(o.Files["ese13.txt"]);  // "rìga" takes three bytes in it
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Pick(e.pxxxx);
        ASSERT_EQ(e.text.Text.get(), text);
        // The scroll bar reaches every line from the start.
        int lastLine = 0;
        u.Do([&] { lastLine = WidgetOf<QPlainTextEdit>(e.text)->verticalScrollBar()->maximum(); });
        EXPECT_GT(lastLine, kLines - 50);

        // A line deep in the text: twelve characters a line in the box,
        // where its line break is one, thirteen in the text.
        const int line = 77777;
        u.Select(e.text, line * 12, 12);
        u.Click(e.cop);
        EXPECT_EQ(u.Clipboard(), "rìga 077777\r\n");
        EXPECT_EQ(e.text.SelStart, line * 13);

        u.Select(e.text, line * 12 + 5, 6);
        u.Type(e.text, "X");
        std::string typed = text;
        typed.replace(std::size_t(line) * 14 + 6, 6, "X");
        EXPECT_EQ(e.text.Text.get(), typed);
    });
}

// A line too long to lay out shows its start, first line or later, and ends
// what the box shows there; the box keeps the whole text and takes no typing.
TEST(LongText, ALineTooLongToLayOutShowsItsStartAndEndsWhatTheViewerShowsButNotWhatItKeeps) {
    std::string letters;
    for (int i = 0; i < 102400; ++i) letters += char('a' + i % 26);
    const QString start = QString::fromStdString(letters.substr(0, 65536));
    struct Row {
        const char* name;
        std::string text;
        QString shown;
        const char* said;
    };
    const Row rows[] = {
        {"a later line", "prima riga\r\n" + letters + "\r\nultima\r\n", "prima riga\n" + start,
         "text box: shows 65547 of 102419 characters, line 2 is too long to lay out and shows only its start\n"},
        {"the first line, with no line end", letters, start,
         "text box: shows 65536 of 102400 characters, line 1 is too long to lay out and shows only its start\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Options o;
        o.Files["ese13.txt"] = r.text;
        o.Files["ese1.txt"] = "breve";
        forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
            Esercizi& e = OpenViewer(u);
            ::testing::internal::CaptureStderr();
            u.Pick(e.pxxxx);
            std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_EQ(said, r.said);
            EXPECT_EQ(e.text.Text.get(), r.text);
            QString shown;
            u.Do([&] { shown = WidgetOf<QPlainTextEdit>(e.text)->toPlainText(); });
            EXPECT_TRUE(shown == r.shown) << shown.size() << " characters shown";

            // Typing would lose what is not shown: the box takes none.
            u.Type(e.text, "Z");
            EXPECT_EQ(e.text.Text.get(), r.text);
            u.AnswerSave("tutto.c");
            u.Click(e.Label1);
            EXPECT_EQ(ReadAll(u.Dir() / "tutto.c"), r.text + "\r\n");

            // A text that fits is shown whole again, and typed into.
            u.Pick(e.agenzia);
            u.Do([&] { shown = WidgetOf<QPlainTextEdit>(e.text)->toPlainText(); });
            EXPECT_EQ(shown.toStdString(), "breve");
            u.Type(e.text, "Z");
            EXPECT_EQ(e.text.Text.get(), "Zbreve");
        });
    }
}

// Ctrl+A, as the keyboard gives it to the box that has the focus.
void SelectAll(User& u) {
    u.Do([] {
        if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, Qt::Key_A, Qt::ControlModifier);
    });
}

// A box that shows only the start of its text still holds the rest: selecting
// all selects all of it, and the copy is the whole text, as the export is.
TEST(LongText, SelectingAllInTheViewerCopiesTheWholeTextEvenWhereItShowsOnlyItsStart) {
    const std::string longLine = "prima riga\r\n" + std::string(70000, 'x') + "\r\nultima\r\n";
    const std::string longFirstLine = "prima riga " + std::string(100000, 'x');
    for (const std::string& text : {longLine, longFirstLine, std::string("prima riga\r\nseconda\r\n")}) {
        Options o;
        o.Files["ese13.txt"] = text;
        forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
            Esercizi& e = OpenViewer(u);
            u.Pick(e.pxxxx);
            ASSERT_TRUE(u.HasFocus(e.text));
            SelectAll(u);
            u.Click(e.cop);
            EXPECT_EQ(u.Clipboard().size(), text.size());
            EXPECT_TRUE(u.Clipboard() == text);
            // A part of what is shown is copied as it is selected.
            u.Select(e.text, 6, 4);
            u.Click(e.cop);
            EXPECT_EQ(u.Clipboard(), "riga");
        });
    }
}

// A key with Ctrl, as the keyboard gives it to the box that has the focus.
void CtrlKey(User& u, Qt::Key key) {
    u.Do([key] {
        if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, key, Qt::ControlModifier);
    });
}

std::string SystemClipboard(User& u) {
    std::string text;
    u.Do([&] { text = QGuiApplication::clipboard()->text().toStdString(); });
    return text;
}

// A line three times as long as a box lays out, with characters beyond ASCII.
std::string PastedLine() {
    std::string line;
    while (line.size() < 3 * 65536) line += "incollata tutta d'un fiato, perch\xC3\xA9 no; ";
    return line;
}

// What the program said on stderr, without the offscreen platform's own
// notes (a menu that opens asks it to raise and grab).
std::string ProgramSaid() {
    std::string all = ::testing::internal::GetCapturedStderr(), said;
    std::size_t at = 0;
    while (at < all.size()) {
        std::size_t end = all.find('\n', at);
        end = end == std::string::npos ? all.size() : end + 1;
        if (all.compare(at, 28, "This plugin does not support") != 0) said += all.substr(at, end - at);
        at = end;
    }
    return said;
}

enum class Way { CtrlV, Menu, Dropped };
const Way kWays[] = {Way::CtrlV, Way::Menu, Way::Dropped};
const char* NameOf(Way w) { return w == Way::CtrlV ? "Ctrl+V" : w == Way::Menu ? "the menu's Paste" : "a drop"; }

void Enter(User& u, Way way, const Control& box, const std::string& text) {
    switch (way) {
    case Way::CtrlV: u.Paste(text); break;
    case Way::Menu: u.PasteFromMenu(box, text); break;
    case Way::Dropped: u.Drop(box, text); break;
    }
}

// A long line that comes into the viewer by paste or drop is held as one read
// from a file: the box shows its first 65,536 characters and takes no typing,
// its caret still moves (Home brings the view back to the line's start), and
// the text holds the line whole, which every copy and the export give whole.
TEST(LongText, ALongLinePastedOrDroppedIntoTheViewerIsHeldAsOneReadFromAFile) {
    const std::string line = PastedLine();
    const std::string before = "prima riga\r\n";
    for (Way way : kWays) {
        SCOPED_TRACE(NameOf(way));
        Options o;
        o.Files["ese13.txt"] = before;
        forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
            Esercizi& e = OpenViewer(u);
            u.Pick(e.pxxxx);
            // At the end, where a drop below the text lands too.
            u.Select(e.text, 11, 0);
            ::testing::internal::CaptureStderr();
            Enter(u, way, e.text, line);
            std::string said = ProgramSaid();
            ASSERT_EQ(e.text.Text.get(), before + line);
            const QString whole = QString::fromStdString(line);
            EXPECT_EQ(said, "text box: shows 65547 of " + std::to_string(11 + whole.size()) +
                                " characters, line 2 is too long to lay out and shows only its start\n");
            QString shown;
            int scrolled = -1;
            u.Do([&] {
                auto* box = WidgetOf<QPlainTextEdit>(e.text);
                shown = box->toPlainText();
                scrolled = box->horizontalScrollBar()->value();
            });
            EXPECT_TRUE(shown == "prima riga\n" + whole.left(65536)) << shown.size() << " characters shown";
            // The caret stands after what the box shows of the paste.
            EXPECT_GT(scrolled, 0);
            u.Press(e.text, forms::testing::Key::Home);
            u.Do([&] { scrolled = WidgetOf<QPlainTextEdit>(e.text)->horizontalScrollBar()->value(); });
            EXPECT_EQ(scrolled, 0) << NameOf(way);

            u.Type(e.text, "Z");
            EXPECT_EQ(e.text.Text.get(), before + line);

            SelectAll(u);
            CtrlKey(u, Qt::Key_C);
            EXPECT_TRUE(SystemClipboard(u) == "prima riga\n" + line) << SystemClipboard(u).size() << " bytes copied";
            u.Click(e.cop);
            EXPECT_TRUE(u.Clipboard() == before + line) << u.Clipboard().size() << " bytes copied";
            u.AnswerSave("incollato.c");
            u.Click(e.Label1);
            EXPECT_TRUE(ReadAll(u.Dir() / "incollato.c") == *forms::ToCp1252(before + line + "\r\n"));
        });
    }
}

// From the main menu to the fair's gate.
album::Pass* ReachGate(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(u.Find<album::Disavventure>()->Label2);
    u.Click(u.Find<album::FutShow1>()->Label2);
    return u.Find<album::Pass>();
}

// The same for the gate's box, which checks the whole text for the access
// word; a refusal empties it, and it takes typing again.
TEST(LongText, ALongLinePastedOrDroppedIntoTheGatesBoxIsHeldWholeAndChecked) {
    const std::string line = PastedLine();
    for (Way way : kWays) {
        for (bool granted : {false, true}) {
            SCOPED_TRACE(std::string(NameOf(way)) + (granted ? ", with the word at its end" : ", without the word"));
            const std::string text = line + (granted ? " 7kvetra" : "");
            forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
                album::Pass* gate = ReachGate(u);
                ASSERT_NE(gate, nullptr);
                const RichTextBox& box = gate->RichTextBox1;
                u.Click(box);
                ::testing::internal::CaptureStderr();
                Enter(u, way, box, text);
                std::string said = ProgramSaid();
                ASSERT_TRUE(box.Text.get() == text) << NameOf(way) << ": " << box.Text.get().size() << " bytes";
                EXPECT_EQ(said, "rich-text box: shows 0 of 1 paragraphs, paragraph 1 is too long to lay out and "
                                "shows only its start\n");
                QString shown;
                u.Do([&] { shown = WidgetOf<QTextEdit>(box)->toPlainText(); });
                EXPECT_TRUE(shown == QString::fromStdString(text).left(65536)) << shown.size() << " characters shown";
                u.Type("Z");
                EXPECT_EQ(box.Text.get(), text);
                SelectAll(u);
                CtrlKey(u, Qt::Key_C);
                EXPECT_TRUE(SystemClipboard(u) == text) << SystemClipboard(u).size() << " bytes copied";

                u.Click(gate->Label1);
                ASSERT_EQ(u.Messages().size(), 1u);
                EXPECT_EQ(u.Messages()[0].Text, granted ? "ACCESSO CONSENTITO... " : "ACCESSO NEGATO!!");
                if (granted) return;
                EXPECT_EQ(box.Text.get(), "");
                u.Click(box);
                u.Type("7kvetra");
                EXPECT_EQ(box.Text.get(), "7kvetra");
            });
        }
    }
}

// Ctrl+V with nothing on the clipboard pastes nothing, into the viewer's text
// as into the gate's box. Where no program holds the clipboard, the desktop's
// clipboard gives data of no format at all.
void EmptyClipboard(User& u) {
    u.Do([] { QGuiApplication::clipboard()->setMimeData(new QMimeData); });
}

TEST(LongText, PastingAnEmptyClipboardLeavesTheBoxAsItWas) {
    Options o;
    o.Files["ese13.txt"] = "prima riga\r\n";
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Pick(e.pxxxx);
        EmptyClipboard(u);
        CtrlKey(u, Qt::Key_V);
        EXPECT_EQ(e.text.Text.get(), "prima riga\r\n");
        u.Type(e.text, "x");
        EXPECT_EQ(e.text.Text.get(), "xprima riga\r\n");
    });
    forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
        album::Pass* gate = ReachGate(u);
        ASSERT_NE(gate, nullptr);
        u.Click(gate->RichTextBox1);
        u.Type("ab");
        EmptyClipboard(u);
        CtrlKey(u, Qt::Key_V);
        EXPECT_EQ(gate->RichTextBox1.Text.get(), "ab");
    });
}

TEST(LongText, AParagraphTooLongToLayOutShowsItsStartAndEndsWhatTheJokesBoxShows) {
    Options o;
    o.Files["bombe.rtf"] = "{\\rtf1 prima\\par " + std::string(70000, 'x') + "\\par fine}";
    forms::testing::Run(preview::PireldaProgram(), o, [&](User& u) {
        u.Click(u.Find<preview::Starter>()->Label3);
        auto* b = u.Find<preview::Bombe>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->testo.Text.get(), "prima\n" + std::string(70000, 'x') + "\nfine");
        QString shown;
        bool readOnly = false;
        u.Do([&] {
            QTextEdit* box = WidgetOf<QTextEdit>(b->testo);
            shown = box->toPlainText();
            readOnly = box->isReadOnly();
        });
        EXPECT_EQ(shown, "prima\n" + QString(65536, QLatin1Char('x')));
        EXPECT_TRUE(readOnly);
    });
}

TEST(LongText, AWordFoundInALongJokesFileIsTheWordTheBoxSelects) {
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 60000; ++i) rtf += (i % 3 ? "{\\b battuta} numero " : "\\qc centrata ") + std::to_string(i) + "\\par\\pard ";
    rtf += "e alla fine la parola\\par}";
    Options o;
    o.Files["BOMBe.rtf"] = rtf;
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        u.Click(u.Find<shell::Starter>()->Label3);
        auto* b = u.Find<shell::Bombe>();
        ASSERT_NE(b, nullptr);
        int at = -1;
        u.Do([&] { at = b->RichTextBox1.Find("PAROLA"); });
        ASSERT_GT(at, 0);
        QString selected;
        u.Do([&] { selected = WidgetOf<QTextEdit>(b->RichTextBox1)->textCursor().selectedText(); });
        EXPECT_EQ(selected, QString("parola"));
    });
}

// The disc's own jokes, its body again and again to some 24 MB: about a
// quarter of a million paragraphs, taller than the box can lay out.
TEST(LongText, TheDiscsJokesRepeatedAreLaidOutWholeAsFarAsTheBoxShowsThem) {
    std::string one = ReadAll(std::filesystem::path(DISC_DIR) / "BOMBe.rtf");
    std::size_t bodyStart = one.find("\\pard"), end = one.rfind('}');
    ASSERT_NE(bodyStart, std::string::npos);
    std::string body = one.substr(bodyStart, end - bodyStart);
    std::string rtf = one.substr(0, bodyStart);
    while (rtf.size() < (std::size_t{24} << 20)) rtf += body;
    rtf += "}";
    Options o;
    o.Files["BOMBe.rtf"] = std::move(rtf);
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        u.Click(u.Find<shell::Starter>()->Label3);
        auto* b = u.Find<shell::Bombe>();
        ASSERT_NE(b, nullptr);
        QTextEdit* box = WidgetOf<QTextEdit>(b->RichTextBox1);
        ASSERT_NE(box, nullptr);
        double height = 0;
        int last = 0;
        {
            Watchdog watchdog(240, "laying out the jokes box");
            u.Do([&] {
                // The box lays out what is out of sight a step at a time
                // while the program waits, each step reporting the height so
                // far: the program waits here until the steps stop (or for
                // the rest at once, should a loaded machine delay them).
                QAbstractTextDocumentLayout* layout = box->document()->documentLayout();
                int steps = 0, quiet = 0;
                QObject::connect(layout, &QAbstractTextDocumentLayout::documentSizeChanged, box, [&] { ++steps; });
                while (quiet < 20) {
                    int before = steps;
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
                    quiet = steps == before ? quiet + 1 : 0;
                }
                height = layout->documentSize().height();
            });
        }
        u.Do([&] { last = box->verticalScrollBar()->maximum(); });
        // Qt lays a document out on one page 2^23 pixels tall: what the box
        // shows stays on it, where every line lands where it belongs.
        EXPECT_LT(height, double(1 << 23));
        // Scrolled to its end, the box has the last joke it shows under the pointer.
        EXPECT_GT(height, 100000.0);
        EXPECT_GT(last, 0);
        u.Do([&] {
            box->verticalScrollBar()->setValue(last);
            QTextCursor end = box->cursorForPosition(QPoint(10, box->viewport()->height() - 10));
            EXPECT_GT(end.position(), box->document()->characterCount() - 2000) << height << " " << last;
        });
    });
}

}  // namespace
