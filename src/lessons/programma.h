/*
 * Declares the course index page. The constructor wires the four chapter links, the back link and
 * the exercises icon to handlers that switch pages. It also draws the boxes and rail round the
 * links from a segment table into Lines, which owns those line controls for the life of the page.
 * Each activation puts the page back at the container's top-left corner.
 */
#pragma once
#include <memory>
#include <vector>

#include "shell/container.h"

namespace lessons {

using namespace forms;

// The course index: the four chapters and the exercise viewer.
class Programma : public Page {
public:
    Programma();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();
    void Image4_Click();

    Image Image5{*this, {.Picture = "lessons/programma_top.svg", .Left = 4200, .Top = 240, .Width = 2385, .Height = 960,
                         .Stretch = true, .Border = true}};
    Image Image3{*this, {.Picture = "lessons/programma_side.svg", .Left = 4200, .Top = 1320, .Width = 2580, .Height = 2760,
                         .Stretch = true}};
    Label Label1{*this, Link("Quadrivel                    ", 240, 600, 3015, 375, DarkGreen)};
    Label Label2{*this, Link("Algoritmi e Top Down", 240, 1560, 3015, 375, Yellow)};
    Label Label3{*this, Link("Gli Amici  \" Array \"", 240, 2520, 3015, 375, Red)};
    Label Label5{*this, Link("Il Linguaggio C", 240, 3480, 3015, 375, Blue)};
    Label Label4{*this, shell::BackLink()};
    Label ved{*this, Text("Alcuni Programmi del1997-98 --->", 3000, 4320, 3615, 255, Navy, 9.75f)};
    // The caption of ved, on its left, points at this icon; clicking the icon opens the exercise
    // viewer.
    Image Image4{*this, {.Picture = "lessons/exercises_icon.svg", .Left = 6480, .Top = 4200, .Width = 480, .Height = 480,
                         .MousePointer = MousePointer::Hand}};
    // The boxes round the chapter links and the lines that join them.
    std::vector<std::unique_ptr<Line>> Lines;
};

}  // namespace lessons
