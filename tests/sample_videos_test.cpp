// The sample disc's videos: each is a short film that moves all along, so
// that a user tells at once whether it plays, is paused or stopped, with a
// sound track that is heard all along, so that a user tells as much by ear.
// They are decoded as fast as GStreamer goes, with the plugins the players
// use, on no clock: the test takes no real playing time.
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Frame {
    GstClockTime time;
    std::vector<std::uint8_t> luma;  // width x height, row after row
};

struct Film {
    int width = 0, height = 0;
    GstClockTime end = 0;  // where the last frame ends
    std::vector<Frame> frames;
    // The sound track, mixed to one channel, and where it ends.
    int soundRate = 0;
    GstClockTime soundEnd = 0;
    std::vector<std::int16_t> sound;
};

void TakeFrame(GstElement*, GstBuffer* buffer, GstPad* pad, gpointer data) {
    Film& film = *static_cast<Film*>(data);
    if (film.width == 0) {
        GstCaps* caps = gst_pad_get_current_caps(pad);
        const GstStructure* s = gst_caps_get_structure(caps, 0);
        gst_structure_get_int(s, "width", &film.width);
        gst_structure_get_int(s, "height", &film.height);
        gst_caps_unref(caps);
    }
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
    // Grey rows are padded to four bytes.
    const std::size_t stride = GST_ROUND_UP_4(film.width);
    Frame f{GST_BUFFER_PTS(buffer), {}};
    f.luma.reserve(std::size_t(film.width) * film.height);
    for (int y = 0; y < film.height && (y + 1) * stride <= map.size; ++y)
        f.luma.insert(f.luma.end(), map.data + y * stride, map.data + y * stride + film.width);
    gst_buffer_unmap(buffer, &map);
    film.end = f.time + (GST_BUFFER_DURATION_IS_VALID(buffer) ? GST_BUFFER_DURATION(buffer) : 0);
    film.frames.push_back(std::move(f));
}

void TakeSound(GstElement*, GstBuffer* buffer, GstPad* pad, gpointer data) {
    Film& film = *static_cast<Film*>(data);
    if (film.soundRate == 0) {
        GstCaps* caps = gst_pad_get_current_caps(pad);
        gst_structure_get_int(gst_caps_get_structure(caps, 0), "rate", &film.soundRate);
        gst_caps_unref(caps);
    }
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return;
    const auto* samples = reinterpret_cast<const std::int16_t*>(map.data);
    film.sound.insert(film.sound.end(), samples, samples + map.size / 2);
    gst_buffer_unmap(buffer, &map);
    if (GST_BUFFER_PTS_IS_VALID(buffer) && GST_BUFFER_DURATION_IS_VALID(buffer))
        film.soundEnd = GST_BUFFER_PTS(buffer) + GST_BUFFER_DURATION(buffer);
}

enum class Track { Picture, Sound };

// Every frame of the file, as grey levels, or its sound; an error says what
// GStreamer said.
Film Decode(const std::filesystem::path& file, std::string& error, Track track = Track::Picture) {
    gst_init(nullptr, nullptr);
    Film film;
    GError* err = nullptr;
    GstElement* pipeline = gst_parse_launch(
        track == Track::Picture
            ? "filesrc name=src ! decodebin ! videoconvert ! video/x-raw,format=GRAY8 ! "
              "fakesink name=sink signal-handoffs=true sync=false"
            : "filesrc name=src ! decodebin ! audioconvert ! audio/x-raw,format=S16LE,channels=1 ! "
              "fakesink name=sink signal-handoffs=true sync=false",
        &err);
    if (!pipeline) {
        error = err ? err->message : "no pipeline";
        if (err) g_error_free(err);
        return film;
    }
    GstElement* src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
    g_object_set(src, "location", file.c_str(), nullptr);
    gst_object_unref(src);
    GstElement* sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    g_signal_connect(sink, "handoff", G_CALLBACK(track == Track::Picture ? TakeFrame : TakeSound), &film);
    gst_object_unref(sink);

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Generous: the whole file decodes in a fraction of a second.
    GstMessage* msg = gst_bus_timed_pop_filtered(bus, 60 * GST_SECOND,
                                                 GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (!msg) {
        error = "no end of stream within a minute";
    } else if (GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR) {
        GError* e = nullptr;
        gst_message_parse_error(msg, &e, nullptr);
        error = e->message;
        g_error_free(e);
    }
    if (msg) gst_message_unref(msg);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return film;
}

// Mean absolute difference of two frames' grey levels, 0 to 255.
double Difference(const Frame& a, const Frame& b) {
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < a.luma.size(); ++i) sum += std::abs(int(a.luma[i]) - int(b.luma[i]));
    return double(sum) / double(a.luma.size());
}

