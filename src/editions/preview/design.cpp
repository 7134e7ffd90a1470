/*
 * Helpers the edition's windows are built from: a standard top-level window design, a recoloured
 * label, a line moved out of its frame, and a form whose pointer moves are cleared.
 */
#include "editions/preview/design.h"

#include "forms/program.h"

namespace preview {

Form::Design Window(std::string caption, BorderStyle border, Twips width, Twips height, Color back) {
    return {.Caption = std::move(caption), .ClientWidth = width, .ClientHeight = height, .BackColor = back,
            .BorderStyle = border, .ControlBox = true};
}

void WithoutHover(Form& f) {
    f.MouseMove = nullptr;
    for (Control* c : f.Controls()) c->MouseMove = nullptr;
}

Label::Design In(Label::Design d, Color color) {
    d.ForeColor = color;
    return d;
}

// Both ends move by the frame's offset, since a line has no Left or Top of its own.
Line::Design OutOfFrame(Line::Design d, Twips frameLeft, Twips frameTop) {
    d.X1 += frameLeft;
    d.X2 += frameLeft;
    d.Y1 += frameTop;
    d.Y2 += frameTop;
    return d;
}

}  // namespace preview
