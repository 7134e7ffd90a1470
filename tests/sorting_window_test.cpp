// The four sorting lessons, opened from the arrays chapter of the main
// program as its user would open them.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arrays/animations.h"
#include "arrays/arrays_chapter.h"
#include "arrays/sorting.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using namespace arrays;
using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::kBackground;
using hover_table::Links;
using hover_table::On;

// The four bitmaps the two-part lessons load when switching parts; the Inserzione and Fusione
// tests depend on these exact names.
const std::vector<std::string> kPictureFiles = {"inserz1.bmp", "inserz2.bmp", "fus1.bmp", "fus2.bmp"};

// Returns Options whose disc holds only the given files; tests pass a subset to make a part's
// picture file missing.
Options WithPictures(std::vector<std::string> files = kPictureFiles) {
    Options o;
    o.DiscFiles = std::move(files);
    return o;
}

// Unlike the shell tests, the default here puts all four picture files on the disc.
void RunDorvane(const std::function<void(User&)>& script, Options o = WithPictures()) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

// Main menu -> course index -> arrays chapter.
arrays::arrays& Chapter(User& u) {
    // Each click must have opened the next form before the following Find, since Find returns null
    // for a form that is not loaded.
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Label3);
    return *u.Find<arrays::arrays>();
}

// Opens a lesson by its link on the chapter's index; returns the lesson, open over the index.
template <class W>
W& Open(User& u, Label arrays::arrays::*link) {
    arrays::arrays& index = Chapter(u);
    u.Click(index.*link);
    W* w = u.Find<W>();
    // Throwing instead of returning null lets the helpers return references; the exception fails
    // the running test.
    if (!w) throw std::runtime_error("the lesson did not open");
    return *w;
}

// The chapter's links: Label4 opens Bubble, Label3 Ripple, Label7 Inserzione and Label8 Fusione.
Bubble& OpenBubble(User& u) { return Open<Bubble>(u, &arrays::arrays::Label4); }
Ripple& OpenRipple(User& u) { return Open<Ripple>(u, &arrays::arrays::Label3); }
Inserzione& OpenInserzione(User& u) { return Open<Inserzione>(u, &arrays::arrays::Label7); }
Fusione& OpenFusione(User& u) { return Open<Fusione>(u, &arrays::arrays::Label8); }


// substr clamps when n exceeds the length, so a text shorter than the expected beginning is
// returned whole and the comparison fails.
std::string Beginning(const std::string& s, size_t n) { return s.substr(0, n); }

// --- opening ---

