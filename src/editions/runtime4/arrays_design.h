#pragma once
// What the arrays chapter of the version-4 build, and the stand-alone
// insertion-sort program made from it, take from the finished program's
// windows: the designs of their controls, read from a fresh, never loaded
// instance and set down again; and the container resize that the chapter's
// handlers carry, as a row of fixed numbers.
#include <string>

#include "forms/program.h"
#include "shell/conventions.h"

namespace runtime4::chapter {

using namespace forms;

inline Label::Design DesignOf(const Label& l) {
    return {.Caption = l.Caption, .Left = l.Left, .Top = l.Top, .Width = l.Width, .Height = l.Height,
            .ForeColor = l.DesignForeColor, .Font = l.Font, .Opaque = l.Opaque, .BackColor = l.BackColor,
            .Alignment = l.Alignment, .MousePointer = l.MousePointer, .ToolTipText = l.ToolTipText,
            .Visible = l.Visible,
            .MouseIcon = l.MousePointer == MousePointer::Custom ? l.MouseIcon.Source : std::string()};
}

inline Image::Design DesignOf(const Image& i) {
    return {.Picture = i.Picture.Source, .Left = i.Left, .Top = i.Top, .Width = i.Width, .Height = i.Height,
            .Stretch = i.Stretch, .Border = i.Border, .MousePointer = i.MousePointer, .ToolTipText = i.ToolTipText,
            .Visible = i.Visible, .Enabled = i.Enabled,
            .MouseIcon = i.MousePointer == MousePointer::Custom ? i.MouseIcon.Source : std::string()};
}

inline Line::Design DesignOf(const Line& l) {
    return {.X1 = l.X1, .Y1 = l.Y1, .X2 = l.X2, .Y2 = l.Y2, .BorderWidth = l.BorderWidth,
            .BorderColor = l.BorderColor, .Visible = l.Visible};
}

// The same design at another place, and of another size.
template <class D>
D At(D d, Twips left, Twips top) {
    d.Left = left;
    d.Top = top;
    return d;
}
template <class D>
D At(D d, Twips left, Twips top, Twips width, Twips height) {
    d = At(std::move(d), left, top);
    d.Width = width;
    d.Height = height;
    return d;
}
inline Label::Design Saying(Label::Design d, std::string caption) {
    d.Caption = std::move(caption);
    return d;
}
// This build's labels paint the desktop's button face behind their caption.
inline Label::Design Opaque(Label::Design d) {
    d.Opaque = true;
    d.BackColor = ButtonFace;
    return d;
}
inline void MakeOpaque(Label& l) {
    l.Opaque = true;
    l.BackColor = ButtonFace;
}

// The size of a standard page plus the container's caption bar and borders.
inline constexpr Twips kHomeHeight = 5265;
inline constexpr Twips kHomeWidth = 7440;

enum class When { Before, After };

// A handler's resize of the container: the outer height, the width (0 leaves
// it as it is), whether the container is centred again, and when, against the
// handler's page switch.
struct Resize {
    const char* handler;
    Twips height;
    Twips width;
    bool recentre;
    When when;
};

inline void ResizeContainer(const Resize& r) {
    Form* c = Program::Current().ContainerForm();
    if (!c) return;
    c->Height = r.height;
    if (r.width > 0) c->Width = r.width;
    if (r.recentre) shell::CenterForm(*c);
}

template <class T>
T& ShowPageResized(Form& current, const Resize& r, shell::Order order = shell::Order::ShowFirst) {
    if (r.when == When::Before) ResizeContainer(r);
    T& target = shell::ShowPage<T>(current, order);
    if (r.when == When::After) ResizeContainer(r);
    return target;
}

}  // namespace runtime4::chapter
