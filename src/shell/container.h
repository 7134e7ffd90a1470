#pragma once
#include "shell/conventions.h"

namespace shell {

// The frame window whose client area holds the pages.
class MDIForm1 : public Container {
public:
    MDIForm1()
        : Container({.Caption = "Velmora del 1997/98",
                     .ClientWidth = 7320,
                     .ClientHeight = 4890,
                     .BackColor = LightGrey,
                     .BorderStyle = BorderStyle::Sizable,
                     .ControlBox = true,
                     .MinButton = true,
                     .MaxButton = true,
                     .ShowInTaskbar = true,
                     .Icon = "shell/app_icon.svg"}) {}

    void Form_Load() override { MDIForm_Load(); }
    void MDIForm_Load() { CenterForm(*this); }
};

// A full-size page of the container.
inline Form::Design PageDesign(Color back = LightGrey, Twips height = 4860) {
    return {.ClientWidth = 7320, .ClientHeight = height, .BackColor = back};
}

}  // namespace shell
