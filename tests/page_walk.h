#pragma once
// A walk through pages, as a user clicks from one to the next: each hop
// clicks a control of the page in sight and expects another page, alone in
// sight, at (0, 0) and active.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "forms/testing.h"

namespace page_walk {

struct Hop {
    const char* what;
    std::function<const forms::Control&(forms::testing::User&)> click;
    std::function<forms::Form*(forms::testing::User&)> from, to;
};

// The control may be a member of a base of From.
template <class From, class To, class C, class Owner>
Hop Go(const char* what, C Owner::*control) {
    return {what,
            [control](forms::testing::User& u) -> const forms::Control& { return u.Find<From>()->*control; },
            [](forms::testing::User& u) -> forms::Form* { return u.Find<From>(); },
            [](forms::testing::User& u) -> forms::Form* { return u.Find<To>(); }};
}

enum class Target {
    AsItIs,
    // A loaded target is first pushed out of place, so a switch that leaves
    // the position out must still end at (0, 0).
    OutOfPlace,
};

inline void Walk(forms::testing::User& u, std::span<const Hop> hops, Target target = Target::AsItIs) {
    for (const Hop& h : hops) {
        SCOPED_TRACE(h.what);
        forms::Form* from = h.from(u);
        ASSERT_NE(from, nullptr);
        ASSERT_TRUE(from->Visible);
        if (target == Target::OutOfPlace)
            if (forms::Form* t = h.to(u)) u.Do([&] { t->Left = 345, t->Top = 210; });
        u.Click(h.click(u));
        forms::Form* to = h.to(u);
        ASSERT_NE(to, nullptr);
        EXPECT_TRUE(to->Visible);
        EXPECT_EQ(to->Left, 0);
        EXPECT_EQ(to->Top, 0);
        EXPECT_FALSE(from->Visible);
        EXPECT_EQ(u.Active(), to);
        std::vector<std::string> visible;
        u.Do([&] {
            for (forms::Form* f : forms::Program::Current().LoadedForms())
                if (f->Kind() == forms::FormKind::Page && f->Visible) visible.push_back(f->TypeName());
        });
        EXPECT_EQ(visible, std::vector<std::string>{to->TypeName()});
    }
}

}  // namespace page_walk
