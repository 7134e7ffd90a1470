// GStreamer's own header first: some of its names are words that Qt's
// headers turn into macros.
#include <gst/base/gsttypefindhelper.h>
#include <gst/gst.h>
#include <xcb/xcb.h>

#include "forms/media.h"

#include <QAbstractNativeEventFilter>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "forms/controls.h"
#include "forms/files.h"
#include "forms/qt/views.h"

namespace forms {

namespace {

// The elements that Qt's GStreamer backend makes for every player, with its
// picture and its sound, and uses without looking whether it got them: with
// one of them missing, making a player ends the program. Beside each, what
// brings it.
struct Needed {
    const char* element;
    const char* from;
};
constexpr Needed kBackendElements[] = {
    {"queue", "GStreamer core"},
    {"identity", "GStreamer core"},
    {"fakesink", "GStreamer core"},
    {"input-selector", "GStreamer core"},
    {"decodebin", "GStreamer base plugins"},
    {"uridecodebin", "GStreamer base plugins"},
    {"videoconvert", "GStreamer base plugins"},
    {"audioconvert", "GStreamer base plugins"},
    {"audioresample", "GStreamer base plugins"},
    {"volume", "GStreamer base plugins"},
    {"autoaudiosink", "GStreamer good plugins"},
};

// The elements of that list that cannot be made, as one text, or "" when
// every one can. Each is made once: a plugin can be listed and still fail
// to load.
std::string MissingElements() {
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        std::string why = error ? error->message : "GStreamer does not start";
        g_clear_error(&error);
        return why;
    }
    std::string missing;
    for (const Needed& n : kBackendElements) {
        if (GstElement* e = gst_element_factory_make(n.element, nullptr)) {
            gst_object_unref(e);
            continue;
        }
        missing += std::string(missing.empty() ? "GStreamer lacks " : ", ") + n.element + " (" + n.from + ")";
    }
    return missing;
}

// Whether GStreamer's automatic choice of audio output finds a real one:
// without one it settles for a sink that throws the sound away.
bool AutomaticSinkFindsOutput() {
    GstElement* sink = gst_element_factory_make("autoaudiosink", nullptr);
    if (!sink) return false;
    bool found = false;
    if (gst_element_set_state(sink, GST_STATE_READY) != GST_STATE_CHANGE_FAILURE && GST_IS_BIN(sink)) {
        GstIterator* it = gst_bin_iterate_elements(GST_BIN(sink));
        GValue item = G_VALUE_INIT;
        while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
            GstElementFactory* f = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
            const char* name = f ? gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(f)) : "";
            if (std::strcmp(name, "fakesink") != 0 && std::strcmp(name, "fakeaudiosink") != 0) found = true;
            g_value_reset(&item);
        }
        g_value_unset(&item);
        gst_iterator_free(it);
    }
    gst_element_set_state(sink, GST_STATE_NULL);
    gst_object_unref(sink);
    return found;
}

// The old system picked the device by the file's extension: a .wav is the
// sound device, which has no picture.
bool SoundOnly(const std::filesystem::path& path) {
    std::string ext = path.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return ext == ".wav";
}

// The kind of still picture that the file holds ("image/bmp"), as GStreamer
// tells a file's kind, or none. The backend would take a picture for a film of
// one frame that its decoder never gives, and trip over the stream without a
// kind that it then gets (GStreamer's assertions on stderr): a picture is no
// media, and is not handed to it.
std::optional<std::string> StillPicture(const std::filesystem::path& path) {
    std::string head(64 * 1024, '\0');
    std::ifstream in(path, std::ios::binary);
    in.read(head.data(), std::streamsize(head.size()));
    head.resize(size_t(in.gcount()));
    if (head.empty()) return std::nullopt;
    GstTypeFindProbability probability = GST_TYPE_FIND_NONE;
    GstCaps* caps = gst_type_find_helper_for_data(nullptr, reinterpret_cast<const guint8*>(head.data()),
                                                  head.size(), &probability);
    std::optional<std::string> kind;
    if (caps && !gst_caps_is_empty(caps) && probability >= GST_TYPE_FIND_LIKELY) {
        std::string name = gst_structure_get_name(gst_caps_get_structure(caps, 0));
        if (name.rfind("image/", 0) == 0) kind = name;
    }
    if (caps) gst_caps_unref(caps);
    return kind;
}

