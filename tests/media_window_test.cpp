// The players on the real media devices, headless: every file of the sample
// disc opens, plays for a moment of real time, answers the control's buttons
// and goes with its window, with and without an audio output; a file that is
// missing, cannot be decoded or is not loaded in time, and a GStreamer without
// the plugins the backend needs, play nothing and leave the player usable.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "album/hub.h"
#include "album/players.h"
#include "album/roster.h"
#include "forms/media.h"
#include "forms/testing.h"
#include "helper_process.h"
#include "player_shelf.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using album::Auders1;
using album::VideoPlayer;
using forms::testing::Options;
using forms::testing::User;
using player_shelf::PlayerShelf;
using player_shelf::ShelfProgram;
using player_shelf::Within;
using Sound = MediaDevices::Sound;

// The devices play to a sound server of the tests' own, never to the
// desktop's: one for the process, from the first test that plays to its end.
void PlayOnTheTestsOwnSoundServer() {
    static helper_process::SoundServer server;
    static const std::string missing = helper_process::SoundServer::Missing();
    static const std::string failed = missing.empty() ? server.Start("tests", 44100, 2) : "";
    if (!missing.empty()) GTEST_SKIP() << missing;
    ASSERT_EQ(failed, "");
}

class RealMedia : public ::testing::Test {
protected:
    void SetUp() override { PlayOnTheTestsOwnSoundServer(); }
    void TearDown() override { album::ClearDriveLetter(); }
};

// Nor may a file that plays count as failed before those limits: on a loaded
// machine the first loading of a run takes longer than the devices' few
// seconds.
constexpr double kLoadLimit = 60;

DeviceState StateOf(User& u, const MediaDevices& media, const MMControl& c) {
    DeviceState s;
    u.Do([&] { s = media.State(c); });
    return s;
}

void Push(User& u, const Form& f, const MMControl& c, MMControl::Button b) {
    u.Click(f, c.Left + c.ButtonCentre(b), c.Top + c.Height / 2);
}

// The lines that the devices wrote on stderr.
std::vector<std::string> MediaLines(const std::string& err) {
    std::vector<std::string> out;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("media ", 0) == 0) out.push_back(line);
    return out;
}

// The sample disc answers as drive d, on a screen with room for a video's
// window above its player.
Options OnTheDisc(MediaDevices& media) {
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;
    o.Settings["drives/d"] = DISC_DIR;
    o.RealMedia = &media;
    return o;
}

struct MediaCase {
    const char* file;
    Label PlayerShelf::*opener;
};

const MediaCase kDiscMedia[] = {
    {"elettro.avi", &PlayerShelf::OpenVideor},
    {"classe.avi", &PlayerShelf::OpenVideor2},
    {"best02.avi", &PlayerShelf::Openvideor3},
    {"best03.avi", &PlayerShelf::Openvideor4},
    {"ferbo.wav", &PlayerShelf::OpenAuders1},
};

// A video player run on drive d.
VideoPlayer* RunVideo(User& u, Label PlayerShelf::*opener) {
    u.Click(u.Find<PlayerShelf>()->*opener);
    auto* v = dynamic_cast<VideoPlayer*>(u.Active());
    if (!v) return nullptr;
    u.Type(v->filetxt, "d");
    u.Click(v->go);
    return v;
}

// Each file of the disc, with an audio output and without one: a test each,
// so that they play side by side.
struct DiscFileCase {
    MediaCase media;
    Sound sound;
};

void PrintTo(const DiscFileCase& c, std::ostream* out) {
    *out << c.media.file << (c.sound == Sound::None ? ", no audio output" : ", an audio output");
}

class EveryFileOfTheDisc : public RealMedia, public ::testing::WithParamInterface<DiscFileCase> {};

std::vector<DiscFileCase> DiscFileCases() {
    std::vector<DiscFileCase> out;
    for (Sound sound : {Sound::Output, Sound::None})
        for (const MediaCase& c : kDiscMedia) out.push_back({c, sound});
    return out;
}

INSTANTIATE_TEST_SUITE_P(RealMedia, EveryFileOfTheDisc, ::testing::ValuesIn(DiscFileCases()),
                         [](const ::testing::TestParamInfo<DiscFileCase>& i) {
                             std::string name = i.param.media.file;
                             name[name.find('.')] = '_';
                             return name + (i.param.sound == Sound::None ? "_NoAudioOutput" : "_AudioOutput");
                         });

