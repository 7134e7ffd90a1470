// The selection-and-loops window over the algorithms chapter, driven through
// the main program as its user would: topics, the swap icon, the flowcharts
// read from the disc, the hover colours and the way in and out.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/qt/qtutil.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "forms/wrap.h"
#include "hover_table.h"
#include "lessons/algoritmi.h"
#include "lessons/cicli.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using lessons::Cicli;

const std::vector<std::string> kFlowcharts = {"if1.bmp", "if2.bmp", "while2.bmp", "while1.bmp", "for.bmp"};

Options WithFlowcharts() {
    Options o;
    o.DiscFiles = kFlowcharts;
    return o;
}

void RunDorvane(const std::function<void(User&)>& script, Options o = WithFlowcharts()) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

// Main menu, course index, algorithms chapter: the chapter page.
lessons::Algoritmi& ReachChapter(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Label2);
    return *u.Find<lessons::Algoritmi>();
}

// Opens the window from the chapter's link; the click returns with the window open.
Cicli& Open(User& u, lessons::Algoritmi& chapter) {
    u.Click(chapter.Label5);
    Cicli* c = u.Find<Cicli>();
    if (!c) throw std::runtime_error("the selection-and-loops window did not open");
    return *c;
}

struct Topic {
    const char* name;
    Label Cicli::*link;
    const char* file;
    Twips left, top;
    const char* begins;
};

const Topic kTopics[] = {
    {"selection, one exit", &Cicli::Label1, "if1.bmp", 3480, 1200, "L'istruzione di Selezione è indicata con:"},
    {"selection, two exits", &Cicli::Label2, "if2.bmp", 3120, 1200,
     "L'istruzione di Selezione da noi chiamata 'a due uscite'"},
    {"do-while", &Cicli::Label3, "while2.bmp", 3240, 1080, "DO..WHILE é un ciclo con controllo in coda."},
    {"while-do", &Cicli::Label7, "while1.bmp", 3120, 1080, "WHILE..DO è un Ciclo con il controllo in Testa."},
    {"for", &Cicli::Label5, "for.bmp", 2880, 960, "Il ciclo FOR è un ciclo rigido"},
};

bool Begins(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The text state of a topic: its explanation shown, its flowchart waiting hidden in place.
void ExpectText(const Cicli& c, const Topic& t) {
    EXPECT_TRUE(c.SPY.Visible) << t.name;
    EXPECT_TRUE(Begins(c.SPY.Caption, t.begins)) << t.name << ": " << c.SPY.Caption;
    EXPECT_FALSE(c.imax.Visible) << t.name;
    EXPECT_EQ(c.imax.Picture.Source, t.file) << t.name;
    EXPECT_FALSE(c.imax.Picture.Empty()) << t.name;
    EXPECT_TRUE(c.imax.Border) << t.name;
    EXPECT_EQ(c.imax.Left, t.left) << t.name;
    EXPECT_EQ(c.imax.Top, t.top) << t.name;
    EXPECT_TRUE(c.ved.Visible) << t.name;
}

void ExpectPicture(const Cicli& c, const Topic& t) {
    EXPECT_FALSE(c.SPY.Visible) << t.name;
    EXPECT_TRUE(c.imax.Visible) << t.name;
    EXPECT_EQ(c.imax.Picture.Source, t.file) << t.name;
    EXPECT_FALSE(c.imax.Picture.Empty()) << t.name;
    EXPECT_TRUE(c.imax.Border) << t.name;
    EXPECT_EQ(c.imax.Left, t.left) << t.name;
    EXPECT_EQ(c.imax.Top, t.top) << t.name;
    EXPECT_TRUE(c.ved.Visible) << t.name;
}

void ExpectNothingChosen(const Cicli& c) {
    EXPECT_TRUE(c.SPY.Visible);
    EXPECT_EQ(c.SPY.Caption, "");
    EXPECT_FALSE(c.imax.Visible);
    EXPECT_TRUE(c.imax.Picture.Empty());
    EXPECT_FALSE(c.imax.Border);
    EXPECT_EQ(c.imax.Left, 2880);
    EXPECT_EQ(c.imax.Top, 960);
    EXPECT_FALSE(c.ved.Visible);
}

QImage Grab(User& u, const Form& f) {
    QImage img;
    u.Do([&] { img = forms::qt::ViewOf(&f)->grab().toImage(); });
    return img;
}

// --- topics and the swap icon ---

TEST(CicliTopics, EachLinkShowsItsTextThenTheIconSwapsInItsFlowchart) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        // Each topic is reached from the picture state of the one before, and
        // the first from the last: a topic link works from any state.
        u.Click(c.Label5);
        u.Click(c.Image1);
        for (const Topic& t : kTopics) {
            u.Click(c.*t.link);
            ExpectText(c, t);
            u.Click(c.Image1);
            ExpectPicture(c, t);
            // The box takes the flowchart's own size with its border around
            // it, and stays inside the window and clear of the icon and its hint.
            EXPECT_EQ(c.imax.ShownWidth(), c.imax.Picture.PixelWidth * 15 + 2 * Image::kBorderWidth) << t.name;
            EXPECT_EQ(c.imax.ShownHeight(), c.imax.Picture.PixelHeight * 15 + 2 * Image::kBorderWidth) << t.name;
            EXPECT_LE(c.imax.Left + c.imax.ShownWidth(), c.ClientWidth()) << t.name;
            EXPECT_LE(c.imax.Top + c.imax.ShownHeight(), c.Image1.Top) << t.name;
            EXPECT_LE(c.imax.Top + c.imax.ShownHeight(), c.ved.Top) << t.name;
        }
    });
}

