#include "editions/runtime4/container.h"

#include "forms/program.h"

namespace runtime4 {

void ResizeContainer(const ContainerResize& row) {
    Form& c = Get<MDIForm1>();
    c.Height = row.Height;
    if (row.Width > 0) c.Width = row.Width;
    if (row.Recentre) shell::CenterForm(c);
}

void ButtonFacePage(Form& page, std::initializer_list<Label*> opaqueLinks) {
    page.BackColor = ButtonFace;
    for (Label* l : opaqueLinks) {
        l->Opaque = true;
        l->BackColor = ButtonFace;
    }
}

void MenuHover(Form& page, const std::vector<Label*>& menu, Label& back) {
    std::vector<shell::Hover> rows;
    for (Label* l : menu) rows.push_back(shell::Lit(*l, {}));
    rows.push_back(shell::Lit(back, menu));
    std::vector<Label*> all = menu;
    all.push_back(&back);
    rows.push_back(shell::Resets(page, all));
    shell::HoverHighlight(White, rows);
}

namespace paging {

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

std::vector<std::unique_ptr<Line>> CopyLines(Form& f, const std::vector<std::unique_ptr<Line>>& lines) {
    std::vector<std::unique_ptr<Line>> copies;
    for (const auto& l : lines)
        copies.push_back(std::make_unique<Line>(
            f, Line::Design{l->X1, l->Y1, l->X2, l->Y2, l->BorderWidth, l->BorderColor, l->Visible}));
    return copies;
}

}  // namespace paging
}  // namespace runtime4