TEST_P(EveryFileOfTheDisc, PlaysAnswersTheButtonsAndGoesWithItsWindow) {
    const MediaCase& c = GetParam().media;
    const Sound sound = GetParam().sound;
    const bool video = std::string(c.file).ends_with(".avi");
    MediaDevices media(sound);
    media.SetLoadLimit(kLoadLimit);
    ::testing::internal::CaptureStderr();
    forms::testing::Run(ShelfProgram(), OnTheDisc(media), [&](User& u) {
        Form* player = nullptr;
        MMControl* control = nullptr;
        const Label* back = nullptr;
        if (video) {
            VideoPlayer* v = RunVideo(u, c.opener);
            ASSERT_NE(v, nullptr);
            player = v, control = &v->MMControl1, back = &v->Label4;
        } else {
            Auders1& a = player_shelf::Open<Auders1>(u, c.opener);
            u.Click(a.go);
            player = &a, control = &a.MMControl1, back = &a.Label4;
        }

        if (!video && sound == Sound::None) {
            // A sound with nowhere to go is not played at all.
            EXPECT_EQ(StateOf(u, media, *control).Mode, DeviceMode::NotOpen);
        } else {
            ASSERT_TRUE(Within(u, 60, [&] {
                DeviceState s = media.State(*control);
                return s.Mode == DeviceMode::Playing && s.Position >= 0.3;
            })) << "position " << StateOf(u, media, *control).Position;
        }

        if (video) {
            // Its own window, just above the player's and centred on it.
            ASSERT_TRUE(Within(u, 30, [&] { return media.State(*control).VideoShown; }));
            DeviceState s = StateOf(u, media, *control);
            EXPECT_EQ(s.PictureWidth, 320);
            EXPECT_EQ(s.PictureHeight, 240);
            EXPECT_NEAR(s.VideoLeft + s.VideoWidth / 2.0, (player->Left + player->Width / 2) / 15, 1);
            EXPECT_NEAR(s.VideoTop + s.VideoHeight, player->Top / 15, 1);
            EXPECT_TRUE(s.VideoKeptAbove);

            // The buttons work the device.
            Push(u, *player, *control, MMControl::Button::Pause);
            EXPECT_TRUE(Within(u, 30, [&] { return media.State(*control).Mode == DeviceMode::Paused; }));
            double paused = StateOf(u, media, *control).Position;
            Push(u, *player, *control, MMControl::Button::Play);
            EXPECT_TRUE(Within(u, 30, [&] {
                DeviceState s = media.State(*control);
                return s.Mode == DeviceMode::Playing && s.Position > paused + 0.1;
            }));
            double before = StateOf(u, media, *control).Position;
            Push(u, *player, *control, MMControl::Button::Prev);
            EXPECT_TRUE(Within(u, 30, [&] { return media.State(*control).Position < before; }));
            Push(u, *player, *control, MMControl::Button::Stop);
            EXPECT_TRUE(Within(u, 30, [&] { return media.State(*control).Mode == DeviceMode::Stopped; }));
        } else if (sound != Sound::None) {
            // The sound player keeps its control hidden: the program stops it.
            u.Do([&] { control->Push(MMControl::Button::Stop); });
            EXPECT_TRUE(Within(u, 30, [&] { return media.State(*control).Mode == DeviceMode::Stopped; }));
        }
        EXPECT_EQ(u.Active(), player);

        // The back link unloads the window, and its device goes with it.
        u.Click(*back);
        EXPECT_EQ(u.Active(), u.Find<PlayerShelf>());
        EXPECT_EQ(media.Held(), 0);
    });
    // With no audio output, a sound is not played and a film plays its
    // picture alone, and each says so once.
    std::vector<std::string> lines = MediaLines(::testing::internal::GetCapturedStderr());
    if (!video && sound == Sound::None) {
        EXPECT_EQ(lines, std::vector<std::string>{"media d:\\multimedia\\ferbo.wav: not played: no audio output"});
    } else if (sound == Sound::None) {
        EXPECT_EQ(lines, std::vector<std::string>{std::string("media d:\\multimedia\\") + c.file +
                                                  ": played without its sound: no audio output"});
    } else {
        EXPECT_TRUE(lines.empty()) << lines.front();
    }
}

