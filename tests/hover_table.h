#pragma once
// Hover tables: the pointer stops on a control (or on the page's background)
// and every watched link must show its expected colour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/testing.h"

namespace hover_table {

// The pointer's stop: a control, or the page's own background.
struct Over {
    std::function<const forms::Control*(forms::Form&)> control;  // none: the background
};
inline const Over kBackground{};
template <class P, class C>
Over On(C P::*member) {
    return {[member](forms::Form& f) -> const forms::Control* { return &(static_cast<P&>(f).*member); }};
}

struct HoverStep {
    const char* what;
    Over over;
    std::vector<forms::Color> expected;  // the watched links, in the order of the page's row
};

template <class P, class... L>
std::function<std::vector<const forms::Label*>(forms::Form&)> Links(L P::*... members) {
    return [=](forms::Form& f) { return std::vector<const forms::Label*>{&(static_cast<P&>(f).*members)...}; };
}

// Runs a page's steps; the background is reached at (freeX, freeY).
inline void Steps(forms::testing::User& u, forms::Form& page, const std::vector<const forms::Label*>& links,
                  const std::vector<HoverStep>& steps, forms::Twips freeX, forms::Twips freeY) {
    for (const HoverStep& s : steps) {
        SCOPED_TRACE(page.TypeName() + ": " + s.what);
        if (s.over.control) u.Move(*s.over.control(page));
        else u.Move(page, freeX, freeY);
        std::vector<forms::Color> colours;
        for (const forms::Label* l : links) colours.push_back(l->ForeColor);
        EXPECT_EQ(colours, s.expected);
    }
}

}  // namespace hover_table
