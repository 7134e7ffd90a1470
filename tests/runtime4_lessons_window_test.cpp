// The version-4 build's remaining lesson pages: their look (the desktop's
// button face, opaque links, blue texts), this build's hover rule on each,
// and the places and handlers where they part from the main program's pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editions/runtime4/lessons.h"
#include "editions/runtime4/more_lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/testing.h"
#include "hover_table.h"

namespace {

using forms::Label;
using forms::testing::Options;
using forms::testing::Run;
using forms::testing::User;
using namespace runtime4;

// Every test script gets a fresh run of the version-4 program with default options, so one page
// case's state never reaches another.
void Session(const std::function<void(User&)>& script) { Run(QuadrivelsProgram(), Options{}, script); }

// This build's version of a page, reached through the main program's name.
template <class Mine, class Main>
Mine* Page(User& u) {
    // dynamic_cast gives null both when Find finds nothing and when the window it finds under
    // Main's type is not this build's Mine. The tests use this to tell that the main program's
    // page is shown.
    return dynamic_cast<Mine*>(u.Find<Main>());
}

// --- the ways in, from the main menu ---

void ToNumbers(User& u) {
    // Starter's Label1 opens Programma, whose Label1 opens Quadrivel. These ways dereference Find
    // directly and expect each window to be open.
    u.Click(u.Find<Starter>()->Label1);
    u.Click(u.Find<Programma>()->Label1);
}
void ToBinario(User& u) {
    ToNumbers(u);
    // Quadrivel's Label1 opens Binario, the page that BinDec and DecBin are reached from.
    u.Click(u.Find<lessons::Quadrivel>()->Label1);
}
void ToAlgoritmi(User& u) {
    u.Click(u.Find<Starter>()->Label1);
    u.Click(u.Find<Programma>()->Label2);
}
void ToAlgor(User& u) {
    ToAlgoritmi(u);
    // Algoritmi's Label2 opens algor, and its Label3 opens algor2.
    u.Click(u.Find<lessons::Algoritmi>()->Label2);
}
void ToAlgor2(User& u) {
    ToAlgoritmi(u);
    u.Click(u.Find<lessons::Algoritmi>()->Label3);
}
void ToC1(User& u) {
    u.Click(u.Find<Starter>()->Label1);
    // Programma's Label5 opens C1, the chapter that C2, C3 and C4 are reached from.
    u.Click(u.Find<Programma>()->Label5);
}

using Labels = std::vector<Label*>;

// PageCase is one lesson page. The page tests read its look from opaque, transparent and blue. The
// hover test builds its columns from menu followed by back.
struct PageCase {
    const char* name;
    // From the menu to the page; gives this build's page, null if the main program's is shown.
    std::function<forms::Form*(User&)> open;
    std::function<Labels(forms::Form*)> opaque;       // links on the button face
    std::function<Labels(forms::Form*)> transparent;  // links that let the page show through
    std::function<Labels(forms::Form*)> blue;         // lesson texts in blue
    std::function<Labels(forms::Form*)> menu;         // links that light only themselves
    // A null back, as for C2, means the page has no back column and no back row.
    Label* (*back)(forms::Form*);                     // lights itself and puts the menu back
    // Passed to hover_table::Rows as the point where the background row is hovered.
    forms::Twips bgX, bgY;                            // a point of the page's background
};

template <class T>
T& As(forms::Form* f) {
    // Called only on a form whose open has already gone through Page, so f is of type T.
    return *dynamic_cast<T*>(f);
}

// For example, algor2 has three opaque links, two blue texts and two menu links. C2 has a menu of
// Label7 and volta1 but no back link. C3 checks only its back link, Label7.
const PageCase kPages[] = {
    {"Binario", [](User& u) -> forms::Form* {
         ToBinario(u);
         return Page<Binario, lessons::Binario>(u);
     },
     [](forms::Form* f) { auto& p = As<Binario>(f); return Labels{&p.Label5, &p.Label6, &p.Label7}; },
     [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return Labels{&As<Binario>(f).Label1}; },
     [](forms::Form* f) { auto& p = As<Binario>(f); return Labels{&p.Label6, &p.Label7}; },
     [](forms::Form* f) { return &As<Binario>(f).Label5; }, 240, 2400},
    {"BinDec", [](User& u) -> forms::Form* {
         ToBinario(u);
         // On Binario, Label6 opens BinDec and Label7 opens DecBin.
         u.Click(u.Find<lessons::Binario>()->Label6);
         return Page<BinDec, lessons::BinDec>(u);
     },
     [](forms::Form* f) { return Labels{&As<BinDec>(f).Label4}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return Labels{&As<BinDec>(f).Label1}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return &As<BinDec>(f).Label4; }, 6600, 1000},
    {"DecBin", [](User& u) -> forms::Form* {
         ToBinario(u);
         u.Click(u.Find<lessons::Binario>()->Label7);
         return Page<DecBin, lessons::DecBin>(u);
     },
     [](forms::Form* f) { return Labels{&As<DecBin>(f).Label4}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return Labels{&As<DecBin>(f).Label1}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return &As<DecBin>(f).Label4; }, 3000, 4200},
    {"Esadecimale2", [](User& u) -> forms::Form* {
         ToNumbers(u);
         u.Click(u.Find<lessons::Quadrivel>()->Label3);
         // Reaching Esadecimale2 takes two Label3 clicks: one on Quadrivel, then one on
         // ESADECIMALE.
         u.Click(u.Find<lessons::ESADECIMALE>()->Label3);
         return Page<Esadecimale2, lessons::Esadecimale2>(u);
     },
     [](forms::Form* f) { return Labels{&As<Esadecimale2>(f).Label4}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return Labels{&As<Esadecimale2>(f).Label2}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return &As<Esadecimale2>(f).Label4; }, 2000, 4000},
    {"algor", [](User& u) -> forms::Form* {
         ToAlgor(u);
         return Page<algor, lessons::algor>(u);
     },
     [](forms::Form* f) { return Labels{&As<algor>(f).Label4}; },
     [](forms::Form* f) { auto& p = As<algor>(f); return Labels{&p.Label1, &p.Label2}; },
     [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { auto& p = As<algor>(f); return Labels{&p.Label1, &p.Label2}; },
     [](forms::Form* f) { return &As<algor>(f).Label4; }, 6600, 1000},
    {"Top_Down", [](User& u) -> forms::Form* {
         ToAlgor(u);
         // On algor, Label2 opens Top_Down and Label1 opens Bottom_Up.
         u.Click(u.Find<lessons::algor>()->Label2);
         return Page<Top_Down, lessons::Top_Down>(u);
     },
     [](forms::Form* f) { return Labels{&As<Top_Down>(f).Label4}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return Labels{&As<Top_Down>(f).Label7}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return &As<Top_Down>(f).Label4; }, 1800, 4450},
    {"Bottom_Up", [](User& u) -> forms::Form* {
         ToAlgor(u);
         u.Click(u.Find<lessons::algor>()->Label1);
         return Page<Bottom_Up, lessons::Bottom_Up>(u);
     },
     [](forms::Form* f) { return Labels{&As<Bottom_Up>(f).Label5}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return Labels{&As<Bottom_Up>(f).Label1}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return &As<Bottom_Up>(f).Label5; }, 3000, 400},
    {"algor2", [](User& u) -> forms::Form* {
         ToAlgor2(u);
         return Page<algor2, lessons::algor2>(u);
     },
     [](forms::Form* f) { auto& p = As<algor2>(f); return Labels{&p.Label1, &p.Label2, &p.Label4}; },
     [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { auto& p = As<algor2>(f); return Labels{&p.Label5, &p.Label7}; },
     [](forms::Form* f) { auto& p = As<algor2>(f); return Labels{&p.Label1, &p.Label2}; },
     [](forms::Form* f) { return &As<algor2>(f).Label4; }, 3000, 3800},
    {"Dati", [](User& u) -> forms::Form* {
         ToAlgor2(u);
         // algor2's Label2 opens Dati. The Istruzioni test reaches Istruzioni through Label1.
         u.Click(u.Find<lessons::algor2>()->Label2);
         return Page<Dati, lessons::Dati>(u);
     },
     [](forms::Form* f) { return Labels{&As<Dati>(f).Label4}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { auto& p = As<Dati>(f); return Labels{&p.spiega1, &p.spiega2}; },
     [](forms::Form*) { return Labels{}; }, [](forms::Form* f) { return &As<Dati>(f).Label4; }, 6600, 300},
    {"C2", [](User& u) -> forms::Form* {
         ToC1(u);
         u.Click(u.Find<lessons::C1>()->Label1);
         return Page<C2, lessons::C2>(u);
     },
     [](forms::Form* f) {
         auto& p = As<C2>(f);
         // Every C2 link is opaque, including the two menu links. The case ends with a null back.
         return Labels{&p.Label2, &p.Label3, &p.Label4, &p.Label5, &p.volta1, &p.volta2, &p.Label7};
     },
     [](forms::Form*) { return Labels{}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { auto& p = As<C2>(f); return Labels{&p.Label7, &p.volta1}; },
     nullptr, 6900, 2400},
    {"C3", [](User& u) -> forms::Form* {
         ToC1(u);
         u.Click(u.Find<lessons::C1>()->Label3);
         return Page<C3, lessons::C3>(u);
     },
     [](forms::Form* f) { return Labels{&As<C3>(f).Label7}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form*) { return Labels{}; }, [](forms::Form*) { return Labels{}; },
     [](forms::Form* f) { return &As<C3>(f).Label7; }, 2000, 3000},
};

// --- where this build puts things, and in which colours ---

// One control of a page as this build's tables give it: its place and, for a
// label, its text colour; other texts keep the main program's colour.
struct Place {
    // The name shown in failure traces. It can differ from the member, as "configuration" does for
    // Requisiti's Label5.
    const char* control;
    std::function<forms::Control&(forms::Form&)> get;
    forms::Twips left, top;
    // Without a colour, only the position is checked.
    std::optional<forms::Color> colour;
};

template <class P, class C>
Place At(const char* name, C P::*member, forms::Twips left, forms::Twips top,
         std::optional<forms::Color> colour = {}) {
    // The getter keeps the member pointer. dynamic_cast to P& throws std::bad_cast if the opened
    // form is not a P, instead of reading the wrong window.
    return {name, [member](forms::Form& f) -> forms::Control& { return dynamic_cast<P&>(f).*member; }, left, top,
            colour};
}

struct Layout {
    const char* page;
    std::function<forms::Form*(User&)> open;
    std::vector<Place> places;
};

// Shown only looks a window up. Unlike Page, it does not check which build's type it is.
template <class T>
forms::Form* Shown(User& u) {
    return u.Find<T>();
}

TEST(Runtime4LessonsWindow, EachControlStandsWhereThisBuildsTablesPutItInItsColour) {
    using forms::Blue, forms::BrightGreen, forms::Cyan, forms::Navy, forms::Red, forms::Yellow;
    // Starter needs no clicks because the session starts on it. Esercizi opens by clicking
    // Programma itself at a point, not through a named control.
    const Layout layouts[] = {
        {"Starter", Shown<Starter>,
         {At("Label3", &Starter::Label3, 2520, 3720, Yellow), At("Image1", &Starter::Image1, 1800, 4320),
          At("title1", &Starter::title1, 480, 120)}},
        {"Programma",
         [](User& u) {
             u.Click(u.Find<Starter>()->Label1);
             return Shown<Programma>(u);
         },
         {At("Image3", &Programma::Image3, 4560, 1800), At("Image4", &Programma::Image4, 6600, 2760),
          At("Image1", &Programma::Image1, 6000, 2880), At("Image2", &Programma::Image2, 5520, 3120),
          At("ved", &Programma::ved, 3000, 4320, Navy)}},
        {"Quadrivel",
         [](User& u) {
             ToNumbers(u);
             return Shown<lessons::Quadrivel>(u);
         },
         {At("Image1", &lessons::Quadrivel::Image1, 3360, 2520)}},
        {"ESADECIMALE",
         [](User& u) {
             ToNumbers(u);
             u.Click(u.Find<lessons::Quadrivel>()->Label3);
             return Shown<lessons::ESADECIMALE>(u);
         },
         {At("Label1", &lessons::ESADECIMALE::Label1, 120, 240, Blue),
          At("Label2", &lessons::ESADECIMALE::Label2, 120, 2280),
          At("Image2", &lessons::ESADECIMALE::Image2, 120, 2640)}},
        {"Ottale",
         [](User& u) {
             ToNumbers(u);
             u.Click(u.Find<lessons::Quadrivel>()->Label2);
             return Shown<lessons::Ottale>(u);
         },
         {At("Label1", &lessons::Ottale::Label1, 360, 120, Blue)}},
        {"Cicli",
         [](User& u) {
             ToAlgoritmi(u);
             u.Click(u.Find<lessons::Algoritmi>()->Label5);
             return Shown<Cicli>(u);
         },
         {At("Label6", &Cicli::Label6, 120, 120, Red), At("SPY", &Cicli::SPY, 3000, 1080, Navy),
          At("ved", &Cicli::ved, 4680, 4920, Yellow), At("Image1", &Cicli::Image1, 6840, 4800),
          At("Label4", &Cicli::Label4, 0, 5040, Blue)}},
        {"C1",
         [](User& u) {
             ToC1(u);
             return Shown<lessons::C1>(u);
         },
         {At("Image1", &lessons::C1::Image1, 3480, 360)}},
        {"Bombe",
         [](User& u) {
             u.Click(u.Find<Starter>()->Label3);
             return Shown<Bombe>(u);
         },
         {At("RichTextBox1", &Bombe::RichTextBox1, 1800, 960), At("Label4", &Bombe::Label4, 0, 5110, Blue)}},
        {"produzione",
         [](User& u) {
             u.Click(u.Find<Starter>()->Label7);
             return Shown<produzione>(u);
         },
         {At("Label2", &shell::produzione::Label2, 120, 960, BrightGreen)}},
        {"Requisiti",
         [](User& u) {
             u.Click(u.Find<Starter>()->Image1);
             return Shown<Requisiti>(u);
         },
         {At("configuration", &shell::Requisiti::Label5, 120, 600, BrightGreen),
          At("Label3", &shell::Requisiti::Label3, 240, 2640, Red),
          At("Label4", &shell::Requisiti::Label4, 0, 4540, Cyan)}},
        {"Esercizi",
         [](User& u) {
             u.Click(u.Find<Starter>()->Label1);
             u.Click(*u.Find<Programma>(), 4800, 2000);  // the large picture, clear of the small icons
             return Shown<Esercizi>(u);
         },
         {At("text", &Esercizi::text, 90, 120), At("Label4", &Esercizi::Label4, 0, 4560, Blue)}},
    };
    for (const Layout& l : layouts) {
        // One session per layout, so each page is reached fresh from the start.
        Session([&](User& u) {
            SCOPED_TRACE(l.page);
            forms::Form* f = l.open(u);
            ASSERT_NE(f, nullptr);
            for (const Place& p : l.places) {
                // Names the control inside the page's trace, so a failure shows both.
                SCOPED_TRACE(p.control);
                forms::Control& c = p.get(*f);
                EXPECT_FLOAT_EQ(c.Left, p.left);
                EXPECT_FLOAT_EQ(c.Top, p.top);
                if (p.colour) {
                    // dynamic_cast to a reference throws if the control is not a Label, so colours
                    // are given only for labels.
                    EXPECT_EQ(dynamic_cast<Label&>(c).ForeColor, *p.colour);
                }
            }
        });
    }
}

// Every link of this build paints the button face behind it, also on the
// requirements' black page; the exercise window's box and link stand on it too.
TEST(Runtime4LessonsWindow, LinksOnTheBlackPagesStandOnTheButtonFace) {
    Session([](User& u) {
        // Starter's Image1 opens the requirements page, Requisiti.
        u.Click(u.Find<Starter>()->Image1);
        auto* r = u.Find<Requisiti>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->BackColor, forms::Black);
        EXPECT_TRUE(r->Label4.Opaque);
        EXPECT_EQ(r->Label4.BackColor, forms::ButtonFace);
        // Hovering the back link lights it white. The move to (6600, 4400) on the background then
        // returns it to Cyan.
        u.Move(r->Label4);
        EXPECT_EQ(r->Label4.ForeColor, forms::White);
        u.Move(*r, 6600, 4400);
        EXPECT_EQ(r->Label4.ForeColor, forms::Cyan);
        EXPECT_FALSE(r->Label2.Visible) << "no screen sizes in this build";
        // Leaving through the back link makes Starter's Label7 reachable for the credits check.
        u.Click(r->Label4);
        // The credits' back link stays transparent on its black page.
        u.Click(u.Find<Starter>()->Label7);
        auto* p = u.Find<produzione>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->BackColor, forms::Black);
        EXPECT_FALSE(p->Label4.Opaque);
    });
}

TEST(Runtime4LessonsWindow, PagesTakeTheButtonFaceWithOpaqueLinksAndBlueTexts) {
    // Each page case opens in its own session.
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        Session([&](User& u) {
            forms::Form* f = c.open(u);
            ASSERT_NE(f, nullptr) << "the main program's page is shown";
            EXPECT_TRUE(f->Visible);
            // Every page opens at the container's top-left corner.
            EXPECT_FLOAT_EQ(f->Left, 0);
            EXPECT_FLOAT_EQ(f->Top, 0);
            EXPECT_EQ(f->BackColor, forms::ButtonFace);
            for (Label* l : c.opaque(f)) {
                // Each link's caption names it in the trace.
                SCOPED_TRACE(l->Caption);
                EXPECT_TRUE(l->Opaque);
                EXPECT_EQ(l->BackColor, forms::ButtonFace);
            }
            for (Label* l : c.transparent(f)) {
                SCOPED_TRACE(l->Caption);
                EXPECT_FALSE(l->Opaque);
            }
            for (Label* l : c.blue(f)) EXPECT_EQ(l->ForeColor, forms::Blue);
            // The switch leaves the container at the size it had.
            EXPECT_FLOAT_EQ(u.Find<MDIForm1>()->Width, 7440);
        });
    }
}

// Menu links light only themselves; the back link lights and puts them back;
// the page's background puts everything back.
TEST(Runtime4LessonsWindow, HoverFollowsThisBuildsRule) {
    using hover_table::Design;
    using hover_table::Kept;
    using hover_table::On;
    // For algor2 the columns are Label1, Label2 and then the back link Label4. The rows are {W, K,
    // K}, {K, W, K}, {D, D, W} and, for the page, {D, D, D}. C2 has no back link, so its rows are
    // {W, K}, {K, W} and {D, D}.
    for (const PageCase& c : kPages) {
        SCOPED_TRACE(c.name);
        Session([&](User& u) {
            forms::Form* f = c.open(u);
            ASSERT_NE(f, nullptr);
            Labels links = c.menu(f);
            // The menu size is taken before the back link is appended, so the loop below covers
            // menu links only and the back link is always the last column.
            const size_t menu = links.size();
            if (c.back) links.push_back(c.back(f));
            std::vector<hover_table::HoverRow> rows;
            for (size_t i = 0; i < menu; ++i) {
                std::vector<forms::Color> lit(links.size(), Kept);
                lit[i] = forms::White;
                rows.push_back({"a menu link lights only itself", On(*links[i]), lit});
            }
            if (c.back) {
                std::vector<forms::Color> lit(links.size(), Design);
                lit.back() = forms::White;
                rows.push_back({"the back link", On(*links.back()), lit});
            }
            rows.push_back({"the page", hover_table::kBackground, std::vector<forms::Color>(links.size(), Design)});
            // Unlike the window table, each page passes its own background point.
            hover_table::Rows(u, *f, links, rows, c.bgX, c.bgY);
        });
    }
}

// Pages where nothing, or nothing but the pointer's target, ever goes back.
TEST(Runtime4LessonsWindow, PagesWithoutAFullHoverTable) {
    // Prog_Strutt keeps its back link lit: moving to the background at (4900, 2800) does not put
    // it back.
    Session([](User& u) {
        ToAlgoritmi(u);
        u.Click(u.Find<lessons::Algoritmi>()->Label1);
        auto* ps = Page<Prog_Strutt, lessons::Prog_Strutt>(u);
        ASSERT_NE(ps, nullptr);
        EXPECT_TRUE(ps->Label4.Opaque);
        EXPECT_EQ(ps->BackColor, forms::ButtonFace);
        u.Move(ps->Label4);
        u.Move(*ps, 4900, 2800);
        EXPECT_EQ(ps->Label4.ForeColor, forms::White);
        // Leaving and coming back reuses the same page object, so ps still points at the shown
        // page and its colour has stayed.
        u.Click(ps->Label4);
        u.Click(u.Find<lessons::Algoritmi>()->Label1);
        EXPECT_EQ(ps->Label4.ForeColor, forms::White) << "still lit on the next visit";
    });
    // On C4, hovering volta2 or Label4 leaves them Blue instead of lighting them.
    Session([](User& u) {
        ToC1(u);
        u.Click(u.Find<lessons::C1>()->Label5);
        auto* c4 = Page<C4, lessons::C4>(u);
        ASSERT_NE(c4, nullptr);
        for (Label* l : {&c4->volta2, &c4->Label4}) {
            EXPECT_TRUE(l->Opaque);
            EXPECT_EQ(l->BackColor, forms::ButtonFace);
            u.Move(*l);
            EXPECT_EQ(l->ForeColor, forms::Blue);
        }
        // The toggles still switch the view.
        u.Click(c4->volta2);
        EXPECT_TRUE(c4->imax.Visible);
        EXPECT_TRUE(c4->volta1.Visible);
        u.Move(c4->volta1);
        EXPECT_EQ(c4->volta1.ForeColor, forms::Blue);
        u.Click(c4->volta1);
        EXPECT_FALSE(c4->imax.Visible);
    });
}

// Istruzioni's terms fill Spiega on hover without changing their own colour. The back link keeps
// the last explanation, and only the page's background at (6600, 800) clears it.
TEST(Runtime4LessonsWindow, InstructionsExplainWithoutLightingAndClearOnlyOnThePage) {
    Session([](User& u) {
        ToAlgor2(u);
        u.Click(u.Find<lessons::algor2>()->Label1);
        auto* p = Page<Istruzioni, lessons::Istruzioni>(u);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Label4.Opaque);
        // DesignForeColor is each term's colour as designed, so an unchanged colour means the term
        // was not lit.
        for (Label* term : {&p->Label2, &p->Label5, &p->Label7, &p->Label8, &p->Label9, &p->Label10}) {
            SCOPED_TRACE(term->Caption);
            u.Move(*term);
            EXPECT_FALSE(p->Spiega.Caption.empty());
            EXPECT_EQ(term->ForeColor, term->DesignForeColor);
        }
        // Kept so the test can show that hovering the back link leaves the explanation as it was.
        const std::string last = p->Spiega.Caption;
        u.Move(p->Label4);
        EXPECT_EQ(p->Label4.ForeColor, forms::Blue) << "the back link has no highlight";
        EXPECT_EQ(p->Spiega.Caption, last);
        u.Move(*p, 6600, 800);
        EXPECT_EQ(p->Spiega.Caption, "");
    });
}

TEST(Runtime4LessonsWindow, AlgorMethodLinksStandLowerAndTheCarouselFrameIsOpaqueBlack) {
    Session([](User& u) {
        ToAlgor(u);
        auto* p = Page<algor, lessons::algor>(u);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->Label2.Top, 3360);
        EXPECT_FLOAT_EQ(p->Label1.Top, 4080);
        EXPECT_FLOAT_EQ(p->Label1.Left, 4200);
        EXPECT_TRUE(p->cornice.Opaque);
        EXPECT_EQ(p->cornice.ForeColor, forms::Black);
        // Each link still has a box line just above and just below it, and none through its caption.
        for (Label* l : {&p->Label2, &p->Label1}) {
            // Only horizontal lines (Y1 == Y2) whose x-span covers the link's left edge count.
            // With Label2's top at 3360, above takes y from 3160 up to below 3420, and through
            // starts at 3420, 60 twips inside the caption.
            const float top = l->Top, bottom = top + l->Height;
            bool above = false, below = false, through = false;
            for (const auto& line : p->Lines) {
                const float y = line->Y1;
                if (y != line->Y2 || std::min(line->X1, line->X2) > l->Left || std::max(line->X1, line->X2) < l->Left)
                    continue;
                above = above || (y >= top - 200 && y < top + 60);
                below = below || (y > bottom - 60 && y <= bottom + 200);
                through = through || (y >= top + 60 && y <= bottom - 60);
            }
            EXPECT_TRUE(above && below && !through) << l->Caption;
        }
        // Clicking pas1 writes the frame's caption, which must contain "AMBIGUO".
        u.Click(p->pas1);
        EXPECT_NE(p->cornice.Caption.find("AMBIGUO"), std::string::npos);
        // Label1 still leads to this build's Bottom_Up.
        u.Click(p->Label1);
        EXPECT_NE((Page<Bottom_Up, lessons::Bottom_Up>(u)), nullptr);
    });
}