TEST_F(RealMedia, AVideoStillPlayingGoesWhenItsWindowUnloads) {
    MediaDevices media(Sound::Output);
    media.SetLoadLimit(kLoadLimit);
    forms::testing::Run(ShelfProgram(), OnTheDisc(media), [&](User& u) {
        VideoPlayer* v = RunVideo(u, &PlayerShelf::Openvideor4);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(Within(u, 60, [&] { return media.State(v->MMControl1).Mode == DeviceMode::Playing; }));
        EXPECT_EQ(media.Held(), 1);
        u.Click(v->Label4);
        EXPECT_EQ(u.Find<album::videor4>(), nullptr);
        EXPECT_EQ(media.Held(), 0);
        // The next player opens on the remembered letter with a device of its own.
        u.Click(u.Find<PlayerShelf>()->OpenVideor2);
        auto* next = u.Find<album::Videor2>();
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(Within(u, 60, [&] { return media.State(next->MMControl1).Mode == DeviceMode::Playing; }));
        EXPECT_EQ(media.Held(), 1);
    });
    // The program's end lets every device go.
    EXPECT_EQ(media.Held(), 0);
}

// The sound player opens from the roster, which opens from the album hub:
// the player's back link ends its sound at once, while the roster and the
// hub's handler that opened it still wait beneath, and the next opening plays
// alone.
TEST_F(RealMedia, TheSoundGoesWithItsPlayerHoweverDeepItWasOpened) {
    MediaDevices media(Sound::Output);
    media.SetLoadLimit(kLoadLimit);
    forms::testing::Run(shell::DorvaneProgram(), OnTheDisc(media), [&](User& u) {
        u.Click(u.Find<shell::Starter>()->Label2);
        u.Click(u.Find<album::Disavventure>()->Label3);
        auto* roster = u.Find<album::alunni>();
        ASSERT_NE(roster, nullptr);
        u.Click(roster->Label12);  // Pernozzi Sirolfo
        for (int opening = 1; opening <= 3; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            u.Click(roster->mnm);
            auto* player = u.Find<Auders1>();
            ASSERT_NE(player, nullptr);
            const MMControl* control = &player->MMControl1;
            u.Click(player->go);
            ASSERT_TRUE(Within(u, 60, [&] { return media.State(*control).Mode == DeviceMode::Playing; }));
            EXPECT_EQ(media.Held(), 1) << "an earlier opening's sound still plays";

            u.Click(player->Label4);
            EXPECT_EQ(u.Active(), roster);
            EXPECT_EQ(media.Held(), 0);
            EXPECT_EQ(StateOf(u, media, *control).Mode, DeviceMode::NotOpen);
        }
    });
}

struct BadFile {
    const char* name;
    std::map<std::string, std::string> files;  // in the folder that answers as drive d
    const char* reason;                        // what stderr gives as the reason of each opening
    int tries = 2;                             // openings, the first and those of the run link
};

// A line that GLib writes for GStreamer, such as "(window_tests:19231):
// GStreamer-CRITICAL **: 08:03:47.704: gst_caps_get_structure: assertion ...".
bool GLibLine(const std::string& line) { return line.find(" **: ") != std::string::npos; }

