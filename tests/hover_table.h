#pragma once
// Hover tables: one row for each place the pointer can stop on a window (a
// control, or the window's own background), with the colour every watched
// link must show once the pointer is there.
//
// Each row starts from every link lit: all of them wear the colour Kept,
// which no design uses. The pointer then moves onto the row's place, and each
// link must show what that place's handler gives it: its highlight, its
// design colour (a reset), or Kept, when the handler leaves it alone. So a
// reset left out of a handler shows, whatever the rows before it did. Each
// row also checks that the screen shows what the model says.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/hittest.h"
#include "forms/qt/views.h"
#include "forms/testing.h"

namespace hover_table {

// Worn by every link before each row: a link still wearing it afterwards was
// left alone by the handler.
inline constexpr forms::Color Kept = 0x563412;
// In a row, for "back to its design colour", where a table states the rule
// rather than each link's colour.
inline constexpr forms::Color Design = 0x563413;

// The pointer's stop: a control, a point of the window, or the window's
// background at the point the window's table names.
struct Over {
    std::function<const forms::Control*(forms::Form&)> control;  // none: a point
    forms::Twips x = -1, y = -1;                                  // the point; -1: the table's background point
};
inline const Over kBackground{};
template <class P, class C>
Over On(C P::*member) {
    return {[member](forms::Form& f) -> const forms::Control* { return &(static_cast<P&>(f).*member); }};
}
inline Over On(const forms::Control& c) {
    return {[&c](forms::Form&) { return &c; }};
}
inline Over At(forms::Twips x, forms::Twips y) { return {nullptr, x, y}; }

inline std::string Name(forms::Color c) {
    if (c == Kept) return "left alone";
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%06X", unsigned(c));
    return hex;
}

struct HoverRow {
    const char* what;  // the handler, or the control without one
    Over over;
    std::vector<forms::Color> expected;  // the watched links, in the order of the window's list
    // What else the row checks, for windows whose hover shows more than colours.
    std::function<void(forms::Form&)> alsoCheck = {};
};

template <class P, class... L>
std::function<std::vector<forms::Label*>(forms::Form&)> Links(L P::*... members) {
    return [=](forms::Form& f) { return std::vector<forms::Label*>{&(static_cast<P&>(f).*members)...}; };
}

// A point of the window's own background, clear of every control: where a
// table names none.
inline std::pair<forms::Twips, forms::Twips> FreePoint(const forms::Form& f) {
    for (forms::Twips y = 60; y < f.ClientHeight(); y += 120)
        for (forms::Twips x = f.ClientWidth() - 60; x > 0; x -= 120) {
            if (forms::HitTest(f, x, y)) continue;
            bool covered = false;
            for (const forms::Control* c : f.Controls()) {
                if (!c->Windowed() || !c->Visible) continue;
                forms::RectT b = forms::BoundsInForm(*c);
                covered = covered || (x >= b.Left && y >= b.Top && x < b.Left + b.Width && y < b.Top + b.Height);
            }
            if (!covered) return {x, y};
        }
    ADD_FAILURE() << f.TypeName() << " shows no background";
    return {0, 0};
}

// Runs a window's rows; the background is reached at (freeX, freeY), or at a
// free point of it when the table gives none (-1). Where a
// window's hover shows more than colours, alsoLight shows all of it too.
inline void Rows(forms::testing::User& u, forms::Form& window, const std::vector<forms::Label*>& links,
                 const std::vector<HoverRow>& rows, forms::Twips freeX, forms::Twips freeY,
                 const std::function<void(forms::Form&)>& alsoLight = {}) {
    for (const HoverRow& r : rows) {
        SCOPED_TRACE(window.TypeName() + ": " + r.what);
        ASSERT_EQ(r.expected.size(), links.size()) << "one colour for each watched link";
        if (!r.over.control && r.over.x < 0 && freeX < 0) std::tie(freeX, freeY) = FreePoint(window);
        // The place, in the window's twips: a control's centre, or a point.
        forms::Twips x = r.over.x < 0 ? freeX : r.over.x, y = r.over.y < 0 ? freeY : r.over.y;
        if (r.over.control) {
            forms::RectT b = forms::BoundsInForm(*r.over.control(window));
            x = b.Left + b.Width / 2;
            y = b.Top + b.Height / 2;
        }
        // The pointer first rests two pixels aside, so that it truly moves onto
        // the place afterwards (a move to where it already is tells nobody);
        // then every link is lit, and the pointer moves.
        u.Move(window, x >= 30 ? x - 30 : x + 30, y);
        u.Do([&] {
            for (forms::Label* l : links) l->ForeColor = Kept;
            if (alsoLight) alsoLight(window);
            // Lit behind the program's back, so painted by the test itself:
            // the screen then shows only what the program changes on the move.
            if (auto* v = forms::qt::ViewOf(&window)) v->update();
        });
        if (r.over.control) u.Move(*r.over.control(window));
        else u.Move(window, x, y);
        std::string wrong;
        for (size_t i = 0; i < links.size(); ++i) {
            forms::Color want = r.expected[i] == Design ? links[i]->DesignForeColor : r.expected[i];
            if (links[i]->ForeColor != want)
                wrong += "\n  link " + std::to_string(i + 1) + " \"" + links[i]->Caption + "\": " +
                         Name(links[i]->ForeColor) + ", expected " + Name(want);
        }
        EXPECT_TRUE(wrong.empty()) << wrong;
        // What the user sees is the window as last painted: a change that
        // does not make it paint again leaves the old colours in sight.
        EXPECT_TRUE(u.ScreenShowsModel(window)) << "the screen still shows the window as it was";
        if (r.alsoCheck) r.alsoCheck(window);
    }
}

}  // namespace hover_table
