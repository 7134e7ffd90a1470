#pragma once
// The engine of the sort demonstrations. A demonstration is nothing but a
// script: a table of steps, each of which moves, recolours, shows or hides a
// few controls of its window, writes a comment into the balloon and pauses.
// Nothing is computed, so a new demonstration, or the same one with other
// timings, is a new table and never new code.
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"

namespace arrays {

using forms::Color;
using forms::Twips;

// One change a step makes to a control of the window, named as the window names it.
struct Change {
    enum class Op { Show, Hide, Left, Colour, Caption };
    Op op;
    std::string_view control;
    Twips left = 0;           // Left
    Color colour = 0;         // Colour: the text colour of a label
    std::string_view text{};  // Caption of a label
};

// The words the script tables are written in, kept apart so that they cannot
// be mistaken for a window's own Show and Hide.
namespace change {
inline Change Show(std::string_view c) { return {Change::Op::Show, c}; }
inline Change Hide(std::string_view c) { return {Change::Op::Hide, c}; }
inline Change MoveTo(std::string_view c, Twips left) { return {Change::Op::Left, c, left}; }
inline Change Paint(std::string_view c, Color colour) { return {Change::Op::Colour, c, 0, colour}; }
inline Change Write(std::string_view c, std::string_view text) { return {Change::Op::Caption, c, 0, 0, text}; }
}  // namespace change

// A row of a script: the number in its marker ("passo" and the number), the
// changes in the order they are made, the balloon's comment and the pause after it.
struct Step {
    int marker;
    std::vector<Change> changes;
    std::string_view balloon;
    int pause;  // whole seconds
};

// What the script does after the pause of its last step: write the marker
// once more, then either close the window or leave it on its last picture.
struct Finale {
    int marker;
    bool closes;
};

struct Script {
    std::vector<Step> steps;
    Finale finale;
};

// What the engine needs of a window: the window itself, its hidden marker
// control, its balloon label and its controls by name.
struct Stage {
    forms::Form& window;
    forms::Label& marker;
    forms::Label& balloon;
    std::map<std::string_view, forms::Control*> cast;
};

enum class RunEnd {
    Finished,     // the finale has run (a closing finale has unloaded the window)
    Interrupted,  // the marker no longer read its step's value
    Closed,       // the window was unloaded during a pause
    Ending,       // the program is ending
};

// "passo" followed by the number.
std::string Marker(int number);

// Runs the script on the window, from its first step, inside the handler that
// calls it (the window's activation handler) and returns when the script ends.
// Once the window has been closed or the program is ending nothing of the
// window is touched any more. A change naming a control the window does not
// have, or asking a label's colour or caption of another control, is a fault
// of the table and throws std::logic_error before anything is changed.
RunEnd SortAnimation(const Stage& stage, const Script& script);

}  // namespace arrays