TEST_F(RealMedia, AFileThatIsMissingOrNoMediaPlaysNothingAndLeavesThePlayerUsable) {
    auto discFile = [](const char* name, size_t most) {
        std::ifstream in(std::filesystem::path(DISC_DIR) / name, std::ios::binary);
        std::string bytes(std::istreambuf_iterator<char>(in), {});
        return bytes.substr(0, most);
    };
    const BadFile cases[] = {
        {"missing", {}, "no such file"},
        {"a folder", {{"multimedia/elettro.avi/dentro", ""}}, "is a folder"},
        {"text", {{"multimedia/elettro.avi", "Questo non e' un video.\n"}}, "Could not determine type of stream."},
        // The first opening reads the file from the disk, those after it from
        // the cache, where the demuxer meets the end at once, most times
        // before the decoder has taken it in, which then holds its error back
        // for good: each is turned down as fast as the first, for its reason.
        {"cut short", {{"multimedia/elettro.avi", discFile("multimedia/elettro.avi", 2000)}},
         "Could not demultiplex stream.", 12},
        {"empty", {{"multimedia/elettro.avi", ""}}, "Stream contains no data."},
        {"a picture", {{"multimedia/elettro.avi", discFile("fut1.bmp", std::string::npos)}}, "is a picture (image/bmp)"},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name);
        MediaDevices media(Sound::Output);
        Options o;
        o.Files = c.files;
        o.Files["multimedia/.keep"] = "";
        o.RealMedia = &media;
        ::testing::internal::CaptureStderr();
        forms::testing::Run(ShelfProgram(), o, [&](User& u) {
            VideoPlayer* v = RunVideo(u, &PlayerShelf::OpenVideor);
            ASSERT_NE(v, nullptr);
            auto failed = [&] { return media.State(v->MMControl1).Mode == DeviceMode::NotOpen; };
            EXPECT_TRUE(Within(u, 30, failed));
            EXPECT_EQ(u.Active(), v);
            EXPECT_TRUE(u.Messages().empty());
            // The run link tries again, the buttons do nothing, and the back link closes.
            for (int i = 1; i < c.tries; ++i) {
                u.Click(v->go);
                EXPECT_TRUE(Within(u, 30, failed));
            }
            Push(u, *v, v->MMControl1, MMControl::Button::Play);
            EXPECT_TRUE(failed());
            EXPECT_FALSE(StateOf(u, media, v->MMControl1).VideoShown);
            u.Click(v->Label4);
            EXPECT_EQ(u.Find<album::Videor>(), nullptr);
            EXPECT_EQ(media.Held(), 0);
        });
        // One line for each opening, with its reason, and none from GStreamer.
        const std::string err = ::testing::internal::GetCapturedStderr();
        const std::string line = std::string("media d:\\multimedia\\elettro.avi: not played: ") + c.reason;
        EXPECT_EQ(MediaLines(err), std::vector<std::string>(size_t(c.tries), line));
        std::istringstream in(err);
        for (std::string l; std::getline(in, l);) EXPECT_FALSE(GLibLine(l)) << l;
    }
}

// A player of the shelf, its control and its two links.
struct Opened {
    Form* player = nullptr;
    const MMControl* control = nullptr;
    const Label* go = nullptr;
    const Label* back = nullptr;
};

// Opens the case's player and runs it on drive d.
Opened RunPlayer(User& u, const MediaCase& c) {
    if (std::string(c.file).ends_with(".wav")) {
        Auders1& a = player_shelf::Open<Auders1>(u, c.opener);
        u.Click(a.go);
        return {&a, &a.MMControl1, &a.go, &a.Label4};
    }
    VideoPlayer* v = RunVideo(u, c.opener);
    if (!v) return {};
    return {v, &v->MMControl1, &v->go, &v->Label4};
}

// Now and then the backend neither loads a file nor turns it down, for good:
// an opening that has done neither within the load limit has failed, and
// what comes of it later changes nothing: the backend's player has let the
// file go, so no picture comes and no sound is heard. With no time at all to
// load, a good file fails that way.
TEST_F(RealMedia, AnOpeningNotLoadedInTimeHasFailedAndItsPlayerPlaysNothingLater) {
    for (const MediaCase& c : {kDiscMedia[0], kDiscMedia[4]}) {
        SCOPED_TRACE(c.file);
        MediaDevices media(Sound::Output);
        media.SetLoadLimit(0);
        ::testing::internal::CaptureStderr();
        forms::testing::Run(ShelfProgram(), OnTheDisc(media), [&](User& u) {
            Opened p = RunPlayer(u, c);
            ASSERT_NE(p.player, nullptr);
            // Time enough for the file to load and play: the same file, opened
            // just after on devices of its own with time to load, plays for a
            // while. Meanwhile nothing moves.
            const std::string path = std::string("d:\\multimedia\\") + c.file;
            MediaDevices witness(Sound::Output);
            witness.SetLoadLimit(kLoadLimit);
            u.Do([&] {
                witness.Command(*p.control, path, "open");
                witness.Command(*p.control, path, "play");
            });
            bool moved = false;
            EXPECT_TRUE(Within(u, 60, [&] {
                DeviceState s = media.State(*p.control);
                moved = moved || s.Mode != DeviceMode::NotOpen || s.Position > 0 || s.VideoShown;
                return witness.State(*p.control).Position >= 0.5;
            })) << "the witness does not play";
            EXPECT_FALSE(moved) << "position " << StateOf(u, media, *p.control).Position;
            u.Do([&] { witness.Release(*p.control); });
            EXPECT_EQ(u.Active(), p.player);
            EXPECT_TRUE(u.Messages().empty());
            // Given time, the run link plays it.
            u.Do([&] { media.SetLoadLimit(kLoadLimit); });
            u.Click(*p.go);
            EXPECT_TRUE(Within(u, 60, [&] {
                DeviceState s = media.State(*p.control);
                return s.Mode == DeviceMode::Playing && s.Position >= 0.3;
            }));
            u.Click(*p.back);
            EXPECT_EQ(media.Held(), 0);
        });
        EXPECT_EQ(MediaLines(::testing::internal::GetCapturedStderr()),
                  std::vector<std::string>{std::string("media d:\\multimedia\\") + c.file +
                                           ": not played: not loaded within 0 s"});
    }
}

