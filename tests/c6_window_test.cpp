// The loops lesson of the C chapter: the hover frames round the three general
// forms, the example programs behind them and the way back to the list.
#include <gtest/gtest.h>

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <array>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/qt/views.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "lessons/c6.h"
#include "lessons/c_chapter.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::User;
using lessons::C1;
using lessons::C6;

const std::vector<std::string> kExamples = {"c6_1.bmp", "c6_2.bmp", "c6_3.bmp"};

void RunDorvane(const forms::testing::Options& o, const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

forms::testing::Options WithExamples() {
    forms::testing::Options o;
    o.DiscFiles = kExamples;
    return o;
}

// Main menu, course index, C chapter, " I Cicli...".
C6& ReachC6(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Label5);
    u.Click(u.Find<C1>()->Label7);
    C6* c = u.Find<C6>();
    if (!c) throw std::runtime_error("the loops page did not open");
    return *c;
}

// Which of the three frames are showing; a frame half shown counts as neither.
enum class F { None, Shown, Partly };
std::array<F, 3> Frames(C6& c) {
    std::array<F, 3> out{};
    for (int n = 1; n <= 3; ++n) {
        int on = 0;
        for (Line* l : c.FrameOf(n)) on += l->Visible;
        out[n - 1] = on == 4 ? F::Shown : on == 0 ? F::None : F::Partly;
    }
    return out;
}

constexpr F S = F::Shown, o = F::None;

// --- the hover frames ---

// Each row starts from all three frames drawn and the back link lit.
TEST(C6Hover, EachPictureDrawsItsFrameAndTheOtherControlsTakeTheirsAway) {
    using hover_table::On;
    const Color K = hover_table::Kept;
    auto frames = [](std::array<F, 3> want) {
        return [want](Form& f) { EXPECT_EQ(Frames(static_cast<C6&>(f)), want); };
    };
    const F X = F::Shown;
    RunDorvane(WithExamples(), [&](User& u) {
        C6& c = ReachC6(u);
        auto drawAll = [](Form& f) {
            for (int n = 1; n <= 3; ++n)
                for (Line* l : static_cast<C6&>(f).FrameOf(n)) l->Visible = true;
        };
        hover_table::Rows(u, c, {&c.Label4},
                          {
                              {"Form_MouseMove", hover_table::kBackground, {Blue}, frames({o, o, o})},
                              {"i1_MouseMove", On(&C6::i1), {Blue}, frames({X, o, o})},
                              {"i2_MouseMove", On(&C6::i2), {Blue}, frames({o, X, o})},
                              {"i3_MouseMove", On(&C6::i3), {Blue}, frames({o, o, X})},
                              {"l1_MouseMove", On(&C6::l1), {K}, frames({o, o, o})},
                              {"l2_MouseMove", On(&C6::l2), {K}, frames({o, o, o})},
                              {"l3_MouseMove", On(&C6::l3), {Blue}, frames({X, X, o})},
                              {"laxer_MouseMove", On(&C6::laxer), {K}, frames({o, X, X})},
                              {"Label4_MouseMove", On(&C6::Label4), {White}, frames({X, X, X})},
                          },
                          7200, 600, drawAll);
        // The example picture of the detail view.
        u.Click(c.i1);
        hover_table::Rows(u, c, {&c.Label4}, {{"postima_MouseMove", On(&C6::postima), {K}, frames({o, o, o})}},
                          7200, 600, drawAll);
    });
}

// Whether one of the three pixels across a line of width 3 is dark blue.
bool DarkBlueAcross(const QImage& img, int x, int y, bool horizontal) {
    for (int d = -1; d <= 1; ++d) {
        QColor px = img.pixelColor(horizontal ? x : x + d, horizontal ? y + d : y);
        if (px == QColor(0, 0, 128)) return true;
    }
    return false;
}

