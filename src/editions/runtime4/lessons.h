#pragma once
// The course pages of the version-4 build. Where a page differs from the main
// program's only in handlers, colours and a few places, it is the main
// program's class with those changed, put in its place for the whole program
// (program.cpp), so that the main program's pages that link to it reach this
// version: reach those through the main program's class name. The course
// index, the loops page and the exercise window differ more and are pages
// (or a window) of their own, which take over the main program's design data.
#include <memory>
#include <vector>

#include "editions/runtime4/container.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "lessons/cicli.h"
#include "lessons/number_pages.h"
#include "lessons/programma.h"

namespace runtime4 {

// The course index: the large picture opens the exercise window; three small
// icons beside it do nothing.
class Programma : public Page {
public:
    Programma();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();
    void Image3_Click();

    Image Image3;
    Label Label1;
    Label Label2;
    Label Label3;
    Label Label5;
    Label Label4;
    Label ved;
    Image Image4;
    Image Image1;
    Image Image2;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Programma(const lessons::Programma& main);
};

// The exercise window: an empty box to write in and a menu item that does nothing.
class Esercizi : public PopUp {
public:
    Esercizi();
    void Form_Load() override;
    void Label4_Click();

    Menu eser{*this, {"Esercizi Durante l'Anno..."}};
    Menu primo{*this, {"Selezione di Un Numero Primo..."}, &eser};
    TextBox text{*this, {.Left = 90, .Top = 120, .Width = 7095, .Height = 4335}};
    Label Label4{*this, {.Caption = " Ritorno...", .Left = 0, .Top = 4560, .Width = 1215, .Height = 375,
                         .ForeColor = Blue, .Font = LinkFont, .Opaque = true, .BackColor = ButtonFace}};
};

// The number systems without the converter.
class Quadrivel : public lessons::Quadrivel {
public:
    Quadrivel();
};

class ESADECIMALE : public lessons::ESADECIMALE {
public:
    ESADECIMALE();
};

class Ottale : public lessons::Ottale {
public:
    Ottale();
};

// The algorithms index: the loops lesson is a page here, in a larger container.
class Algoritmi : public lessons::Algoritmi {
public:
    Algoritmi();
};

// Selection and loops, as a page larger than the others.
class Cicli : public Page {
public:
    Cicli();
    void Form_Activate() override;
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label7_Click();
    void Label5_Click();
    void Image1_Click();
    void Label4_Click();

    Label Label6;
    Label Label1;
    Label Label2;
    Label Label3;
    Label Label7;
    Label Label5;
    Label Label4;
    Label SPY;
    Image imax;
    Image Image1;
    Label ved;

private:
    explicit Cicli(std::unique_ptr<lessons::Cicli> main);
    // The main program's lesson, never loaded: it knows the topics' texts and
    // flowcharts, and each topic link shows what it would show.
    std::unique_ptr<lessons::Cicli> lesson_;
    void Follow();
};

// The C chapter's index: only its first three topics have pages.
class C1 : public lessons::C1 {
public:
    C1();
};

}  // namespace runtime4
