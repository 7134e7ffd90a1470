#pragma once
#include "forms/form.h"

namespace forms {

// The painted control that takes the mouse at a point of the window's client
// area (twips), or null for the window's own background. Frames stand above
// the painted controls, later controls above earlier ones; lines and disabled
// pictures let the mouse through.
Control* HitTest(const Form& form, Twips x, Twips y);

// A control's rectangle in its window's client area.
struct RectT { Twips Left, Top, Width, Height; };
RectT BoundsInForm(const Control& c);

}  // namespace forms
