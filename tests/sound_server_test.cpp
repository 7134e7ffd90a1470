// What a real sound server hears of the players: the programs play to a
// PulseAudio server of the tests' own, whose one output is a null sink, and
// the tests record that sink's monitor as a listener would hear the speakers:
// the sound arrives once, at the file's level, ends, and stops when its window
// closes, however the window was opened. The server and the recorder end with
// their test, even one that aborts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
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

namespace fs = std::filesystem;
using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using helper_process::Output;
using helper_process::Spawn;
using helper_process::Stop;
using player_shelf::PlayerShelf;
using player_shelf::Dorvane;
using player_shelf::Within;

// What the null sink plays, as the recorder takes it.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr const char* kSink = "tests";

// The tests' own sound server (helper_process::SoundServer), for the whole
// run of the tests.
class PulseServer : public ::testing::Environment {
public:
    static const fs::path& Dir() { return server_.Dir(); }

    void SetUp() override {
        missing_ = helper_process::SoundServer::Missing();
        if (missing_.empty()) failed_ = server_.Start(kSink, kRate, kChannels);
    }

    void TearDown() override { server_.End(); }

    // Skips a test where the machine has no sound server to run, fails it
    // where the server would not start.
    static void Require() {
        if (!missing_.empty()) GTEST_SKIP() << missing_;
        ASSERT_EQ(failed_, "");
    }

private:
    static inline helper_process::SoundServer server_;
    static inline std::string missing_, failed_;
};

// The streams that play on the server now.
int SinkInputs() {
    bool ok = false;
    std::string out = Output({"pactl", "list", "short", "sink-inputs"}, &ok);
    if (!ok) return -1;
    int n = 0;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) ++n;
    return n;
}

// A sound as 16-bit samples, the channels interleaved, and its rate.
struct Wave {
    int rate = 0, channels = 0;
    std::vector<std::int16_t> samples;
};

// Under this, a stretch of a sound is silence: the null sink plays digital
// silence, exact zeros, where nothing plays.
constexpr double kSilence = 0.001;

// What a listener hears of a sound, twentieth of a second by twentieth of a
// second: for how long it is heard above silence, and its level there (the
// root mean square, 1 for a full-scale square wave). Both hold whatever the
// rate and the number of channels, and whatever silence comes before, after
// or between.
struct Hearing {
    double seconds = 0;
    double level = 0;
};

Hearing Listen(const Wave& w) {
    const std::size_t window = std::size_t(w.rate / 20) * w.channels;
    double sum = 0;
    std::size_t heard = 0;
    for (std::size_t a = 0; a + window <= w.samples.size(); a += window) {
        double part = 0;
        for (std::size_t i = a; i < a + window; ++i) part += std::pow(w.samples[i] / 32768.0, 2);
        if (std::sqrt(part / double(window)) < kSilence) continue;
        sum += part;
        heard += window;
    }
    if (heard == 0) return {};
    return {double(heard) / (double(w.rate) * w.channels), std::sqrt(sum / double(heard))};
}

// What the null sink plays, recorded from its monitor from the moment the
// recorder starts, as 16-bit samples, the channels interleaved.
class Recorder {
public:
    Recorder() {
        file_ = PulseServer::Dir() / ("recording-" + std::to_string(++count_) + ".raw");
        int out = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_ = Spawn({"parec", std::string("--device=") + kSink + ".monitor", "--raw", "--format=s16le",
                      "--rate=" + std::to_string(kRate), "--channels=" + std::to_string(kChannels),
                      "--latency-msec=20"},
                     {.out = out});
        ::close(out);
        in_ = ::open(file_.c_str(), O_RDONLY);
    }
    ~Recorder() {
        Stop(pid_);
        ::close(in_);
        fs::remove(file_);
    }
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Seconds recorded so far.
    double Seconds() {
        Take();
        return double(samples_.size()) / (kRate * kChannels);
    }

    // The root mean square level of what was recorded from one time to
    // another, 1 for a full-scale square wave; -1 where that is not recorded yet.
    double Level(double from, double to) {
        Take();
        std::size_t a = std::size_t(std::max(0.0, from) * kRate) * kChannels;
        std::size_t b = std::size_t(std::max(0.0, to) * kRate) * kChannels;
        if (b > samples_.size() || b <= a) return -1;
        double sum = 0;
        for (std::size_t i = a; i < b; ++i) sum += double(samples_[i]) * samples_[i];
        return std::sqrt(sum / double(b - a)) / 32768.0;
    }

