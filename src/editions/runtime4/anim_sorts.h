#pragma once
// The two sort demonstrations of the version-4 build: the finished program's
// windows, set down again from its designs with their close box, and its
// scripts, run with this build's longer pauses and, for the bubble sort, a few
// comments of its own and the flag's digit left at the end.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "arrays/animations.h"

namespace runtime4 {

using namespace forms;

// This build's scripts, made from the finished program's tables.
const arrays::Script& RippleScript4();
const arrays::Script& BubbleScript4();

class ripplas : public PopUp {
public:
    ripplas();
    void Form_Load() override;
    void Form_Activate() override;
    void Label9_Click();

    std::vector<std::unique_ptr<Line>> Row;
    Line lin1, lin2, lin3, lin4, lin5, lin6, lin7, Lin8, lin9;
    Label Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8;
    Image min1, min2, min3, min4, min5, none;
    Image Image2;
    Label Spiega;
    Image Image1;
    Label anima;
    Label Label9;

private:
    explicit ripplas(const arrays::ripplas& main);
    std::map<std::string_view, Control*> Cast();
};

class bubblas : public PopUp {
public:
    bubblas();
    void Form_Load() override;
    void Form_Activate() override;
    void Label9_Click();

    std::vector<std::unique_ptr<Line>> Row;
    Line lin1, Lin2, Lin3, Lin4;
    Label Label1, Label2, Label3, Label4, Label5;
    Image min1, min2, min3, min4, min5, none;
    Image fla;
    Label flag;
    Image Image2;
    Label Spiega;
    Image Image3;
    Label anima;
    Label Label9;

private:
    explicit bubblas(const arrays::bubblas& main);
    std::map<std::string_view, Control*> Cast();
};

}  // namespace runtime4
