// The exercise viewer: its menus, the copy, the export and the warning.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

#include "forms/files.h"
#include "forms/qt/views.h"
#include "shell/container.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QComboBox>
#include <QFileDialog>
#include <QMainWindow>
#include <QTimer>
#include "forms/qt/qtutil.h"
#include "forms/testing.h"
#include "lessons/converter.h"
#include "lessons/esercizi.h"
#include "lessons/number_pages.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"
#include "hover_table.h"
#include "unprivileged.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using lessons::Esercizi;

constexpr const char* kError = "Si è verificato un piccolo errore, per favore riprovare!!";

// From the main menu to the viewer, as a user goes.
Esercizi& OpenViewer(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Image4);
    Esercizi* e = u.Find<Esercizi>();
    EXPECT_NE(e, nullptr);
    return *e;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void RunDorvane(const std::function<void(User&)>& script, Options o = {}) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

TEST(Exercises, EachMenuItemReadsItsFileWhole) {
    struct Row { Menu Esercizi::*item; const char* file; };
    const Row rows[] = {
        {&Esercizi::pxxxx, "ese13.txt"},       {&Esercizi::agenzia, "ese1.txt"},   {&Esercizi::calcol, "ese3.txt"},
        {&Esercizi::carvett, "ese4.txt"},      {&Esercizi::maxnvett, "ese5.txt"},  {&Esercizi::minmaxuvett, "ese8.txt"},
        {&Esercizi::matpermat, "ese6.txt"},    {&Esercizi::mcd, "ese7.txt"},       {&Esercizi::minmaxpermat, "ese9.txt"},
        {&Esercizi::funzas, "ese12.txt"},      {&Esercizi::nomix, "ese15.txt"},    {&Esercizi::pardisp, "ese17.txt"},
        {&Esercizi::aiken, "ese2.txt"},        {&Esercizi::dads, "ese14.txt"},     {&Esercizi::factotum, "ese10.txt"},
        {&Esercizi::automax, "ese11.txt"},
    };
    Options o;
    for (const auto& r : rows) o.DiscFiles.push_back(r.file);
    RunDorvane([&](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Type(e.text, "scritto a mano");
        for (const auto& r : rows) {
            u.Pick(e.*r.item);
            // The whole file replaces the whole text, typing included.
            EXPECT_EQ(e.text.Text.get(), forms::FromCp1252(ReadAll(std::filesystem::path(DISC_DIR) / r.file))) << r.file;
        }
    }, o);
}

TEST(Exercises, AMissingFileLeavesTheTextAsItWas) {
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Type(e.text, "abc");
        u.Pick(e.mcd);
        EXPECT_EQ(e.text.Text.get(), "abc");
    });
}

// Where something else stands under an exercise's name in place of its file,
// the text stays as it was and the line on stderr says what stands there.
TEST(Exercises, AnExerciseNameThatIsNoFileLeavesTheTextAndTheLineSaysWhatItIs) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;  // in the current folder
        const char* told;
    };
    const Case cases[] = {
        {"nothing", [](const fs::path&) {}, "not found"},
        {"a folder", [](const fs::path& d) { fs::create_directory(d / "ese7.txt"); }, "is a folder"},
        {"a folder in capitals", [](const fs::path& d) { fs::create_directory(d / "ESE7.TXT"); }, "is a folder"},
        {"a FIFO", [](const fs::path& d) { ASSERT_EQ(::mkfifo((d / "ese7.txt").c_str(), 0644), 0); }, "is a FIFO"},
        {"a loop of links",
         [](const fs::path& d) {
             fs::create_symlink("anello", d / "ese7.txt");
             fs::create_symlink("ese7.txt", d / "anello");
         },
         "is a symbolic link loop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::testing::internal::CaptureStderr();
        RunDorvane([&](User& u) {
            c.make(u.Dir());
            Esercizi& e = OpenViewer(u);
            u.Type(e.text, "abc");
            u.Pick(e.mcd);
            EXPECT_EQ(e.text.Text.get(), "abc");
        });
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(std::string("file ese7.txt: ") + c.told + "\n"), std::string::npos) << err;
    }
}