    // Everything recorded so far.
    Wave Recorded() {
        Take();
        return {kRate, kChannels, samples_};
    }

    // Where the level over a sliding window first rises above `level`, in
    // seconds of the recording, or -1.
    double FirstAbove(double level, double window = 0.1) {
        for (; scanned_ + window <= Seconds(); scanned_ += window / 2)
            if (Level(scanned_, scanned_ + window) > level) return scanned_;
        return -1;
    }

private:
    void Take() {
        char buf[65536];
        for (ssize_t n; (n = ::read(in_, buf, sizeof buf)) > 0;) {
            pending_.append(buf, std::size_t(n));
            std::size_t whole = pending_.size() / 2 * 2;
            for (std::size_t i = 0; i < whole; i += 2)
                samples_.push_back(std::int16_t(std::uint8_t(pending_[i]) | (std::uint8_t(pending_[i + 1]) << 8)));
            pending_.erase(0, whole);
        }
    }

    static inline int count_ = 0;
    fs::path file_;
    pid_t pid_ = -1;
    int in_ = -1;
    double scanned_ = 0;  // where FirstAbove found nothing before
    std::string pending_;
    std::vector<std::int16_t> samples_;
};

Wave ReadWave(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    auto u16 = [&](std::size_t at) { return unsigned(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8); };
    auto u32 = [&](std::size_t at) { return u16(at) | u16(at + 2) << 16; };
    Wave w;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::size_t size = u32(at + 4);
        if (id == "fmt ") w.channels = int(u16(at + 10)), w.rate = int(u32(at + 12));
        if (id == "data")
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2)
                w.samples.push_back(std::int16_t(u16(i)));
        at += 8 + size + (size & 1);
    }
    return w;
}

// A tone as a mono 16-bit WAV file: a sine of the frequency at the level
// given (its peak, 1 for full scale), for some seconds.
std::string ToneFile(double seconds, double frequency, double peak) {
    const int rate = 22050;
    const std::uint32_t n = std::uint32_t(seconds * rate);
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
    };
    out += "RIFF";
    put(36 + 2 * n, 4);
    out += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out += "data";
    put(2 * n, 4);
    for (std::uint32_t i = 0; i < n; ++i)
        put(std::uint16_t(std::int16_t(std::lround(peak * 32767 * std::sin(2 * M_PI * frequency * i / rate)))), 2);
    return out;
}

// Over this, something is heard: the sample films' tune at its softest, over
// a tenth of a second, is some ten times louder.
constexpr double kHeard = 0.005;

// Real devices take their time on a loaded machine: the limits are generous
// and met early.
constexpr double kLoadLimit = 60;

class SoundServer : public ::testing::Test {
protected:
    void SetUp() override { PulseServer::Require(); }
    void TearDown() override { album::ClearDriveLetter(); }
};

// The sound player plays the disc's sound to the server once, at the file's
// own level, to its end, and lets the server go once its window closes.
TEST_F(SoundServer, TheSoundPlayersSoundArrivesOnceAtItsOwnLevel) {
    const Wave file = ReadWave(fs::path(DISC_DIR) / "multimedia" / "ferbo.wav");
    ASSERT_GT(file.samples.size(), 0u);
    const double length = double(file.samples.size()) / (file.rate * file.channels);

    MediaDevices media;  // as the programs have it: sound where there is an output
    media.SetLoadLimit(kLoadLimit);
    Options o;
    o.Settings["drives/d"] = DISC_DIR;
    o.RealMedia = &media;
    forms::testing::Run(player_shelf::ShelfProgram(), o, [&](User& u) {
        Recorder rec;
        ASSERT_TRUE(Within(u, 30, [&] { return rec.Seconds() > 0.2; })) << "nothing recorded";
        auto& a = player_shelf::Open<album::Auders1>(u, &PlayerShelf::OpenAuders1);
        u.Click(a.go);
        double start = -1;
        ASSERT_TRUE(Within(u, 60, [&] { return (start = rec.FirstAbove(kHeard)) >= 0; })) << "no sound heard";
        // The whole sound, then a second of silence: a sound held up on a
        // loaded machine ends later, but ends.
        EXPECT_TRUE(Within(u, 60, [&] {
            const double t = rec.Seconds();
            return t > start + length + 1 && rec.Level(t - 1, t) < kSilence;
        })) << "the sound goes on";
        // The file's sound at its own level, once. On a loaded machine the
        // player may skip a moment of it to keep time.
        const Hearing played = Listen(rec.Recorded()), own = Listen(file);
        EXPECT_NEAR(played.level / own.level, 1.0, 0.2) << "level " << played.level << " for " << own.level;
        EXPECT_GT(played.seconds, own.seconds * 0.5) << played.seconds << " s heard of " << own.seconds;
        EXPECT_LT(played.seconds, own.seconds + 0.2) << played.seconds << " s heard of " << own.seconds;
        u.Click(a.Label4);
        EXPECT_TRUE(Within(u, 10, [] { return SinkInputs() == 0; })) << "a stream is left on the server";
    });
}

