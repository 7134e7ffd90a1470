// Ombrel: the insertion-sort lesson as a program of its own, sizing and
// centring its one window, and ending with it.
#include <gtest/gtest.h>

#include "forms/testing.h"
#include "hover_table.h"
#include "insertion-demo/ombrel.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using ombrel::Inserzione;

// Builds the options every test here runs with. The comment gives the screen as 9600 x 7200 twips,
// and the two listed bitmaps are put on the run's disc, so the part tests can expect a non-empty
// picture after each click.
Options Disc() {
    Options o;  // 9600 x 7200 twips
    o.DiscFiles = {"inserz1.bmp", "inserz2.bmp"};
    return o;
}

// Checks the size, then checks that Left and Top are each half of the screen space left over. The
// 9600 and 7200 must match the screen of Disc(). For example, 8010 x 5610 gives Left (9600 - 8010)
// / 2 = 795 and Top (7200 - 5610) / 2 = 795, and a height of 6060 gives Top 570.
void ExpectCentred(const Form& w, Twips width, Twips height) {
    EXPECT_EQ(w.Width, width);
    EXPECT_EQ(w.Height, height);
    EXPECT_EQ(w.Left, (9600 - width) / 2);
    EXPECT_EQ(w.Top, (7200 - height) / 2);
}

TEST(Ombrel, StartsCentredInTheInitialisationLayoutWithTheOverview) {
    forms::testing::Run(ombrel::OmbrelProgram(), Disc(), [](User& u) {
        Inserzione* w = u.Find<Inserzione>();
        ASSERT_TRUE(w);
        EXPECT_TRUE(w->Visible);
        EXPECT_TRUE(w->ControlBox);
        // This is the same size the initialisation part returns to in the next test, so the start
        // and that part share one layout.
        ExpectCentred(*w, 8010, 5610);
        EXPECT_EQ(w->Caption, "Ordinamento per Inserzione......");
        EXPECT_TRUE(w->down.Visible);
        EXPECT_FALSE(w->imas.Visible);
        EXPECT_EQ(w->down.Width, 5400);
        EXPECT_EQ(w->down.Height, 4380);
        // These tops match the link tops of the initialisation row in the next test, and Label4
        // sits at 4920, that row's back-link top.
        EXPECT_EQ(w->Label1.Top, 4080);
        EXPECT_EQ(w->Label2.Top, 4440);
        EXPECT_EQ(w->Label4.Top, 4920);
        // Streaming the caption names the failing link in the message, since all three share one
        // loop.
        for (const Label* l : {&w->Label1, &w->Label2, &w->Label4})
            EXPECT_EQ(l->MousePointer, MousePointer::Default) << l->Caption;
        // A dialog frame on the desktop's button face, which the links and the text paint behind them.
        EXPECT_EQ(w->BorderStyle, BorderStyle::FixedDialog);
        EXPECT_FALSE(w->ShowInTaskbar);
        EXPECT_EQ(w->BackColor, ButtonFace);
        // lax is the text label; the other three are the links. The caption again tells the
        // failing label apart.
        for (const Label* l : {&w->lax, &w->Label1, &w->Label2, &w->Label4}) {
            EXPECT_TRUE(l->Opaque) << l->Caption;
            EXPECT_EQ(l->BackColor, ButtonFace) << l->Caption;
        }
        EXPECT_EQ(w->lax.ForeColor, Navy);
        // The back link starts flush with the left edge, and every part keeps it there while only
        // its top moves.
        EXPECT_EQ(w->Label4.Left, 0);
    });
}

