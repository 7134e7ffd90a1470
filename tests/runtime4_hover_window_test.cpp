// The version-4 build's hover rule on the windows that its other tests do not
// walk: which link each handler lights, and which it puts back, each row
// starting from every link lit.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "arrays/arrays_chapter.h"
#include "arrays/quiz.h"
#include "editions/runtime4/album.h"
#include "editions/runtime4/anim_sorts.h"
#include "editions/runtime4/arrays.h"
#include "editions/runtime4/arrays_quiz.h"
#include "editions/runtime4/lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "lessons/number_pages.h"
#include "shell/info.h"

namespace {

using namespace forms;
using forms::testing::User;
using hover_table::HoverRow;
using hover_table::kBackground;
using hover_table::Links;
using hover_table::On;
namespace r4 = runtime4;

// Shorthand for the values that fill the expected-colour rows below: W for a link the handler
// lights, K (hover_table::Kept) for one it leaves alone, D (hover_table::Design) for one it puts
// back.
constexpr Color W = White, K = hover_table::Kept, D = hover_table::Design;

// Must dereferences a Find result only when it is non-null. A null result throws, so a navigation
// step that finds no open window stops the script with a message.
template <class T>
T& Must(T* p) {
    // Each way in depends on the previous click having opened the window that Find looks up next;
    // if it has not, this throw ends the step.
    if (!p) throw std::runtime_error("the window is not open");
    return *p;
}

// From the main menu, by the way the user goes.
void ToIndex(User& u) { u.Click(Must(u.Find<r4::Starter>()).Label1); }
// Starter's Label1 opens the index, Programma. Each Programma link then opens one chapter: Label1
// the numbers, Label2 the algorithms, Label3 the arrays.
void ToNumbers(User& u) {
    ToIndex(u);
    u.Click(Must(u.Find<r4::Programma>()).Label1);
}
void ToAlgorithms(User& u) {
    ToIndex(u);
    u.Click(Must(u.Find<r4::Programma>()).Label2);
}
void ToArrays(User& u) {
    ToIndex(u);
    u.Click(Must(u.Find<r4::Programma>()).Label3);
}
// ToVectors and ToMatrices go one level deeper, from the arrays index r4::array through its Label1
// or Label2.
void ToVectors(User& u) {
    ToArrays(u);
    u.Click(Must(u.Find<r4::array>()).Label1);
}
void ToMatrices(User& u) {
    ToArrays(u);
    u.Click(Must(u.Find<r4::array>()).Label2);
}

// Open pairs a way in with the window type to look up once the way has run. Unlike Must, it
// returns null when T is not open, so the test's ASSERT_NE reports the failure for that window.
template <class T>
std::function<Form*(User&)> Open(std::function<void(User&)> way) {
    return [way](User& u) -> Form* {
        way(u);
        return u.Find<T>();
    };
}

// HoverWindow is one entry of the table. The Label pointers that links returns set the column
// order, so each row's colour vector must list one colour per link, in that order.
struct HoverWindow {
    const char* name;
    std::function<Form*(User&)> open;
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
    // What brings more controls into sight, then their rows.
    std::function<void(User&, Form&)> then = {};
    std::vector<HoverRow> thenRows = {};
};

// A link that lights only itself, among n.
std::vector<Color> Alone(size_t i, size_t n) {
    std::vector<Color> c(n, K);
    c[i] = W;
    return c;
}
// The back link, last of n, lit; the others put back.
std::vector<Color> BackLit(size_t n) {
    // BackLit(4) gives {D, D, D, W}. n must be at least 1, or back() has no element.
    std::vector<Color> c(n, D);
    c.back() = W;
    return c;
}
// AllBack is the row for the window's background, where every link is put back.
std::vector<Color> AllBack(size_t n) { return std::vector<Color>(n, D); }

// Each window runs in its own fresh program session. Hovering one window's links therefore carries
// no colour or open window into the next.
TEST(Runtime4Hover, EachWindowFollowsItsRowOfTheBuildsTable) {
    // R is used only in the C1 rows, whose menu links light red instead of white.
    const Color R = Red;
    // Most entries follow the pattern Alone, then BackLit, then AllBack. The exceptions are
    // spelled out. In C1, the first link leaves the back link Kept. Ripple's Label4 lights alone
    // instead of putting Label2 back. Fusione's l2 leaves l1 Kept. On produzione and Requisiti,
    // the background gives BrightGreen or Cyan. Bombe's picture row hovers the point (3000, 4700).
    const HoverWindow windows[] = {
        {"Quadrivel", Open<lessons::Quadrivel>(ToNumbers),
         Links(&lessons::Quadrivel::Label1, &lessons::Quadrivel::Label2, &lessons::Quadrivel::Label3,
               &lessons::Quadrivel::Label4),
         {
             {"Label1_MouseMove", On(&lessons::Quadrivel::Label1), Alone(0, 4)},
             {"Label2_MouseMove", On(&lessons::Quadrivel::Label2), Alone(1, 4)},
             {"Label3_MouseMove", On(&lessons::Quadrivel::Label3), Alone(2, 4)},
             {"Label4_MouseMove", On(&lessons::Quadrivel::Label4), BackLit(4)},
             {"Form_MouseMove", kBackground, AllBack(4)},
         }},
        {"ESADECIMALE",
         Open<lessons::ESADECIMALE>([](User& u) {
             ToNumbers(u);
             // On Quadrivel, Label3 opens ESADECIMALE and Label2 opens Ottale.
             u.Click(Must(u.Find<lessons::Quadrivel>()).Label3);
         }),
         Links(&lessons::ESADECIMALE::Label3, &lessons::ESADECIMALE::Label4),
         {
             {"Label3_MouseMove", On(&lessons::ESADECIMALE::Label3), Alone(0, 2)},
             {"Label4_MouseMove", On(&lessons::ESADECIMALE::Label4), BackLit(2)},
             {"Form_MouseMove", kBackground, AllBack(2)},
         }},
        {"Ottale",
         Open<lessons::Ottale>([](User& u) {
             ToNumbers(u);
             u.Click(Must(u.Find<lessons::Quadrivel>()).Label2);
         }),
         Links(&lessons::Ottale::Label4),
         {
             {"Label4_MouseMove", On(&lessons::Ottale::Label4), {W}},
             {"Form_MouseMove", kBackground, {D}},
         }},
        {"Algoritmi", Open<lessons::Algoritmi>(ToAlgorithms),
         Links(&lessons::Algoritmi::Label1, &lessons::Algoritmi::Label2, &lessons::Algoritmi::Label3,
               &lessons::Algoritmi::Label5, &lessons::Algoritmi::Label4),
         {
             {"Label1_MouseMove", On(&lessons::Algoritmi::Label1), Alone(0, 5)},
             {"Label2_MouseMove", On(&lessons::Algoritmi::Label2), Alone(1, 5)},
             {"Label3_MouseMove", On(&lessons::Algoritmi::Label3), Alone(2, 5)},
             {"Label5_MouseMove", On(&lessons::Algoritmi::Label5), Alone(3, 5)},
             {"Label4_MouseMove", On(&lessons::Algoritmi::Label4), BackLit(5)},
             {"Form_MouseMove", kBackground, AllBack(5)},
         }},
        {"Cicli",
         Open<r4::Cicli>([](User& u) {
             ToAlgorithms(u);
             // Algoritmi's Label5 opens this build's Cicli window.
             u.Click(Must(u.Find<lessons::Algoritmi>()).Label5);
         }),
         Links(&r4::Cicli::Label1, &r4::Cicli::Label2, &r4::Cicli::Label3, &r4::Cicli::Label5, &r4::Cicli::Label7,
               &r4::Cicli::Label4),
         {
             {"Label1_MouseMove", On(&r4::Cicli::Label1), Alone(0, 6)},
             {"Label2_MouseMove", On(&r4::Cicli::Label2), Alone(1, 6)},
             {"Label3_MouseMove", On(&r4::Cicli::Label3), Alone(2, 6)},
             {"Label5_MouseMove", On(&r4::Cicli::Label5), Alone(3, 6)},
             {"Label7_MouseMove", On(&r4::Cicli::Label7), Alone(4, 6)},
             {"Label4_MouseMove", On(&r4::Cicli::Label4), BackLit(6)},
             {"Form_MouseMove", kBackground, AllBack(6)},
         }},
        {"C1",
         Open<lessons::C1>([](User& u) {
             ToIndex(u);
             // C1 opens straight from the index, through Programma's Label5.
             u.Click(Must(u.Find<r4::Programma>()).Label5);
         }),
         Links(&lessons::C1::Label1, &lessons::C1::Label3, &lessons::C1::Label5, &lessons::C1::Label6,
               &lessons::C1::Label7, &lessons::C1::Label2, &lessons::C1::Label8, &lessons::C1::Label4),
         {
             {"Label1_MouseMove leaves the back link", On(&lessons::C1::Label1), {R, D, D, D, D, D, D, K}},
             {"Label3_MouseMove", On(&lessons::C1::Label3), {D, R, D, D, D, D, D, D}},
             {"Label5_MouseMove", On(&lessons::C1::Label5), {D, D, R, D, D, D, D, D}},
             {"Label6_MouseMove", On(&lessons::C1::Label6), {D, D, D, R, D, D, D, D}},
             {"Label7_MouseMove", On(&lessons::C1::Label7), {D, D, D, D, R, D, D, D}},
             {"Label2_MouseMove", On(&lessons::C1::Label2), {D, D, D, D, D, R, D, D}},
             {"Label8_MouseMove", On(&lessons::C1::Label8), {D, D, D, D, D, D, R, D}},
             {"Label4_MouseMove", On(&lessons::C1::Label4), BackLit(8)},
             {"Form_MouseMove", kBackground, AllBack(8)},
         }},
        {"Bombe", Open<r4::Bombe>([](User& u) { u.Click(Must(u.Find<r4::Starter>()).Label3); }),
         Links(&r4::Bombe::Label4),
         {
             {"Label4_MouseMove", On(&r4::Bombe::Label4), {W}},
             {"Image2_MouseMove, below the text box", hover_table::At(3000, 4700), {D}},
             {"Form_MouseMove", kBackground, {D}},
         }},
        {"produzione", Open<r4::produzione>([](User& u) { u.Click(Must(u.Find<r4::Starter>()).Label7); }),
         Links(&shell::produzione::Label4),
         {
             {"Label4_MouseMove", On(&shell::produzione::Label4), {W}},
             {"Label2_MouseMove, the credits", On(&shell::produzione::Label2), {BrightGreen}},
             {"Form_MouseMove", kBackground, {BrightGreen}},
         }},
        {"Requisiti", Open<r4::Requisiti>([](User& u) { u.Click(Must(u.Find<r4::Starter>()).Image1); }),
         Links(&shell::Requisiti::Label4),
         {
             {"Label4_MouseMove", On(&shell::Requisiti::Label4), {W}},
             {"Form_MouseMove", kBackground, {Cyan}},
         }},
        {"Vettori", Open<r4::Vettori>(ToVectors),
         Links(&arrays::Vettori::Label3, &arrays::Vettori::Label5, &arrays::Vettori::Label6, &arrays::Vettori::Label4),
         {
             {"Label3_MouseMove", On(&arrays::Vettori::Label3), Alone(0, 4)},
             {"Label5_MouseMove", On(&arrays::Vettori::Label5), Alone(1, 4)},
             {"Label6_MouseMove", On(&arrays::Vettori::Label6), Alone(2, 4)},
             {"Label4_MouseMove", On(&arrays::Vettori::Label4), BackLit(4)},
             {"Form_MouseMove", kBackground, AllBack(4)},
         }},
        {"Matrice", Open<r4::Matrice>(ToMatrices),
         Links(&arrays::Matrice::Label2, &arrays::Matrice::Label3, &arrays::Matrice::Label4),
         {
             {"Label2_MouseMove", On(&arrays::Matrice::Label2), Alone(0, 3)},
             {"Label3_MouseMove", On(&arrays::Matrice::Label3), Alone(1, 3)},
             {"Label4_MouseMove", On(&arrays::Matrice::Label4), BackLit(3)},
             {"Form_MouseMove", kBackground, AllBack(3)},
         }},
        {"Car_Vett",
         Open<r4::Car_Vett>([](User& u) {
             ToVectors(u);
             // On Vettori, Label3, Label5 and Label6 open the three vector pages.
             u.Click(Must(u.Find<r4::Vettori>()).Label3);
         }),
         Links(&r4::Car_Vett::Label4),
         {{"Label4_MouseMove", On(&r4::Car_Vett::Label4), {W}}, {"Form_MouseMove", kBackground, {D}}}},
        {"Stamp_Vett",
         Open<r4::Stamp_Vett>([](User& u) {
             ToVectors(u);
             u.Click(Must(u.Find<r4::Vettori>()).Label5);
         }),
         Links(&arrays::Stamp_Vett::Label4),
         {{"Label4_MouseMove", On(&arrays::Stamp_Vett::Label4), {W}}, {"Form_MouseMove", kBackground, {D}}}},
        {"Esercizi_Vett",
         Open<r4::Esercizi_Vett>([](User& u) {
             ToVectors(u);
             u.Click(Must(u.Find<r4::Vettori>()).Label6);
         }),
         Links(&arrays::Esercizi_Vett::Label4),
         {{"Label4_MouseMove", On(&arrays::Esercizi_Vett::Label4), {W}}, {"Form_MouseMove", kBackground, {D}}}},
        {"Car_Matrice",
         Open<r4::Car_Matrice>([](User& u) {
             ToMatrices(u);
             // On Matrice, Label2 and Label3 open the two matrix pages.
             u.Click(Must(u.Find<r4::Matrice>()).Label2);
         }),
         Links(&r4::Car_Matrice::Label4),
         {{"Label4_MouseMove", On(&r4::Car_Matrice::Label4), {W}}, {"Form_MouseMove", kBackground, {D}}}},
        {"Stampa_Mat",
         Open<r4::Stampa_Mat>([](User& u) {
             ToMatrices(u);
             u.Click(Must(u.Find<r4::Matrice>()).Label3);
         }),
         Links(&r4::Stampa_Mat::Label4),
         {{"Label4_MouseMove", On(&r4::Stampa_Mat::Label4), {W}}, {"Form_MouseMove", kBackground, {D}}}},
        {"Flag",
         Open<r4::Flag>([](User& u) {
             // Each of the next windows opens from one link of the arrays index: Label5 Flag,
             // Label4 Bubble, Label3 Ripple, Label7 Inserzione and Label8 Fusione.
             ToArrays(u);
             u.Click(Must(u.Find<r4::array>()).Label5);
         }),
         Links(&r4::Flag::Label4),
         {
             {"Label4_MouseMove", On(&r4::Flag::Label4), {W}},
             {"Label1_MouseMove, the text", On(&r4::Flag::Label1), {D}},
             {"Form_MouseMove", kBackground, {D}},
         }},
        {"Bubble",
         Open<r4::Bubble>([](User& u) {
             ToArrays(u);
             u.Click(Must(u.Find<r4::array>()).Label4);
         }),
         Links(&r4::Bubble::Label2, &r4::Bubble::Label4),
         {
             {"Label2_MouseMove", On(&r4::Bubble::Label2), Alone(0, 2)},
             {"Label4_MouseMove", On(&r4::Bubble::Label4), BackLit(2)},
             {"Form_MouseMove", kBackground, AllBack(2)},
         }},
        {"Ripple",
         Open<r4::Ripple>([](User& u) {
             ToArrays(u);
             u.Click(Must(u.Find<r4::array>()).Label3);
         }),
         Links(&r4::Ripple::Label2, &r4::Ripple::Label4),
         {
             {"Label2_MouseMove", On(&r4::Ripple::Label2), Alone(0, 2)},
             {"Label4_MouseMove", On(&r4::Ripple::Label4), Alone(1, 2)},
             {"Form_MouseMove", kBackground, AllBack(2)},
         }},
        {"Inserzione",
         Open<r4::Inserzione>([](User& u) {
             // Inserzione's down, lax and imas rows put all three links back without lighting any.
             // imas is hovered only after the then step has clicked Label2.
             ToArrays(u);
             u.Click(Must(u.Find<r4::array>()).Label7);
         }),
         Links(&r4::Inserzione::Label1, &r4::Inserzione::Label2, &r4::Inserzione::Label4),
         {
             {"Label1_MouseMove", On(&r4::Inserzione::Label1), {W, D, D}},
             {"Label2_MouseMove", On(&r4::Inserzione::Label2), {D, W, D}},
             {"Label4_MouseMove", On(&r4::Inserzione::Label4), {D, D, W}},
             {"down_MouseMove", On(&r4::Inserzione::down), AllBack(3)},
             {"lax_MouseMove", On(&r4::Inserzione::lax), AllBack(3)},
             {"Form_MouseMove", kBackground, AllBack(3)},
         },
         [](User& u, Form& f) { u.Click(static_cast<r4::Inserzione&>(f).Label2); },
         {{"imas_MouseMove", On(&r4::Inserzione::imas), AllBack(3)}}},
        {"Fusione",
         Open<r4::Fusione>([](User& u) {
             // Fusione's l1 handler is checked only in the second phase, after l2 has been
             // clicked. Before that, the l2 row expects l1 to keep its colour.
             ToArrays(u);
             u.Click(Must(u.Find<r4::array>()).Label8);
         }),
         Links(&r4::Fusione::l1, &r4::Fusione::l2, &r4::Fusione::Label4),
         {
             {"l2_MouseMove", On(&r4::Fusione::l2), {K, W, D}},
             {"Label4_MouseMove", On(&r4::Fusione::Label4), {D, D, W}},
             {"Form_MouseMove", kBackground, AllBack(3)},
         },
         [](User& u, Form& f) { u.Click(static_cast<r4::Fusione&>(f).l2); },
         {{"l1_MouseMove", On(&r4::Fusione::l1), {W, K, D}}}},
    };
    for (const HoverWindow& w : windows) {
        // Run starts QuadrivelsProgram with default options and runs the script as the user, once
        // per window.
        forms::testing::Run(r4::QuadrivelsProgram(), {}, [&](User& u) {
            // Names the window in every failure message raised inside this script.
            SCOPED_TRACE(w.name);
            Form* f = w.open(u);
            // An ASSERT failure returns from this lambda only, so the loop goes on to the next
            // window.
            ASSERT_NE(f, nullptr);
            ASSERT_TRUE(f->Visible);
            // links is called on the opened form itself, so the columns are the live labels of
            // this window.
            hover_table::Rows(u, *f, w.links(*f), w.rows, -1, -1);
            // Entries without a then stop after their first table.
            if (!w.then) return;
            // The second table uses the same link columns on the same form, so each thenRows
            // vector has the same length as the rows vectors.
            w.then(u, *f);
            hover_table::Rows(u, *f, w.links(*f), w.thenRows, -1, -1);
        });
    }
}

// The sort demonstrations light their back link while they run; the window puts it back.
TEST(Runtime4Hover, TheSortDemonstrationsLightTheirBackLink) {
    // Demo describes one sort demonstration: how it is reached from the arrays index and which
    // label is its back link.
    struct Demo {
        const char* name;
        // link is a pointer to a member, applied to the found index with .* in the loop.
        Label r4::array::*link;  // the lesson's link on the index
        std::function<Label&(User&)> demo;
        std::function<Form*(User&)> window;
        std::function<Label*(Form&)> back;
    };
    // Both demonstrations start from their lesson window's Label2, and both use Label9 as the back
    // link.
    const Demo demos[] = {
        {"bubblas", &r4::array::Label4, [](User& u) -> Label& { return Must(u.Find<r4::Bubble>()).Label2; },
         [](User& u) -> Form* { return u.Find<r4::bubblas>(); },
         [](Form& f) { return &static_cast<r4::bubblas&>(f).Label9; }},
        {"ripplas", &r4::array::Label3, [](User& u) -> Label& { return Must(u.Find<r4::Ripple>()).Label2; },
         [](User& u) -> Form* { return u.Find<r4::ripplas>(); },
         [](Form& f) { return &static_cast<r4::ripplas&>(f).Label9; }},
    };
    // Each demonstration gets a fresh session, so the first one's open window does not affect the
    // second.
    for (const Demo& d : demos) {
        forms::testing::Run(r4::QuadrivelsProgram(), {}, [&](User& u) {
            SCOPED_TRACE(d.name);
            ToArrays(u);
            // Opens the lesson window, Bubble or Ripple, from the index through the member
            // pointer.
            u.Click(Must(u.Find<r4::array>()).*d.link);
            // demo looks up the lesson window that the previous click opened and returns the label
            // that starts the demonstration.
            u.Click(d.demo(u));
            // window returns null instead of throwing, so the ASSERT below reports a demonstration
            // that did not open.
            Form* f = d.window(u);
            ASSERT_NE(f, nullptr);
            Label* back = d.back(*f);
            // A one-column table: hovering Label9 lights it white, and the window's background
            // puts it back.
            hover_table::Rows(u, *f, {back},
                              {{"Label9_MouseMove", On(*back), {W}}, {"Form_MouseMove", kBackground, {D}}}, -1, -1);
        });
    }
}

// The exhibition's gallery: each " Avanza..." link and the back link light
// only themselves; the picture and the page put all eleven back.
TEST(Runtime4Hover, TheExhibitionGalleryLinksLightAloneAndThePicturePutsThemBack) {
    forms::testing::Run(r4::QuadrivelsProgram(), {}, [](User& u) {
        // Starter's Label2 opens Disavventure, its Label1 opens Artech1, and Artech1's Label3
        // opens the gallery.
        u.Click(Must(u.Find<r4::Starter>()).Label2);
        u.Click(Must(u.Find<r4::Disavventure>()).Label1);
        u.Click(Must(u.Find<r4::Artech1>()).Label3);
        r4::artec_image& g = Must(u.Find<r4::artec_image>());
        std::vector<Label*> links;
        // av holds its labels through pointers reached with get(). Their raw pointers become the
        // first columns, with Label4 appended last, so n - 1 is the back link's column.
        for (auto& l : g.av) links.push_back(l.get());
        links.push_back(&g.Label4);
        const size_t n = links.size();
        // Back to each link's own colour: av1 to av10, then the back link.
        const Color G = BrightGreen, R = Red;
        // ima and the background restore each link to its own colour. The last entry is the back
        // link's.
        const std::vector<Color> back = {R, G, G, R, G, G, G, R, G, R, Magenta};
        hover_table::Rows(u, g, links,
                          {
                              {"Label4_MouseMove", On(g.Label4), Alone(n - 1, n)},
                              {"ima_MouseMove", On(g.ima), back},
                              {"Form_MouseMove", kBackground, back},
                          },
                          -1, -1);
        // Runs once per av link. Each pass hovers the visible av link, then clicks it.
        for (size_t step = 0; step < g.av.size(); ++step) {
            // shown starts at n, past every av index. If no av link is visible, ASSERT_LT fails;
            // if several are visible, the last one found wins.
            size_t shown = n;
            for (size_t k = 0; k < g.av.size(); ++k)
                if (g.av[k]->Visible) shown = k;
            ASSERT_LT(shown, n);
            // For example, with n = 11 and shown = 3, the expected row is {K, K, K, W, K, K, K, K,
            // K, K, K}.
            hover_table::Rows(u, g, links, {{"an av link's MouseMove", On(*links[shown]), Alone(shown, n)}}, -1, -1);
            // The next pass looks up again which av link is visible after this click.
            u.Click(*links[shown]);
        }
    });
}

}  // namespace