void Report(const std::string& name, const std::string& what) {
    std::fprintf(stderr, "media %s: not played: %s\n", name.c_str(), what.c_str());
}

// A film that plays, but not whole.
void PlayedWithout(const std::string& name, const std::string& what, const std::string& why) {
    std::fprintf(stderr, "media %s: played without %s: %s\n", name.c_str(), what.c_str(), why.c_str());
}

// GStreamer's decodebin holds back the errors of an element it plugs until the
// element has joined its pipeline, and lets them through only after that. A
// demuxer on a file cut short finds the end on its own thread as soon as it
// starts: when the file comes from the cache (an opening tried again) that
// is often before the element has joined, and its error is held back for
// good: the backend then waits for a file that neither loads nor fails. The
// devices hear every error that an element of a file's decoder raises, through
// a tracer of their own, and each is taken to the program's thread with the
// element and the file it was decoding.
struct Heard {
    std::string uri;
    std::string why;
    std::shared_ptr<GstElement> element;
};
std::function<void(const Heard&)> gHeard;  // the devices' ear, on the program's thread

struct Ear {
    GstTracer parent;
};
struct EarClass {
    GstTracerClass parent;
};
G_DEFINE_TYPE(Ear, ear, GST_TYPE_TRACER)

void ear_class_init(EarClass*) {}

// The file that the element decodes: the address its decoder was given.
std::string UriOf(GstElement* element) {
    std::string uri;
    GstObject* o = gst_object_get_parent(GST_OBJECT(element));
    while (o && uri.empty()) {
        GstElementFactory* f = GST_IS_ELEMENT(o) ? gst_element_get_factory(GST_ELEMENT(o)) : nullptr;
        if (f && std::strcmp(gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(f)), "uridecodebin") == 0) {
            gchar* text = nullptr;
            g_object_get(o, "uri", &text, nullptr);
            if (text) uri = text;
            g_free(text);
        }
        GstObject* up = gst_object_get_parent(o);
        gst_object_unref(o);
        o = up;
    }
    if (o) gst_object_unref(o);
    return uri;
}

// On the thread that posts: only the element's own message, not the copies
// its bins pass on.
void Posted(GObject*, GstClockTime, GstElement* element, GstMessage* message) {
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR || GST_MESSAGE_SRC(message) != GST_OBJECT(element)) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    std::string uri = UriOf(element);
    if (uri.empty()) return;
    GError* error = nullptr;
    gst_message_parse_error(message, &error, nullptr);
    Heard h{uri, error ? error->message : "",
            std::shared_ptr<GstElement>(GST_ELEMENT(gst_object_ref(element)), [](GstElement* e) { gst_object_unref(e); })};
    g_clear_error(&error);
    QMetaObject::invokeMethod(app, [h] { if (gHeard) gHeard(h); }, Qt::QueuedConnection);
}

void ear_init(Ear* ear) {
    gst_tracing_register_hook(GST_TRACER(ear), "element-post-message-pre", G_CALLBACK(Posted));
}

// One ear for the process, from GStreamer's start.
void Listen() {
    static GObject* ear = G_OBJECT(g_object_new(ear_get_type(), nullptr));
    (void)ear;
}

// Another client of the X server may destroy the video's window: Qt goes on
// taking the window for shown, and what it asks of it after that fails. The devices hear of it, with the window, and
// what Qt asks of a window that is gone is answered by nobody.
class GoneWatch : public QAbstractNativeEventFilter {
public:
    std::function<bool(WId)> destroyed;  // whether the window was a device's

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        auto* e = static_cast<xcb_generic_event_t*>(message);
        switch (e->response_type & ~0x80) {
        case 0: return gone_.count(reinterpret_cast<xcb_generic_error_t*>(e)->resource_id) > 0;
        case XCB_DESTROY_NOTIFY: {
            auto* d = reinterpret_cast<xcb_destroy_notify_event_t*>(e);
            if (d->event == d->window && destroyed && destroyed(d->window)) gone_.insert(d->window);
            return false;
        }
        default: return false;
        }
    }

