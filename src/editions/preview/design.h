#pragma once
// How the edition's windows are made. Most of them are the main program's
// pages turned into modal windows: their controls are read from a fresh,
// never loaded instance of the main program's class (its design state) and
// set down again, moved or recoloured where this edition differs. So the
// captions, fonts, pictures and frame lines stay those of the main program,
// and only the differences are written here.
#include <memory>
#include <string>
#include <vector>

#include "editions/close_box.h"
#include "editions/designs.h"
#include "forms/form.h"
#include "shell/conventions.h"

namespace preview {

using namespace forms;

// A window of the edition: top-level, with its caption and its control box,
// opened modally over the window it came from.
Form::Design Window(std::string caption, BorderStyle border, Twips width = 7320, Twips height = 4860,
                    Color back = LightGrey);

// A window of the edition that centres itself on the screen when it loads.
class Centred : public PopUp {
public:
    explicit Centred(Design d) : PopUp(std::move(d)) {}
    void Form_Load() override { shell::CenterForm(*this); }
};

// Nothing in the edition answers the pointer's moves: no link lights up.
void WithoutHover(Form& f);

// A window of the main program as the edition shows it: the same window with
// the close box and without its highlight.
template <class Main>
class Unlit : public editions::WithCloseBox<Main> {
public:
    Unlit() { WithoutHover(*this); }
};

// Opens a window of the edition modally over the current one; returns when it
// has been closed.
template <class T>
void Open() {
    Get<T>().Show(ShowMode::Modal);
}

// A control of a main-program window as it was designed, and the same
// design at another place or of another size, or with another caption.
using editions::At;
using editions::DesignOf;
using editions::Saying;

// A label in another colour.
Label::Design In(Label::Design d, Color color);
// A control taken out of its frame: its place is now counted from the window.
template <class D>
D OutOfFrame(D d, Twips frameLeft, Twips frameTop) {
    d.Left += frameLeft;
    d.Top += frameTop;
    return d;
}
Line::Design OutOfFrame(Line::Design d, Twips frameLeft, Twips frameTop);

// The frame lines of a main-program window, drawn again on this one.
using editions::CopyLines;

// The back link of the edition's full-size windows: one line higher than on the pages.
inline constexpr Twips kBackTop = 4440;

}  // namespace preview
