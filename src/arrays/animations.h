#pragma once
// The two sort demonstrations opened by the sorting lessons: the selection
// sort ("Ripple") on eight numbers and the bubble sort with its flag on five.
// Each window is its drawn row of cells, its number labels, the pointers and
// connectors the script shows and hides, a balloon for the comments and a
// speaker; the script itself is a table run by SortAnimation.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "arrays/sort_animation.h"
#include "shell/conventions.h"

namespace arrays {

using namespace forms;

// The scripts, one row per step, for the windows below and for any build that
// reuses them.
const Script& RippleScript();
const Script& BubbleScript();

// A number of the row: red, in a large face, one blank before the digit.
inline Label::Design NumberLabel(const char* caption, Twips left) {
    return {.Caption = caption, .Left = left, .Top = 480, .Width = 375, .Height = 495, .ForeColor = Red,
            .Font = {"MS Sans Serif", 18.0f, true}};
}
// A pointer picture under a cell, hidden until the script shows it.
inline Image::Design Pointer(const char* picture, Twips left) {
    return {.Picture = picture, .Left = left, .Top = 1200, .Width = 480, .Height = 480, .Visible = false};
}
inline constexpr const char* kHand = "lessons/anim/hand.svg";
inline constexpr const char* kCross = "lessons/anim/cross.svg";
// A connector between the centres of two cells, hidden until the script shows it.
inline Line::Design Connector(Twips x1, Twips x2) { return {x1, 1800, x2, 1800, 3, Black, false}; }
// The balloon's comment, in the label's default colour.
inline Label::Design Balloon(Twips left, Twips top, Twips width, Twips height) {
    return {.Caption = "", .Left = left, .Top = top, .Width = width, .Height = height, .ForeColor = Black,
            .Font = {"MS Sans Serif", 9.75f, true}};
}
// The marker of the running step. The windows had a command button placed
// below their client area; a hidden label keeps the caption just as well.
inline Label::Design StepMarker() {
    return {.Caption = "Command1", .Left = 5520, .Top = 6240, .Width = 1695, .Height = 495, .Visible = false};
}

// The selection sort, 31 steps on 3 8 1 0 5 7 2 6; it closes itself at the end.
class ripplas : public PopUp {
public:
    ripplas();
    void Form_Load() override;
    void Form_Activate() override;
    void Label9_Click();

    // Line2, Line1 and Line4 to Line12: the eight cells of the row.
    std::vector<std::unique_ptr<Line>> Row;
    Line lin1{*this, Connector(1200, 1800)};
    Line lin2{*this, Connector(1200, 2400)};
    Line lin3{*this, Connector(1200, 3000)};
    Line lin4{*this, Connector(1200, 3600)};
    Line lin5{*this, Connector(1200, 4200)};
    Line lin6{*this, Connector(1200, 4800)};
    Line lin7{*this, Connector(1200, 5400)};
    Line Lin8{*this, Connector(1800, 2400)};
    Line lin9{*this, Connector(1800, 3000)};
    Label Label1{*this, NumberLabel(" 3", 1080)};
    Label Label2{*this, NumberLabel(" 8", 1680)};
    Label Label3{*this, NumberLabel(" 1", 2280)};
    Label Label4{*this, NumberLabel(" 0", 2880)};
    Label Label5{*this, NumberLabel(" 5", 3480)};
    Label Label6{*this, NumberLabel(" 7", 4080)};
    Label Label7{*this, NumberLabel(" 2", 4680)};
    Label Label8{*this, NumberLabel(" 6", 5280)};
    Image min1{*this, Pointer(kHand, 960)};
    Image min2{*this, Pointer(kHand, 1560)};
    Image min3{*this, Pointer(kHand, 2160)};
    Image min4{*this, Pointer(kHand, 2760)};
    Image min5{*this, Pointer(kHand, 4560)};
    Image none{*this, Pointer(kCross, 360)};
    Image Image2{*this, {.Picture = "lessons/anim/balloon.svg", .Left = 1440, .Top = 2160, .Width = 4695,
                         .Height = 2175, .Stretch = true}};
    Label Spiega{*this, Balloon(2520, 2400, 2895, 1095)};
    Image Image1{*this, {.Picture = "lessons/anim/speaker.svg", .Left = 5520, .Top = 3840, .Width = 1695,
                         .Height = 1845, .Stretch = true}};
    Label anima{*this, StepMarker()};
    Label Label9{*this, shell::BackLink(5280)};

protected:
    // The controls that the script names, by their names: also for the builds
    // that run this window on a script of their own.
    std::map<std::string_view, Control*> Cast();
};

// The bubble sort with its flag, 35 steps on 4 3 5 6 2; it stays open on the
// sorted row until the back link closes it.
class bubblas : public PopUp {
public:
    bubblas();
    void Form_Load() override;
    void Form_Activate() override;
    void Label9_Click();

    // Line2, Line1 and Line4 to Line9: the five cells of the row.
    std::vector<std::unique_ptr<Line>> Row;
    Line lin1{*this, Connector(2160, 2880)};
    Line Lin2{*this, Connector(2880, 3600)};
    Line Lin3{*this, Connector(3600, 4320)};
    Line Lin4{*this, Connector(4320, 5040)};
    Label Label1{*this, NumberLabel(" 4", 1920)};
    Label Label2{*this, NumberLabel(" 3", 2640)};
    Label Label3{*this, NumberLabel(" 5", 3360)};
    Label Label4{*this, NumberLabel(" 6", 4080)};
    Label Label5{*this, NumberLabel(" 2", 4800)};
    Image min1{*this, Pointer(kHand, 1920)};
    Image min2{*this, Pointer(kHand, 2640)};
    Image min3{*this, Pointer(kHand, 3360)};
    Image min4{*this, Pointer(kHand, 4080)};
    Image min5{*this, Pointer(kHand, 4800)};
    Image none{*this, Pointer(kCross, 480)};
    Image fla{*this, {.Picture = "lessons/anim/flag_figure.svg", .Left = 0, .Top = 2040, .Width = 2055, .Height = 1950,
                      .Stretch = true, .Visible = false}};
    // Written on the yellow flag of the figure.
    Label flag{*this, {.Caption = "", .Left = 1450, .Top = 2135, .Width = 615, .Height = 495, .ForeColor = Blue,
                       .Font = {"Times New Roman", 24.0f, true}}};
    Image Image2{*this, {.Picture = "lessons/anim/balloon.svg", .Left = 2280, .Top = 2160, .Width = 4335,
                         .Height = 1695, .Stretch = true}};
    Label Spiega{*this, Balloon(3120, 2280, 2775, 975)};
    Image Image3{*this, {.Picture = "lessons/anim/speaker.svg", .Left = 5880, .Top = 3480, .Width = 1455,
                         .Height = 1485, .Stretch = true}};
    Label anima{*this, StepMarker()};
    Label Label9{*this, shell::BackLink(4540)};

protected:
    // The controls that the script names, by their names.
    std::map<std::string_view, Control*> Cast();
};

}  // namespace arrays