TEST(SortingLessons, EachOpensOverTheChapterCentredInItsDesignState) {
    struct Case {
        const char* name;
        std::function<Form&(User&)> open;
        const char* caption;
        Twips width, height;  // outer: the tool window's frame adds 90 x 315
        Twips left, top;      // on 9600 x 7200
        std::function<std::string(Form&)> text;
        const char* beginning;
        std::function<std::vector<const Image*>(Form&)> pictures;  // stored with the window
        std::function<std::vector<const Control*>(Form&)> hidden;
    };
    // Every expected place is the window centred on 9600 x 7200, e.g. Bubble (9600 - 8070) / 2 =
    // 765 and (7200 - 5490) / 2 = 855; Fusione (7200 - 6060) / 2 = 570.
    const Case cases[] = {
        {"Bubble", [](User& u) -> Form& { return OpenBubble(u); }, "Ordinamento per Scambio o Bubble Sort...", 8070,
         5490, 765, 855, [](Form& f) { return static_cast<Bubble&>(f).Label1.Caption; },
         "Un metodo di ordinamento molto noto, è il Bubble sort",
         [](Form& f) { return std::vector<const Image*>{&static_cast<Bubble&>(f).Image1}; },
         [](Form&) { return std::vector<const Control*>{}; }},
        {"Ripple", [](User& u) -> Form& { return OpenRipple(u); }, "Ordinamento per Selezione o Ripple Sort...", 7410,
         5490, 1095, 855, [](Form& f) { return static_cast<Ripple&>(f).Label1.Caption; },
         "Uno dei metodi più semplici per ordinare un vettore",
         [](Form& f) { return std::vector<const Image*>{&static_cast<Ripple&>(f).Image1}; },
         [](Form&) { return std::vector<const Control*>{}; }},
        {"Inserzione", [](User& u) -> Form& { return OpenInserzione(u); }, "Ordinamento per Inserzione......", 7980,
         5970, 810, 615, [](Form& f) { return static_cast<Inserzione&>(f).lax.Caption; },
         "Un ulteriore algoritmo, detto per inserzione",
         [](Form& f) { return std::vector<const Image*>{&static_cast<Inserzione&>(f).down}; },
         [](Form& f) { return std::vector<const Control*>{&static_cast<Inserzione&>(f).imas}; }},
        {"Fusione", [](User& u) -> Form& { return OpenFusione(u); }, "Ordinamento per Fusione........", 7410, 6060,
         1095, 570, [](Form& f) { return static_cast<Fusione&>(f).spia.Caption; },
         "L'algoritmo effettua la Fusione di due vettori ordinati",
         [](Form& f) { return std::vector<const Image*>{&static_cast<Fusione&>(f).imax}; },
         [](Form& f) { return std::vector<const Control*>{&static_cast<Fusione&>(f).l1}; }},
    };
    // Each case runs a fresh program so that every lesson is seen in its design state.
    for (const auto& c : cases) {
        RunDorvane([&](User& u) {
            Form& w = c.open(u);
            auto* index = u.Find<arrays::arrays>();
            EXPECT_EQ(u.Active(), &w) << c.name;
            EXPECT_TRUE(w.Visible) << c.name;
            EXPECT_TRUE(index->Visible) << c.name << ": the chapter stays beneath";
            EXPECT_EQ(w.BorderStyle, BorderStyle::FixedToolWindow) << c.name;
            EXPECT_FALSE(w.ControlBox) << c.name;
            EXPECT_EQ(w.Caption, c.caption) << c.name;
            EXPECT_EQ(w.BackColor, LightGrey) << c.name;
            EXPECT_EQ(w.Width, c.width) << c.name;
            EXPECT_EQ(w.Height, c.height) << c.name;
            EXPECT_EQ(w.Left, c.left) << c.name;
            EXPECT_EQ(w.Top, c.top) << c.name;
            std::string text = c.text(w);
            // Only the opening of the lesson text is compared, as many characters as the expected
            // beginning has.
            EXPECT_EQ(Beginning(text, std::string(c.beginning).size()), c.beginning) << c.name;
            for (const Image* im : c.pictures(w)) {
                EXPECT_FALSE(im->Picture.Empty()) << c.name << ": " << im->Picture.Source;
                // Drawn to the size of its control, so that nothing is cut off or
                // left bare: at its own size, with the border around it.
                Twips border = im->Border && !im->Stretch ? 2 * Image::kBorderWidth : 0;
                EXPECT_EQ(Twips(im->Picture.PixelWidth * 15) + border, im->Width) << c.name;
                EXPECT_EQ(Twips(im->Picture.PixelHeight * 15) + border, im->Height) << c.name;
            }
            // Inserzione's imas and Fusione's l1 start hidden; Bubble and Ripple list nothing.
            for (const Control* h : c.hidden(w)) EXPECT_FALSE(h->Visible) << c.name;
            // Nothing beneath takes input while the lesson is open.
            u.Click(index->Label8);
            EXPECT_EQ(u.Active(), &w) << c.name;
        });
    }
}

// --- the two parts of Inserzione and Fusione ---

struct InserzionePart {
    const char* link;  // "Label1" or "Label2"
    const char* file;
    // Left of the imas picture box in this part; its top is 120 in both parts.
    Twips pictureLeft;
    Twips height, left, top;  // the window's outer height and its place on 9600 x 7200; width 8010
    // Tops of the back link (Label4) and the two part links; all three sit at left 0.
    Twips backTop, link1Top, link2Top;
    const char* text;
    const char* caption;
};

// Outer height 5610 is centred as (7200 - 5610) / 2 = 795; the width 8010 gives (9600 - 8010) / 2
// = 795 as the left.
const InserzionePart kInizializ{
    "Label1", "inserz1.bmp", 1560, 5610, 795, 795, 4920, 4080, 4440,
    "L'algoritmo dell'inserzione si compone di due parti: una inizializ., necessaria per avere in mano due carte "
    "ordinate, ovvero i primi due elementi del vettore.....",
    "Ordinamento per Inserzione......(INIZIALIZZAZIONE)...."};