// The limit is on loading alone: a film plays on past it. The first loading
// of a run reads GStreamer's plugins from the disk, which on a loaded machine
// takes longer than the programs' 5 s: one opening before, with time to
// spare, leaves the plugins read. For time, the limit is set lower, though
// twice as long as that first loading took, which no later one comes near.
TEST_F(RealMedia, AFilmPlaysOnPastItsLoadLimit) {
    double firstLoading = 0;
    {
        MediaDevices first(Sound::Output);
        first.SetLoadLimit(kLoadLimit);
        forms::testing::Run(ShelfProgram(), OnTheDisc(first), [&](User& u) {
            const auto opened = std::chrono::steady_clock::now();
            VideoPlayer* v = RunVideo(u, &PlayerShelf::OpenVideor);
            ASSERT_NE(v, nullptr);
            ASSERT_TRUE(Within(u, 60, [&] { return first.State(v->MMControl1).Mode == DeviceMode::Playing; }));
            firstLoading = std::chrono::duration<double>(std::chrono::steady_clock::now() - opened).count();
            u.Click(v->Label4);
        });
    }
    MediaDevices media(Sound::Output);
    const double limit = std::min(5.0, 1 + 2 * firstLoading);
    media.SetLoadLimit(limit);
    ::testing::internal::CaptureStderr();
    forms::testing::Run(ShelfProgram(), OnTheDisc(media), [&](User& u) {
        VideoPlayer* v = RunVideo(u, &PlayerShelf::OpenVideor);
        ASSERT_NE(v, nullptr);
        // A second and more past the limit, counted from the opening.
        EXPECT_TRUE(Within(u, 60, [&] {
            DeviceState s = media.State(v->MMControl1);
            return s.Mode == DeviceMode::Playing && s.Position >= limit + 1;
        })) << "position " << StateOf(u, media, v->MMControl1).Position;
        EXPECT_TRUE(StateOf(u, media, v->MMControl1).VideoShown);
        u.Click(v->Label4);
    });
    EXPECT_EQ(MediaLines(::testing::internal::GetCapturedStderr()), std::vector<std::string>{});
}

// What went wrong with an opening that the device has since left for
// another says nothing of the other: neither a file that the backend turned
// down just before the next opening, nor an opening whose time to load ran
// out after the next began.
struct EarlierCase {
    const char* name;
    const char* earlier;  // the file opened first
    double earlierLimit;  // its time to load
    bool turnedDown;      // whether the backend turns it down before the next opening
};

