// The desktop's settings store, as the gate and the sound player read it: a
// plain settings file is read; one that is no plain file (a FIFO would keep
// its reader waiting for a writer for good) is passed over with one line on
// stderr, and the defaults apply.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST_F(RealSettings, ASettingsFileThatIsNoPlainFileIsPassedOverAndTheDefaultsApply) {
    namespace fs = std::filesystem;
    const fs::path drive = config_ / "unita_c";
    fs::create_directories(drive / "multimedia");
    std::ofstream(drive / "multimedia" / "ferbo.wav") << "RIFF";
    const fs::path file = config_ / "ClassDisc" / "Dorvane.conf";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* word;
        const char* played;
        bool told;
    };
    const Case cases[] = {
        {"no settings file", [] {}, "7kvetra", "d:\\multimedia\\ferbo.wav", false},
        {"a plain file",
         [&] {
             std::ofstream(file) << "[gate]\naccess-word=Apriti42\n[drives]\nc=" << drive.string() << "\n";
         },
         "Apriti42", "c:\\multimedia\\ferbo.wav", false},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "7kvetra", "d:\\multimedia\\ferbo.wav", true},
        {"a folder", [&] { fs::create_directory(file); }, "7kvetra", "d:\\multimedia\\ferbo.wav", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(file);
        c.make();
        Options o;
        o.RealSettings = true;
        o.DiscFiles = {"girl1.bmp"};
        o.Files["multimedia/ferbo.wav"] = "RIFF";
        Definition dorvane = shell::DorvaneProgram();
        dorvane.Setup = [setup = dorvane.Setup](Program& p) {
            album::ClearDriveLetter();
            if (setup) setup(p);
        };
        ::testing::internal::CaptureStderr();
        forms::testing::Run(dorvane, o, [&](User& u) {
            EXPECT_EQ(GateAnswer(u, c.word), "ACCESSO CONSENTITO... ");
            EXPECT_EQ(SoundPlayed(u), c.played);
        });
        std::string err = ::testing::internal::GetCapturedStderr();
        const std::string line = "settings " + file.string() + ": not a plain file, ignored\n";
        size_t told = 0;
        for (size_t at = err.find(line); at != std::string::npos; at = err.find(line, at + 1)) ++told;
        EXPECT_EQ(told, c.told ? 1u : 0u) << err;
        EXPECT_EQ(fs::exists(file), std::string(c.name) != "no settings file");
    }
}

}  // namespace