// The frames are drawn over the pictures, round the rectangles they were designed on.
TEST(C6Hover, TheFrameIsPaintedDarkBlueRoundThePicture) {
    struct Row {
        const char* what;
        Image C6::*picture;
        Twips left, top, right, bottom;
    };
    const Row rows[] = {
        {"while", &C6::i1, 120, 840, 4080, 1760},
        {"do-while", &C6::i2, 120, 2040, 4470, 3000},
        {"for", &C6::i3, 120, 3240, 6550, 4160},
    };
    RunDorvane(WithExamples(), [&](User& u) {
        C6& c = ReachC6(u);
        auto sides = [&](const Row& r) {
            QImage img;
            u.Do([&] { img = forms::qt::ViewOf(&c)->grab().toImage(); });
            auto px = [](Twips t) { return int(t / kTwipsPerPixel + 0.5f); };
            int midX = px((r.left + r.right) / 2), midY = px((r.top + r.bottom) / 2);
            return std::array<bool, 4>{DarkBlueAcross(img, midX, px(r.top), true),
                                       DarkBlueAcross(img, midX, px(r.bottom), true),
                                       DarkBlueAcross(img, px(r.left), midY, false),
                                       DarkBlueAcross(img, px(r.right), midY, false)};
        };
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            u.Move(c.*r.picture);
            EXPECT_EQ(sides(r), (std::array<bool, 4>{true, true, true, true}));
            u.Move(c, 7200, 600);
            EXPECT_EQ(sides(r), (std::array<bool, 4>{false, false, false, false}));
        }
    });
}

TEST(C6Hover, PicturesShowThePencilPointerAndTheBackLinkTheArrow) {
    RunDorvane(WithExamples(), [](User& u) {
        C6& c = ReachC6(u);
        for (Image* i : {&c.i1, &c.i2, &c.i3}) {
            SCOPED_TRACE(i->Picture.Source);
            EXPECT_EQ(i->MousePointer, MousePointer::Custom);
            EXPECT_EQ(i->MouseIcon.Source, "lessons/c6/pencil.svg");
            EXPECT_FALSE(i->MouseIcon.Empty());
        }
        // No hand on this page's back link, nor on the return icon.
        EXPECT_EQ(c.Label4.MousePointer, MousePointer::Default);
        EXPECT_EQ(c.rit1.MousePointer, MousePointer::Default);

        auto cursor = [&] {
            QCursor cur;
            u.Do([&] { cur = forms::qt::ViewOf(&c)->cursor(); });
            return cur;
        };
        u.Move(c.i2);
        QCursor pencil = cursor();
        EXPECT_EQ(pencil.shape(), Qt::BitmapCursor);
        EXPECT_EQ(pencil.hotSpot(), QPoint(1, 1));
        u.Move(c.Label4);
        EXPECT_EQ(cursor().shape(), Qt::ArrowCursor);
    });
}

// --- the examples ---

struct Example {
    const char* what;
    Image C6::*picture;
    const char* file;
    std::string begins;
};
const Example kTable[] = {
    {"while", &C6::i1, "c6_1.bmp", "In questo programmino, il ciclo While  controlla"},
    {"do-while", &C6::i2, "c6_2.bmp",
     "Nel programma il blocco di istruzioni contiene semplicemente una chiamata di funzione alla getchar ()"},
    {"for", &C6::i3, "c6_3.bmp",
     "In questo programma si esegue la stampa dei vari numeri di un vettore, usando un ciclo for."},
};

void ExpectListView(C6& c) {
    for (const Control* ctl : std::initializer_list<const Control*>{&c.laxer, &c.i1, &c.i2, &c.i3, &c.l1, &c.l2, &c.l3,
                                                                    &c.Label4})
        EXPECT_TRUE(ctl->Visible);
    EXPECT_FALSE(c.postima.Visible);
    EXPECT_FALSE(c.lax.Visible);
    EXPECT_FALSE(c.rit1.Visible);
}

