/*
 * Builds the form controls: each constructor copies its Design into the control's properties and
 * registers the control with the form that owns it. Setters hooked with OnSet turn a program's
 * assignment into effects: storing the value, bumping Version, touching the program and
 * dispatching events. The TextEdited methods take edits the widget already shows and post Change
 * through the pump instead. Text is UTF-8 throughout, with selections counted so that a character
 * beyond U+FFFF counts twice.
 */
#include "forms/controls.h"

#include <algorithm>
#include <cctype>

#include "forms/files.h"

#include "forms/form.h"
#include "forms/program.h"

namespace forms {

Control::Control(Form& owner, ControlKind kind, Frame* container)
    : owner_(owner), kind_(kind), container_(container) {
    // Registration happens as each member is constructed, so the owner's list follows declaration
    // order, and a control must be built with the form that will hold it.
    owner.controls_.push_back(this);
}

bool Control::Windowed() const {
    return kind_ == ControlKind::TextBox || kind_ == ControlKind::OptionButton ||
           kind_ == ControlKind::Frame || kind_ == ControlKind::RichTextBox;
}

Label::Label(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::Label, container),
      Caption(std::move(d.Caption)),
      ForeColor(d.ForeColor),
      BackColor(d.BackColor),
      Opaque(d.Opaque),
      Font(d.Font),
      Alignment(d.Alignment),
      DesignForeColor(d.ForeColor) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    MousePointer = d.MousePointer;
    ToolTipText = std::move(d.ToolTipText);
    Visible = d.Visible;
    if (!d.MouseIcon.empty()) {
        MouseIcon = StoredPicture(d.MouseIcon);
        MousePointer = MousePointer::Custom;
    }
}

Label::Design Link(std::string caption, Twips left, Twips top, Twips width, Twips height,
                   Color color) {
    Label::Design d;
    d.Caption = std::move(caption);
    d.Left = left, d.Top = top, d.Width = width, d.Height = height;
    d.ForeColor = color;
    d.Font = LinkFont;
    d.MousePointer = MousePointer::Hand;
    return d;
}

Label::Design Text(std::string caption, Twips left, Twips top, Twips width, Twips height,
                   Color color, float size) {
    Label::Design d;
    d.Caption = std::move(caption);
    d.Left = left, d.Top = top, d.Width = width, d.Height = height;
    d.ForeColor = color;
    d.Font = Font{"MS Sans Serif", size, true};
    return d;
}

Image::Image(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::Image, container), Stretch(d.Stretch), Border(d.Border) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    MousePointer = d.MousePointer;
    ToolTipText = std::move(d.ToolTipText);
    Visible = d.Visible;
    Enabled = d.Enabled;
    if (!d.Picture.empty()) Picture = StoredPicture(d.Picture);
    if (!d.MouseIcon.empty()) {
        MouseIcon = StoredPicture(d.MouseIcon);
        MousePointer = MousePointer::Custom;
    }
}

Twips Image::ShownWidth() const {
    if (Stretch || Picture.Empty()) return Width;
    // Unstretched, the image shows at the picture's own size: PixelWidth times kTwipsPerPixel,
    // plus one kBorderWidth on each side when Border is set.
    return Twips(Picture.PixelWidth * kTwipsPerPixel) + (Border ? 2 * kBorderWidth : 0);
}

Twips Image::ShownHeight() const {
    if (Stretch || Picture.Empty()) return Height;
    return Twips(Picture.PixelHeight * kTwipsPerPixel) + (Border ? 2 * kBorderWidth : 0);
}

Line::Line(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::Line, container),
      X1(d.X1), Y1(d.Y1), X2(d.X2), Y2(d.Y2),
      BorderWidth(d.BorderWidth), BorderColor(d.BorderColor) {
    Visible = d.Visible;
}

Frame::Frame(Form& owner, Design d)
    : Control(owner, ControlKind::Frame, nullptr),
      Caption(std::move(d.Caption)), BackColor(d.BackColor), ForeColor(d.ForeColor), Font(d.Font) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
}

TextBox::TextBox(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::TextBox, container),
      Text(std::move(d.Text)),
      Font(d.Font),
      ForeColor(d.ForeColor),
      BackColor(d.BackColor),
      MultiLine(d.MultiLine),
      ScrollBars(d.ScrollBars),
      MaxLength(d.MaxLength),
      Locked(d.Locked) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
    MousePointer = MousePointer::IBeam;
    // Text written by the program raises Change at once, as typing does, and
    // puts the caret at the start.
    Text.OnSet([this](std::string v) {
        // Assigning the current text does nothing, so no Change is raised and the selection
        // survives; a Change handler that writes back the same text therefore does not loop.
        if (std::string_view(v) == std::string_view(Text.get())) return;
        SelStart = 0;
        SelLength = 0;
        Text.Store(std::move(v));
        ++Version;
        Program::Current().Touch();
        if (Change) Program::Current().Dispatch(Owner(), Change);
    });
}

