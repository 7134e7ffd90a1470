/*
 * Provides a page and a pop-up that hold only a back link. The page returns to Home through the
 * page switch, and the pop-up unloads itself. Both light the link white on hover and reset it when
 * the mouse moves over the window.
 */
#pragma once
// A window whose content is not written yet: only its way back.
#include "shell/container.h"

namespace shell {

template <class Home>
class PlaceholderPage : public Page {
public:
    PlaceholderPage() : Page(PageDesign()) {
        Label4.Click = [this] { ShowPage<Home>(*this); };
        HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
    }
    void Form_Activate() override {
        Left = 0;
        Top = 0;
    }
    Label Label4{*this, BackLink()};
};

class PlaceholderPopUp : public PopUp {
public:
    explicit PlaceholderPopUp(std::string caption)
        : PopUp({.Caption = std::move(caption), .ClientWidth = 4800, .ClientHeight = 2400,
                 .BorderStyle = BorderStyle::FixedToolWindow}) {
        Label4.Click = [this] { forms::Unload(*this); };
        HoverHighlight(White, {Lit(Label4, {}), Resets(*this, {&Label4})});
    }
    // The pop-up is centred as it loads, while the page is pinned to (0, 0) on each activation.
    void Form_Load() override { CenterForm(*this); }
    Label Label4{*this, BackLink(1965)};
};

}  // namespace shell
