#include "editions/preview/design.h"

#include <cmath>

#include "forms/program.h"

namespace preview {

Form::Design Window(std::string caption, BorderStyle border, Twips width, Twips height, Color back) {
    return {.Caption = std::move(caption), .ClientWidth = width, .ClientHeight = height, .BackColor = back,
            .BorderStyle = border, .ControlBox = true};
}

void WithoutHover(Form& f) {
    f.MouseMove = nullptr;
    for (Control* c : f.Controls()) c->MouseMove = nullptr;
}

Label::Design DesignOf(const Label& l) {
    return {.Caption = l.Caption, .Left = l.Left, .Top = l.Top, .Width = l.Width, .Height = l.Height,
            .ForeColor = l.DesignForeColor, .Font = l.Font, .Opaque = l.Opaque, .BackColor = l.BackColor,
            .Alignment = l.Alignment, .MousePointer = l.MousePointer, .ToolTipText = l.ToolTipText,
            .Visible = l.Visible,
            .MouseIcon = l.MousePointer == MousePointer::Custom ? l.MouseIcon.Source : std::string()};
}

Image::Design DesignOf(const Image& i) {
    return {.Picture = i.Picture.Source, .Left = i.Left, .Top = i.Top, .Width = i.Width, .Height = i.Height,
            .Stretch = i.Stretch, .Border = i.Border, .MousePointer = i.MousePointer, .ToolTipText = i.ToolTipText,
            .Visible = i.Visible, .Enabled = i.Enabled,
            .MouseIcon = i.MousePointer == MousePointer::Custom ? i.MouseIcon.Source : std::string()};
}

Line::Design DesignOf(const Line& l) {
    return {.X1 = l.X1, .Y1 = l.Y1, .X2 = l.X2, .Y2 = l.Y2, .BorderWidth = l.BorderWidth,
            .BorderColor = l.BorderColor, .Visible = l.Visible};
}

Label::Design In(Label::Design d, Color color) {
    d.ForeColor = color;
    return d;
}

Label::Design Saying(Label::Design d, std::string caption) {
    d.Caption = std::move(caption);
    return d;
}

Line::Design OutOfFrame(Line::Design d, Twips frameLeft, Twips frameTop) {
    d.X1 += frameLeft;
    d.X2 += frameLeft;
    d.Y1 += frameTop;
    d.Y2 += frameTop;
    return d;
}

std::vector<std::unique_ptr<Line>> CopyLines(Form& f, const std::vector<std::unique_ptr<Line>>& lines) {
    std::vector<std::unique_ptr<Line>> copies;
    copies.reserve(lines.size());
    for (const auto& l : lines) copies.push_back(std::make_unique<Line>(f, DesignOf(*l)));
    return copies;
}

void StartUpCentre(Form& f) {
    ScreenSize screen = Screen();
    auto pixels = [](Twips t) { return static_cast<int>(std::lround(t / kTwipsPerPixel)); };
    f.Left = Twips((pixels(screen.Width) - pixels(f.Width)) / 2 * kTwipsPerPixel);
    f.Top = Twips((pixels(screen.Height) - pixels(f.Height)) / 2 * kTwipsPerPixel);
}

}  // namespace preview