private:
    std::set<std::uint32_t> gone_;
};

// The device's window: the pictures of its sink, drawn as they come.
class Screen : public QWidget {
public:
    void Take(QImage picture) {
        picture_ = std::move(picture);
        update();
        Reframe();
    }

    // The frame the window manager draws round the screen is known only once
    // it has framed the shown window, which tells the window nothing: the
    // screen looks again as pictures come and as it moves, and is placed
    // again by the frame it finds.
    std::function<void()> place;
    QMargins placedBy;  // the frame that the last placing went by

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) Reframe();
        return QWidget::event(e);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (picture_.isNull()) p.fillRect(rect(), Qt::black);
        else p.drawImage(rect(), picture_);
    }

private:
    void Reframe() {
        if (place && isVisible() && windowHandle() && windowHandle()->frameMargins() != placedBy) place();
    }

    QImage picture_;
};

// A sink is deleted on the sinks' thread, where it lives.
struct LetGo {
    void operator()(QObject* o) const { o->deleteLater(); }
};

}  // namespace

struct MediaDevices::Impl {
    struct Device {
        const MMControl* control = nullptr;
        std::string name;       // the drive path, for the messages
        bool ready = false;     // opened, and nothing has gone wrong since
        bool wanted = false;    // "play" asked for the picture
        QSize picture;          // the size of the pictures, once one has come
        // Counts the loadings of a file (each opening, and each return to its
        // start), so that news of an earlier one is let go.
        int opening = 0;
        int heard = 0;          // the loading that the backend's news is of
        QUrl url;               // the opening's file
        std::string uri;        // its address, as the backend has it
        std::unique_ptr<Screen> screen;
        std::unique_ptr<QVideoSink, LetGo> sink;
        std::unique_ptr<QAudioOutput> audio;
        std::unique_ptr<QMediaPlayer> player;  // last, so that it goes first
    };

    Sound sound;
    std::chrono::milliseconds loadLimit{5000};
    std::optional<std::string> missing;  // found at the first opening
    // Qt's video sink makes GStreamer's streaming thread wait for the sink's
    // own thread, for each picture (up to 0.3 s) and at the start of a video
    // (up to 1 s, after which the video shows nothing), while stopping a
    // player, giving it another file or ending it makes the caller wait for
    // the streaming thread. With the sinks on the program's thread, each of
    // those waited on the other until Qt gave up; on a thread of their own
    // they answer at once.
    QThread sinks;
    std::map<const MMControl*, Device> devices;

    explicit Impl(Sound s) : sound(s) {
        // The element check is this backend's: Qt's FFmpeg backend is never
        // taken, whatever the environment says (this Qt's crashes in its
        // audio thread on a machine without an audio device).
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
        sinks.setObjectName("video sinks");
        living.insert(this);
        gHeard = [](const Heard& h) {
            for (Impl* impl : living)
                for (auto& [control, d] : impl->devices) impl->HeardOf(d, h);
        };
    }

    ~Impl() {
        living.erase(this);
        // The players go before the sinks they draw on, and the sinks before
        // their thread.
        devices.clear();
        sinks.quit();
        sinks.wait();
    }

    static inline std::set<Impl*> living;

    // Whether the element is still in a pipeline: decodebin takes out at once
    // an element it gives up on, to try another, and the backend takes the
    // decoder of its file out of its pipeline when it is given another file.
    static bool InPipeline(GstElement* element) {
        bool in = false;
        GstObject* o = gst_object_get_parent(GST_OBJECT(element));
        while (o && !in) {
            in = GST_IS_PIPELINE(o);
            GstObject* up = gst_object_get_parent(o);
            gst_object_unref(o);
            o = up;
        }
        if (o) gst_object_unref(o);
        return in;
    }

    // An error held back from an opening that is still loading: once the
    // element that raised it is still in the backend's pipeline a moment
    // later, the opening has failed with that error. The error of an element
    // that has gone since, or of an earlier opening's decoder, says nothing
    // of this opening.
    void HeardOf(Device& d, const Heard& h) {
        if (!d.ready || h.uri != d.uri || d.player->mediaStatus() != QMediaPlayer::LoadingMedia) return;
        QTimer::singleShot(kHeldBack, d.player.get(), [&d, h, opening = d.opening] {
            if (opening != d.opening || d.player->mediaStatus() != QMediaPlayer::LoadingMedia) return;
            if (InPipeline(h.element.get())) Fail(d, h.why);
        });
    }
    static constexpr std::chrono::milliseconds kHeldBack{250};