// A player that plays on its own: the sound player on a long tone in place
// of the disc's sound, or a film.
struct PlayingCase {
    const char* name;
    std::function<Definition()> program;
    std::function<void(Options&)> disc;
    // Opens the player and plays; gives its back link.
    std::function<const Label*(User&)> play;
    double level;  // the level that the recording should have, or 0 for any heard
};

constexpr double kTonePeak = 0.25;

void ToneAsTheSound(Options& o) { o.Files["multimedia/ferbo.wav"] = ToneFile(30, 440, kTonePeak); }
void TheSampleDisc(Options& o) { o.Settings["drives/d"] = DISC_DIR; }

// Played, heard at its level, then its window closed by its back link: the
// sound stops and its stream leaves the server.
void HeardUntilItsWindowCloses(const PlayingCase& c) {
    SCOPED_TRACE(c.name);
    MediaDevices media;
    media.SetLoadLimit(kLoadLimit);
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;
    c.disc(o);
    o.RealMedia = &media;
    forms::testing::Run(c.program(), o, [&](User& u) {
        Recorder rec;
        ASSERT_TRUE(Within(u, 30, [&] { return rec.Seconds() > 0.2; })) << "nothing recorded";
        const Label* back = c.play(u);
        ASSERT_NE(back, nullptr);
        double start = -1;
        ASSERT_TRUE(Within(u, 60, [&] { return (start = rec.FirstAbove(kHeard)) >= 0; })) << "no sound heard";
        ASSERT_TRUE(Within(u, 30, [&] { return rec.Seconds() > start + 1.0; }));
        const Hearing heard = Listen(rec.Recorded());
        EXPECT_GT(heard.seconds, 0.5);  // a loaded machine may skip a moment of it
        if (c.level > 0) {
            EXPECT_NEAR(heard.level / c.level, 1.0, 0.2) << "level " << heard.level;
        }
        EXPECT_EQ(SinkInputs(), 1);

        // The stream leaves the server; from then on a listener who comes
        // hears nothing. (The first recorder may lag on a loaded machine:
        // what it takes after the click may have been played before it.)
        u.Click(*back);
        EXPECT_TRUE(Within(u, 10, [] { return SinkInputs() == 0; })) << "the stream stays on the server";
        Recorder after;
        ASSERT_TRUE(Within(u, 30, [&] { return after.Seconds() > 0.5; })) << "nothing recorded";
        EXPECT_LT(after.Level(0, 0.5), kSilence) << "the sound plays on after its window";
    });
}

// The sound player opened straight from a page.
TEST_F(SoundServer, TheSoundPlayersSoundStopsWithItsWindow) {
    HeardUntilItsWindowCloses({"the sound player", player_shelf::ShelfProgram, ToneAsTheSound,
                               [](User& u) -> const Label* {
                                   auto& a = player_shelf::Open<album::Auders1>(u, &PlayerShelf::OpenAuders1);
                                   u.Click(a.go);
                                   return &a.Label4;
                               },
                               kTonePeak / std::sqrt(2.0)});
}

// The sample films, a test each, so that they play side by side.
struct Film {
    const char* name;
    Label PlayerShelf::*opener;
};
const Film kFilms[] = {{"elettro.avi", &PlayerShelf::OpenVideor},
                       {"classe.avi", &PlayerShelf::OpenVideor2},
                       {"best02.avi", &PlayerShelf::Openvideor3},
                       {"best03.avi", &PlayerShelf::Openvideor4}};

void PrintTo(const Film& f, std::ostream* out) { *out << f.name; }

class AFilm : public SoundServer, public ::testing::WithParamInterface<Film> {};

INSTANTIATE_TEST_SUITE_P(SoundServer, AFilm, ::testing::ValuesIn(kFilms), [](const ::testing::TestParamInfo<Film>& i) {
    std::string name = i.param.name;
    name[name.find('.')] = '_';
    return name;
});

