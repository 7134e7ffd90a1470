/*
 * Resizes the frame window, gives pages the button-face look and installs the hover rule; pages
 * call these from their constructors and handlers.
 */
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
    // An empty list means a menu link resets nothing; the back link resets the menu links, and the
    // page resets all of them.
    for (Label* l : menu) rows.push_back(shell::Lit(*l, {}));
    rows.push_back(shell::Lit(back, menu));
    std::vector<Label*> all = menu;
    all.push_back(&back);
    rows.push_back(shell::Resets(page, all));
    shell::HoverHighlight(White, rows);
}

}  // namespace runtime4