    bool SoundGoesOut() {
        switch (sound) {
        case Sound::None: return false;
        case Sound::Output: return true;
        case Sound::Detect: return !QMediaDevices::audioOutputs().isEmpty() || AutomaticSinkFindsOutput();
        }
        return false;
    }

    void Open(Device& d, const std::string& fileName) {
        ++d.opening;
        d.ready = false;
        d.wanted = false;
        d.name = fileName;
        // Letting go of the file stops the device at once, where stopping it
        // would wait for its pipeline to settle. The same file again is then
        // read again: a player keeps a source it was given before, with
        // whatever went wrong with it.
        if (d.player) d.player->setSource(QUrl());
        if (d.screen) d.screen->hide();
        auto path = FindDrivePath(fileName);
        if (!path) {
            auto what = NoPlainFileNamed(fileName);
            return Report(fileName, what ? "is " + *what : "no such file");
        }
        if (!missing) {
            missing = MissingElements();
            if (missing->empty()) Listen();
        }
        if (!missing->empty()) return Report(fileName, *missing);
        if (auto kind = StillPicture(*path)) return Report(fileName, "is a picture (" + *kind + ")");
        bool picture = !SoundOnly(*path);
        bool sound = SoundGoesOut();
        if (!picture && !sound) return Report(fileName, "no audio output");
        if (!sound) PlayedWithout(fileName, "its sound", "no audio output");

        if (!d.player) MakePlayer(d);
        if (sound && !d.audio) {
            d.audio = std::make_unique<QAudioOutput>();
            d.player->setAudioOutput(d.audio.get());
        } else if (!sound && d.audio) {
            d.player->setAudioOutput(nullptr);
            d.audio.reset();
        }
        if (picture && !d.screen) {
            d.picture = QSize();
            if (!sinks.isRunning()) sinks.start();
            d.sink.reset(new QVideoSink);
            d.sink->moveToThread(&sinks);
            d.player->setVideoSink(d.sink.get());
            MakeScreen(d);
        } else if (!picture && d.screen) {
            d.player->setVideoSink(nullptr);
            d.sink.reset();
            d.screen.reset();
        }
        if (d.screen) d.screen->setWindowTitle(QString::fromStdString(path->filename().string()));
        d.url = QUrl::fromLocalFile(QString::fromStdString(path->string()));
        d.uri = d.url.toEncoded().toStdString();
        Load(d);
    }

    // Gives the player the opening's file, at its start.
    void Load(Device& d) {
        d.player->setSource(d.url);
        d.ready = true;
        // The backend queues its news for the program's thread as it comes,
        // and what it said of the file it had before may still be queued:
        // its news is of this loading from the moment a call queued now comes
        // through.
        QMetaObject::invokeMethod(
            d.player.get(), [&d, opening = d.opening] { d.heard = opening; }, Qt::QueuedConnection);
        // Now and then the backend neither loads a file nor turns it down, and
        // never will: a loading that has done neither in time has failed.
        QTimer::singleShot(loadLimit, d.player.get(), [&d, opening = d.opening, limit = loadLimit] {
            if (opening == d.opening && d.player->mediaStatus() == QMediaPlayer::LoadingMedia)
                Fail(d, "not loaded within " + Seconds(limit));
        });
    }

    // Back to the start of the file, stopped. The backend's player, stopped
    // and played again, now and then plays on without its sound: its stream
    // stays on the sound server, carrying silence. Given its file again, it
    // plays it with its sound every time. The video's window stays as it is.
    void Rewind(Device& d) {
        ++d.opening;
        d.player->setSource(QUrl());
        Load(d);
    }