// A still decodes with differences well under one grey level between its
// frames; a pan, a zoom or a caption coming in moves whole regions of the
// picture and gives several.
constexpr double kVisible = 4.0;

const char* const kVideos[] = {"elettro.avi", "classe.avi", "best02.avi", "best03.avi"};

TEST(SampleVideos, EachLastsTenSecondsAndMovesAllAlong) {
    for (const char* name : kVideos) {
        SCOPED_TRACE(name);
        std::string error;
        Film film = Decode(std::filesystem::path(DISC_DIR) / "multimedia" / name, error);
        ASSERT_EQ(error, "");
        ASSERT_FALSE(film.frames.empty());
        EXPECT_EQ(film.width, 320);
        EXPECT_EQ(film.height, 240);
        EXPECT_GE(film.end, 10 * GST_SECOND);

        // Every frame against the one on screen a second later: the least
        // difference anywhere in the film, and where it is.
        double least = 255;
        GstClockTime where = 0;
        std::size_t j = 0;
        for (const Frame& f : film.frames) {
            ASSERT_EQ(f.luma.size(), std::size_t(film.width) * film.height);
            const GstClockTime later = f.time + GST_SECOND;
            if (later > film.frames.back().time) break;
            while (j + 1 < film.frames.size() && film.frames[j + 1].time <= later) ++j;
            double d = Difference(f, film.frames[j]);
            if (d < least) least = d, where = f.time;
        }
        EXPECT_GT(least, kVisible) << "from " << double(where) / GST_SECOND << " s to a second later";
    }
}

// The root mean square level of a stretch of the sound, 1 for a full-scale
// square wave.
double Level(const Film& film, double from, double to) {
    const std::size_t a = std::size_t(from * film.soundRate), b = std::size_t(to * film.soundRate);
    double sum = 0;
    for (std::size_t i = a; i < b && i < film.sound.size(); ++i) sum += double(film.sound[i]) * film.sound[i];
    return std::sqrt(sum / double(b - a)) / 32768.0;
}

// Soft, yet heard in every half second of the film but the fade at its end:
// a tune over the whole film, with words over its start.
TEST(SampleVideos, EachHasASoundTrackHeardAllAlong) {
    for (const char* name : kVideos) {
        SCOPED_TRACE(name);
        const auto file = std::filesystem::path(DISC_DIR) / "multimedia" / name;
        std::string error;
        Film film = Decode(file, error);
        ASSERT_EQ(error, "");
        Film sound = Decode(file, error, Track::Sound);
        // A film without one has only a picture to give, which nothing takes.
        ASSERT_EQ(error, "") << "no sound track";
        film.sound = std::move(sound.sound), film.soundRate = sound.soundRate, film.soundEnd = sound.soundEnd;
        ASSERT_FALSE(film.sound.empty());
        ASSERT_GT(film.soundRate, 0);
        // As long as the picture, to a tenth of a second.
        EXPECT_NEAR(double(film.soundEnd) / GST_SECOND, double(film.end) / GST_SECOND, 0.1);
        const double seconds = double(film.sound.size()) / film.soundRate;
        EXPECT_NEAR(seconds, double(film.end) / GST_SECOND, 0.1);

        double loudest = 0;
        for (double t = 0; t + 0.5 <= seconds - 1; t += 0.5) {
            double level = Level(film, t, t + 0.5);
            loudest = std::max(loudest, level);
            EXPECT_GT(level, 0.01) << "silent from " << t << " s";
        }
        // Soft: well under full scale, and never cut off at it.
        EXPECT_LT(loudest, 0.3);
        std::size_t clipped = 0;
        for (std::int16_t s : film.sound) clipped += s == 32767 || s == -32768;
        EXPECT_EQ(clipped, 0u);
    }
}

}  // namespace