TEST(Runtime4LessonsWindow, DataIconsSwapPlacesAndComeRoundAfterThreeClicks) {
    Session([](User& u) {
        ToAlgor2(u);
        u.Click(u.Find<lessons::algor2>()->Label2);
        auto* p = Page<Dati, lessons::Dati>(u);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->ved.Caption, "<<- Cliccare qui!");
        EXPECT_EQ(p->ved.ForeColor, forms::Yellow);
        struct At {
            forms::Image* icon;
            forms::Twips left, top;
        };
        // Checks only the icons listed, so a step can leave out an icon whose place is not
        // asserted.
        auto expect = [](std::initializer_list<At> where) {
            for (const At& a : where) {
                EXPECT_TRUE(a.icon->Visible);
                EXPECT_FLOAT_EQ(a.icon->Left, a.left);
                EXPECT_FLOAT_EQ(a.icon->Top, a.top);
            }
        };
        // The clicked icon moves to (5880, 4970) and the next one comes to (720, 3600). After AV1,
        // AV2 and AV3 have each been clicked once, AV1 is back in front.
        expect({{&p->AV1, 720, 3600}, {&p->AV2, 5880, 4920}, {&p->AV3, 5880, 5280}});
        u.Click(p->AV1);
        expect({{&p->AV2, 720, 3600}, {&p->AV1, 5880, 4970}, {&p->AV3, 5880, 5280}});
        // After the first click, lab3 stands at 2160. After the third click, lab1 is at 2160 and
        // lab2 at 3240.
        EXPECT_FLOAT_EQ(p->lab3.Top, 2160);
        u.Click(p->AV2);
        expect({{&p->AV3, 720, 3600}, {&p->AV2, 5880, 4970}});
        u.Click(p->AV3);
        expect({{&p->AV1, 720, 3600}, {&p->AV3, 5880, 4970}});
        EXPECT_FLOAT_EQ(p->lab1.Top, 2160);
        EXPECT_FLOAT_EQ(p->lab2.Top, 3240);
        EXPECT_NE(p->spiega1.Caption.find("costanti"), std::string::npos);
        // The slideshow is kept when the page is left and visited again.
        u.Click(p->AV1);
        u.Click(p->Label4);
        u.Click(u.Find<lessons::algor2>()->Label2);
        expect({{&p->AV2, 720, 3600}});
    });
}