// The taller 6060 window of this part is centred at (7200 - 6060) / 2 = 570, and its links move
// down to make room.
const InserzionePart kCiclo{
    "Label2", "inserz2.bmp", 1800, 6060, 795, 570, 5350, 4560, 4920,
    "......e un ciclo, nel quale si inseriscono, a partire dalla terza posizione, gli elementi nella sequenza già "
    "ordinata!!",
    "Ordinamento per Inserzione......(CICLO)...."};

// loaded tells a present file from a missing one: the Source name is set either way, and only
// Empty() differs.
void ExpectPart(const Inserzione& w, const InserzionePart& p, bool loaded, const std::string& where) {
    EXPECT_TRUE(w.imas.Visible) << where;
    // In both parts the design picture down gives way to imas.
    EXPECT_FALSE(w.down.Visible) << where;
    EXPECT_EQ(w.imas.Picture.Source, p.file) << where;
    EXPECT_EQ(w.imas.Picture.Empty(), !loaded) << where;
    EXPECT_FALSE(w.imas.Stretch) << where;
    EXPECT_EQ(w.imas.Left, p.pictureLeft) << where;
    EXPECT_EQ(w.imas.Top, 120) << where;
    EXPECT_EQ(w.Width, 8010) << where;
    EXPECT_EQ(w.Height, p.height) << where;
    EXPECT_EQ(w.Left, p.left) << where;
    EXPECT_EQ(w.Top, p.top) << where;
    EXPECT_EQ(w.Label4.Left, 0) << where;
    EXPECT_EQ(w.Label4.Top, p.backTop) << where;
    EXPECT_EQ(w.Label1.Top, p.link1Top) << where;
    EXPECT_EQ(w.Label2.Top, p.link2Top) << where;
    EXPECT_EQ(w.Label1.Left, 0) << where;
    EXPECT_EQ(w.Label2.Left, 0) << where;
    EXPECT_EQ(w.lax.Caption, p.text) << where;
    EXPECT_EQ(w.Caption, p.caption) << where;
    EXPECT_EQ(w.BorderStyle, BorderStyle::FixedToolWindow) << where;
}

TEST(SortingParts, InserzioneSwitchesBetweenItsPartsBothWays) {
    // The order goes both ways and ends by clicking the first part twice, so re-clicking the
    // current part must leave the same state.
    const InserzionePart* steps[] = {&kCiclo, &kInizializ, &kCiclo, &kInizializ, &kInizializ};
    RunDorvane([&](User& u) {
        Inserzione& w = OpenInserzione(u);
        int n = 0;
        for (const InserzionePart* p : steps) {
            std::string where = std::string("step ") + std::to_string(++n) + ", " + p->link;
            // The step's link name picks the label to click: "Label1" the first part, anything
            // else Label2.
            u.Click(std::string(p->link) == "Label1" ? w.Label1 : w.Label2);
            ExpectPart(w, *p, true, where);
            // The picture box takes the picture's own size with its border
            // around it, and stays inside the window and clear of the links on its left.
            EXPECT_EQ(w.imas.ShownWidth(), w.imas.Picture.PixelWidth * 15.0f + 2 * Image::kBorderWidth) << where;
            EXPECT_LE(w.imas.Left + w.imas.ShownWidth(), w.ClientWidth()) << where;
            EXPECT_LE(w.imas.Top + w.imas.ShownHeight(), w.ClientHeight()) << where;
            // The picture box starts right of where Label1 ends, so it never covers the part
            // links.
            EXPECT_GE(w.imas.Left, w.Label1.Left + w.Label1.Width) << where;
            EXPECT_EQ(u.Active(), &w) << where;
        }
    });
}

// Expected state after clicking one of Fusione's part links; text says whether spia is shown.
struct FusionePart {
    const char* link;  // "l1" or "l2"
    const char* file;
    bool stretch;
    Twips left, top, width, height;
    bool text;  // spia shown
};