TEST(CicliTopics, TheSameTopicAgainBringsBackItsTextAndASecondSwapChangesNothing) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        const Topic& forLoop = kTopics[4];
        const Topic& doWhile = kTopics[2];
        u.Click(c.Label5);
        u.Click(c.Image1);
        ExpectPicture(c, forLoop);
        u.Click(c.Image1);
        ExpectPicture(c, forLoop);
        u.Click(c.Label5);
        ExpectText(c, forLoop);
        // Another topic from the picture state: its text, its picture already in place behind it.
        u.Click(c.Image1);
        u.Click(c.Label3);
        ExpectText(c, doWhile);
    });
}

TEST(CicliSwap, BeforeAnyTopicTheIconChangesNothingVisible) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        QImage before = Grab(u, c);
        u.Click(c.Image1);
        // The empty box without its border stands where the empty text was.
        EXPECT_TRUE(c.imax.Visible);
        EXPECT_FALSE(c.SPY.Visible);
        EXPECT_TRUE(c.imax.Picture.Empty());
        EXPECT_FALSE(c.imax.Border);
        EXPECT_FALSE(c.ved.Visible);
        EXPECT_EQ(Grab(u, c), before);
        // The icon cannot lead back to the text: only a topic does.
        u.Click(c.Image1);
        EXPECT_FALSE(c.SPY.Visible);
        u.Click(c.Label2);
        ExpectText(c, kTopics[1]);
    });
}

TEST(CicliSwap, TheFlowchartIsPaintedOnlyInThePictureState) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        u.Click(c.Label5);
        // The flowchart's start and end ovals are the only pale yellow of the window.
        auto ovalPixels = [&](const QImage& img) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    if ((img.pixel(x, y) & 0xFFFFFF) == 0xFFFFC0) ++n;
            return n;
        };
        EXPECT_EQ(ovalPixels(Grab(u, c)), 0);
        u.Click(c.Image1);
        EXPECT_GT(ovalPixels(Grab(u, c)), 500);
    });
}

// --- pictures that are missing or cannot be read ---