TEST(C6Examples, EachPictureOpensItsExampleAndTheReturnIconBringsTheListBack) {
    RunDorvane(WithExamples(), [](User& u) {
        C6& c = ReachC6(u);
        ExpectListView(c);
        for (const Example& e : kTable) {
            SCOPED_TRACE(e.what);
            u.Click(c.*e.picture);
            EXPECT_TRUE(c.postima.Visible);
            EXPECT_EQ(c.postima.Picture.Source, e.file);
            ASSERT_FALSE(c.postima.Picture.Empty());
            // The box takes the picture's own size from its corner, with its
            // border around it, and ends where the explanation begins.
            EXPECT_EQ(c.postima.Left, 360);
            EXPECT_EQ(c.postima.Top, 1080);
            EXPECT_EQ(c.postima.ShownWidth(), c.postima.Picture.PixelWidth * kTwipsPerPixel + 2 * Image::kBorderWidth);
            EXPECT_EQ(c.postima.ShownHeight(), c.postima.Picture.PixelHeight * kTwipsPerPixel + 2 * Image::kBorderWidth);
            EXPECT_LE(c.postima.Left + c.postima.ShownWidth(), c.lax.Left);
            EXPECT_TRUE(c.lax.Visible);
            EXPECT_EQ(c.lax.Caption.substr(0, e.begins.size()), e.begins);
            EXPECT_GT(c.lax.Caption.size(), e.begins.size() + 100);
            EXPECT_TRUE(c.rit1.Visible);
            EXPECT_TRUE(c.laxer.Visible);
            EXPECT_TRUE(c.Label4.Visible);
            for (const Control* ctl : std::initializer_list<const Control*>{&c.i1, &c.i2, &c.i3, &c.l1, &c.l2, &c.l3})
                EXPECT_FALSE(ctl->Visible);
            // The click came with a move over the picture, whose frame must not stay.
            EXPECT_EQ(Frames(c), (std::array<F, 3>{o, o, o}));

            u.Click(c.rit1);
            ExpectListView(c);
            EXPECT_EQ(c.lax.Caption, "");
            EXPECT_TRUE(u.Find<C6>()->Visible);
        }
    });
}

TEST(C6Examples, AnExampleFileThatCannotBeReadLeavesTheBoxEmpty) {
    struct Row {
        const char* what;
        std::map<std::string, std::string> files;  // besides c6_1.bmp
    };
    const Row rows[] = {
        {"missing", {}},
        {"not a picture", {{"c6_2.bmp", "BM this is not a bitmap"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        forms::testing::Options opts;
        opts.DiscFiles = {"c6_1.bmp"};
        opts.Files = r.files;
        RunDorvane(opts, [](User& u) {
            C6& c = ReachC6(u);
            u.Click(c.i1);
            ASSERT_FALSE(c.postima.Picture.Empty());
            u.Click(c.rit1);
            u.Click(c.i2);
            ASSERT_FALSE(u.Ended());
            // Not the while example left over from before.
            EXPECT_TRUE(c.postima.Picture.Empty());
            EXPECT_TRUE(c.postima.Visible);
            EXPECT_EQ(c.postima.ShownWidth(), 3975);
            // The handler went on to the explanation.
            EXPECT_TRUE(c.lax.Visible);
            EXPECT_EQ(c.lax.Caption.substr(0, kTable[1].begins.size()), kTable[1].begins);
            EXPECT_FALSE(c.i1.Visible);
            u.Click(c.rit1);
            ExpectListView(c);
        });
    }
}

// --- leaving and coming back ---

TEST(C6Navigation, EveryVisitShowsTheListWhateverWasLeftShowing) {
    RunDorvane(WithExamples(), [](User& u) {
        C6& c = ReachC6(u);
        C1& index = *u.Find<C1>();
        u.Click(c.i3);
        ASSERT_TRUE(c.lax.Visible);
        const std::string explanation = c.lax.Caption;

        u.Move(c.Label4);
        u.Click(c.Label4);
        EXPECT_FALSE(c.Visible);
        EXPECT_TRUE(index.Visible);
        EXPECT_EQ(index.Left, 0);
        EXPECT_EQ(index.Top, 0);

        u.Click(index.Label7);
        EXPECT_EQ(u.Find<C6>(), &c);
        EXPECT_TRUE(c.Visible);
        EXPECT_FALSE(index.Visible);
        ExpectListView(c);
        // Only the return icon empties the explanation; the visit merely hides it.
        EXPECT_EQ(c.lax.Caption, explanation);
        // The page keeps the colour the hover left on its back link.
        EXPECT_EQ(c.Label4.ForeColor, White);

        // A frame left showing is still there on the next visit: only the
        // pointer takes it away.
        u.Move(c.i1);
        u.Click(c.Label4);
        u.Click(index.Label7);
        ExpectListView(c);
        EXPECT_EQ(Frames(c), (std::array<F, 3>{S, o, o}));
        u.Move(c, 7200, 600);
        EXPECT_EQ(Frames(c), (std::array<F, 3>{o, o, o}));

        // The next example fills the explanation afresh.
        u.Click(c.i1);
        EXPECT_EQ(c.lax.Caption.substr(0, kTable[0].begins.size()), kTable[0].begins);
        EXPECT_EQ(c.postima.Picture.Source, "c6_1.bmp");
    });
}

}  // namespace