TEST(SortingParts, FusioneSwitchesBetweenItsPartsBothWaysInAFixedWindow) {
    // The second part stretches its picture to 6750 x 4635 at (240, 120); the first part shows it
    // unstretched at (2160, 0).
    const FusionePart second{"l2", "fus2.bmp", true, 240, 120, 6750, 4635, false};
    const FusionePart first{"l1", "fus1.bmp", false, 2160, 0, 5110, 5715, true};
    const FusionePart* steps[] = {&second, &first, &second, &first};
    RunDorvane([&](User& u) {
        Fusione& w = OpenFusione(u);
        int n = 0;
        for (const FusionePart* p : steps) {
            std::string where = std::string("step ") + std::to_string(++n) + ", " + p->link;
            // Each part shows only the link to the other part: l1 is visible in the second part,
            // l2 in the first.
            bool toSecond = std::string(p->link) == "l2";
            u.Click(toSecond ? w.l2 : w.l1);
            EXPECT_EQ(w.imax.Picture.Source, p->file) << where;
            EXPECT_FALSE(w.imax.Picture.Empty()) << where;
            EXPECT_EQ(w.imax.Stretch, p->stretch) << where;
            EXPECT_EQ(w.imax.Left, p->left) << where;
            EXPECT_EQ(w.imax.Top, p->top) << where;
            EXPECT_EQ(w.imax.Width, p->width) << where;
            EXPECT_EQ(w.imax.Height, p->height) << where;
            EXPECT_EQ(w.spia.Visible, p->text) << where;
            EXPECT_EQ(w.l1.Visible, toSecond) << where;
            EXPECT_EQ(w.l2.Visible, !toSecond) << where;
            // The window keeps its size and place, and its picture stays inside it.
            EXPECT_EQ(w.Width, 7410) << where;
            EXPECT_EQ(w.Height, 6060) << where;
            EXPECT_EQ(w.Left, 1095) << where;
            EXPECT_EQ(w.Top, 570) << where;
            EXPECT_EQ(w.Caption, "Ordinamento per Fusione........") << where;
            EXPECT_LE(w.imax.Left + w.imax.ShownWidth(), w.ClientWidth()) << where;
            EXPECT_LE(w.imax.Top + w.imax.ShownHeight(), w.ClientHeight()) << where;
        }
    });
}

TEST(SortingParts, ANewOpeningStartsFromTheDesignStateAgain) {
    RunDorvane([](User& u) {
        Inserzione& ins = OpenInserzione(u);
        // Leaves the lesson in its second part, so the reopening below must undo both the part
        // switch and the layout change.
        u.Click(ins.Label2);
        u.Click(ins.Label4);
        ASSERT_EQ(u.Find<Inserzione>(), nullptr);
        u.Click(u.Find<arrays::arrays>()->Label7);
        Inserzione* again = u.Find<Inserzione>();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->down.Visible);
        EXPECT_FALSE(again->imas.Visible);
        EXPECT_TRUE(again->imas.Picture.Empty());
        EXPECT_EQ(again->Width, 7980);
        EXPECT_EQ(again->Height, 5970);
        EXPECT_EQ(again->Left, 810);
        EXPECT_EQ(again->Top, 615);
        EXPECT_EQ(again->Caption, "Ordinamento per Inserzione......");
        // In the design state the links sit at the same tops as in the second part of Inserzione.
        EXPECT_EQ(again->Label1.Top, 4560);
        EXPECT_EQ(again->Label4.Top, 5350);
        u.Click(again->Label4);

        u.Click(u.Find<arrays::arrays>()->Label8);
        Fusione* fus = u.Find<Fusione>();
        ASSERT_NE(fus, nullptr);
        // As with Inserzione, the lesson is closed from its second part before it is reopened.
        u.Click(fus->l2);
        u.Click(fus->Label4);
        ASSERT_EQ(u.Find<Fusione>(), nullptr);
        u.Click(u.Find<arrays::arrays>()->Label8);
        fus = u.Find<Fusione>();
        ASSERT_NE(fus, nullptr);
        EXPECT_TRUE(fus->spia.Visible);
        EXPECT_TRUE(fus->l2.Visible);
        EXPECT_FALSE(fus->l1.Visible);
        EXPECT_FALSE(fus->imax.Stretch);
        // The design picture has a different source from fus1.bmp and is 5100 wide against 5110,
        // so this tells the design state from the first part.
        EXPECT_EQ(fus->imax.Picture.Source, "lessons/sorting/fusione1.svg");
        EXPECT_EQ(fus->imax.Left, 2160);
        EXPECT_EQ(fus->imax.Width, 5100);
    });
}