// Opens the film's player and runs it on drive d.
album::VideoPlayer* RunFilm(User& u, const Film& f) {
    u.Click(u.Find<PlayerShelf>()->*f.opener);
    auto* v = dynamic_cast<album::VideoPlayer*>(u.Active());
    if (!v) return nullptr;
    u.Type(v->filetxt, "d");
    u.Click(v->go);
    return v;
}

// Each sample film's sound track is heard while it plays, and stops with its
// window.
TEST_P(AFilm, IsHeardWhileItPlaysAndStopsWithItsWindow) {
    const Film& f = GetParam();
    HeardUntilItsWindowCloses({f.name, player_shelf::ShelfProgram, TheSampleDisc,
                               [&f](User& u) -> const Label* {
                                   album::VideoPlayer* v = RunFilm(u, f);
                                   return v ? &v->Label4 : nullptr;
                               },
                               0});
}

// A film played again from its start, by Stop then Play or by |<< while it
// plays, is heard again every time. The backend's player once lost the sound
// that way about one time in four, its stream left on the server carrying
// silence: the four films together try it twenty times.
TEST_P(AFilm, IsHeardAgainAfterStopThenPlayAndAfterGoingBackToItsStart) {
    const Film& f = GetParam();
    MediaDevices media;
    media.SetLoadLimit(kLoadLimit);
    Options o;
    o.ScreenWidth = 1024, o.ScreenHeight = 768;
    TheSampleDisc(o);
    o.RealMedia = &media;
    forms::testing::Run(player_shelf::ShelfProgram(), o, [&](User& u) {
        Recorder rec;
        ASSERT_TRUE(Within(u, 30, [&] { return rec.Seconds() > 0.2; })) << "nothing recorded";
        album::VideoPlayer* v = RunFilm(u, f);
        ASSERT_NE(v, nullptr);
        const MMControl& control = v->MMControl1;
        auto push = [&](MMControl::Button b) {
            u.Click(*v, control.Left + control.ButtonCentre(b), control.Top + control.Height / 2);
        };
        // Once the film has played a moment from its start (from `before`
        // back to it), the moment after that is heard.
        auto heardFromTheStart = [&](double before) {
            bool back = false;
            EXPECT_TRUE(Within(u, 60, [&] {
                DeviceState s = media.State(control);
                back = back || s.Position < before;
                return back && s.Mode == DeviceMode::Playing && s.Position >= 0.3;
            })) << "the film does not play from its start";
            const double t = rec.Seconds();
            EXPECT_TRUE(Within(u, 30, [&] { return rec.Seconds() > t + 0.3; })) << "nothing recorded";
            EXPECT_GT(rec.Level(t, t + 0.3), kHeard) << "the film plays without its sound";
        };
        heardFromTheStart(1e9);
        for (int round = 1; round <= 5; ++round) {
            SCOPED_TRACE("round " + std::to_string(round));
            if (round % 2 == 1) {
                push(MMControl::Button::Stop);
                EXPECT_TRUE(Within(u, 30, [&] { return media.State(control).Mode == DeviceMode::Stopped; }));
                push(MMControl::Button::Play);
                heardFromTheStart(1e9);
            } else {
                double before = 0;
                u.Do([&] { before = media.State(control).Position; });
                push(MMControl::Button::Prev);
                heardFromTheStart(before);
            }
        }
        u.Click(v->Label4);
    });
}

// The sound player opened as the user opens it, from the roster, itself a
// pop-up of the album: its window closes inside the handlers of the two
// windows beneath, which go on waiting.
TEST_F(SoundServer, TheSoundFromTheRosterStopsWithItsWindow) {
    HeardUntilItsWindowCloses({"from the roster", Dorvane, ToneAsTheSound,
                               [](User& u) -> const Label* {
                                   u.Click(u.Find<shell::Starter>()->Label2);
                                   u.Click(u.Find<album::Disavventure>()->Label3);
                                   auto* r = u.Find<album::alunni>();
                                   if (!r) return nullptr;
                                   u.Click(r->Label12);  // Pernozzi Sirolfo
                                   u.Click(r->mnm);
                                   auto* a = u.Find<album::Auders1>();
                                   if (!a) return nullptr;
                                   u.Click(a->go);
                                   return &a->Label4;
                               },
                               kTonePeak / std::sqrt(2.0)});
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new PulseServer);
    return RUN_ALL_TESTS();
}
