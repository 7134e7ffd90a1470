#pragma once
// The arrays chapter of the version-4 build. Every window of the chapter is a
// page of the container here, also the lessons that the finished program
// opens over it; a switch to or from a page larger than the standard one sets
// the container's size as a fixed number and re-centres it. The designs are
// read from fresh, never loaded instances of the finished program's windows
// and set down again with this build's differences, so the texts and pictures
// are the same and only what differs is written here.
#include <memory>
#include <vector>

#include "arrays/arrays_chapter.h"
#include "arrays/sorting.h"
#include "editions/runtime4/arrays_design.h"
#include "shell/container.h"

namespace runtime4 {

using namespace forms;

class Programma;

// The resizes that the chapter's handlers carry, as the handlers write them.
enum ArraysRow {
    BubbleOpen, BubbleBack, BubbleShown, BubblasBack, RippleOpen, RippleBack, RippleShown, RipplasBack,
    FlagOpen, FlagBack, FusioneOpen, FusioneBack, InserzioneLoad, InserzioneInit, InserzioneCycle,
    InserzioneBack, CarVettOpen, CarVettBack, CarMatriceOpen, CarMatriceBack, StampaMatOpen, StampaMatBack,
};
using chapter::kHomeHeight;
using chapter::kHomeWidth;
using chapter::When;
inline constexpr chapter::Resize kArraysResizes[] = {
    {"array.Label4_Click", 5580, 8100, true, When::After},
    {"Bubble.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
    {"Bubble.Label2_Click", kHomeHeight, kHomeWidth, true, When::After},  // once the demonstration has closed
    {"bubblas.Label9_Click", 5580, 8100, true, When::After},              // after the unload
    {"array.Label3_Click", 5580, 0, true, When::Before},
    {"Ripple.Label4_Click", kHomeHeight, 0, false, When::Before},
    {"Ripple.Label2_Click", kHomeHeight, 7310, true, When::After},
    {"ripplas.Label9_Click", 5565, kHomeWidth, true, When::After},
    {"array.Label5_Click", 6435, 8580, true, When::After},
    {"Flag.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
    {"array.Label8_Click", 6150, 7440, true, When::After},
    {"Fusione.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
    {"Inserzione.Form_Load", 5610, 8010, false, When::After},
    {"Inserzione.Label1_Click", 5610, 8010, true, When::After},
    {"Inserzione.Label2_Click", 6060, 8010, true, When::After},
    {"Inserzione.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
    {"Vettori.Label3_Click", 5910, 7800, true, When::After},
    {"Car_Vett.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
    {"Matrice.Label2_Click", 6105, 8040, true, When::After},
    {"Car_Matrice.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
    {"Matrice.Label3_Click", 6105, 8040, true, When::After},
    {"Stampa_Mat.Label4_Click", kHomeHeight, kHomeWidth, true, When::After},
};

// A page of this build: no colour of its own, the desktop's button face.
Form::Design PageOf(const std::string& caption, Twips width = 7320, Twips height = 4860);

class array : public Page {
public:
    array();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label7_Click();
    void Label8_Click();
    void Label6_Click();

    Image Image1;
    Image Image2;
    Label Label1;
    Label Label2;
    Label Label5;
    Label Label4;
    Label Label3;
    Label Label7;
    Label Label8;
    Label Label6;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit array(const arrays::arrays& main);
};

// The vectors and matrices pages are the finished program's pages with the
// definition text moved and blue, and with this build's targets.
class Vettori : public arrays::Vettori {
public:
    Vettori();
    void Label3_Click();
    void Label5_Click();
    void Label6_Click();
    void Label4_Click();
};

class Stamp_Vett : public arrays::Stamp_Vett {
public:
    Stamp_Vett();
    void Label4_Click();
};

class Matrice : public arrays::Matrice {
public:
    Matrice();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
};

// A flowchart lesson as a page: text, chart, back link.
class Lesson : public Page {
public:
    void Form_Activate() override;

    Label Label1;
    Image Image1;
    Label Label4;

protected:
    explicit Lesson(const arrays::FlowchartLesson& main);
};

class Car_Vett : public Lesson {
public:
    Car_Vett();
    void Label4_Click();
};

class Car_Matrice : public Lesson {
public:
    Car_Matrice();
    void Label4_Click();
};

class Stampa_Mat : public Lesson {
public:
    Stampa_Mat();
    void Label4_Click();
};

class Flag : public Lesson {
public:
    Flag();
    void Label4_Click();
};

class Bubble : public Page {
public:
    Bubble();
    void Form_Activate() override;
    void Label2_Click();
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label2;
    Label Label4;

private:
    explicit Bubble(const arrays::Bubble& main);
};

class Ripple : public Page {
public:
    Ripple();
    void Form_Activate() override;
    void Label2_Click();
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label2;
    Label Label4;

private:
    explicit Ripple(const arrays::Ripple& main);
};

class Inserzione : public Page {
public:
    Inserzione();
    void Form_Load() override;
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label4_Click();

    Image down;
    Label lax;
    Label Label1;
    Label Label2;
    Image imas;
    Label Label4;

private:
    explicit Inserzione(const arrays::Inserzione& main);
};

class Fusione : public Page {
public:
    Fusione();
    void Form_Activate() override;
    void l1_Click();
    void l2_Click();
    void Label4_Click();

    Label spia;
    Image imax;
    Label l2;
    Label l1;
    Label Label4;

private:
    explicit Fusione(const arrays::Fusione& main);
};

}  // namespace runtime4