// A picture file that is not there leaves the picture empty, never the one
// shown before, and the rest of the switch still happens.
TEST(SortingParts, AMissingPictureFileLeavesThePictureEmpty) {
    // files is the exact set put on the disc for the case; act drives the lesson to the switch
    // under test.
    struct Case {
        const char* name;
        std::vector<std::string> files;
        std::function<void(User&)> act;
    };
    const Case cases[] = {
        {"Inserzione without inserz2.bmp, after the first part", {"inserz1.bmp"},
         [](User& u) {
             Inserzione& w = OpenInserzione(u);
             u.Click(w.Label1);
             ASSERT_FALSE(w.imas.Picture.Empty());
             // inserz1.bmp loaded first, so a stale picture would stay visible if the failed load
             // did not clear it.
             u.Click(w.Label2);
             // The whole layout of the second part must still apply with the picture empty.
             ExpectPart(w, kCiclo, false, "Ciclo");
         }},
        {"Inserzione without any file", {},
         [](User& u) {
             Inserzione& w = OpenInserzione(u);
             u.Click(w.Label1);
             ExpectPart(w, kInizializ, false, "Inizializ");
         }},
        {"Fusione without fus2.bmp", {"fus1.bmp"},
         [](User& u) {
             Fusione& w = OpenFusione(u);
             u.Click(w.l2);
             // The missing picture still gets the second part's stretch and width, and the links
             // and text switch as usual.
             EXPECT_TRUE(w.imax.Picture.Empty());
             EXPECT_TRUE(w.imax.Stretch);
             EXPECT_EQ(w.imax.Width, 6750);
             EXPECT_TRUE(w.l1.Visible);
             EXPECT_FALSE(w.spia.Visible);
             u.Click(w.l1);
             EXPECT_FALSE(w.imax.Picture.Empty());
         }},
        {"Fusione without fus1.bmp, back from the second part", {"fus2.bmp"},
         [](User& u) {
             Fusione& w = OpenFusione(u);
             u.Click(w.l2);
             // fus2.bmp is on the disc, so the picture is loaded before switching back to the
             // missing fus1.bmp.
             ASSERT_FALSE(w.imax.Picture.Empty());
             u.Click(w.l1);
             EXPECT_TRUE(w.imax.Picture.Empty());
             EXPECT_FALSE(w.imax.Stretch);
             EXPECT_EQ(w.imax.Left, 2160);
             EXPECT_TRUE(w.l2.Visible);
             EXPECT_TRUE(w.spia.Visible);
         }},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE adds the case name to every failure reported inside the run, including
        // those within act.
        SCOPED_TRACE(c.name);
        RunDorvane([&](User& u) {
            c.act(u);
            // A missing file must not end the program.
            EXPECT_FALSE(u.Ended());
        }, WithPictures(c.files));
    }
}

// --- hover ---

struct HoverWindow {
    // One window's hover table: how to open it, its lit links in colour order, and its rows.
    std::function<Form&(User&)> open;
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
    // Background point in twips where the form's own MouseMove is expected to fire.
    Twips freeX, freeY;  // a point of the background
    // What brings a control into sight, then its rows.
    std::function<void(User&, Form&)> then = {};
    std::vector<HoverRow> thenRows = {};
};

