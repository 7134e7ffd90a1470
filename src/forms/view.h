#pragma once
// What the pump asks of the view (the Qt side).
namespace forms {
class Program;
class Form;
namespace view {
// Brings every window on screen in line with its model.
void Sync(Program& program);
// Delivers every pending event, without waiting.
void ProcessEvents();
// The window is gone: its widgets go, and nothing of it is read again.
void Detach(Form& form);
}  // namespace view
}  // namespace forms
