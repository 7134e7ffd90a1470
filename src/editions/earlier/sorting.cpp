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
    ::arrays::SortAnimation({*this, anima, Spiega,
                             {
                                 {"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}, {"Label4", &Label4},
                                 {"Label5", &Label5}, {"Label6", &Label6}, {"Label7", &Label7}, {"Label8", &Label8},
                                 {"min1", &min1},     {"min2", &min2},     {"min3", &min3},     {"min4", &min4},
                                 {"min5", &min5},     {"none", &none},     {"lin1", &lin1},     {"lin2", &lin2},
                                 {"lin3", &lin3},     {"lin4", &lin4},     {"lin5", &lin5},     {"lin6", &lin6},
                                 {"lin7", &lin7},     {"Lin8", &Lin8},     {"lin9", &lin9},
                             }},
                            RippleScript());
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
    ::arrays::SortAnimation({*this, anima, Spiega,
                             {
                                 {"Label1", &Label1}, {"Label2", &Label2}, {"Label3", &Label3}, {"Label4", &Label4},
                                 {"Label5", &Label5}, {"min1", &min1},     {"min2", &min2},     {"min3", &min3},
                                 {"min4", &min4},     {"min5", &min5},     {"none", &none},     {"lin1", &lin1},
                                 {"Lin2", &Lin2},     {"Lin3", &Lin3},     {"Lin4", &Lin4},     {"fla", &fla},
                                 {"flag", &flag},
                             }},
                            BubbleScript());
}

}  // namespace earlier