TEST(SortingHover, EachHandlerLightsAndResetsItsOwnSetOfLinks) {
    // Short names keep each row's colour vector aligned with the window's links.
    const Color G = DarkGreen, W = White, K = Kept;
    // The design colours differ by window: Bubble and Ripple go back to Red and Blue, the two-part
    // lessons to DarkGreen and Blue.
    const HoverWindow windows[] = {
        {[](User& u) -> Form& { return OpenBubble(u); }, Links(&Bubble::Label2, &Bubble::Label4),
         {
             {"Label2_MouseMove", On(&Bubble::Label2), {W, Blue}},
             {"Label4_MouseMove", On(&Bubble::Label4), {Red, W}},
             {"Image1, no handler", On(&Bubble::Image1), {K, K}},
             {"Label1, no handler", On(&Bubble::Label1), {K, K}},
             {"Form_MouseMove", kBackground, {Red, Blue}},
         },
         2250, 4900},
        {[](User& u) -> Form& { return OpenRipple(u); }, Links(&Ripple::Label2, &Ripple::Label4),
         {
             {"Label4_MouseMove", On(&Ripple::Label4), {Red, W}},
             {"Label2_MouseMove", On(&Ripple::Label2), {W, Blue}},
             {"Label1, no handler", On(&Ripple::Label1), {K, K}},
             {"Image1, no handler", On(&Ripple::Image1), {K, K}},
             {"Form_MouseMove", kBackground, {Red, Blue}},
         },
         1800, 4200},
        {[](User& u) -> Form& { return OpenInserzione(u); },
         Links(&Inserzione::Label1, &Inserzione::Label2, &Inserzione::Label4),
         {
             {"Label1_MouseMove", On(&Inserzione::Label1), {W, G, Blue}},
             {"Label2_MouseMove", On(&Inserzione::Label2), {G, W, Blue}},
             {"Label4_MouseMove", On(&Inserzione::Label4), {G, G, W}},
             {"down_MouseMove", On(&Inserzione::down), {G, G, Blue}},
             {"lax_MouseMove", On(&Inserzione::lax), {G, G, Blue}},
             {"Form_MouseMove", kBackground, {G, G, Blue}},
         },
         1700, 2000, [](User& u, Form& f) { u.Click(static_cast<Inserzione&>(f).Label2); },
         {{"imas_MouseMove", On(&Inserzione::imas), {G, G, Blue}}}},
        {[](User& u) -> Form& { return OpenFusione(u); }, Links(&Fusione::l1, &Fusione::l2, &Fusione::Label4),
         {
             {"l2_MouseMove leaves the other part link", On(&Fusione::l2), {K, W, Blue}},
             {"Label4_MouseMove", On(&Fusione::Label4), {G, G, W}},
             {"spia, no handler", On(&Fusione::spia), {K, K, K}},
             {"imax, no handler", On(&Fusione::imax), {K, K, K}},
             {"Form_MouseMove", kBackground, {G, G, Blue}},
         },
         1000, 4700, [](User& u, Form& f) { u.Click(static_cast<Fusione&>(f).l2); },
         {{"l1_MouseMove leaves the other part link", On(&Fusione::l1), {W, K, Blue}}}},
    };
    // Each window runs in a fresh program, so colours left by one table cannot carry into another.
    for (const auto& w : windows) {
        RunDorvane([&](User& u) {
            Form& f = w.open(u);
            hover_table::Rows(u, f, w.links(f), w.rows, w.freeX, w.freeY);
            // A window whose then is empty stops after its first table; the default {} makes the
            // function test false.
            if (!w.then) return;
            w.then(u, f);
            // imas appears only after Label2 and l1 only after l2, so these rows can hover them
            // only now.
            hover_table::Rows(u, f, w.links(f), w.thenRows, w.freeX, w.freeY);
        });
    }
}

// --- closing, and the demonstrations ---

TEST(SortingNavigation, TheBackLinkClosesTheLessonBackToTheChapter) {
    struct Case {
        const char* name;
        // Besides opening the lesson, it may switch to a part first, so the back link is tested in
        // its moved position too.
        std::function<const Label&(User&)> back;  // opens the lesson, brings it where the row says
        std::function<bool(User&)> loaded;
    };
    const Case cases[] = {
        {"Bubble", [](User& u) -> const Label& { return OpenBubble(u).Label4; },
         [](User& u) { return u.Find<Bubble>() != nullptr; }},
        {"Ripple", [](User& u) -> const Label& { return OpenRipple(u).Label4; },
         [](User& u) { return u.Find<Ripple>() != nullptr; }},
        {"Inserzione, overview", [](User& u) -> const Label& { return OpenInserzione(u).Label4; },
         [](User& u) { return u.Find<Inserzione>() != nullptr; }},
        {"Inserzione, first part: the back link moved up",
         [](User& u) -> const Label& {
             Inserzione& w = OpenInserzione(u);
             u.Click(w.Label1);
             return w.Label4;
         },
         [](User& u) { return u.Find<Inserzione>() != nullptr; }},
        {"Fusione", [](User& u) -> const Label& { return OpenFusione(u).Label4; },
         [](User& u) { return u.Find<Fusione>() != nullptr; }},
        {"Fusione, second part",
         [](User& u) -> const Label& {
             Fusione& w = OpenFusione(u);
             u.Click(w.l2);
             return w.Label4;
         },
         [](User& u) { return u.Find<Fusione>() != nullptr; }},
    };
    for (const auto& c : cases) {
        RunDorvane([&](User& u) {
            const Label& back = c.back(u);
            // Asserting the lesson is loaded first keeps a failure to open from passing as a
            // successful close.
            ASSERT_TRUE(c.loaded(u)) << c.name;
            u.Click(back);
            EXPECT_FALSE(c.loaded(u)) << c.name;
            auto* index = u.Find<arrays::arrays>();
            ASSERT_NE(index, nullptr) << c.name;
            EXPECT_TRUE(index->Visible) << c.name;
            // Closing hands activation back to the chapter's index, which stayed loaded beneath
            // the lesson.
            EXPECT_EQ(u.Active(), index) << c.name;
        });
    }
}