TEST(Exercises, CopyPutsTheSelectionOnTheClipboardWithItsLineBreaks) {
    Options o;
    o.Files["ese7.txt"] = "riga uno\r\nriga due\r\nriga tre\r\n";
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Pick(e.mcd);
        u.Click(e.cop);
        EXPECT_TRUE(u.ClipboardCleared());
        EXPECT_EQ(u.Clipboard(), "");
        // "uno" to "due", across one line end (one character in the box).
        u.Select(e.text, 5, 12);
        u.Click(e.cop);
        EXPECT_EQ(u.Clipboard(), "uno\r\nriga due");
    }, o);
}

struct ExportCase {
    const char* name;
    std::string fixture;            // the exercise loaded first ("" for none)
    std::string typed;              // then typed at the end of the text
    std::string answer;             // the save dialog's answer ("" cancels)
    std::optional<std::string> existing;  // a file already under that name
    bool readOnlyFolder;
    std::optional<std::string> written;   // expected content, or nullopt for untouched
    bool error;
};

TEST(Exercises, ExportWritesTheTextAndALineEndOrSaysItFailed) {
    const std::string fixture = "/* perch\xE8 */\r\nint main() { return 0; }\r\n";
    const ExportCase cases[] = {
        {"empty box", "", "", "vuoto.c", {}, false, std::string("\r\n"), false},
        {"unedited", fixture, "", "copia.c", {}, false, fixture + "\r\n", false},
        {"edited", "", "ciao", "ciao.txt", {}, false, std::string("ciao\r\n"), false},
        {"replaces without asking", "", "nuovo", "vecchio.c", std::string("vecchio"), false, std::string("nuovo\r\n"), false},
        {"cancelled", "", "testo", "", {}, false, {}, true},
        {"cancelled leaves a file alone", "", "testo", "", std::string("intatto"), false, {}, true},
        {"folder not writable", "", "testo", "/proc/uscita.c", {}, false, {}, true},
        {"a folder as name", "", "testo", "/tmp", {}, false, {}, true},
        {"text the code page cannot hold", "", "Ω", "omega.txt", std::string("prima"), false, {}, true},
    };
    for (const auto& c : cases) {
        Options o;
        o.Files["ese7.txt"] = c.fixture;
        std::string target = c.answer.empty() ? "vecchio.c" : c.answer;
        if (c.existing) o.Files[target] = *c.existing;
        RunDorvane([&](User& u) {
            Esercizi& e = OpenViewer(u);
            if (!c.fixture.empty()) u.Pick(e.mcd);
            if (!c.typed.empty()) u.Type(e.text, c.typed);
            u.AnswerSave(c.answer);
            u.Click(e.Label1);
            ASSERT_EQ(u.SaveRequests().size(), 1u) << c.name;
            EXPECT_EQ(u.SaveRequests()[0].FilterIndex, 2);
            EXPECT_EQ(u.SaveRequests()[0].Filter,
                      "All Files (*.*)|*.*|File pronti per Linguaggio C (*.c)|*.c|File Di Testo (*.txt)|*.txt");
            EXPECT_EQ(e.filename, c.answer) << c.name;
            std::filesystem::path p = target.front() == '/' ? std::filesystem::path(target) : u.Dir() / target;
            if (c.written) {
                EXPECT_EQ(ReadAll(p), *c.written) << c.name;
            } else if (c.existing) {
                EXPECT_EQ(ReadAll(p), *c.existing) << c.name;
            }
            if (c.error) {
                ASSERT_EQ(u.Messages().size(), 1u) << c.name;
                EXPECT_EQ(u.Messages()[0].Text, kError);
                EXPECT_EQ(u.Messages()[0].Icon, MessageIcon::Exclamation);
                EXPECT_EQ(u.Messages()[0].Title, "Dorvane");
            } else {
                EXPECT_TRUE(u.Messages().empty()) << c.name;
            }
        }, o);
    }
}

TEST(Exercises, AFailedExportKeepsAnEarlierFileWhole) {
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        std::filesystem::create_directory(u.Dir() / "chiusa");
        {
            std::ofstream(u.Dir() / "chiusa" / "prog.c") << "versione buona";
        }
        u.Type(e.text, "Ω non va");
        u.AnswerSave((u.Dir() / "chiusa" / "prog.c").string());
        u.Click(e.Label1);
        EXPECT_EQ(ReadAll(u.Dir() / "chiusa" / "prog.c"), "versione buona");
        EXPECT_EQ(u.Messages().size(), 1u);
        // Nothing else was left in the folder.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(u.Dir() / "chiusa"), {}), 1);
    });
}

