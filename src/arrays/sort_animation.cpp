#include "arrays/sort_animation.h"

#include <stdexcept>

#include "forms/program.h"
#include "shell/conventions.h"

namespace arrays {

namespace {

forms::Control& Find(const Stage& stage, std::string_view name) {
    auto it = stage.cast.find(name);
    if (it == stage.cast.end() || !it->second)
        throw std::logic_error("sort script names an unknown control: " + std::string(name));
    return *it->second;
}

bool NeedsLabel(Change::Op op) { return op == Change::Op::Colour || op == Change::Op::Caption; }

// A faulty table is found before the first step, so it never leaves a half-run picture.
void Check(const Stage& stage, const Script& script) {
    for (const Step& step : script.steps)
        for (const Change& c : step.changes) {
            const forms::Control& target = Find(stage, c.control);
            if (NeedsLabel(c.op) && target.Kind() != forms::ControlKind::Label)
                throw std::logic_error("sort script sets a label's property on " + std::string(c.control));
        }
}

void Apply(const Stage& stage, const Change& c) {
    forms::Control& target = Find(stage, c.control);
    switch (c.op) {
    case Change::Op::Show: target.Visible = true; break;
    case Change::Op::Hide: target.Visible = false; break;
    case Change::Op::Left: target.Left = c.left; break;
    case Change::Op::Colour: static_cast<forms::Label&>(target).ForeColor = c.colour; break;
    case Change::Op::Caption: static_cast<forms::Label&>(target).Caption = std::string(c.text); break;
    }
}

}  // namespace

std::string Marker(int number) { return "passo" + std::to_string(number); }

RunEnd SortAnimation(const Stage& stage, const Script& script) {
    Check(stage, script);
    for (const Step& step : script.steps) {
        const std::string marker = Marker(step.marker);
        stage.marker.Caption = marker;
        for (const Change& c : step.changes) Apply(stage, c);
        stage.balloon.Caption = std::string(step.balloon);
        // The marker is the run's only memory; a step that finds another
        // value there is no longer the step that should go on.
        if (stage.marker.Caption != marker) return RunEnd::Interrupted;
        switch (shell::WaitSeconds(stage.window, step.pause)) {
        case forms::Pause::Done: break;
        case forms::Pause::Unloaded: return RunEnd::Closed;
        case forms::Pause::Ending: return RunEnd::Ending;
        }
    }
    stage.marker.Caption = Marker(script.finale.marker);
    // The window is only marked as closed here; it is destroyed once its
    // activation handler has returned, and nothing touches it after this.
    if (script.finale.closes) forms::Unload(stage.window);
    return RunEnd::Finished;
}

}  // namespace arrays
