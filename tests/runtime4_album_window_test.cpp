// The version-4 build's album: the container growing for the galleries and
// shrinking back, the galleries that go on where they were left, the fair's
// gallery that stops at its twelfth picture, the build's hover rule, the hub's
// dead links, the slower gate hint, and the roster page that nothing opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editions/runtime4/album.h"
#include "editions/runtime4/lessons.h"
#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/testing.h"
#include "hover_table.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
namespace r4 = runtime4;

// The test screen: 640 x 480 pixels.
constexpr Twips kScreenW = 9600, kScreenH = 7200;

std::vector<std::string> AlbumPictures() {
    std::vector<std::string> files;
    for (int i = 1; i <= 10; ++i) files.push_back("tec" + std::to_string(i) + ".bmp");
    for (int i = 1; i <= 5; ++i) files.push_back("dolph" + std::to_string(i) + ".bmp");
    for (int i = 1; i <= 12; ++i) files.push_back("fut" + std::to_string(i) + ".bmp");
    return files;
}

void RunQuadrivels(const std::function<void(User&)>& script) {
    Options o;
    o.DiscFiles = AlbumPictures();
    forms::testing::Run(r4::QuadrivelsProgram(), o, script);
}

template <class T>
T& Must(T* p, const char* what) {
    if (!p) throw std::runtime_error(std::string(what) + " is not open");
    return *p;
}

Form& Container() { return *Program::Current().ContainerForm(); }

r4::Disavventure& ReachHub(User& u) {
    u.Click(Must(u.Find<r4::Starter>(), "the main menu").Label2);
    return Must(u.Find<r4::Disavventure>(), "the album hub");
}
r4::Artech1& ReachExhibition(User& u) {
    u.Click(ReachHub(u).Label1);
    return Must(u.Find<r4::Artech1>(), "the exhibition page");
}
r4::Dolphin& ReachDolphins(User& u) {
    u.Click(ReachExhibition(u).Label4);
    return Must(u.Find<r4::Dolphin>(), "the dolphins page");
}
r4::FutShow1& ReachFair(User& u) {
    u.Click(ReachHub(u).Label2);
    return Must(u.Find<r4::FutShow1>(), "the fair page");
}

void ExpectContainer(User& u, Twips width, Twips height, const std::string& when) {
    u.Do([&] {
        Form& c = Container();
        EXPECT_EQ(c.Width, width) << when;
        EXPECT_EQ(c.Height, height) << when;
        EXPECT_FLOAT_EQ(c.Left, (float(kScreenW) - float(width)) / 2) << when;
        EXPECT_FLOAT_EQ(c.Top, (float(kScreenH) - float(height)) / 2) << when;
    });
}

// The one " Avanza..." showing in a chained gallery.
Label& Spot(r4::ChainedGallery& g) {
    Label* shown = nullptr;
    for (auto& l : g.av) {
        if (!l->Visible) continue;
        EXPECT_EQ(shown, nullptr) << "two links showing";
        shown = l.get();
    }
    if (!shown) throw std::runtime_error("no link showing");
    EXPECT_EQ(shown->Left, 6720);
    EXPECT_EQ(shown->Top, 5170);
    return *shown;
}

// ---------------------------------------------------------------------------