// Runs a part as whoever runs the tests (root in CI) and as an ordinary user.
void AsThisUserAndUnprivileged(const std::function<void()>& part) {
    part();
    unprivileged::Run(part);
}

// A file whose permissions let nobody write it is read-only to root as well.
TEST(Exercises, AnExistingFileThatMayNotBeWrittenIsRefusedAndLeftAsItWas) {
    AsThisUserAndUnprivileged([] {
        Options o;
        o.Files["consegna.c"] = "versione consegnata";
        RunDorvane([](User& u) {
            auto target = u.Dir() / "consegna.c";
            std::filesystem::permissions(target, std::filesystem::perms(0444));
            Esercizi& e = OpenViewer(u);
            u.Type(e.text, "sovrascrivo");
            u.AnswerSave("consegna.c");
            u.Click(e.Label1);
            ASSERT_EQ(u.Messages().size(), 1u);
            EXPECT_EQ(u.Messages()[0].Text, kError);
            EXPECT_EQ(u.Messages()[0].Icon, MessageIcon::Exclamation);
            EXPECT_EQ(ReadAll(target), "versione consegnata");
            EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0444));
            EXPECT_EQ(e.text.Text.get(), "sovrascrivo");
        }, o);
    });
}

// The export writes into the file that is there: a name of it elsewhere
// shows the new text, and a folder that takes no new file does not stop it.
TEST(Exercises, AnExportWritesIntoTheFileThatIsThere) {
    AsThisUserAndUnprivileged([] {
        Options o;
        o.Files["consegne/prog.c"] = "la versione di ieri, piu' lunga";
        RunDorvane([](User& u) {
            namespace fs = std::filesystem;
            auto target = u.Dir() / "consegne" / "prog.c";
            fs::create_hard_link(target, u.Dir() / "copia.c");
            fs::permissions(u.Dir() / "consegne", fs::perms(0555));
            Esercizi& e = OpenViewer(u);
            u.Type(e.text, "oggi");
            u.AnswerSave(target.string());
            u.Click(e.Label1);
            EXPECT_TRUE(u.Messages().empty());
            EXPECT_EQ(ReadAll(target), "oggi\r\n");
            EXPECT_EQ(ReadAll(u.Dir() / "copia.c"), "oggi\r\n");
            fs::permissions(u.Dir() / "consegne", fs::perms(0755));
        }, o);
    });
}

// What is no plain file gets the message at once, and stays as it was.
TEST(Exercises, AnExportOntoWhatIsNoPlainFileSaysItFailed) {
    RunDorvane([](User& u) {
        namespace fs = std::filesystem;
        ASSERT_EQ(::mkfifo((u.Dir() / "tubo.c").c_str(), 0666), 0);
        fs::create_directory(u.Dir() / "cartella.c");
        Esercizi& e = OpenViewer(u);
        u.Type(e.text, "testo");
        for (const std::string name : {"tubo.c", "cartella.c", "/dev/null"}) {
            SCOPED_TRACE(name);
            size_t before = u.Messages().size();
            u.AnswerSave(name);
            u.Click(e.Label1);
            ASSERT_EQ(u.Messages().size(), before + 1);
            EXPECT_EQ(u.Messages().back().Text, kError);
        }
        EXPECT_TRUE(fs::is_fifo(u.Dir() / "tubo.c"));
        EXPECT_TRUE(fs::is_empty(u.Dir() / "cartella.c"));
    });
}

