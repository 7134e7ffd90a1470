/*
 * Finds the control under a point of a form, in twips. HitTest tries frames first, last in the
 * list first: the first visible frame holding the point gives its last painted, visible,
 * mouse-taking child whose form bounds hold the point, or else itself. Only when no frame holds
 * the point are painted controls outside frames tried, again last first.
 */
#include "forms/hittest.h"

#include <algorithm>
#include <cmath>

namespace forms {

namespace {

bool Contains(const RectT& r, Twips x, Twips y) {
    // Right and bottom edges are outside: Left 100 and Width 50 hold x from 100 to 149.
    return x >= r.Left && y >= r.Top && x < r.Left + r.Width && y < r.Top + r.Height;
}

RectT OwnBounds(const Control& c) {
    if (c.Kind() == ControlKind::Image) {
        auto& im = static_cast<const Image&>(c);
        return {c.Left, c.Top, im.ShownWidth(), im.ShownHeight()};
    }
    if (c.Kind() == ControlKind::Line) {
        auto& l = static_cast<const Line&>(c);
        // Endpoints (300,40) and (100,90) give {100, 40, 200, 50}.
        return {std::min(l.X1, l.X2), std::min(l.Y1, l.Y2), std::abs(l.X2 - l.X1), std::abs(l.Y2 - l.Y1)};
    }
    return {c.Left, c.Top, c.Width, c.Height};
}

bool Painted(const Control& c) { return !c.Windowed(); }

}  // namespace

RectT BoundsInForm(const Control& c) {
    RectT r = OwnBounds(c);
    if (const Frame* f = c.Container()) {
        // Only the direct frame's origin is added.
        r.Left += f->Left;
        r.Top += f->Top;
    }
    return r;
}

Control* HitTest(const Form& form, Twips x, Twips y) {
    const auto& cs = form.Controls();
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
        Control* c = *it;
        if (c->Kind() != ControlKind::Frame || !c->Visible || !Contains(OwnBounds(*c), x, y)) continue;
        for (auto jt = cs.rbegin(); jt != cs.rend(); ++jt) {
            Control* k = *jt;
            if (k->Container() == c && Painted(*k) && k->Visible && k->TakesMouse() &&
                Contains(BoundsInForm(*k), x, y))
                return k;
        }
        return c;
    }
    for (auto it = cs.rbegin(); it != cs.rend(); ++it) {
        Control* c = *it;
        if (c->Container() || !Painted(*c) || !c->Visible || !c->TakesMouse()) continue;
        if (Contains(OwnBounds(*c), x, y)) return c;
    }
    return nullptr;
}

}  // namespace forms