// Each gallery's opening grows the container to hold it and centres it again;
// its back link gives the home size, centred, and the page it came from.
TEST(Runtime4AlbumResize, GalleriesGrowTheContainerAndTheirBackLinksRestoreIt) {
    struct Case {
        const char* name;
        std::function<Form&(User&)> reach;    // the page with the opening link
        std::function<void(User&, Form&)> open;
        std::function<Form*(User&)> gallery;
        std::function<void(User&, Form&)> back;
        Twips width, height;
        bool pageShownMeanwhile;  // the fair's gallery is a window of its own
    };
    const Case cases[] = {
        {"exhibition", [](User& u) -> Form& { return ReachExhibition(u); },
         [](User& u, Form& p) { u.Click(static_cast<r4::Artech1&>(p).Label3); },
         [](User& u) -> Form* { return u.Find<r4::artec_image>(); },
         [](User& u, Form& g) { u.Click(static_cast<r4::artec_image&>(g).Label4); }, 8085, 5970, true},
        {"dolphins", [](User& u) -> Form& { return ReachDolphins(u); },
         [](User& u, Form& p) { u.Click(static_cast<r4::Dolphin&>(p).Label1); },
         [](User& u) -> Form* { return u.Find<r4::dolph_image>(); },
         [](User& u, Form& g) { u.Click(static_cast<r4::dolph_image&>(g).Label4); }, 8085, 5970, true},
        {"fair", [](User& u) -> Form& { return ReachFair(u); },
         [](User& u, Form& p) { u.Click(static_cast<r4::FutShow1&>(p).Label1); },
         [](User& u) -> Form* { return u.Find<r4::FutShow_Image>(); },
         [](User& u, Form& g) { u.Click(static_cast<r4::FutShow_Image&>(g).Label4); }, 8625, 5970, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunQuadrivels([&](User& u) {
            Form& page = c.reach(u);
            c.open(u, page);
            Form& g = Must(c.gallery(u), "the gallery");
            EXPECT_TRUE(g.Visible);
            EXPECT_EQ(g.Left, 0);
            EXPECT_EQ(g.Top, 0);
            EXPECT_FALSE(page.Visible);
            EXPECT_EQ(u.Active(), &g);
            ExpectContainer(u, c.width, c.height, "opened");
            if (!c.pageShownMeanwhile) {
                u.Do([&] {
                    for (Form* f : Program::Current().LoadedForms()) {
                        if (f->Kind() != FormKind::Page) continue;
                        EXPECT_FALSE(f->Visible) << f->TypeName();
                    }
                });
            }

            c.back(u, g);
            EXPECT_TRUE(page.Visible);
            EXPECT_FALSE(g.Visible);
            ASSERT_EQ(c.gallery(u), &g) << "hidden, not unloaded";
            ExpectContainer(u, 7440, 5265, "back");

            // A second round sizes the same way.
            c.open(u, page);
            ExpectContainer(u, c.width, c.height, "opened again");
        });
    }
}

// ---------------------------------------------------------------------------

// The chained galleries step as the finished album's, but as pages they are
// never unloaded: leaving and coming back goes on from the picture left.
TEST(Runtime4AlbumGalleries, ChainedGalleriesWrapAndResumeWhereLeft) {
    struct Case {
        const char* name;
        std::vector<std::string> sequence;
        std::vector<Color> spotColours;  // of the link on the spot, picture by picture
        bool dolphins;
    };
    const Case cases[] = {
        {"exhibition",
         {"tec4.bmp", "tec5.bmp", "tec2.bmp", "tec1.bmp", "tec3.bmp", "tec6.bmp", "tec7.bmp", "tec8.bmp", "tec9.bmp",
          "tec10.bmp"},
         {BrightGreen, BrightGreen, Red, BrightGreen, BrightGreen, BrightGreen, Red, BrightGreen, Red, Red},
         false},
        {"dolphins",
         {"dolph1.bmp", "dolph2.bmp", "dolph3.bmp", "dolph4.bmp", "dolph5.bmp"},
         {BrightGreen, BrightGreen, Red, BrightGreen, BrightGreen},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunQuadrivels([&](User& u) {
            r4::ChainedGallery* g = nullptr;
            std::function<void()> reopen;
            if (c.dolphins) {
                r4::Dolphin& page = ReachDolphins(u);
                u.Click(page.Label1);
                g = u.Find<r4::dolph_image>();
                reopen = [&u, p = &page] { u.Click(p->Label1); };
            } else {
                r4::Artech1& page = ReachExhibition(u);
                u.Click(page.Label3);
                g = u.Find<r4::artec_image>();
                reopen = [&u, p = &page] { u.Click(p->Label3); };
            }
            ASSERT_NE(g, nullptr);
            int n = int(c.sequence.size());
            for (int i = 0; i <= n; ++i) {
                SCOPED_TRACE("picture " + std::to_string(i + 1));
                EXPECT_EQ(g->ima.Picture.Source, c.sequence[i % n]);
                EXPECT_FALSE(g->ima.Picture.Empty());
                u.Move(g->ima);  // the click left the pointer on the spot
                EXPECT_EQ(Spot(*g).ForeColor, c.spotColours[i % n]);
                if (i < n) u.Click(Spot(*g));
            }
            // Two steps on, away and back: the third picture, not the first.
            u.Click(Spot(*g));
            u.Click(Spot(*g));
            u.Click(g->Label4);
            EXPECT_FALSE(g->Visible);
            reopen();
            EXPECT_TRUE(g->Visible);
            EXPECT_EQ(g->ima.Picture.Source, c.sequence[2]);
            EXPECT_EQ(&Spot(*g), g->av[3].get());
        });
    }
}

// Eleven icons appear one by one along the row; the twelfth stops the gallery.
// The picture goes back to the first at each activation, the icons do not.
TEST(Runtime4AlbumGalleries, FairGalleryStopsAtItsLastPicture) {
    RunQuadrivels([](User& u) {
        r4::FutShow1& fair = ReachFair(u);
        u.Click(fair.Label1);
        r4::FutShow_Image& g = Must(u.Find<r4::FutShow_Image>(), "the fair gallery");
        EXPECT_EQ(g.Caption, "Form1");
        EXPECT_TRUE(g.ControlBox);
        EXPECT_EQ(g.ima.Picture.Source, "fut1.bmp");
        ASSERT_EQ(g.v.size(), 12u);
        for (int k = 1; k <= 11; ++k) {
            SCOPED_TRACE("icon " + std::to_string(k));
            Image& icon = *g.v[k - 1];
            ASSERT_TRUE(icon.Visible);
            EXPECT_EQ(icon.Left, k == 1 ? 7920 : 6480 - 600 * (k - 2));
            u.Click(icon);
            EXPECT_EQ(g.ima.Picture.Source, "fut" + std::to_string(k + 1) + ".bmp");
            EXPECT_FALSE(g.ima.Picture.Empty());
            EXPECT_FALSE(icon.Visible);
            EXPECT_TRUE(g.v[k]->Visible);
        }
        Image& last = *g.v[11];
        EXPECT_EQ(last.Left, 480);
        EXPECT_EQ(last.Top, 4920);
        u.Click(last);
        EXPECT_EQ(g.ima.Picture.Source, "fut12.bmp");
        EXPECT_TRUE(last.Visible);

        // Back and again: the first picture, and no way on from it.
        u.Click(g.Label4);
        u.Click(fair.Label1);
        ASSERT_EQ(u.Find<r4::FutShow_Image>(), &g);
        EXPECT_EQ(g.ima.Picture.Source, "fut1.bmp");
        EXPECT_TRUE(last.Visible);
        u.Click(last);
        EXPECT_EQ(g.ima.Picture.Source, "fut1.bmp");
        for (int k = 0; k < 11; ++k) EXPECT_FALSE(g.v[k]->Visible) << "v" << k + 1;
    });
}

// ---------------------------------------------------------------------------

// The hub's links: two lead on, two only light, the icon opens the exercises.
TEST(Runtime4AlbumHub, DeadLinksOnlyLightAndTheIconOpensTheExercises) {
    RunQuadrivels([](User& u) {
        r4::Disavventure& hub = ReachHub(u);
        for (Label* dead : {&hub.Label3, &hub.Label5}) {
            u.Click(*dead);
            EXPECT_TRUE(hub.Visible) << dead->Caption;
            EXPECT_EQ(u.Active(), &hub) << dead->Caption;
            EXPECT_EQ(dead->ForeColor, White) << dead->Caption;
        }
        u.Click(hub.Image1);
        r4::Esercizi& ex = Must(u.Find<r4::Esercizi>(), "the exercises window");
        EXPECT_EQ(u.Active(), &ex);
        u.Click(ex.Label4);
        EXPECT_EQ(u.Find<r4::Esercizi>(), nullptr);
        EXPECT_TRUE(hub.Visible);

        u.Click(hub.Label4);
        EXPECT_TRUE(Must(u.Find<r4::Starter>(), "the main menu").Visible);
        EXPECT_FALSE(hub.Visible);
    });
}

// The build's hover rule, page by page: menu links light only themselves,
// the back link and the page put them back.
TEST(Runtime4AlbumHover, EachHandlerLightsAndResetsAsTheBuildDoes) {
    using hover_table::Design;
    using hover_table::On;
    const Color W = White, K = hover_table::Kept, D = Design;
    RunQuadrivels([&](User& u) {
        r4::Disavventure& hub = ReachHub(u);
        hover_table::Rows(u, hub, {&hub.Label1, &hub.Label2, &hub.Label3, &hub.Label5, &hub.Label4},
                          {
                              {"Label1_MouseMove", On(hub.Label1), {W, K, K, K, K}},
                              {"Label2_MouseMove", On(hub.Label2), {K, W, K, K, K}},
                              {"Label3_MouseMove", On(hub.Label3), {K, K, W, K, K}},
                              {"Label5_MouseMove", On(hub.Label5), {K, K, K, W, K}},
                              {"Label4_MouseMove", On(hub.Label4), {D, D, D, D, W}},
                              {"Form_MouseMove", hover_table::kBackground, {D, D, D, D, D}},
                          },
                          6000, 600);

        u.Click(hub.Label1);
        r4::Artech1& art = Must(u.Find<r4::Artech1>(), "the exhibition page");
        hover_table::Rows(u, art, {&art.Label3, &art.Label4, &art.Label5},
                          {
                              {"Label3_MouseMove", On(art.Label3), {W, K, K}},
                              {"Label4_MouseMove", On(art.Label4), {K, W, K}},
                              {"Label5_MouseMove", On(art.Label5), {Blue, Yellow, W}},
                              {"the photograph puts nothing out", On(art.Image1), {K, K, K}},
                              {"Form_MouseMove", hover_table::kBackground, {Blue, Yellow, Blue}},
                          },
                          3600, 4600);

        // The dolphins: the back link and the page set "Funzionamento..." blue, not its yellow.
        u.Click(art.Label4);
        r4::Dolphin& dol = Must(u.Find<r4::Dolphin>(), "the dolphins page");
        EXPECT_EQ(dol.Label2.ForeColor, Yellow);
        hover_table::Rows(u, dol, {&dol.Label1, &dol.Label2, &dol.Label4},
                          {
                              {"Label1_MouseMove", On(dol.Label1), {W, K, K}},
                              {"Label2_MouseMove", On(dol.Label2), {K, W, K}},
                              {"Label4_MouseMove", On(dol.Label4), {DarkGreen, Blue, W}},
                              {"Form_MouseMove", hover_table::kBackground, {DarkGreen, Blue, Blue}},
                          },
                          2000, 4500);

        // The dolphins' gallery: each link lights only itself, the fourth yellow;
        // the picture and the page put all six out.
        u.Click(dol.Label1);
        r4::dolph_image& g = Must(u.Find<r4::dolph_image>(), "the dolphins' gallery");
        std::vector<Label*> links;
        for (auto& l : g.av) links.push_back(l.get());
        links.push_back(&g.Label4);
        const std::vector<Color> reset = {BrightGreen, BrightGreen, BrightGreen, Red, BrightGreen, Magenta};
        std::vector<Color> back(links.size(), K);
        back.back() = W;
        hover_table::Rows(u, g, links,
                          {
                              {"Label4_MouseMove", On(g.Label4), back},
                              {"ima_MouseMove", On(g.ima), reset},
                              {"Form_MouseMove", hover_table::kBackground, reset},
                          },
                          7700, 2000);
        for (size_t i = 0; i < g.av.size(); ++i) {
            Label& shown = Spot(g);
            size_t k = size_t(std::find(links.begin(), links.end(), &shown) - links.begin());
            std::vector<Color> lit(links.size(), K);
            lit[k] = k == 3 ? Yellow : W;
            hover_table::Rows(u, g, links, {{"an av link's MouseMove", On(shown), lit}}, 7700, 2000);
            u.Click(shown);
        }
    });
}

// On the fair page only the back link lights, and nothing puts it out, even
// on a later visit; the gate lights nothing.
TEST(Runtime4AlbumHover, FairBackLinkStaysLitAndTheGateLightsNothing) {
    using hover_table::On;
    const Color W = White, K = hover_table::Kept;
    RunQuadrivels([&](User& u) {
        r4::FutShow1& fair = ReachFair(u);
        hover_table::Rows(u, fair, {&fair.Label1, &fair.Label2, &fair.Label4},
                          {
                              {"Label1 has no highlight", On(fair.Label1), {K, K, K}},
                              {"nor has Label2", On(fair.Label2), {K, K, K}},
                              {"Label4_MouseMove", On(fair.Label4), {K, K, W}},
                              {"the page has no handler", hover_table::kBackground, {K, K, K}},
                              {"nor has the picture", On(fair.Image1), {K, K, K}},
                          },
                          6600, 2800);
        u.Move(fair.Label4);
        u.Move(fair, 6600, 2800);
        u.Click(fair.Label4);
        u.Click(Must(u.Find<r4::Disavventure>(), "the album hub").Label2);
        EXPECT_EQ(fair.Label4.ForeColor, W);

        u.Click(fair.Label2);
        r4::Pass& gate = Must(u.Find<r4::Pass>(), "the gate");
        hover_table::Rows(u, gate, {&gate.Label1, &gate.Label4},
                          {
                              {"Label1 has no highlight", On(gate.Label1), {K, K}},
                              {"nor has Label4", On(gate.Label4), {K, K}},
                              {"Form_MouseMove clears only the hint", hover_table::kBackground, {K, K}},
                          },
                          6900, 2200);
    });
}

// ---------------------------------------------------------------------------

// The gate checks the word as the finished one does; its hint takes seven
// seconds, and a move over the picture meanwhile puts it off.
TEST(Runtime4AlbumGate, HintAfterSevenSecondsAndTheCheckOfTheWord) {
    RunQuadrivels([](User& u) {
        r4::FutShow1& fair = ReachFair(u);
        u.Click(fair.Label2);
        r4::Pass& gate = Must(u.Find<r4::Pass>(), "the gate");
        const std::string hint = "LA PASSWORD E':  7KVETRA";

        u.Move(gate.Image2);
        u.Wait(4.5);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Move(gate, 1200, 900);  // the picture again: a pause inside the first
        u.Wait(4);
        EXPECT_EQ(gate.ver.Caption, "") << "the latest move has not rested seven seconds";
        u.Wait(3.5);
        EXPECT_EQ(gate.ver.Caption, hint);
        u.Move(gate, 6900, 2200);
        EXPECT_EQ(gate.ver.Caption, "");

        u.Do([&] { gate.RichTextBox1.Text = "settevetra"; });
        u.Click(gate.Label1);
        ASSERT_EQ(u.Messages().size(), 1u);
        EXPECT_EQ(u.Messages()[0].Text, "ACCESSO NEGATO!!");
        EXPECT_EQ(gate.RichTextBox1.Text.get(), "");

        u.Do([&] { gate.RichTextBox1.Text = "la parola 7KVetra va bene"; });
        u.Click(gate.Label1);
        ASSERT_EQ(u.Messages().size(), 2u);
        EXPECT_EQ(u.Messages()[1].Text, "ACCESSO CONSENTITO... ");
        EXPECT_TRUE(gate.Visible);
        EXPECT_EQ(u.Active(), &gate);
        EXPECT_EQ(gate.RichTextBox1.Text.get(), "la parola 7KVetra va bene");

        u.Click(gate.Label4);
        EXPECT_TRUE(fair.Visible);
        EXPECT_FALSE(gate.Visible);
    });
}

// However long the pointer wanders over the picture, one rest runs: each move
// starts it over, and the hint comes seven seconds after the last move.
TEST(Runtime4AlbumGate, TenThousandMovesOverThePictureMakeOneRest) {
    RunQuadrivels([](User& u) {
        r4::FutShow1& fair = ReachFair(u);
        u.Click(fair.Label2);
        r4::Pass& gate = Must(u.Find<r4::Pass>(), "the gate");
        for (int i = 0; i < 10000; ++i) {
            u.Move(gate, i % 2 == 0 ? 1200 : 1300, 900);
            if (i % 1000 == 999) u.Wait(1);
        }
        EXPECT_EQ(gate.ver.Caption, "") << "ten seconds of moves, none of them rested";
        u.Wait(5.9);
        EXPECT_EQ(gate.ver.Caption, "");
        u.Wait(0.2);
        EXPECT_EQ(gate.ver.Caption, "LA PASSWORD E':  7KVETRA");
        EXPECT_FALSE(u.Ended());
    });
}

// ---------------------------------------------------------------------------

// Nothing opens the roster, so the test shows it as a switch would. Its rows
// set the height only and leave the container where it stands.
TEST(Runtime4AlbumRoster, RosterPageSetsTheHeightOnlyAndReturnsToTheHub) {
    RunQuadrivels([](User& u) {
        r4::Disavventure& hub = ReachHub(u);
        Twips left = 0, top = 0, width = 0;
        u.Do([&] {
            left = Container().Left;
            top = Container().Top;
            width = Container().Width;
        });
        u.Do([&] {
            r4::alunni& roster = Get<r4::alunni>();
            roster.Visible = true;
            hub.Visible = false;
        });
        r4::alunni& roster = Must(u.Find<r4::alunni>(), "the roster");
        EXPECT_EQ(u.Active(), &roster);
        EXPECT_EQ(roster.Caption, "Alunni..............");
        EXPECT_EQ(roster.Height, 5895);
        u.Do([&] {
            EXPECT_EQ(Container().Height, 6300);
            EXPECT_EQ(Container().Width, width);
            EXPECT_EQ(Container().Left, left);
            EXPECT_EQ(Container().Top, top);
        });

        // The names do nothing.
        u.Move(roster.Label1);
        u.Click(roster.Label1);
        EXPECT_EQ(roster.Label1.ForeColor, DarkGreen);
        EXPECT_EQ(u.Active(), &roster);

        EXPECT_TRUE(roster.Label4.Opaque);
        EXPECT_EQ(roster.Label4.Top, 5630);
        u.Click(roster.Label4);
        EXPECT_FALSE(roster.Visible);
        EXPECT_TRUE(hub.Visible);
        u.Do([&] {
            EXPECT_EQ(Container().Height, 5265);
            EXPECT_EQ(Container().Width, width);
            EXPECT_EQ(Container().Left, left);
            EXPECT_EQ(Container().Top, top);
        });
    });
}

}  // namespace