// Under a limit on the size of files (a shell's "ulimit -f"), a write past it
// raises a signal that by default ends the process with the file half
// written. The program runs as such a shell starts it: an export longer than
// the limit fails as on a full disk, leaves the old file whole and no new
// one, says so, and the program goes on. Returns whether all went so.
bool ExportPastTheFileSizeLimit() {
    namespace fs = std::filesystem;
    constexpr rlim_t kLimit = 1024;
    std::string longText;
    for (int line = 0; longText.size() < 3 * kLimit; ++line)
        longText += "printf(\"riga " + std::to_string(line) + "\\n\");\r\n";
    std::string longOld;
    for (int line = 0; longOld.size() < 2 * kLimit; ++line) longOld += "vecchia " + std::to_string(line) + "\n";
    struct Case {
        const char* name;
        std::optional<std::string> old;  // the file already there, or none
    };
    const Case cases[] = {
        {"an old file longer than the limit", longOld},
        {"an old file shorter than the limit", std::string("int main() {}\n")},
        {"a new name", std::nullopt},
    };
    char tmpl[] = "/tmp/export-limit-XXXXXX";
    fs::path dir = ::mkdtemp(tmpl);
    auto target = [&](const Case& c) { return dir / (std::string(c.name) + ".c"); };
    for (const Case& c : cases)
        if (c.old) std::ofstream(target(c), std::ios::binary) << *c.old;

    std::signal(SIGXFSZ, SIG_DFL);
    rlimit saved {};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    rlimit limit = saved;
    limit.rlim_cur = kLimit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::vector<std::string> shown;
    RunDorvane([&](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Do([&] { e.text.Text = longText; });
        for (const Case& c : cases) {
            u.AnswerSave(target(c).string());
            u.Click(e.Label1);
        }
        // Still running, and a text within the limit is exported.
        u.Do([&] { e.text.Text = "breve"; });
        u.AnswerSave((dir / "breve.c").string());
        u.Click(e.Label1);
        for (const auto& m : u.Messages()) shown.push_back(m.Text);
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);  // room again for the test's own report

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.old) {
            EXPECT_EQ(ReadAll(target(c)), *c.old);
        } else {
            EXPECT_FALSE(fs::exists(target(c)));
        }
    }
    EXPECT_EQ(shown, std::vector<std::string>(std::size(cases), kError));
    EXPECT_EQ(ReadAll(dir / "breve.c"), "breve\r\n");
    fs::remove_all(dir);
    return !::testing::Test::HasFailure();
}

// In a process of its own, a fresh run of the test binary: the limit and the
// signal are the process's.
TEST(Exercises, AnExportLongerThanTheFileSizeLimitFailsAndTheProgramGoesOn) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(ExportPastTheFileSizeLimit() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(Exercises, ATypedLineBreakIsExportedAndCopiedAsCarriageReturnAndLineFeed) {
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Type(e.text, "int a;");
        u.Press(e.text, forms::testing::Key::Enter);
        u.Type(e.text, "}");
        EXPECT_EQ(e.text.Text.get(), "int a;\r\n}");
        u.AnswerSave("riga.c");
        u.Click(e.Label1);
        EXPECT_EQ(ReadAll(u.Dir() / "riga.c"), "int a;\r\n}\r\n");
        // The whole text as the box shows it: the line break is one character there.
        u.Select(e.text, 0, 8);
        u.Click(e.cop);
        EXPECT_EQ(u.Clipboard(), "int a;\r\n}");
    });
}

