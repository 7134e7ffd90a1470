#include "editions/earlier/sorting.h"

#include "shell/container.h"

namespace earlier {

namespace {

// The main program's script with the pause after each step (counted from 1)
// given by `pause`.
template <class F>
::arrays::Script Retimed(const ::arrays::Script& main, F pause) {
    ::arrays::Script s = main;
    for (std::size_t i = 0; i < s.steps.size(); ++i) s.steps[i].pause = pause(int(i) + 1);
    return s;
}

}  // namespace

const ::arrays::Script& RippleScript() {
    // The two steps that end a pass keep their shorter pause; the first step is quicker.
    static const ::arrays::Script s = Retimed(::arrays::RippleScript(), [](int step) {
        if (step == 1) return 3;
        if (step == 5 || step == 15) return 4;
        return 7;
    });
    return s;
}

const ::arrays::Script& BubbleScript() {
    static const ::arrays::Script s =
        Retimed(::arrays::BubbleScript(), [](int step) { return step == 1 ? 4 : 7; });
    return s;
}

// --- ripplas ---

ripplas::ripplas() { Wire(Label9.Click, &ripplas::Label9_Click); }

void ripplas::Form_Activate() {
    ::arrays::SortAnimation({*this, anima, Spiega, Cast()}, RippleScript());
}

// Only this way out gives the container its size of the time, centred again.
void ripplas::Label9_Click() {
    Unload(*this);
    Form& container = Get<shell::MDIForm1>();
    container.Height = kContainerHeight;
    container.Width = kContainerWidth;
    shell::CenterForm(container);
}

// --- bubblas ---

void bubblas::Form_Activate() {
    ::arrays::SortAnimation({*this, anima, Spiega, Cast()}, BubbleScript());
}

}  // namespace earlier