TEST(Runtime4LessonsWindow, NumberPagesStandWhereThisBuildPutsThem) {
    Session([](User& u) {
        ToBinario(u);
        u.Click(u.Find<lessons::Binario>()->Label6);
        auto* bd = Page<BinDec, lessons::BinDec>(u);
        ASSERT_NE(bd, nullptr);
        struct Place {
            forms::Control* c;
            forms::Twips left, top;
        };
        // BinDec's texts and pictures are checked at this build's positions.
        for (const Place& pl : {Place{&bd->Label1, 120, 240}, Place{&bd->Label3, 120, 1800},
                                Place{&bd->Image1, 120, 2280}, Place{&bd->Image2, 480, 3240}}) {
            EXPECT_FLOAT_EQ(pl.c->Left, pl.left);
            EXPECT_FLOAT_EQ(pl.c->Top, pl.top);
        }
        // Back on Binario, Label7 opens DecBin.
        u.Click(bd->Label4);
        u.Click(u.Find<lessons::Binario>()->Label7);
        auto* db = Page<DecBin, lessons::DecBin>(u);
        ASSERT_NE(db, nullptr);
        EXPECT_FLOAT_EQ(db->Label1.Left, 4320);
        EXPECT_FLOAT_EQ(db->Label1.Top, 120);
        EXPECT_FLOAT_EQ(db->Image1.Top, 240);
    });
}