// Exercises come with the line ends they were saved with: lone LF, lone CR,
// CR LF. An edit writes only what the user typed; every other line end of
// the file is exported byte for byte as it was read.
TEST(Exercises, AnEditKeepsTheLineEndsOfTheFileAsTheyWereRead) {
    using forms::testing::Key;
    // In the box: "int a;|int b;|int c;|||fine", each line break one character.
    const std::string mixed = "int a;\nint b;\rint c;\r\n\n\rfine";
    struct Row {
        const char* name;
        std::string fixture;
        std::function<void(User&, Esercizi&)> edit;
        std::string exported;
    };
    const Row rows[] = {
        {"a character typed at the start", mixed, [](User& u, Esercizi& e) { u.Type(e.text, "x"); },
         "xint a;\nint b;\rint c;\r\n\n\rfine\r\n"},
        {"a character typed inside a line", mixed,
         [](User& u, Esercizi& e) { u.Select(e.text, 10, 0); u.Type(e.text, "x"); },
         "int a;\nintx b;\rint c;\r\n\n\rfine\r\n"},
        {"a character typed at the end", mixed,
         [](User& u, Esercizi& e) { u.Select(e.text, 27, 0); u.Type(e.text, "!"); },
         "int a;\nint b;\rint c;\r\n\n\rfine!\r\n"},
        {"a line break typed before a lone CR", mixed,
         [](User& u, Esercizi& e) { u.Select(e.text, 13, 0); u.Press(e.text, Key::Enter); },
         "int a;\nint b;\r\n\rint c;\r\n\n\rfine\r\n"},
        {"a lone LF deleted", mixed,
         [](User& u, Esercizi& e) { u.Select(e.text, 7, 0); u.Press(e.text, Key::Backspace); },
         "int a;int b;\rint c;\r\n\n\rfine\r\n"},
        {"a selection across a CR LF typed over", mixed,
         [](User& u, Esercizi& e) { u.Select(e.text, 18, 3); u.Type(e.text, "X"); },
         "int a;\nint b;\rint X\n\rfine\r\n"},
        // Kept apart, a lone CR and a lone LF would read back as one line end.
        {"a deletion that brings a lone CR and a lone LF together", "a\rX\nb",
         [](User& u, Esercizi& e) { u.Select(e.text, 2, 1); u.Press(e.text, Key::Delete); }, "a\r\n\nb\r\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Options o;
        o.Files["ese7.txt"] = r.fixture;
        RunDorvane([&](User& u) {
            Esercizi& e = OpenViewer(u);
            u.Pick(e.mcd);
            r.edit(u, e);
            u.AnswerSave("uscita.c");
            u.Click(e.Label1);
            EXPECT_EQ(ReadAll(u.Dir() / "uscita.c"), r.exported);
        }, o);
    }
}

// Ctrl and a letter, as the keyboard gives them to the box that has the focus.
void CtrlKey(User& u, Qt::Key key) {
    u.Do([key] {
        if (QWidget* at = QApplication::focusWidget()) QTest::keyClick(at, key, Qt::ControlModifier);
    });
}

// A character beyond U+FFFF is two units in the box, one character in the
// text: typed as one key (as an input method gives it) or pasted, it stays
// whole in the text and in every copy of it, and the export, which the code
// page cannot hold it in, says which character stopped it and where.
TEST(Exercises, ACharacterBeyondTheBasicPlaneStaysWholeAndTheExportNamesItWhenItCannotWriteIt) {
    const std::string smile = "\xF0\x9F\x98\x80";  // U+1F600
    struct Row {
        const char* name;
        std::function<void(User&, Esercizi&)> enter;
    };
    const Row rows[] = {
        {"typed", [&](User& u, Esercizi& e) { u.Type(e.text, smile); }},
        {"pasted",
         [&](User& u, Esercizi& e) {
             u.Do([&] { QGuiApplication::clipboard()->setText(QString::fromStdString(smile)); });
             ASSERT_TRUE(u.HasFocus(e.text));
             CtrlKey(u, Qt::Key_V);
         }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Options o;
        // Each kind of line end once: in the box "x|y|z|ab", "b" at 7.
        o.Files["ese7.txt"] = "x\r\ny\rz\nab";
        RunDorvane([&](User& u) {
            Esercizi& e = OpenViewer(u);
            u.Pick(e.mcd);
            u.Select(e.text, 7, 0);
            r.enter(u, e);
            EXPECT_EQ(e.text.Text.get(), "x\r\ny\rz\na" + smile + "b");
            // The box counts it as two: "b" stands at 9 now.
            u.Select(e.text, 0, 10);
            u.Click(e.cop);
            EXPECT_EQ(u.Clipboard(), "x\r\ny\rz\na" + smile + "b");
            u.Select(e.text, 7, 2);
            u.Click(e.cop);
            EXPECT_EQ(u.Clipboard(), smile);
            u.Select(e.text, 9, 1);
            u.Click(e.cop);
            EXPECT_EQ(u.Clipboard(), "b");

            u.AnswerSave("sorriso.c");
            ::testing::internal::CaptureStderr();
            u.Click(e.Label1);
            std::string said = ::testing::internal::GetCapturedStderr();
            ASSERT_EQ(u.Messages().size(), 1u);
            EXPECT_EQ(u.Messages()[0].Text, kError);
            EXPECT_FALSE(std::filesystem::exists(u.Dir() / "sorriso.c"));
            EXPECT_EQ(said,
                      "file sorriso.c: not written, U+1F600 on line 4 is not in the code page Windows-1252\n");
        }, o);
    }
}

// Two characters of one block beyond U+FFFF share their first unit in the
// box: the one typed or pasted over the other takes its place whole.
TEST(Exercises, ACharacterBeyondTheBasicPlaneEnteredOverAnotherOfItsBlockTakesItsPlace) {
    const std::string smile = "\xF0\x9F\x98\x80", grin = "\xF0\x9F\x98\x81";  // U+1F600, U+1F601
    struct Row {
        const char* name;
        std::function<void(User&, Esercizi&)> enter;
    };
    const Row rows[] = {
        {"typed", [&](User& u, Esercizi& e) { u.Type(e.text, grin); }},
        {"pasted", [&](User& u, Esercizi&) { u.Paste(grin); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Options o;
        o.Files["ese7.txt"] = "a\r\nb";
        RunDorvane([&](User& u) {
            Esercizi& e = OpenViewer(u);
            u.Pick(e.mcd);
            u.Select(e.text, 1, 0);
            u.Type(e.text, smile);
            u.Select(e.text, 1, 2);
            r.enter(u, e);
            EXPECT_EQ(e.text.Text.get(), "a" + grin + "\r\nb");
            u.Select(e.text, 0, 5);
            u.Click(e.cop);
            EXPECT_EQ(u.Clipboard(), "a" + grin + "\r\nb");
        }, o);
    }
}

TEST(Exercises, TheWarningShowsForNineSecondsAndTheIconIsGoneForGood) {
    Options o;
    o.Files["ese7.txt"] = "mcd\r\n";
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        EXPECT_FALSE(e.ax.Visible);
        EXPECT_EQ(e.text.Height, 3975);
        u.Click(e.avver);
        EXPECT_TRUE(e.ax.Visible);
        EXPECT_EQ(e.text.Height, 3015);
        EXPECT_FALSE(e.avver.Visible);
        EXPECT_FALSE(e.Line1.Visible || e.Line2.Visible || e.Line3.Visible);
        // An exercise chosen during the pause loads at once.
        u.Wait(4);
        u.Pick(e.mcd);
        EXPECT_EQ(e.text.Text.get(), "mcd\r\n");
        EXPECT_TRUE(e.ax.Visible);
        u.Wait(5);
        EXPECT_FALSE(e.ax.Visible);
        EXPECT_EQ(e.text.Height, 3855);
        EXPECT_FALSE(e.avver.Visible);
    }, o);
}

TEST(Exercises, TheWarningEndsAsUsualAfterThePageIsLeft) {
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        u.Click(e.avver);
        u.Click(e.Label4);
        EXPECT_TRUE(u.Find<lessons::Programma>()->Visible);
        u.Wait(9);
        EXPECT_FALSE(e.ax.Visible);
        EXPECT_EQ(e.text.Height, 3855);
    });
}

