// The sample disc's videos: each is a short film that moves all along, so
// that a user tells at once whether it plays, is paused or stopped. They are
// decoded as fast as GStreamer goes, with the plugins the players use, on no
// clock: the test takes no real playing time.
#include <gst/gst.h>
#include <gtest/gtest.h>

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

// Every frame of the file, as grey levels; an error says what GStreamer said.
Film Decode(const std::filesystem::path& file, std::string& error) {
    gst_init(nullptr, nullptr);
    Film film;
    GError* err = nullptr;
    GstElement* pipeline = gst_parse_launch(
        "filesrc name=src ! decodebin ! videoconvert ! video/x-raw,format=GRAY8 ! "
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
    g_signal_connect(sink, "handoff", G_CALLBACK(TakeFrame), &film);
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

}  // namespace