void TextBox::TextEdited(std::string text) {
    // Unlike the setter, a user edit keeps the selection and leaves Version alone, since the
    // widget already shows the text.
    if (std::string_view(text) == std::string_view(Text.get())) return;
    Text.Store(std::move(text));
    Program::Current().Touch();
    // Raised from the pump, not from inside the widget that reported the edit.
    if (Change) Program::Current().Post(Owner(), Change);
}

void TextBox::TextEdited(std::size_t at, std::size_t removed, const std::string& added) {
    std::string& text = Text.Stored();
    // at and removed are byte offsets into the UTF-8 text; an edit starting past the end is
    // dropped, and std::string::replace clips removed to what is left.
    if (at > text.size()) return;
    text.replace(at, removed, added);
    Program::Current().Touch();
    if (Change) Program::Current().Post(Owner(), Change);
}

// Text is UTF-8; the selection counts characters, one beyond U+FFFF as two.
std::string TextBox::SelText() const {
    const std::string& s = Text.get();
    // offset walks lead bytes and skips continuation bytes, a four-byte lead using two units.
    // Example: in "aé😀b" with SelStart 2 and SelLength 2 the offsets are 3 and 7, giving the
    // emoji's four bytes.
    auto offset = [&s](int chars) {
        size_t i = 0;
        while (chars > 0 && i < s.size()) {
            chars -= (static_cast<unsigned char>(s[i]) & 0xF8) == 0xF0 ? 2 : 1;
            ++i;
            while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
        }
        return i;
    };
    size_t a = offset(SelStart), b = offset(SelStart + SelLength);
    return s.substr(a, b - a);
}

OptionButton::OptionButton(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::OptionButton, container),
      Caption(std::move(d.Caption)),
      Value(d.Value),
      Font(d.Font),
      ForeColor(d.ForeColor),
      BackColor(d.BackColor) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
    // Selecting a button clears the others of its group (the buttons with the
    // same container) and raises its Click.
    Value.OnSet([this](bool v) {
        // Store, not assignment, keeps this handler from re-entering itself, and the other buttons
        // are cleared with Store too, so they raise no Click.
        Value.Store(v);
        Program::Current().Touch();
        if (!v) return;
        for (Control* c : Owner().Controls()) {
            // The group is every option button of the same owner with the same container, a null
            // container included, so buttons placed straight on the form make one group.
            if (c != this && c->Kind() == ControlKind::OptionButton && c->Container() == Container())
                static_cast<OptionButton*>(c)->Value.Store(false);
        }
        if (Click) Program::Current().Dispatch(Owner(), Click);
    });
}

// Returns the upper-cased character after the first single '&', or 0 when there is none; "&&" is a
// literal ampersand. Example: "Save && &Quit" gives 'Q'. A '&' as the last character is never read
// as a marker.
char AccessKeyOf(const std::string& caption) {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (caption[i + 1] == '&') {
                ++i;
                continue;
            }
            return static_cast<char>(std::toupper(static_cast<unsigned char>(caption[i + 1])));
        }
    }
    return 0;
}

RichTextBox::RichTextBox(Form& owner, Design d, Frame* container)
    : Control(owner, ControlKind::RichTextBox, container), Locked(d.Locked), ScrollBars(d.ScrollBars) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
    // Rich text assigned by the program is read as such; anything else is
    // plain text, one paragraph a line.
    Text.OnSet([this](std::string v) {
        // rfind at position 0 is a prefix test for "{\rtf"; Text then stores the document's plain
        // text, so reading it back never gives the RTF source.
        Document = v.rfind("{\\rtf", 0) == 0 ? rtf::Parse(v) : PlainDocument(v);
        Text.Store(rtf::PlainText(Document));
        SelStart = SelLength = 0;
        ++Version;
        Program::Current().Touch();
    });
    if (!d.FileName.empty()) LoadFile(d.FileName);
}

// Splits at each LF, dropping one CR before it, into one paragraph per line, an empty line giving
// a paragraph with no runs. Example: "a\r\nb\n" gives "a", "b" and an empty paragraph; the empty
// string gives one empty paragraph.
rtf::Document RichTextBox::PlainDocument(const std::string& text) {
    rtf::Document doc;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rtf::Paragraph p;
        if (!line.empty()) p.runs.push_back({line, {}});
        doc.paragraphs.push_back(std::move(p));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return doc;
}

void RichTextBox::TextEdited(std::string text) {
    if (std::string_view(text) == std::string_view(Text.get())) return;
    // The widget already shows what the user typed: the document follows it
    // without being shown again.
    Document = PlainDocument(text);
    Text.Store(rtf::PlainText(Document));
    Program::Current().Touch();
}

