#pragma once
// The controls a window is made of. Each one is a plain object holding its
// properties; the view reads them at the next turn of the event pump, so a
// handler changes a control simply by assigning to it, as the windows were written.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/picture.h"
#include "forms/rtf.h"
#include "forms/units.h"

namespace forms {

class Form;
class Frame;
using Handler = std::function<void()>;
using KeyHandler = std::function<void(int& KeyAscii)>;

// A value whose assignment has an effect beyond storing it (a text box's text
// raises Change, an option button's value raises Click).
template <class T>
class Property {
public:
    explicit Property(T v = T{}) : value_(std::move(v)) {}
    Property& operator=(T v) {
        if (onSet_) onSet_(std::move(v));
        else value_ = std::move(v);
        return *this;
    }
    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    // For the owner: store without side effects, or install the effect.
    void Store(T v) { value_ = std::move(v); }
    // For the owner: change in place without side effects (a long text is not copied).
    T& Stored() { return value_; }
    void OnSet(std::function<void(T)> f) { onSet_ = std::move(f); }

private:
    T value_;
    std::function<void(T)> onSet_;
};

template <class T>
bool operator==(const Property<T>& a, const T& b) { return a.get() == b; }

// The letter after "&" in a caption, upper case, or 0.
char AccessKeyOf(const std::string& caption);

enum class ControlKind { Label, Image, Line, Frame, TextBox, OptionButton, RichTextBox, MMControl };

class Control {
public:
    Control(Form& owner, ControlKind kind, Frame* container);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& Owner() const { return owner_; }
    ControlKind Kind() const { return kind_; }
    Frame* Container() const { return container_; }
    // Windowed controls are real widgets and stand above the painted ones.
    bool Windowed() const;
    // Whether the mouse stops here; lines and disabled pictures let it through.
    virtual bool TakesMouse() const { return true; }

    Twips Left = 0, Top = 0, Width = 0, Height = 0;
    bool Visible = true;
    bool Enabled = true;
    forms::MousePointer MousePointer = forms::MousePointer::Default;
    forms::Picture MouseIcon;  // the pointer's picture when MousePointer is Custom
    std::string ToolTipText{};

    Handler Click;
    Handler MouseMove;

private:
    Form& owner_;
    ControlKind kind_;
    Frame* container_;
};

enum class Alignment { Left, Right, Center };

class Label : public Control {
public:
    struct Design {
        std::string Caption{};
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        Color ForeColor = Black;
        forms::Font Font{};
        bool Opaque = false;
        Color BackColor = LightGrey;
        forms::Alignment Alignment = Alignment::Left;
        forms::MousePointer MousePointer = forms::MousePointer::Default;
        std::string ToolTipText{};
        bool Visible = true;
        std::string MouseIcon{};  // a stored picture: the pointer becomes Custom
    };
    Label(Form& owner, Design d, Frame* container = nullptr);

    std::string Caption{};
    Color ForeColor;
    Color BackColor;
    bool Opaque;
    forms::Font Font;
    forms::Alignment Alignment;
    const Color DesignForeColor;
};

// A link label: the script face, the pointing hand, a blank in front and dots behind.
Label::Design Link(std::string caption, Twips left, Twips top, Twips width, Twips height,
                   Color color);
// A plain text label in the system face, bold, of the given size.
Label::Design Text(std::string caption, Twips left, Twips top, Twips width, Twips height,
                   Color color, float size = 8.25f);

class Image : public Control {
public:
    struct Design {
        std::string Picture{};  // a stored picture, by its asset path ("shell/title.svg")
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        bool Stretch = false;
        bool Border = false;
        forms::MousePointer MousePointer = forms::MousePointer::Default;
        std::string ToolTipText{};
        bool Visible = true;
        bool Enabled = true;
        std::string MouseIcon{};  // a stored picture: the pointer becomes Custom
    };
    Image(Form& owner, Design d, Frame* container = nullptr);
    bool TakesMouse() const override { return Enabled; }
    // A picture that is not stretched is shown at its own size from the
    // top-left corner. A border stands around the picture, inside the box:
    // a box that takes its picture's size grows by the border on each side.
    Twips ShownWidth() const;
    Twips ShownHeight() const;
    // The border's width, as the old platform drew a single line.
    static constexpr Twips kBorderWidth = kTwipsPerPixel;

    forms::Picture Picture;
    bool Stretch;
    bool Border;
};

class Line : public Control {
public:
    struct Design {
        Twips X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
        int BorderWidth = 1;  // pixels
        Color BorderColor = Black;
        bool Visible = true;
    };
    Line(Form& owner, Design d, Frame* container = nullptr);
    bool TakesMouse() const override { return false; }

    Twips X1, Y1, X2, Y2;
    int BorderWidth;
    Color BorderColor;
};

class Frame : public Control {
public:
    struct Design {
        std::string Caption{};
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        Color BackColor = LightGrey;
        Color ForeColor = Black;
        forms::Font Font{};
        bool Visible = true;
    };
    Frame(Form& owner, Design d);