    // The device's window, hidden, of the pictures' size once they are known.
    void MakeScreen(Device& d) {
        WatchScreens();
        d.screen = std::make_unique<Screen>();
        // A window of the dialog kind: the desktop keeps it above the
        // window it belongs to.
        d.screen->setWindowFlags(Qt::Dialog);
        d.screen->resize(d.picture.isValid() ? d.picture : QSize(160, 120));
        d.screen->place = [&d] { Place(d); };
        // The pictures come from the sinks' thread to the screen's.
        QObject::connect(d.sink.get(), &QVideoSink::videoFrameChanged, d.screen.get(),
                         [this, &d](const QVideoFrame& frame) { Picture(d, frame); });
    }

    // Qt's platform is known once the program runs, before its first screen.
    static void WatchScreens() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
        static GoneWatch* watch = [] {
            auto* w = new GoneWatch;
            QCoreApplication::instance()->installNativeEventFilter(w);
            w->destroyed = [](WId id) {
                for (Impl* impl : living)
                    for (auto& [control, d] : impl->devices)
                        if (d.screen && d.screen->internalWinId() == id) {
                            impl->Destroyed(d);
                            return true;
                        }
                return false;
            };
            return w;
        }();
        (void)watch;
    }

    // A device's window destroyed by another client is closed, as by its
    // close box: the film plays on unseen, and the next "play" shows it in a
    // window made again. Not while Qt tells of the window that is gone.
    void Destroyed(Device& d) {
        QTimer::singleShot(0, d.player.get(), [this, &d, gone = d.screen.get()] {
            if (d.screen.get() != gone) return;
            QString title = d.screen->windowTitle();
            MakeScreen(d);
            d.screen->setWindowTitle(title);
        });
    }

    static std::string Seconds(std::chrono::milliseconds t) {
        char text[32];
        std::snprintf(text, sizeof text, "%g s", double(t.count()) / 1000.0);
        return text;
    }

    void MakePlayer(Device& d) {
        d.player = std::make_unique<QMediaPlayer>();
        // A file that turns out not to play stops its device; the next
        // opening tries again. The player is left alone while it signals.
        QObject::connect(d.player.get(), &QMediaPlayer::errorOccurred, d.player.get(),
                         [&d](QMediaPlayer::Error, const QString& why) {
                             if (d.heard != d.opening) return;
                             QTimer::singleShot(0, d.player.get(), [&d, opening = d.opening, why] {
                                 if (opening == d.opening) Fail(d, why.toStdString());
                             });
                         });
    }

    static void Fail(Device& d, const std::string& why) {
        if (!d.ready) return;
        d.ready = false;
        d.wanted = false;
        Report(d.name, why);
        // The player goes, with what it plays to, and the next opening makes
        // them again: letting go of the file, as stopping, would first wait
        // for a pipeline that has failed to settle, a second of the program's
        // time. What is still to come of the player's news goes with it.
        d.player.reset();
        d.audio.reset();
        d.sink.reset();
        d.screen.reset();
    }

    // The screen takes the picture's size from the first picture and at each
    // change, and shows itself once it has one to show.
    void Picture(Device& d, const QVideoFrame& frame) {
        QImage image = frame.toImage();
        if (image.isNull()) return;
        if (image.size() != d.picture) {
            d.picture = image.size();
            d.screen->resize(d.picture);
            if (d.wanted && d.ready) Show(d);
        }
        d.screen->Take(std::move(image));
    }

    // The device's window: just above its player's window and centred on it,
    // where it covers none of the player's links; on a screen too short for
    // that, as far up as the screen lets it. It stays above the player's
    // window, which is modal, as one of its own.
    void Show(Device& d) {
        Screen& s = *d.screen;
        QWidget* owner = d.control ? qt::WindowOf(&d.control->Owner()) : nullptr;
        if (owner && owner->isVisible()) {
            s.winId();
            if (QWindow* w = s.windowHandle()) w->setTransientParent(owner->windowHandle());
            Place(d);
        }
        s.show();
        s.raise();
    }

    // Until the screen's own frame is known, its player's, of the same kind,
    // stands in for it.
    static void Place(Device& d) {
        Screen& s = *d.screen;
        QWidget* owner = d.control ? qt::WindowOf(&d.control->Owner()) : nullptr;
        QWindow* w = s.windowHandle();
        if (!owner || !owner->isVisible() || !w) return;
        QMargins m = w->frameMargins();
        s.placedBy = m;
        if (m.isNull() && !s.isVisible() && owner->windowHandle()) m = owner->windowHandle()->frameMargins();
        QSize outer = s.size().grownBy(m);
        QRect o = owner->frameGeometry();
        QRect avail = owner->screen() ? owner->screen()->availableGeometry() : o;
        int x = std::clamp(o.center().x() + 1 - outer.width() / 2, avail.left(),
                           std::max(avail.left(), avail.right() + 1 - outer.width()));
        int y = std::max(avail.top(), o.top() - outer.height());
        s.move(x, y);
    }

    void Command(Device& d, const std::string& fileName, const std::string& command) {
        if (command == "open") return Open(d, fileName);
        if (!d.ready) return;
        QMediaPlayer& p = *d.player;
        if (command == "play") {
            p.play();
            if (d.screen) {
                d.wanted = true;
                if (d.picture.isValid()) Show(d);
            }
        } else if (command == "pause") {
            if (p.playbackState() == QMediaPlayer::PlayingState) p.pause();
        } else if (command == "stop") {
            Rewind(d);
        } else if (command == "prev") {
            // Back to the start, where a seek made while the pipeline is still
            // changing state can come to nothing; then on as it was.
            QMediaPlayer::PlaybackState was = p.playbackState();
            Rewind(d);
            if (was == QMediaPlayer::PlayingState) p.play();
            else if (was == QMediaPlayer::PausedState) p.pause();
        }
    }
};

