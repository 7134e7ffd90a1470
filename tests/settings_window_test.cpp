// The desktop's settings store, as the gate and the sound player read it: a
// plain settings file is read, once a run; one that is no plain file (a FIFO
// would keep its reader waiting for a writer for good) is passed over with
// one line on stderr saying what it is, and the defaults apply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "album/gate.h"
#include "album/hub.h"
#include "album/players.h"
#include "album/roster.h"
#include "forms/testing.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;

class RealSettings : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/settings-test-XXXXXX";
        config_ = ::mkdtemp(tmpl);
        if (const char* was = std::getenv("XDG_CONFIG_HOME")) saved_ = was;
        ::setenv("XDG_CONFIG_HOME", config_.c_str(), 1);
        std::filesystem::create_directory(config_ / "ClassDisc");
    }
    void TearDown() override {
        if (saved_) {
            ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        } else {
            ::unsetenv("XDG_CONFIG_HOME");
        }
        album::ClearDriveLetter();
        std::filesystem::remove_all(config_);
    }
    // Dorvane on its settings file, with the gate's picture and a sound on
    // the disc, each run with no drive letter remembered from an earlier one.
    static void RunWithRealSettings(const std::function<void(User&)>& session) {
        Options o;
        o.RealSettings = true;
        o.DiscFiles = {"girl1.bmp"};
        o.Files["multimedia/ferbo.wav"] = "RIFF";
        Definition dorvane = shell::DorvaneProgram();
        dorvane.Setup = [setup = dorvane.Setup](Program& p) {
            album::ClearDriveLetter();
            if (setup) setup(p);
        };
        forms::testing::Run(dorvane, o, session);
    }
    std::filesystem::path config_;
    std::optional<std::string> saved_;
};

// From the main menu through the fair's gate, with a word typed, and from its
// gallery back to the album hub: what the gate answered.
std::string GateAnswer(User& u, const std::string& typed) {
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(u.Find<album::Disavventure>()->Label2);
    u.Click(u.Find<album::FutShow1>()->Label2);
    album::Pass* gate = u.Find<album::Pass>();
    if (!gate) return "no gate";
    u.Do([&] { gate->RichTextBox1.Text = typed; });
    u.Click(gate->Label1);
    if (album::FutShow_Girl* gallery = u.Find<album::FutShow_Girl>()) u.Click(gallery->Label4);
    return u.Messages().empty() ? "" : u.Messages().back().Text;
}

// From the album hub to the sound player's run link: what it played.
std::string SoundPlayed(User& u) {
    u.Click(u.Find<album::Disavventure>()->Label3);
    album::alunni* roster = u.Find<album::alunni>();
    if (!roster) return "no roster";
    u.Click(roster->Label12);
    u.Click(roster->mnm);
    album::Auders1* player = u.Find<album::Auders1>();
    if (!player) return "no player";
    u.Click(player->go);
    return u.Media().empty() ? "" : u.Media().back().FileName;
}

// Counts the times a line stands in what stderr got.
size_t Told(const std::string& err, const std::string& line) {
    size_t told = 0;
    for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++told;
    return told;
}

