#pragma once
// Windows. Each window class has one program-wide instance, loaded on first
// reference (controls in their design state, then Form_Load) and ended by Unload.
#include <string>
#include <typeindex>
#include <vector>

#include "forms/controls.h"
#include "forms/units.h"

namespace forms {

class Program;

enum class FormKind {
    Container,  // the frame window whose client area holds the pages
    Page,       // a borderless child of the container
    TopLevel,   // a window of its own: the pop-ups, and every window of a program without container
};

enum class BorderStyle { None, FixedSingle, Sizable, FixedDialog, FixedToolWindow, SizableToolWindow };

// The room that a border kind's frame and caption bar take round the client
// area. Fixed, so that a window's outer size is the same on every desktop:
//   sizable, dialog frame        120 x 405
//   fixed single                 90 x 375
//   tool window                  90 x 315
//   sizable tool window          120 x 345
//   none                         0 x 0
struct FrameMargins { Twips Width; Twips Height; };
FrameMargins MarginsOf(BorderStyle style);

// The room a menu bar takes: a window of its own with menus stands its bar
// between its caption and its client area, inside its outer size.
inline constexpr Twips kMenuBarHeight = 255;

enum class ShowMode { Modeless, Modal };

// Why a pause ended.
enum class Pause {
    Done,      // the time went by
    Unloaded,  // the window that paused was unloaded meanwhile
    Ending,    // the program is ending: the paused handler must stop
};

class Form {
public:
    struct Design {
        std::string Caption{};
        Twips ClientWidth = 0, ClientHeight = 0;
        Color BackColor = LightGrey;
        forms::BorderStyle BorderStyle = BorderStyle::None;
        bool ControlBox = false;
        bool MinButton = false;
        bool MaxButton = false;
        bool ShowInTaskbar = false;
        std::string Icon{};  // stored picture
    };
    Form(FormKind kind, Design d);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}

    // Makes the window visible; a modal show runs the event pump until the
    // window is unloaded or hidden.
    void Show(ShowMode mode = ShowMode::Modeless);
    void Hide() { Visible = false; }

    FormKind Kind() const { return kind_; }
    Twips ClientWidth() const { return Width - MarginsOf(BorderStyle).Width; }
    Twips ClientHeight() const;
    bool Loaded() const { return loaded_ && !unloaded_; }
    const std::vector<Control*>& Controls() const { return controls_; }
    const std::vector<Menu*>& Menus() const { return menus_; }
    const std::string& TypeName() const { return typeName_; }

    std::string Caption{};
    Twips Left = 0, Top = 0;
    Twips Width, Height;  // outer size, frame included
    Color BackColor;
    bool Visible = false;
    const forms::BorderStyle BorderStyle;
    // An edition may give a shared window its control box from its own
    // constructor: the view reads it when it first shows the window.
    bool ControlBox;
    const bool MinButton;
    const bool MaxButton;
    const bool ShowInTaskbar;
    forms::Picture Icon;
    forms::MousePointer MousePointer = forms::MousePointer::Default;

    Handler Click;
    Handler MouseMove;

protected:
    // Connects an event slot to a handler of the window: Wire(Label1.Click, &Starter::Label1_Click).
    template <class F>
    void Wire(Handler& slot, void (F::*handler)()) {
        F* self = static_cast<F*>(this);
        slot = [self, handler] { (self->*handler)(); };
    }
    template <class F>
    void Wire(KeyHandler& slot, void (F::*handler)(int&)) {
        F* self = static_cast<F*>(this);
        slot = [self, handler](int& k) { (self->*handler)(k); };
    }

private:
    Twips MenuBarHeight() const;

    friend class Control;
    friend class Menu;
    friend class Program;
    FormKind kind_;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
    std::string typeName_;
    bool loaded_ = false;
    bool unloaded_ = false;
    bool shownBefore_ = false;  // visible at the last activation check
    int running_ = 0;           // handlers of this window on the stack
};

// The container and the two kinds of window it knows.
class Container : public Form {
public:
    explicit Container(Design d) : Form(FormKind::Container, std::move(d)) {}
};

class Page : public Form {
public:
    explicit Page(Design d) : Form(FormKind::Page, std::move(d)) {}
};

class PopUp : public Form {
public:
    explicit PopUp(Design d) : Form(FormKind::TopLevel, std::move(d)) {}
};

}  // namespace forms