TEST(Exercises, TheMenusStandInTheMenuBarOnlyWithThePage) {
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        EXPECT_TRUE(u.InMenuBar(e.matem));
        u.Alt('A');
        EXPECT_EQ(u.OpenMenu(), &e.matem);
        u.Press(forms::testing::Key::Escape);
        u.Click(e.Label4);
        EXPECT_FALSE(u.InMenuBar(e.matem));
        // Elsewhere the same letters are the converter's again.
        auto* programma = u.Find<lessons::Programma>();
        u.Alt('A');
        EXPECT_EQ(u.OpenMenu(), nullptr);
        u.Click(programma->Label1);
        u.Click(u.Find<lessons::Quadrivel>()->Label5);
        auto* conv = u.Find<lessons::Converter>();
        ASSERT_NE(conv, nullptr);
        u.Alt('O');
        EXPECT_TRUE(conv->optOctButton.Value.get());
        EXPECT_EQ(u.OpenMenu(), nullptr);
    });
}

// A menu opened by its access key comes with its first item highlighted:
// Return reads that item's exercise.
TEST(Exercises, AMenuOpenedByItsAccessKeyHighlightsItsFirstItem) {
    struct Row { char key; Menu Esercizi::*menu; const char* file; };
    const Row rows[] = {
        {'A', &Esercizi::matem, "ese2.txt"}, {'O', &Esercizi::calcols, "ese14.txt"}, {'I', &Esercizi::sixty, "ese11.txt"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.file);
        Options o;
        o.DiscFiles.push_back(r.file);
        RunDorvane([&](User& u) {
            Esercizi& e = OpenViewer(u);
            u.Alt(r.key);
            EXPECT_EQ(u.OpenMenu(), &(e.*r.menu));
            u.Press(forms::testing::Key::Enter);
            EXPECT_EQ(u.OpenMenu(), nullptr);
            EXPECT_EQ(e.text.Text.get(), forms::FromCp1252(ReadAll(std::filesystem::path(DISC_DIR) / r.file)));
        }, o);
    }
}