TEST(CicliFiles, AFlowchartThatCannotBeReadLeavesItsBoxEmpty) {
    struct Case {
        const char* name;
        Options options;
    };
    Options missing = WithFlowcharts();
    std::erase(missing.DiscFiles, "for.bmp");
    Options broken = WithFlowcharts();
    std::erase(broken.DiscFiles, "for.bmp");
    broken.Files["for.bmp"] = "BM not really a picture";
    const Case cases[] = {{"missing", missing}, {"unreadable", broken}};
    for (const Case& k : cases) {
        RunDorvane([&](User& u) {
            Cicli& c = Open(u, ReachChapter(u));
            // A picture already in the box must not survive the failed load.
            u.Click(c.Label1);
            ASSERT_FALSE(c.imax.Picture.Empty()) << k.name;
            u.Click(c.Label5);
            EXPECT_TRUE(c.imax.Picture.Empty()) << k.name;
            EXPECT_TRUE(Begins(c.SPY.Caption, kTopics[4].begins)) << k.name;
            EXPECT_TRUE(c.SPY.Visible) << k.name;
            EXPECT_EQ(c.imax.Left, 2880) << k.name;
            EXPECT_EQ(c.imax.Top, 960) << k.name;
            EXPECT_TRUE(c.ved.Visible) << k.name;
            u.Click(c.Image1);
            EXPECT_TRUE(c.imax.Visible) << k.name;
            EXPECT_FALSE(c.SPY.Visible) << k.name;
            // The other topics still load theirs, and the window still closes.
            u.Click(c.Label7);
            ExpectText(c, kTopics[3]);
            u.Click(c.Label4);
            EXPECT_EQ(u.Find<Cicli>(), nullptr) << k.name;
            EXPECT_FALSE(u.Ended()) << k.name;
        }, k.options);
    }
}

TEST(CicliFiles, TheDiscFlowchartsAreWindowsBitmaps) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        for (const Topic& t : kTopics) {
            u.Click(c.*t.link);
            EXPECT_GT(c.imax.Picture.PixelWidth, 150) << t.name;
            EXPECT_GT(c.imax.Picture.PixelHeight, 150) << t.name;
        }
    });
    for (const std::string& name : kFlowcharts) {
        std::FILE* f = std::fopen((std::string(DISC_DIR) + "/" + name).c_str(), "rb");
        ASSERT_NE(f, nullptr) << name;
        unsigned char head[30] = {};
        size_t n = std::fread(head, 1, sizeof head, f);
        std::fclose(f);
        ASSERT_EQ(n, sizeof head) << name;
        EXPECT_EQ(head[0], 'B') << name;
        EXPECT_EQ(head[1], 'M') << name;
        EXPECT_EQ(head[28], 24) << name << ": bits per pixel";
    }
}

// --- hover colours ---

TEST(CicliHover, EachHandlerLightsItsLinkAndResetsAllTheOthers) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        using hover_table::On;
        const Color G = DarkGreen, B = Blue, W = White, K = hover_table::Kept;
        const auto links = hover_table::Links(&Cicli::Label1, &Cicli::Label2, &Cicli::Label3, &Cicli::Label7,
                                              &Cicli::Label5, &Cicli::Label4)(c);
        hover_table::Rows(u, c, links,
                          {
                              {"Form_MouseMove", hover_table::kBackground, {G, G, G, G, G, B}},
                              {"Form_MouseMove, by the links", hover_table::At(2760, 2000), {G, G, G, G, G, B}},
                              {"SPY_MouseMove", On(&Cicli::SPY), {G, G, G, G, G, B}},
                              {"Label1_MouseMove", On(&Cicli::Label1), {W, G, G, G, G, B}},
                              {"Label2_MouseMove", On(&Cicli::Label2), {G, W, G, G, G, B}},
                              {"Label3_MouseMove", On(&Cicli::Label3), {G, G, W, G, G, B}},
                              {"Label7_MouseMove", On(&Cicli::Label7), {G, G, G, W, G, B}},
                              {"Label5_MouseMove", On(&Cicli::Label5), {G, G, G, G, W, B}},
                              {"Label4_MouseMove", On(&Cicli::Label4), {G, G, G, G, G, W}},
                              {"Label6 has no handler", On(&Cicli::Label6), {K, K, K, K, K, K}},
                              {"nor has Image1", On(&Cicli::Image1), {K, K, K, K, K, K}},
                          },
                          1500, 1050);
        // The flowchart shown in place of the text has no handler of its own.
        u.Click(c.Label5);
        u.Click(c.Image1);
        hover_table::Rows(u, c, links,
                          {{"the flowchart has no handler", hover_table::At(c.imax.Left + 1500, c.imax.Top + 1500),
                            {K, K, K, K, K, K}}},
                          1500, 1050);
    });
}

