// What the programs read by bare name: a text, a rich text, a picture.
// Whatever stands in a file's place, the reader answers at once: what it
// cannot read leaves a box as it was and a picture control empty, with one
// line on stderr.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "forms/files.h"
#include "forms/picture.h"
#include "forms/testing.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
namespace fs = std::filesystem;

// The text box starts with "prima" and the picture control with a picture, so each row can tell
// whether a reader left them as they were.
class Readers : public PopUp {
public:
    Readers() : PopUp({.Caption = "readers", .ClientWidth = 7000, .ClientHeight = 3000,
                       .BorderStyle = BorderStyle::FixedToolWindow}) {}
    TextBox Text{*this, {.Text = "prima", .Left = 120, .Top = 120, .Width = 2400, .Height = 1500, .MultiLine = true,
                         .ScrollBars = ScrollBars::Both}};
    RichTextBox Rich{*this, {.Left = 2640, .Top = 120, .Width = 2400, .Height = 1500}};
    Image Picture{*this, {.Picture = "shell/hand.svg", .Left = 5160, .Top = 120, .Width = 1500, .Height = 1500}};
};

// Reads the whole file under DISC_DIR as bytes; a file that cannot be opened gives an empty
// string, which the test rejects before any row runs.
std::string DiscFile(const char* name) {
    std::ifstream in(fs::path(DISC_DIR) / name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Write(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// Should a reader wait on a pipe after all, this writer comes after a while
// and lets it go, so that the test fails instead of hanging.
class PipeWatch {
public:
    // The thread is declared after pipes_ and the flags, so they are built before Watch starts
    // reading them.
    explicit PipeWatch(std::vector<fs::path> pipes) : pipes_(std::move(pipes)), thread_([this] { Watch(); }) {}
    // done_ is set before the join; without it the thread would keep looping, opening the pipes,
    // and the join would never return.
    ~PipeWatch() {
        done_ = true;
        thread_.join();
    }
    bool ReaderWaited() const { return waited_; }

private:
    // For twenty seconds Watch only sleeps, so a reader that answers at once is never disturbed by
    // it.
    void Watch() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done_ && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        while (!done_) {
            for (const auto& p : pipes_) {
                // A non-blocking open for writing succeeds on a pipe only once something has it
                // open for reading, and that open also frees the reader; a regular file opens too,
                // so any reading still going after the deadline counts as waiting.
                int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {
                    waited_ = true;
                    ::close(fd);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    std::vector<fs::path> pipes_;
    std::atomic<bool> done_{false}, waited_{false};
    std::thread thread_;
};

// Counts lines that contain what, not occurrences: "prova.txt prova.rtf" on one line counts once.
int Mentions(const std::string& text, const std::string& what) {
    int n = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) n += line.find(what) != std::string::npos;
    return n;
}

TEST(Readers, WhateverStandsInAFilesPlaceGetsAnAnswerAtOnce) {
    struct Row {
        const char* what;
        std::function<void(const fs::path&, const std::string& content)> make;
        std::string text, rich;  // what the boxes hold afterwards
        bool picture;            // whether the picture control shows one
        int lines;               // on stderr
    };
    // The pipe and the folder leave both boxes at "prima" and give one line per file, three in
    // all; the empty file empties both boxes but is no picture, so only the picture complains.
    const Row rows[] = {
        {"a pipe", [](const fs::path& p, const std::string&) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "prima",
         "prima", false, 3},
        {"a folder", [](const fs::path& p, const std::string&) { fs::create_directory(p); }, "prima", "prima", false,
         3},
        {"an empty file", [](const fs::path& p, const std::string&) { Write(p, ""); }, "", "", false, 1},
        {"a file", [](const fs::path& p, const std::string& content) { Write(p, content); }, "testo\r\nnuovo",
         "ricco nuovo", true, 0},
    };
    const std::string bmp = DiscFile("for.bmp");
    ASSERT_FALSE(bmp.empty());
    // Each row starts the program afresh, so no row sees what the previous one read.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Definition d;
        d.Title = "readers";
        d.Start = [] { Get<Readers>().Show(); };
        forms::testing::Run(d, Options{}, [&](User& u) {
            Readers* w = u.Find<Readers>();
            ASSERT_NE(w, nullptr);
            // The rich box has no text in its definition, so it is given "prima" here to show
            // whether LoadFile left it alone.
            u.Do([&] { w->Rich.Text = "prima"; });
            const fs::path text = u.Dir() / "prova.txt", rich = u.Dir() / "prova.rtf", pic = u.Dir() / "prova.bmp";
            // All three paths get the same kind of thing; only the file row uses the content.
            row.make(text, "testo\r\nnuovo");
            row.make(rich, "{\\rtf1 {\\b ricco} nuovo}");
            row.make(pic, bmp);

            // The watch lives to the end of the script, past the checks, so a reader that waited
            // is released and then reported.
            PipeWatch watch({text, rich, pic});
            ::testing::internal::CaptureStderr();
            u.Do([&] {
                // The text box changes only when ReadTextFile gives a value; the files are made in
                // u.Dir() and read by bare name.
                if (auto t = ReadTextFile("prova.txt")) w->Text.Text = *t;
                w->Rich.LoadFile("prova.rtf");
                w->Picture.Picture = LoadPicture("prova.bmp");
            });
            std::string said = ::testing::internal::GetCapturedStderr();
            EXPECT_FALSE(watch.ReaderWaited());

            EXPECT_EQ(w->Text.Text.get(), row.text);
            EXPECT_EQ(w->Rich.Text.get(), row.rich);
            EXPECT_EQ(w->Picture.Picture.Empty(), !row.picture);
            // Printing the captured stderr shows what was said when the count is off.
            EXPECT_EQ(Mentions(said, "prova."), row.lines) << said;
        });
    }
}

}  // namespace
