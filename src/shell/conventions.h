#pragma once
// What every window of the class programs shares: the page switch, centring,
// the back link, the hover highlight of link labels and the timed pause.
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "forms/form.h"
#include "forms/program.h"

namespace shell {

using namespace forms;

// A decoration line as a table row: x1, y1, x2, y2.
using Segment = Twips[4];
// The frames and connectors of a window, black, from its table of segments.
std::vector<std::unique_ptr<Line>> DrawLines(Form& f, std::span<const Segment> segments, int width = 3);

// Centres a window on the screen, on its outer size, in single precision:
// an odd difference leaves half a twip.
void CenterForm(Form& f);

enum class Order { ShowFirst, HideFirst };

// Switches from the current page to another: the target at (0, 0), shown,
// and the current page hidden.
template <class T>
T& ShowPage(Form& current, Order order = Order::ShowFirst) {
    T& target = Get<T>();
    target.Left = 0;
    target.Top = 0;
    if (order == Order::HideFirst) current.Visible = false;
    target.Visible = true;
    if (order == Order::ShowFirst && &current != &target) current.Visible = false;
    return target;
}

// Opens a pop-up over the current window; returns when it has been closed.
template <class T>
void PopUp(ShowMode mode = ShowMode::Modal) {
    Get<T>().Show(mode);
}

// The " Ritorno..." link in the bottom-left corner of a window.
Label::Design BackLink(Twips top = 4540, Color color = Blue, Twips height = 375);

// Pauses the running handler of owner for n whole seconds of elapsed time,
// delivering events meanwhile. The time is tested before the first event is
// let through, so a pause of 0 lets none through.
Pause WaitSeconds(Form& owner, int n);

// One row of a window's hover table: moving over `over` lights `lit` (if any)
// in the highlight colour and sets the `reset` links back to their design colours.
struct Hover {
    Handler* over;
    Label* lit;
    std::vector<Label*> reset;
    std::optional<Color> colour;
};
inline Hover Lit(Label& link, std::vector<Label*> reset, std::optional<Color> colour = {}) {
    return {&link.MouseMove, &link, std::move(reset), colour};
}
inline Hover Resets(Control& c, std::vector<Label*> reset) { return {&c.MouseMove, nullptr, std::move(reset), {}}; }
inline Hover Resets(Form& f, std::vector<Label*> reset) { return {&f.MouseMove, nullptr, std::move(reset), {}}; }

// Wires the mouse-move handlers of a window from its hover table.
void HoverHighlight(Color highlight, const std::vector<Hover>& rows);

}  // namespace shell