MediaDevices::MediaDevices(Sound sound) : impl_(std::make_unique<Impl>(sound)) {}

MediaDevices::~MediaDevices() = default;

void MediaDevices::Command(const MMControl& device, const std::string& fileName, const std::string& command) {
    // Only an opening makes a device; other commands to none do nothing.
    auto it = impl_->devices.find(&device);
    if (it == impl_->devices.end()) {
        if (command != "open") return;
        it = impl_->devices.try_emplace(&device).first;
        it->second.control = &device;
    }
    impl_->Command(it->second, fileName, command);
}

void MediaDevices::Release(const MMControl& device) {
    // A player stops as it goes; stopping it first would only wait longer.
    impl_->devices.erase(&device);
}

void MediaDevices::SetLoadLimit(double seconds) {
    impl_->loadLimit = std::chrono::milliseconds(std::lround(seconds * 1000.0));
}

DeviceState MediaDevices::State(const MMControl& device) const {
    DeviceState s;
    auto it = impl_->devices.find(&device);
    // What the backend is doing, whatever the device believes of it: a device
    // that has given up on a file must have stopped its player for real.
    if (it == impl_->devices.end() || !it->second.player) return s;
    const Impl::Device& d = it->second;
    // A player that has turned a file down keeps saying so after letting it go.
    QMediaPlayer::MediaStatus status = d.player->mediaStatus();
    if (status != QMediaPlayer::NoMedia && status != QMediaPlayer::InvalidMedia) {
        switch (d.player->playbackState()) {
        case QMediaPlayer::StoppedState: s.Mode = DeviceMode::Stopped; break;
        case QMediaPlayer::PlayingState: s.Mode = DeviceMode::Playing; break;
        case QMediaPlayer::PausedState: s.Mode = DeviceMode::Paused; break;
        }
        s.Position = double(d.player->position()) / 1000.0;
    }
    if (d.screen && d.screen->isVisible()) {
        QRect f = d.screen->frameGeometry();
        s.VideoShown = true;
        s.VideoLeft = f.left(), s.VideoTop = f.top(), s.VideoWidth = f.width(), s.VideoHeight = f.height();
        s.PictureWidth = d.screen->width(), s.PictureHeight = d.screen->height();
        QWidget* owner = qt::WindowOf(&d.control->Owner());
        QWindow* w = d.screen->windowHandle();
        // The desktop hears of the owner only for windows of a dialog's kind.
        s.VideoKeptAbove = owner && w && owner->windowHandle() && w->transientParent() == owner->windowHandle() &&
                           (w->type() == Qt::Dialog || w->type() == Qt::Tool);
    }
    return s;
}

int MediaDevices::Held() const { return int(impl_->devices.size()); }

}  // namespace forms
