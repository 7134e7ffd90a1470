#pragma once
// What an edition that sets a main-program window down again, as a page or
// window of its own, takes from it: the designs of its controls, read back
// from a fresh, never loaded instance, and the few changes it makes to them.
#include <memory>
#include <string>
#include <vector>

#include "forms/form.h"

namespace editions {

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

// The frame lines of a main-program window, drawn again on another.
inline std::vector<std::unique_ptr<Line>> CopyLines(Form& f, const std::vector<std::unique_ptr<Line>>& lines) {
    std::vector<std::unique_ptr<Line>> copies;
    copies.reserve(lines.size());
    for (const auto& l : lines) copies.push_back(std::make_unique<Line>(f, DesignOf(*l)));
    return copies;
}

// The same design at another place.
template <class D>
D At(D d, Twips left, Twips top) {
    d.Left = left;
    d.Top = top;
    return d;
}
// ... and of another size.
template <class D>
D At(D d, Twips left, Twips top, Twips width, Twips height) {
    d = At(std::move(d), left, top);
    d.Width = width;
    d.Height = height;
    return d;
}
// A label with another caption.
inline Label::Design Saying(Label::Design d, std::string caption) {
    d.Caption = std::move(caption);
    return d;
}

}  // namespace editions