TEST_F(RealSettings, ASettingsFileThatIsNoPlainFileIsPassedOverAndTheDefaultsApply) {
    namespace fs = std::filesystem;
    const fs::path drive = config_ / "unita_c";
    fs::create_directories(drive / "multimedia");
    std::ofstream(drive / "multimedia" / "ferbo.wav") << "RIFF";
    const fs::path file = config_ / "ClassDisc" / "Dorvane.conf";
    const std::string ignored = "settings " + file.string() + ": is ";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* word;
        const char* played;
        std::string told;  // the one line on stderr, or "" for none
    };
    const Case cases[] = {
        {"no settings file", [] {}, "7kvetra", "d:\\multimedia\\ferbo.wav", ""},
        {"a plain file",
         [&] {
             std::ofstream(file) << "[gate]\naccess-word=Apriti42\n[drives]\nc=" << drive.string() << "\n";
         },
         "Apriti42", "c:\\multimedia\\ferbo.wav", ""},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "7kvetra", "d:\\multimedia\\ferbo.wav",
         ignored + "a FIFO, ignored\n"},
        {"a folder", [&] { fs::create_directory(file); }, "7kvetra", "d:\\multimedia\\ferbo.wav",
         ignored + "a folder, ignored\n"},
        {"a loop of links",
         [&] {
             fs::create_symlink("Dorvane.conf", file.parent_path() / "anello.conf");
             fs::create_symlink("anello.conf", file);
         },
         "7kvetra", "d:\\multimedia\\ferbo.wav", ignored + "a symbolic link loop, ignored\n"},
        {"an empty access word",
         [&] { std::ofstream(file) << "[gate]\naccess-word=\n[drives]\nc=" << drive.string() << "\n"; },
         "7kvetra", "c:\\multimedia\\ferbo.wav", "setting gate/access-word: empty, the disc's word applies\n"},
        {"an access word that is not valid text",
         [&] { std::ofstream(file) << "[gate]\naccess-word=\xff\xfezz\n[drives]\nc=" << drive.string() << "\n"; },
         "7kvetra", "c:\\multimedia\\ferbo.wav",
         "setting gate/access-word: not valid text, the disc's word applies\n"},
        // Qt's reader would drop the last byte and leave "caff", which anyone
        // could type and the hint would show.
        {"an access word that ends in a byte that is not valid text",
         [&] { std::ofstream(file) << "[gate]\naccess-word=caff\xe8\n[drives]\nc=" << drive.string() << "\n"; },
         "7kvetra", "c:\\multimedia\\ferbo.wav",
         "setting gate/access-word: not valid text, the disc's word applies\n"},
        {"an access word in quotes that ends in a byte that is not valid text",
         [&] { std::ofstream(file) << "[gate]\naccess-word=\"caff\xe8\"\n[drives]\nc=" << drive.string() << "\n"; },
         "7kvetra", "c:\\multimedia\\ferbo.wav",
         "setting gate/access-word: not valid text, the disc's word applies\n"},
        // Qt's reader would make it "?".
        {"an access word that is half of a UTF-16 pair",
         [&] { std::ofstream(file) << "[gate]\naccess-word=\\xd800\n[drives]\nc=" << drive.string() << "\n"; },
         "7kvetra", "c:\\multimedia\\ferbo.wav",
         "setting gate/access-word: not valid text, the disc's word applies\n"},
        {"an access word that is a whole UTF-16 pair",
         [&] { std::ofstream(file) << "[gate]\naccess-word=\\xd83d\\xde00\n[drives]\nc=" << drive.string() << "\n"; },
         "\U0001F600", "c:\\multimedia\\ferbo.wav", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file);
        fs::remove(file.parent_path() / "anello.conf");
        c.make();
        ::testing::internal::CaptureStderr();
        RunWithRealSettings([&](User& u) {
            EXPECT_EQ(GateAnswer(u, c.word), "ACCESSO CONSENTITO... ");
            EXPECT_EQ(SoundPlayed(u), c.played);
        });
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(Told(err, "settings "), c.told.rfind("settings ", 0) == 0 ? 1u : 0u) << err;
        EXPECT_EQ(Told(err, "setting gate/"), c.told.rfind("setting gate/", 0) == 0 ? 1u : 0u) << err;
        if (!c.told.empty()) {
            EXPECT_EQ(Told(err, c.told), 1u) << err;
        }
        EXPECT_EQ(fs::exists(fs::symlink_status(file)), std::string(c.name) != "no settings file");
    }
}

// The settings are read once, at the first lookup, and kept for the run: a
// large settings file does not hold up every window that looks one up. What
// becomes of the file meanwhile changes nothing until the next run.
TEST_F(RealSettings, TheSettingsReadAtTheFirstLookupHoldForTheWholeRun) {
    namespace fs = std::filesystem;
    const fs::path drive = config_ / "unita_c";
    fs::create_directories(drive / "multimedia");
    std::ofstream(drive / "multimedia" / "ferbo.wav") << "RIFF";
    const fs::path file = config_ / "ClassDisc" / "Dorvane.conf";
    std::ofstream(file) << "[gate]\naccess-word=Apriti42\n[drives]\nc=" << drive.string() << "\n";
    ::testing::internal::CaptureStderr();
    RunWithRealSettings([&](User& u) {
        EXPECT_EQ(GateAnswer(u, "Apriti42"), "ACCESSO CONSENTITO... ");
        fs::remove(file);
        ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        EXPECT_EQ(SoundPlayed(u), "c:\\multimedia\\ferbo.wav");
    });
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Told(err, "settings "), 0u) << err;
}

}  // namespace