TEST(SortingNavigation, DimostrazioneOpensTheDemonstrationOverTheLesson) {
    struct Case {
        const char* name;
        std::function<Form&(User&)> open;
        // The lesson's Dimostrazione link; demoBack is the demonstration's own back label.
        std::function<const Label&(Form&)> link;
        std::function<Form*(User&)> demo;
        std::function<const Label&(Form&)> demoBack;
    };
    const Case cases[] = {
        {"Bubble", [](User& u) -> Form& { return OpenBubble(u); },
         [](Form& f) -> const Label& { return static_cast<Bubble&>(f).Label2; },
         [](User& u) -> Form* { return u.Find<bubblas>(); },
         [](Form& f) -> const Label& { return static_cast<bubblas&>(f).Label9; }},
        {"Ripple", [](User& u) -> Form& { return OpenRipple(u); },
         [](Form& f) -> const Label& { return static_cast<Ripple&>(f).Label2; },
         [](User& u) -> Form* { return u.Find<ripplas>(); },
         [](Form& f) -> const Label& { return static_cast<ripplas&>(f).Label9; }},
    };
    for (const auto& c : cases) {
        RunDorvane([&](User& u) {
            Form& lesson = c.open(u);
            u.Click(c.link(lesson));
            Form* demo = c.demo(u);
            ASSERT_NE(demo, nullptr) << c.name;
            EXPECT_EQ(u.Active(), demo) << c.name;
            EXPECT_TRUE(lesson.Visible) << c.name << ": the lesson stays beneath";
            // Records the lesson's place so that opening and closing the demonstration can be
            // shown not to move it.
            Twips left = lesson.Left, top = lesson.Top;

            u.Click(c.demoBack(*demo));
            EXPECT_EQ(c.demo(u), nullptr) << c.name;
            EXPECT_EQ(u.Active(), &lesson) << c.name;
            EXPECT_TRUE(lesson.Visible) << c.name;
            EXPECT_EQ(lesson.Left, left) << c.name;
            EXPECT_EQ(lesson.Top, top) << c.name;
            // The lesson takes input again, and a second demonstration starts afresh.
            u.Click(c.link(lesson));
            EXPECT_NE(c.demo(u), nullptr) << c.name;
        });
    }
}

TEST(SortingNavigation, AfterItsEndRippleClosesItselfAndBubbleWaitsForItsBackLink) {
    RunDorvane([](User& u) {
        Ripple& lesson = OpenRipple(u);
        u.Click(lesson.Label2);
        ASSERT_NE(u.Find<ripplas>(), nullptr);
        // After the wait, Ripple's demonstration has closed itself and handed activation back to
        // the lesson.
        u.Wait(600);
        EXPECT_EQ(u.Find<ripplas>(), nullptr);
        EXPECT_EQ(u.Active(), &lesson);
    });
    RunDorvane([](User& u) {
        Bubble& lesson = OpenBubble(u);
        u.Click(lesson.Label2);
        ASSERT_NE(u.Find<bubblas>(), nullptr);
        u.Wait(600);
        // Bubble's demonstration is still loaded and active after the same wait, and closes only
        // through Label9.
        bubblas* demo = u.Find<bubblas>();
        ASSERT_NE(demo, nullptr);
        EXPECT_EQ(u.Active(), demo);
        u.Click(demo->Label9);
        EXPECT_EQ(u.Find<bubblas>(), nullptr);
        EXPECT_EQ(u.Active(), &lesson);
    });
}

}  // namespace
