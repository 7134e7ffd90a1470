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
// The window is unloaded: it leaves the screen at once, and nothing of it is
// read again.
void Detach(Form& form);
// The window is destroyed: its widgets go, and its window leaves the X server.
// Only once no handler of it runs, since it may have been unloaded from
// inside one of its widgets' own events.
void Destroy(Form& form);
}  // namespace view
}  // namespace forms