TEST(Runtime4LessonsWindow, HexBackLinkLeavesBothHexPagesForTheOverview) {
    Session([](User& u) {
        ToNumbers(u);
        u.Click(u.Find<lessons::Quadrivel>()->Label3);
        u.Click(u.Find<lessons::ESADECIMALE>()->Label3);
        auto* p = Page<Esadecimale2, lessons::Esadecimale2>(u);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->Label2.Left, 4560);
        EXPECT_FLOAT_EQ(p->Label2.Top, 720);
        // Esadecimale2's back link hides both hex pages and shows Quadrivel.
        u.Click(p->Label4);
        EXPECT_FALSE(p->Visible);
        EXPECT_FALSE(u.Find<lessons::ESADECIMALE>()->Visible);
        EXPECT_TRUE(u.Find<lessons::Quadrivel>()->Visible);
    });
}

TEST(Runtime4LessonsWindow, KeywordsPageCentresItselfOnLoadAndIsThenPutAtTheCorner) {
    Session([](User& u) {
        ToC1(u);
        // Loaded without being shown: it stands where its own centring put it.
        u.Do([] { forms::Get<lessons::C2>(); });
        auto* p = Page<C2, lessons::C2>(u);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->Visible);
        EXPECT_FLOAT_EQ(p->Left, (9600 - p->Width) / 2);
        EXPECT_FLOAT_EQ(p->Top, (7200 - p->Height) / 2);
        // Showing C2 through C1's Label1 moves it to the corner.
        u.Click(u.Find<lessons::C1>()->Label1);
        EXPECT_TRUE(p->Visible);
        EXPECT_FLOAT_EQ(p->Left, 0);
        EXPECT_FLOAT_EQ(p->Top, 0);
        // The keywords still explain themselves and the way back is to this build's index.
        u.Click(p->Label3);
        EXPECT_FALSE(p->spy.Caption.empty());
        // Label7 returns to C1. The dynamic_cast checks that the C1 shown is this build's C1.
        u.Click(p->Label7);
        EXPECT_NE(dynamic_cast<C1*>(u.Find<lessons::C1>()), nullptr);
        EXPECT_TRUE(u.Find<lessons::C1>()->Visible);
    });
}

}  // namespace
