#pragma once
// The devices behind the multimedia controls, played by Qt's GStreamer
// backend: a video in a window of its own beside its player's window, a sound
// through the desktop's audio output. A device that cannot play (a piece of
// GStreamer missing, a file that cannot be decoded, a sound with nowhere to
// go, a file the backend has not loaded within a few seconds) plays nothing
// and says why in one line on stderr; it never ends the program. A film with
// no audio output plays its picture alone, and says so in one line.
#include <memory>
#include <string>

namespace forms {

class MMControl;

// What a device is doing, as its backend tells it.
enum class DeviceMode { NotOpen, Stopped, Playing, Paused };

struct DeviceState {
    DeviceMode Mode = DeviceMode::NotOpen;
    double Position = 0;      // seconds from the start of the file
    bool VideoShown = false;  // the device's own window is on the screen
    // That window on the screen with its frame, and its picture, in pixels.
    int VideoLeft = 0, VideoTop = 0, VideoWidth = 0, VideoHeight = 0;
    int PictureWidth = 0, PictureHeight = 0;
    bool VideoKeptAbove = false;  // the desktop keeps it above its player's window
};

class MediaDevices {
public:
    // Where the sound goes. Detect looks for an audio output at each opening
    // and, finding none, plays videos without their sound and sounds not at
    // all. Output gives the sound to whatever output GStreamer finds, which
    // without an audio device throws it away at the pace of playback. None
    // plays as on a machine without any audio output.
    enum class Sound { Detect, Output, None };
    explicit MediaDevices(Sound sound = Sound::Detect);
    ~MediaDevices();
    MediaDevices(const MediaDevices&) = delete;
    MediaDevices& operator=(const MediaDevices&) = delete;

    // "open" a drive path, then "play", "pause", "stop", "prev".
    void Command(const MMControl& device, const std::string& fileName, const std::string& command);
    // Stops the device and lets it go, with its window.
    void Release(const MMControl& device);
    // How long an opening may take to load before it counts as failed
    // (5 seconds): a backend that never answers must not hold the device.
    void SetLoadLimit(double seconds);

    DeviceState State(const MMControl& device) const;
    // How many devices are held: opened and not yet released.
    int Held() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace forms