TEST_F(RealMedia, WhatBecomesOfAnEarlierOpeningLeavesTheNextOnePlaying) {
    const EarlierCase cases[] = {
        {"no media", "d:\\multimedia\\elettro.avi", kLoadLimit, true},
        {"not loaded in time", "e:\\multimedia\\classe.avi", 0, false},
    };
    const std::string next = "e:\\multimedia\\elettro.avi";
    for (const EarlierCase& c : cases) {
        SCOPED_TRACE(c.name);
        MediaDevices media(Sound::Output);
        Options o = OnTheDisc(media);
        o.Settings.erase("drives/d");  // the current directory, with a file that is no media
        o.Settings["drives/e"] = DISC_DIR;
        o.Files["multimedia/elettro.avi"] = "Questo non e' un video.\n";
        ::testing::internal::CaptureStderr();
        forms::testing::Run(ShelfProgram(), o, [&](User& u) {
            auto& v = player_shelf::Open<album::Videor>(u, &PlayerShelf::OpenVideor);
            const MMControl& control = v.MMControl1;
            // The next opening comes in the same turn of the program as the
            // backend's answer, before the device has taken it; the load
            // limit's end comes after it.
            bool answered = true;
            u.Do([&] {
                media.SetLoadLimit(c.earlierLimit);
                media.Command(control, c.earlier, "open");
                media.Command(control, c.earlier, "play");
                if (c.turnedDown) {
                    // All that the backend has to say of the file is said
                    // while the program is busy, and reaches it in turn.
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                    while (media.State(control).Mode != DeviceMode::NotOpen &&
                           (answered = std::chrono::steady_clock::now() < end))
                        DoEvents();
                }
                media.SetLoadLimit(kLoadLimit);
                media.Command(control, next, "open");
                media.Command(control, next, "play");
            });
            EXPECT_TRUE(answered);
            EXPECT_TRUE(Within(u, 60, [&] {
                DeviceState s = media.State(control);
                return s.Mode == DeviceMode::Playing && s.Position >= 0.5 && s.VideoShown;
            })) << "position " << StateOf(u, media, control).Position;
            u.Click(v.Label4);
        });
        EXPECT_EQ(MediaLines(::testing::internal::GetCapturedStderr()), std::vector<std::string>{});
    }
}

// GStreamer is started anew for each case, in a process of its own, on a
// folder of plugins that lacks what the backend needs.
struct PluginCase {
    const char* name;
    std::vector<const char*> plugins;  // files of the system's plugin folder
    const char* missing;               // an element the line names
};

TEST(RealMediaWithoutPlugins, NoPlayerIsMadeAndTheWindowStaysUsable) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const PluginCase cases[] = {
        {"no plugins", {}, "queue"},
        {"only GStreamer's core", {"libgstcoreelements.so"}, "videoconvert"},
    };
    namespace fs = std::filesystem;
    // The child runs this test again from its start, so a folder made here
    // would be made once more in the child and left there: each case's
    // folder is named after the test's own process, which the child finds
    // as its parent, and the test takes it away whatever became of the child.
    auto folder = [](pid_t test, size_t i) {
        return fs::temp_directory_path() / ("media-plugins-" + std::to_string(test) + "-" + std::to_string(i));
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const PluginCase& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(
            {
                fs::path dir = folder(::getppid(), i);
                fs::remove_all(dir);
                fs::create_directories(dir / "plugins");
                for (const char* p : c.plugins) fs::create_symlink(fs::path(GST_PLUGINS_DIR) / p, dir / "plugins" / p);
                setenv("GST_PLUGIN_SYSTEM_PATH_1_0", (dir / "plugins").c_str(), 1);
                setenv("GST_REGISTRY_1_0", (dir / "registry.bin").c_str(), 1);
                unsetenv("GST_PLUGIN_PATH_1_0");
                unsetenv("GST_PLUGIN_PATH");
                MediaDevices media;
                bool usable = false;
                forms::testing::Run(ShelfProgram(), OnTheDisc(media), [&](User& u) {
                    VideoPlayer* v = RunVideo(u, &PlayerShelf::OpenVideor);
                    if (!v) return;
                    bool silent = StateOf(u, media, v->MMControl1).Mode == DeviceMode::NotOpen;
                    bool active = u.Active() == v;
                    u.Click(v->Label4);
                    usable = silent && active && u.Find<album::Videor>() == nullptr && u.Messages().empty();
                });
                std::exit(usable ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), std::string("media d:\\\\multimedia\\\\elettro.avi: not played: GStreamer lacks .*") + c.missing);
        fs::path dir = folder(::getpid(), i);
        EXPECT_TRUE(fs::exists(dir / "plugins"));  // the child's folder, so that taking it away means something
        fs::remove_all(dir);
    }
}

}  // namespace