// --- opening and closing ---

TEST(CicliLifecycle, TheChapterOpensItCentredAndModalInItsDesignState) {
    RunDorvane([](User& u) {
        lessons::Algoritmi& chapter = ReachChapter(u);
        Cicli& c = Open(u, chapter);
        EXPECT_TRUE(c.Visible);
        EXPECT_EQ(u.Active(), &c);
        EXPECT_TRUE(chapter.Visible);
        EXPECT_EQ(c.Caption, "I Cicli.........");
        EXPECT_EQ(c.BorderStyle, BorderStyle::FixedToolWindow);
        EXPECT_FALSE(c.ControlBox);
        // 7725 x 5370 inside, 7815 x 5685 outside, on a 640 x 480 screen.
        EXPECT_EQ(c.ClientWidth(), 7725);
        EXPECT_EQ(c.ClientHeight(), 5370);
        EXPECT_EQ(c.Left, 892.5f);
        EXPECT_EQ(c.Top, 757.5f);
        ExpectNothingChosen(c);
        // The chapter beneath takes no clicks while the window is open.
        u.Click(chapter.Label4);
        EXPECT_TRUE(chapter.Visible);
        EXPECT_EQ(u.Find<Cicli>(), &c);
    });
}

TEST(CicliLifecycle, TheBackLinkClosesItAndTheNextOpeningStartsAfresh) {
    RunDorvane([](User& u) {
        lessons::Algoritmi& chapter = ReachChapter(u);
        Cicli& first = Open(u, chapter);
        u.Click(first.Label3);
        u.Click(first.Image1);
        u.Move(first.Label1);
        u.Click(first.Label4);
        EXPECT_EQ(u.Find<Cicli>(), nullptr);
        EXPECT_EQ(u.Active(), &chapter);
        EXPECT_TRUE(chapter.Visible);
        EXPECT_EQ(chapter.Left, 0);
        EXPECT_EQ(chapter.Top, 0);

        Cicli& again = Open(u, chapter);
        ExpectNothingChosen(again);
        for (const Label* l : {&again.Label1, &again.Label2, &again.Label3, &again.Label7, &again.Label5, &again.Label4})
            EXPECT_EQ(l->ForeColor, l->DesignForeColor);
        u.Click(again.Label4);
        EXPECT_EQ(u.Find<Cicli>(), nullptr);
        EXPECT_EQ(u.Active(), &chapter);
    });
}

// --- texts ---

TEST(CicliTexts, EveryCaptionFitsItsBox) {
    RunDorvane([](User& u) {
        Cicli& c = Open(u, ReachChapter(u));
        // The lines the label will paint, at the layer's line step.
        auto lines = [&](const Label& l) {
            int n = 0;
            u.Do([&] {
                QFont font = forms::qt::ToQFont(l.Font);
                QFontMetricsF fm(font);
                n = int(WrapCaption(l.Caption, l.Width / 15.0, [&fm](const std::string& s) {
                            return fm.horizontalAdvance(QString::fromStdString(s));
                        }).size());
            });
            return n;
        };
        auto room = [](const Label& l) {
            double step = std::round(std::lround(l.Font.Size * 96.0 / 72.0) * 1.2);
            return int(l.Height / 15.0 / step);
        };
        EXPECT_EQ(lines(c.Label1), 2);
        EXPECT_EQ(lines(c.Label2), 2);
        for (const Label* l : {&c.Label3, &c.Label7, &c.Label5, &c.Label4, &c.ved}) EXPECT_EQ(lines(*l), 1) << l->Caption;
        EXPECT_LE(lines(c.Label6), room(c.Label6));
        for (const Topic& t : kTopics) {
            u.Click(c.*t.link);
            // Some room left at the bottom, as the class left it.
            EXPECT_LT(lines(c.SPY), room(c.SPY)) << t.name;
        }
    });
}

}  // namespace
