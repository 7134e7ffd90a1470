#pragma once
// The course index, the number-systems lessons and the algorithms index of
// the edition: the main program's pages as modal windows.
#include <memory>
#include <vector>

#include "editions/preview/design.h"

namespace lessons {
class Programma;
class Quadrivel;
class Binario;
class BinDec;
class DecBin;
class ESADECIMALE;
class Esadecimale2;
class Ottale;
class Algoritmi;
class algor;
}  // namespace lessons

namespace preview {

// The course index, without the exercise viewer.
class Programma : public Centred {
public:
    Programma();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();

    // One picture where the main program has two.
    Image Image3{*this, {.Picture = "preview/programma.svg", .Left = 3720, .Top = 1080, .Width = 3705, .Height = 2505,
                         .Stretch = true}};
    Label Label1;
    Label Label2;
    Label Label3;
    Label Label5;
    Label Label4;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Programma(const lessons::Programma& main);
};

// The number systems, without the converter.
class Quadrivel : public Centred {
public:
    Quadrivel();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();

    Image Image2;
    Image Image1;
    Label Label3;
    Label Label2;
    Label Label1;
    Label Label4;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Quadrivel(const lessons::Quadrivel& main);
};

// The binary system; its one-bit figure stands on the window, not in a frame.
class Binario : public Centred {
public:
    Binario();
    void Label6_Click();
    void Label7_Click();
    void Label5_Click();

    Label Label1;
    Label Label2;
    Label Label3;
    Label Label4;
    Line Line1;
    Line Line2;
    Label Label6;
    Label Label7;
    Label Label5;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Binario(const lessons::Binario& main);
};

class BinDec : public Centred {
public:
    BinDec();
    void Label4_Click();

    Label Label1;
    Label Label3;
    Image Image1;
    Image Image2;
    Label Label4;

private:
    explicit BinDec(const lessons::BinDec& main);
};

class DecBin : public Centred {
public:
    DecBin();
    void Label4_Click();

    Image Image1;
    Label Label1;
    Label Label4;

private:
    explicit DecBin(const lessons::DecBin& main);
};

// The hexadecimal system: an icon leads on to the binary conversion, and an
// empty rich-text box stands where the main program has its example.
class ESADECIMALE : public Centred {
public:
    ESADECIMALE();
    void Image1_Click();
    void Label4_Click();

    Label Label1;
    Label Label2;
    RichTextBox RichTextBox1{*this, {.Left = 120, .Top = 2640, .Width = 5175, .Height = 735}};
    Image Image1{*this, {.Picture = "preview/avanti.svg", .Left = 6600, .Top = 4200, .Width = 540, .Height = 540,
                         .Stretch = true, .Border = true}};
    Label Label4;

private:
    explicit ESADECIMALE(const lessons::ESADECIMALE& main);
};

// Binary to hexadecimal: the icon goes back one window, " Ritorno..." two.
class Esadecimale2 : public Centred {
public:
    Esadecimale2();
    void prec_Click();
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label2;
    Image Image2;
    Image Image3;
    Image prec{*this, {.Picture = "preview/indietro.svg", .Left = 120, .Top = 3720, .Width = 540, .Height = 540,
                       .Stretch = true, .Border = true}};
    Label Label4;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Esadecimale2(const lessons::Esadecimale2& main);
};

// The octal system. It has no load handler: the window manager centres it.
class Ottale : public PopUp {
public:
    Ottale();
    void Label4_Click();

    Label Label1;
    Label Label2;
    Image Image1;
    Label Label4;

private:
    explicit Ottale(const lessons::Ottale& main);
};

// The algorithms index: its three topics are not in the edition.
class Algoritmi : public Centred {
public:
    Algoritmi();
    void Label2_Click();
    void Label1_Click();
    void Label3_Click();
    void Label4_Click();

    Label Label2;
    Label Label1;
    Label Label3;
    Label Label4;
    Image Image1;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Algoritmi(const lessons::Algoritmi& main);
};

// Algorithms and analysis techniques, without the carousel. No link of the
// edition opens it, and its links do nothing: only its close box closes it.
class algor : public Centred {
public:
    algor();

    Label Label3;
    Line Line14;
    Label Label5;
    Label Label6;
    Label Label2;
    Label Label1;
    Label Label4;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit algor(const lessons::algor& main);
};

}  // namespace preview