TEST(Exercises, EachLinkLightsItselfAndResetsTheOtherTwoAndTheRestResetAll) {
    using hover_table::On;
    const Color W = White, B = Blue;
    RunDorvane([](User& u) {
        Esercizi& e = OpenViewer(u);
        hover_table::Rows(u, e, {&e.cop, &e.Label1, &e.Label4},
                          {
                              {"cop_MouseMove", On(&Esercizi::cop), {W, B, B}},
                              {"Label1_MouseMove", On(&Esercizi::Label1), {B, W, B}},
                              {"Label4_MouseMove", On(&Esercizi::Label4), {B, B, W}},
                              {"Form_MouseMove", hover_table::kBackground, {B, B, B}},
                              {"Text_MouseMove", On(&Esercizi::text), {B, B, B}},
                              {"avver_MouseMove", On(&Esercizi::avver), {B, B, B}},
                          },
                          2000, 4400);
    });
}

}  // namespace

namespace {

TEST(Exercises, TheMenuBarNeverCropsThePage) {
    forms::testing::Run(shell::DorvaneProgram(), {}, [](User& u) {
        auto clientHeight = [&u] {
            int h = 0;
            u.Do([&] {
                auto* w = static_cast<QMainWindow*>(forms::qt::WindowOf(u.Find<shell::MDIForm1>()));
                h = w->centralWidget()->height();
            });
            return h;
        };
        EXPECT_EQ(clientHeight(), 4890 / 15);
        Esercizi& e = OpenViewer(u);
        // The page, shorter for the menu bar, still fits whole under it.
        EXPECT_GE(clientHeight(), 4635 / 15);
        u.Click(e.Label4);
        EXPECT_EQ(clientHeight(), 4890 / 15);
    });
}

// The desktop's own save dialog, as the export opens it.
TEST(Exercises, TheSaveDialogShowsEachFilterOnceAndReportsTheNameOrNothing) {
    forms::testing::Run(shell::DorvaneProgram(), {}, [](User& u) {
        const forms::SaveRequest request{
            "All Files (*.*)|*.*|File pronti per Linguaggio C (*.c)|*.c|File Di Testo (*.txt)|*.txt", 2};
        QStringList shown;
        QString selected;
        std::string answer = "-", cancelled = "-";
        u.Do([&] {
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!dialog) return;
                if (auto* types = dialog->findChild<QComboBox*>("fileTypeCombo")) {
                    for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
                    selected = types->currentText();
                }
                dialog->selectFile("uscita.c");
                static_cast<QDialog*>(dialog)->accept();  // as the Save button does
            });
            answer = forms::qt::ShowSaveDialog(request, u.Dir());
            QTimer::singleShot(0, [] {
                if (auto* dialog = QApplication::activeModalWidget()) static_cast<QDialog*>(dialog)->reject();
            });
            cancelled = forms::qt::ShowSaveDialog(request, u.Dir());
        });
        EXPECT_EQ(shown, (QStringList{"All Files (*.*)", "File pronti per Linguaggio C (*.c)", "File Di Testo (*.txt)"}));
        EXPECT_EQ(selected, "File pronti per Linguaggio C (*.c)");
        EXPECT_EQ(answer, (u.Dir() / "uscita.c").string());
        EXPECT_EQ(cancelled, "");
    });
}

}  // namespace