    std::string Caption{};
    Color BackColor;
    Color ForeColor;
    forms::Font Font;
};

enum class ScrollBars { None, Horizontal, Vertical, Both };

class TextBox : public Control {
public:
    struct Design {
        std::string Text{};
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        forms::Font Font{};
        Color ForeColor = Black;
        Color BackColor = White;
        bool MultiLine = false;
        forms::ScrollBars ScrollBars = ScrollBars::None;
        int MaxLength = 0;  // 0: no limit
        bool Locked = false;
        bool Visible = true;
    };
    TextBox(Form& owner, Design d, Frame* container = nullptr);

    Property<std::string> Text;
    forms::Font Font;
    Color ForeColor;
    Color BackColor;
    const bool MultiLine;
    const forms::ScrollBars ScrollBars;
    int MaxLength;
    bool Locked;
    // The selection, in characters of Text (one beyond U+FFFF counts two, a
    // CR LF two); the view keeps it current.
    int SelStart = 0;
    int SelLength = 0;
    std::string SelText() const;
    // Bumped each time the program replaces the text, so the view shows it;
    // the user's typing, which the view already shows, leaves it.
    int Version = 0;

    KeyHandler KeyPress;
    Handler Change;

    // For the view: the user changed the text (typing, deleting, pasting),
    // whole, or only the bytes `removed` from `at` on, which became `added`.
    void TextEdited(std::string text);
    void TextEdited(std::size_t at, std::size_t removed, const std::string& added);
};

class OptionButton : public Control {
public:
    struct Design {
        std::string Caption{};  // "&" marks the access key
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        bool Value = false;
        forms::Font Font{};
        Color ForeColor = Black;
        Color BackColor = LightGrey;
        bool Visible = true;
    };
    OptionButton(Form& owner, Design d, Frame* container = nullptr);

    std::string Caption{};
    Property<bool> Value;
    forms::Font Font;
    Color ForeColor;
    Color BackColor;
    char AccessKey() const { return AccessKeyOf(Caption); }
};

// A box of rich text: a document loaded from a file named in its design when
// its window loads, or plain text assigned to Text.
class RichTextBox : public Control {
public:
    struct Design {
        std::string FileName{};  // read from the current directory when the window loads
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        bool Locked = true;
        forms::ScrollBars ScrollBars = ScrollBars::Vertical;
        bool Visible = true;
    };
    RichTextBox(Form& owner, Design d, Frame* container = nullptr);

    // The whole text, without formatting; assigning it replaces the document.
    Property<std::string> Text;
    rtf::Document Document;
    bool Locked;
    const forms::ScrollBars ScrollBars;
    // The selection, counted as a text box's is.
    int SelStart = 0;
    int SelLength = 0;
    // Looks for a whole word, ignoring case, over the whole text: its position,
    // which is then selected, or -1.
    int Find(const std::string& word);
    // Bumped each time the document is replaced, so the view rebuilds it.
    int Version = 0;

    void LoadFile(const std::string& name);
    // For the view: the user changed the text.
    void TextEdited(std::string text);

private:
    static rtf::Document PlainDocument(const std::string& text);
};

// The multimedia control: it plays the file named in FileName when the
// commands "open" and then "play" are given. The program reads nothing back.
// Its row of buttons works the device: each button gives its command.
class MMControl : public Control {
public:
    struct Design {
        Twips Left = 0, Top = 0, Width = 0, Height = 0;
        bool Visible = true;
    };
    MMControl(Form& owner, Design d, Frame* container = nullptr);
    ~MMControl() override;

    std::string FileName;     // a drive path such as "d:\multimedia\elettro.avi"
    Property<std::string> Command;

    // The buttons, left to right in equal parts of the control's width. Only
    // those that do something for a file played from its start are drawn.
    enum class Button { Prev, Play, Pause, Stop };
    struct Transport {
        Button button;
        const char* command;
    };
    static constexpr Transport kButtons[] = {
        {Button::Prev, "prev"},  // back to the start
        {Button::Play, "play"},
        {Button::Pause, "pause"},
        {Button::Stop, "stop"},
    };
    // The button at a distance from the control's left edge, if any.
    std::optional<Button> ButtonAt(Twips x) const;
    // The middle of a button, from the control's left edge.
    Twips ButtonCentre(Button b) const;
    // A click on a button: its command goes to the device.
    void Push(Button b);
};

// A menu of a window, or an item of one. "&" in the caption marks the access
// key; "-" is a separator.
class Menu {
public:
    struct Design {
        std::string Caption{};
        bool Visible = true;
        bool Enabled = true;
    };
    Menu(Form& owner, Design d, Menu* parent = nullptr);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    Form& Owner() const { return owner_; }
    Menu* Parent() const { return parent_; }
    const std::vector<Menu*>& Items() const { return items_; }
    char AccessKey() const;

    std::string Caption;
    bool Visible;
    bool Enabled;
    Handler Click;

private:
    Form& owner_;
    Menu* parent_;
    std::vector<Menu*> items_;
};

}  // namespace forms