// Clicking a link switches the window to that part: its height, caption, text, pictures and link
// layout all change, and the width stays 8010.
TEST(Ombrel, EachPartResizesAndRecentresTheWindow) {
    // Holds one click and what it must produce. link is a pointer to member, so the loop can click
    // w.*link on the live window, whichever Label of Inserzione the row names.
    struct Part {
        Label Inserzione::*link;
        Twips height;
        Twips pictureLeft;
        Twips backTop;
        Twips link1Top, link2Top;
        const char* text;
        const char* caption;
    };
    // The rows go cycle, initialisation, cycle, so the switch is checked in both directions and
    // after a return. The cycle height 6060 centres at Top (7200 - 6060) / 2 = 570, Left 795.
    const Part parts[] = {
        {&Inserzione::Label2, 6060, 1800, 5350, 4560, 4920,
         "......e un ciclo, nel quale si inseriscono, a partire dalla terza posizione, gli elementi nella sequenza "
         "già ordinata!!",
         "Ordinamento per Inserzione......(CICLO)...."},
        {&Inserzione::Label1, 5610, 1560, 4920, 4080, 4440,
         "L'algoritmo dell'inserzione si compone di due parti: una inizializ., necessaria per avere in mano due "
         "carte ordinate, ovvero i primi due elementi del vettore.....",
         "Ordinamento per Inserzione......(INIZIALIZZAZIONE)...."},
        {&Inserzione::Label2, 6060, 1800, 5350, 4560, 4920,
         "......e un ciclo, nel quale si inseriscono, a partire dalla terza posizione, gli elementi nella sequenza "
         "già ordinata!!",
         "Ordinamento per Inserzione......(CICLO)...."},
    };
    forms::testing::Run(ombrel::OmbrelProgram(), Disc(), [&](User& u) {
        Inserzione& w = *u.Find<Inserzione>();
        for (const Part& p : parts) {
            // Rows one and three are identical, so the caption tells which part failed but not
            // which of the two repeats.
            SCOPED_TRACE(p.caption);
            u.Click(w.*p.link);
            ExpectCentred(w, 8010, p.height);
            EXPECT_EQ(w.Caption, p.caption);
            EXPECT_EQ(w.lax.Caption, p.text);
            // In any part the overview picture gives way to the part's picture, which must hold
            // something read from the disc.
            EXPECT_FALSE(w.down.Visible);
            EXPECT_TRUE(w.imas.Visible);
            EXPECT_FALSE(w.imas.Picture.Empty());
            EXPECT_EQ(w.imas.Left, p.pictureLeft);
            EXPECT_EQ(w.imas.Top, 120);
            EXPECT_EQ(w.Label1.Top, p.link1Top);
            EXPECT_EQ(w.Label2.Top, p.link2Top);
            EXPECT_EQ(w.Label4.Left, 0);
            // The back link drops from 4920 to 5350 as the window grows from 5610 to 6060 high.
            EXPECT_EQ(w.Label4.Top, p.backTop);
        }
    });
}

// Hovering over a link turns it White and puts the other two back to their resting colours:
// DarkGreen for Label1 and Label2, Blue for Label4.
TEST(Ombrel, EachLinkLightsItselfAndPutsTheOthersBack) {
    using hover_table::On;
    const Color W = White, G = DarkGreen, B = Blue;
    forms::testing::Run(ombrel::OmbrelProgram(), Disc(), [&](User& u) {
        Inserzione& w = *u.Find<Inserzione>();
        // Each row names the handler and where the pointer goes, then gives the expected colours
        // of Label1, Label2 and Label4 in that order. Pointing anywhere but a link restores all
        // three.
        std::vector<hover_table::HoverRow> rows = {
            {"Label1_MouseMove", On(w.Label1), {W, G, B}},
            {"Label2_MouseMove", On(w.Label2), {G, W, B}},
            {"Label4_MouseMove", On(w.Label4), {G, G, W}},
            {"down_MouseMove", On(w.down), {G, G, B}},
            {"lax_MouseMove", On(w.lax), {G, G, B}},
            {"Form_MouseMove", hover_table::kBackground, {G, G, B}},
        };
        // The three links are listed in the same order as the colour triples.
        hover_table::Rows(u, w, {&w.Label1, &w.Label2, &w.Label4}, rows, 1700, 2000);
        u.Click(w.Label2);  // brings the part's picture in
        // imas is hidden at the start, so its row can only be played once a part has made it
        // visible.
        hover_table::Rows(u, w, {&w.Label1, &w.Label2, &w.Label4}, {{"imas_MouseMove", On(w.imas), {G, G, B}}},
                          1700, 2000);
    });
}

// Each way out runs in a fresh program, so the first ending cannot decide the second case.
TEST(Ombrel, BackLinkOrCloseBoxEndsTheProgram) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "back link");
        forms::testing::Run(ombrel::OmbrelProgram(), Disc(), [&](User& u) {
            Inserzione& w = *u.Find<Inserzione>();
            if (closeBox)
                u.Close(w);
            else
                u.Click(w.Label4);
            EXPECT_TRUE(u.Ended());
        });
    }
}

}  // namespace