void RichTextBox::LoadFile(const std::string& name) {
    auto bytes = ReadBytes(name);
    if (!bytes) return;  // the box stays as it was
    Document = rtf::Parse(*bytes);
    Text.Store(rtf::PlainText(Document));
    SelStart = SelLength = 0;
    ++Version;
    // The guard lets a FileName in the design load while the form is built, before any program
    // runs.
    if (Program::Running()) Program::Current().Touch();
}

namespace {

std::u32string Utf32(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        // Unlike NextUtf8 this never fails: a byte that is neither ASCII nor a two- or three-byte
        // lead is read as a four-byte lead, and a sequence cut short by the end keeps the bits
        // read so far.
        size_t n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : 3;
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        for (size_t k = 1; k <= n && i + k < s.size(); ++k) c = (c << 6) | (s[i + k] & 0x3F);
        out += c;
        i += n + 1;
    }
    return out;
}

}  // namespace

int RichTextBox::Find(const std::string& word) {
    std::u32string text = Utf32(Text.get()), w = Utf32(word);
    if (w.empty() || w.size() > text.size()) return -1;
    // Letters, digits and capitals are those of the box's code page: the
    // process's locale has no say in what makes a word.
    for (size_t i = 0; i + w.size() <= text.size(); ++i) {
        bool same = true;
        // Characters compare after LowerCase, and a match must be a whole word: "CAFFÈ" in "Il
        // caffè è buono" is found at 3 with SelLength 5, but in "caffèlatte" the letter after it
        // rejects it.
        for (size_t k = 0; k < w.size() && same; ++k) same = LowerCase(text[i + k]) == LowerCase(w[k]);
        if (!same) continue;
        bool startsWord = i == 0 || !IsLetterOrDigit(text[i - 1]);
        bool endsWord = i + w.size() == text.size() || !IsLetterOrDigit(text[i + w.size()]);
        if (!startsWord || !endsWord) continue;
        // Positions count a character beyond U+FFFF as two, as the selection does.
        auto units = [](auto from, auto to) {
            // Example: in "😀 ab" the word "ab", found at character 2, gets SelStart 3, the emoji
            // counting twice.
            return int(std::distance(from, to) + std::count_if(from, to, [](char32_t c) { return c > 0xFFFF; }));
        };
        SelStart = units(text.begin(), text.begin() + i);
        SelLength = units(w.begin(), w.end());
        Program::Current().Touch();
        return SelStart;
    }
    return -1;
}

MMControl::MMControl(Form& owner, Design d, Frame* container) : Control(owner, ControlKind::MMControl, container) {
    Left = d.Left, Top = d.Top, Width = d.Width, Height = d.Height;
    Visible = d.Visible;
    Command.OnSet([this](std::string command) {
        Command.Store(command);
        Program::Current().Sys().Media(*this, FileName, command);
    });
}

std::optional<MMControl::Button> MMControl::ButtonAt(Twips x) const {
    constexpr int n = int(std::size(kButtons));
    // The width is cut into equal slices, one per kButtons entry in order, and x falls in slice
    // x*n/Width; a non-positive width or an x outside the control gives nullopt.
    if (Width <= 0 || x < 0 || x >= Width) return std::nullopt;
    return kButtons[std::min(n - 1, int(x * n / Width))].button;
}

Twips MMControl::ButtonCentre(Button b) const {
    constexpr int n = int(std::size(kButtons));
    for (int i = 0; i < n; ++i)
        if (kButtons[i].button == b) return Width * (2 * i + 1) / (2 * n);
    return 0;
}

// Assigning Command runs its setter, so pushing sends the command at once; a button not in
// kButtons sends nothing.
void MMControl::Push(Button b) {
    for (const Transport& t : kButtons)
        if (t.button == b) Command = t.command;
}

MMControl::~MMControl() {
    // The device goes with its window: nothing keeps playing for a window that is gone.
    if (Program::Running()) Program::Current().Sys().MediaRelease(*this);
}

Menu::Menu(Form& owner, Design d, Menu* parent)
    : Caption(std::move(d.Caption)), Visible(d.Visible), Enabled(d.Enabled), owner_(owner), parent_(parent) {
    if (parent) {
        parent->items_.push_back(this);
    } else {
        // The window's first menu brings its bar, and the client area keeps
        // its designed height beneath it.
        Twips client = owner.ClientHeight();
        // The height is rebuilt from the client height read before the bar was added, plus the
        // border margins and the bar, so the window grows and the client area keeps its height.
        owner.menus_.push_back(this);
        owner.Height = client + MarginsOf(owner.BorderStyle).Height + owner.MenuBarHeight();
    }
}

char Menu::AccessKey() const { return AccessKeyOf(Caption); }

}  // namespace forms
