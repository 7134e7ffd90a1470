#pragma once
// The arrays chapter of the edition: its index, vectors, matrices, and the
// lessons on loading, printing and the search with a sentinel.
#include <memory>
#include <vector>

#include "arrays/arrays_chapter.h"
#include "editions/preview/design.h"

namespace preview {

// The chapter's index: vectors, matrices, the sentinel search; the two
// sorting lessons it names are not in the edition.
class arays : public Centred {
public:
    arays();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();

    Image Image1;
    Image faxla;
    Label Label1;
    Label Label2;
    Label Label5;
    Label Label4;
    Label Label3;
    Label Label6;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit arays(const arrays::arrays& main);
};

// Vectors, without the quiz.
class Vettori : public Centred {
public:
    Vettori();
    void Label3_Click();
    void Label5_Click();
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label2;
    Label Label3;
    Label Label5;
    Label Label4;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Vettori(const arrays::Vettori& main);
};

class Stamp_Vett : public Centred {
public:
    Stamp_Vett();
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label4;

private:
    explicit Stamp_Vett(const arrays::Stamp_Vett& main);
};

class Matrice : public Centred {
public:
    Matrice();
    void Label2_Click();
    void Label3_Click();
    void Label4_Click();

    Label Label1;
    Image Image1;
    Label Label2;
    Label Label3;
    Label Label4;
    std::vector<std::unique_ptr<Line>> Lines;

private:
    explicit Matrice(const arrays::Matrice& main);
};

// The main program's lesson windows, whole: with the close box and, as
// everywhere in the edition, without the highlight of the back link.
using Car_Vett = Unlit<arrays::Car_Vett>;
using Car_Matrice = Unlit<arrays::Car_Matrice>;
using Stampa_Mat = Unlit<arrays::Stampa_Mat>;
using Flag = Unlit<arrays::Flag>;

}  // namespace preview
