#pragma once
// What the windows ask of the machine, each with a real implementation and
// one for tests.
#include <filesystem>
#include <optional>
#include <string>

#include "forms/units.h"

namespace forms {

class MMControl;

struct ScreenSize { Twips Width; Twips Height; };

enum class MessageIcon { None, Critical, Question, Exclamation, Information };

struct SaveRequest {
    std::string Filter;    // "description|pattern|description|pattern..."
    int FilterIndex = 1;   // counted from 1
};

class Services {
public:
    virtual ~Services() = default;
    // The time of day in seconds since midnight, with its fraction.
    virtual double Now() = 0;
    virtual ScreenSize Screen() = 0;
    // Waits until an event arrives or maxWait seconds have gone by; with no
    // limit, until an event arrives. Never spins.
    virtual void Idle(std::optional<double> maxWait) = 0;
    virtual void MessageBox(const std::string& text, MessageIcon icon, const std::string& title) = 0;
    virtual const std::filesystem::path& CurrentDirectory() = 0;
    virtual void ClipboardClear() = 0;
    virtual void ClipboardSetText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;
    // The file name that a save dialog reports: empty when the user cancelled.
    virtual std::string ShowSave(const SaveRequest& request) = 0;
    // A command for the media device of a multimedia control: "open" opens the
    // file (a drive path), "play", "pause", "stop" and "prev" (back to the
    // start) work what is open. Unknown commands, and files that cannot be
    // found or played, do nothing.
    virtual void Media(const MMControl& device, const std::string& fileName, const std::string& command) = 0;
    // The control is going: its device stops and goes with it.
    virtual void MediaRelease(const MMControl& device) = 0;
    // Starts a program as a process of its own, in a normal window with the
    // focus; false when it could not be started.
    virtual bool StartProgram(const std::filesystem::path& program) = 0;
    // A value of the settings store, or the given default when it holds none.
    virtual std::string Setting(const std::string& key, const std::string& fallback) = 0;
};

}  // namespace forms
