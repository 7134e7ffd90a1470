#pragma once
// Runs a program headless, on a virtual clock, and acts on it as a user would.
// The test reads as a user's session: the program runs its real pumps (modal
// windows, pauses) while the test's script waits for its turn, which comes
// whenever the program has nothing left to do but wait. The clock moves only
// when the script lets time pass.
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "forms/media.h"
#include "forms/program.h"

namespace forms::testing {

struct Options {
    int ScreenWidth = 640;   // pixels
    int ScreenHeight = 480;
    double StartTime = 10 * 3600.0;  // time of day, seconds
    std::map<std::string, std::string> Files;  // name -> bytes, in the current directory
    std::vector<std::string> DiscFiles;        // files copied from the sample disc
    std::map<std::string, std::string> Settings;  // the settings store
    bool RealSettings = false;  // the desktop's settings store of the program instead
    bool ProgramsStart = true;  // whether starting another program succeeds
    MediaDevices* RealMedia = nullptr;  // real devices that the media commands also go to
    // The desktop's message boxes and save dialog, on the screen, where the
    // script answers them, instead of noted messages and set answers.
    bool RealDialogs = false;
};

struct Message {
    std::string Text;
    MessageIcon Icon;
    std::string Title;
};

// A command given to a multimedia control's device, and the file it reached.
struct MediaCommand {
    const void* Device;
    std::string FileName;
    std::string Command;
    std::string Found;  // the file the drive path led to, or ""
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

// What a window on the screen tells the window manager about itself, read
// off the X server (EWMH and ICCCM properties).
enum class WindowType { Normal, Dialog, Utility, Other };
struct WindowHints {
    WindowType Type = WindowType::Other;  // the first of _NET_WM_WINDOW_TYPE
    bool OnTaskbar = true;                // no _NET_WM_STATE_SKIP_TASKBAR
    bool Modal = false;                   // _NET_WM_STATE_MODAL
    std::string Name;                     // _NET_WM_NAME
    std::string IcccmName;                // WM_NAME
    unsigned Window = 0;                  // the X window itself
    const Form* TransientFor = nullptr;   // WM_TRANSIENT_FOR, where it names a window of the program
    // _MOTIF_WM_HINTS: whether the window names the decorations that it has
    // (else the window manager draws what it likes), which buttons they
    // are, and whether its functions let the window manager close it.
    bool Decorations = false;
    bool SystemMenu = false;
    bool MinimizeButton = false;
    bool MaximizeButton = false;
    bool Closable = true;
};

class User {
public:
    // Acting. Each returns once the program has dealt with the action and is
    // waiting again (possibly inside a modal window or a pause it opened).
    void Move(const Control& c);                         // the pointer onto a control's centre
    void Move(const Form& f, Twips x, Twips y);          // onto a point of a window's client area
    void Click(const Control& c);
    void Click(const Form& f, Twips x, Twips y);
    void DoubleClick(const Control& c);                  // two presses in quick succession
    // A second click on the spot of the last one, within the platform's
    // double-click interval, once the program has taken the first: on `c`,
    // the control that the user sees there now (a failure of the test where
    // it is not).
    void ClickAgainQuickly(const Control& c);
    // Clicks that come faster than the program takes them: each reaches its
    // window before the program's next turn.
    void ClickAtOnce(const std::vector<const Control*>& controls);
    // Keys go where a keyboard's go: to the widget that has the focus.
    void Type(const std::string& text);                  // typed characters, one key each
    void Press(Key key);
    void Alt(char letter);                               // an access key
    // The same, first checking (as a failure of the test) that the box has
    // the focus, so that the keys reach it.
    void Type(const Control& box, const std::string& text);
    void Press(const TextBox& box, Key key);
    void Close(const Form& f);                           // the window manager's close
    void Pick(const Menu& item);                         // a menu item, from the menu bar
    void Select(const TextBox& box, int start, int length);  // a selection, as with the mouse
    // Text that comes in otherwise than by typing: put on the clipboard and
    // pasted with Ctrl+V into what has the focus, or with the Paste of a
    // box's right-click menu; or dragged from another program and dropped
    // on a box's centre.
    void Paste(const std::string& text);
    void PasteFromMenu(const Control& box, const std::string& text);
    void Drop(const Control& box, const std::string& text);
    void Wait(double seconds);                           // lets time pass
    // Runs code on the program's thread while the program waits (for reading pixels).
    void Do(const std::function<void()>& code);

    // Looking.
    bool HasFocus(const Control& c);
    bool HasFocus(const Form& f);
    // Only where the program runs on an X server (FORMS_TEST_PLATFORM=xcb);
    // nothing for a window that is not on the screen.
    std::optional<WindowHints> Hints(const Form& f);
    // What the screen shows: whether a window's painted surface, as it is
    // now, is what its model says it should be (text boxes and what is
    // scrolled out of sight left out), and how many pixels of a colour the
    // screen shows inside a control's place.
    bool ScreenShowsModel(const Form& f);
    int ScreenPixels(const Control& c, Color color);
    double Now() const;
    bool Ended() const;
    template <class T>
    T* Find() const { return Program::Running() && !Ended() ? Program::Current().Find<T>() : nullptr; }
    Form* Active() const;
    // Whether a menu item stands in the container's menu bar now.
    bool InMenuBar(const Menu& item);
    // The top menu that the menu bar has open, or null.
    const Menu* OpenMenu();
    const std::filesystem::path& Dir() const;
    const std::vector<Message>& Messages() const;
    std::string Clipboard() const;
    bool ClipboardCleared() const;
    // The save dialog's next answer; without one it is cancelled.
    void AnswerSave(const std::string& name);
    const std::vector<SaveRequest>& SaveRequests() const;
    const std::vector<MediaCommand>& Media() const;
    // The programs started, by path.
    const std::vector<std::string>& Started() const;

    struct Impl;
    explicit User(Impl& impl) : impl_(impl) {}

private:
    Impl& impl_;
};

// Starts the program, runs the script as its user and ends the program when
// the script is done (if it has not ended by itself).
void Run(const Definition& def, const Options& options, const std::function<void(User&)>& script);

}  // namespace forms::testing
