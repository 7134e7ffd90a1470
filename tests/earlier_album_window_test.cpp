// The earlier build Quadrivel's album: the hub without the teachers, the
// daily-life board whose thumbnails are only pictures, the three-picture study
// gallery, the fair programme without hover, the roster without photographs,
// and the album pop-ups that close by their close box.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/hub.h"
#include "album/pictures.h"
#include "album/roster.h"
#include "editions/earlier/album.h"
#include "editions/earlier/program.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/info.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;

// Each case below makes its own call, so every script starts again from the main menu with these
// six pictures on the simulated disc; sorvetti.bmp is among them, so an empty roster photograph
// comes from the build and not from a missing file.
void RunQuadrivel(const std::function<void(User&)>& script) {
    Options o;
    o.DiscFiles = {"studio1.bmp", "studio2.bmp", "studio3.bmp", "studio4.bmp", "sorvetti.bmp", "ferbo.bmp"};
    forms::testing::Run(earlier::QuadrivelProgram(), o, script);
}

// Turns a null Find result into an exception that names the window, so a click that failed to open
// it stops the script with a readable message instead of dereferencing null.
template <class T>
T& Must(T* p, const char* what) {
    if (!p) throw std::runtime_error(std::string(what) + " is not open");
    return *p;
}

// Every Reach helper starts from the main menu and throws if it is not loaded. A script that has
// moved on must first come back to the menu, as the credits test does before it reaches the daily
// page.
album::Disavventure& ReachHub(User& u) {
    u.Click(Must(u.Find<shell::Starter>(), "the main menu").Label2);
    return Must(u.Find<album::Disavventure>(), "the album hub");
}
album::FutShow1& ReachFair(User& u) {
    u.Click(ReachHub(u).Label2);
    return Must(u.Find<album::FutShow1>(), "the fair page");
}
album::Quotidiano& ReachDaily(User& u) {
    u.Click(ReachHub(u).Label5);
    return Must(u.Find<album::Quotidiano>(), "the daily-life page");
}
album::Artech1& ReachExhibition(User& u) {
    u.Click(ReachHub(u).Label1);
    return Must(u.Find<album::Artech1>(), "the exhibition page");
}

// The pages visible in the container now.
std::vector<const Form*> VisiblePages(User& u) {
    std::vector<const Form*> pages;
    // The loaded forms are read inside u.Do, as every other read of program state here is.
    u.Do([&] {
        for (Form* f : Program::Current().LoadedForms())
            if (f->Kind() == FormKind::Page && f->Visible) pages.push_back(f);
    });
    return pages;
}

// --- the hub ---

TEST(EarlierAlbum, TheHubHasFiveLinksAndItsHoverNeverTouchesASixth) {
    RunQuadrivel([](User& u) {
        album::Disavventure& hub = ReachHub(u);
        // The hub is reached through the album type, but it must be this build's subclass, or the
        // rest of the test would be checking the main program's hub.
        EXPECT_NE(dynamic_cast<earlier::Disavventure*>(&hub), nullptr);
        // The sixth link exists but is hidden; it is still passed to the table below, so the table
        // can show that no handler changes it.
        EXPECT_FALSE(hub.Label6.Visible);
        EXPECT_EQ(hub.Label1.Left, 2880);
        EXPECT_EQ(hub.Label1.Top, 3720);
        EXPECT_EQ(hub.Label5.Left, 3960);
        EXPECT_EQ(hub.Label5.Top, 3000);
        // As the main program's hub, but no handler touches the hidden sixth link.
        using hover_table::On;
        // W is the highlight, K means left as it was, and D means back to the design colour. The
        // Label4 column is K in every row but its own, so no other handler resets it. Label6 is K
        // in every row.
        const Color W = White, K = hover_table::Kept, D = hover_table::Design;
        hover_table::Rows(u, hub, {&hub.Label1, &hub.Label2, &hub.Label3, &hub.Label4, &hub.Label5, &hub.Label6},
                          {
                              {"Label1_MouseMove", On(hub.Label1), {W, D, D, K, D, K}},
                              {"Label2_MouseMove", On(hub.Label2), {D, W, D, K, D, K}},
                              {"Label3_MouseMove", On(hub.Label3), {D, D, W, K, D, K}},
                              {"Label4_MouseMove", On(hub.Label4), {D, D, D, W, D, K}},
                              {"Label5_MouseMove", On(hub.Label5), {D, D, D, K, W, K}},
                              {"Image1_MouseMove, the blackboard", hover_table::kBackground, {D, D, D, D, D, K}},
                          },
                          300, 300);
    });
}

// --- the windows that behave otherwise ---

TEST(EarlierAlbum, TheDifferingWindowsBehaveAsThisBuildHadThem) {
    struct Case {
        const char* what;
        std::function<void(User&)> run;
    };
    // Each case runs in a program of its own (see the loop at the end), so one case's open windows
    // cannot leak into the next.
    const Case cases[] = {
        {"the daily-life thumbnails open nothing; the labels still do",
         [](User& u) {
             album::Quotidiano& q = ReachDaily(u);
             // After each thumbnail click the daily page must still be visible and active, and the
             // two checks after the loop confirm that no gallery window was created.
             for (const Image* thumb : {&q.Image2, &q.Image9, &q.Image10, &q.Image11}) {
                 u.Click(*thumb);
                 EXPECT_TRUE(q.Visible);
                 EXPECT_EQ(u.Active(), &q);
             }
             EXPECT_EQ(u.Find<album::Mom_edfisica>(), nullptr);
             EXPECT_EQ(u.Find<album::Mom_studio>(), nullptr);
             // These four images must stay hidden, and Image8 has no hover hint.
             for (const Image* gone : {&q.Image13, &q.Image14, &q.Image15, &q.Image16}) EXPECT_FALSE(gone->Visible);
             EXPECT_EQ(q.Image8.ToolTipText, "");
             // The labels still work: Label5 opens the study gallery, and its Label4 closes it
             // again.
             u.Click(q.Label5);
             album::Mom_studio& g = Must(u.Find<album::Mom_studio>(), "the study gallery");
             u.Click(g.Label4);
             EXPECT_EQ(u.Find<album::Mom_studio>(), nullptr);
         }},
        {"the study gallery shows three pictures and starts again",
         [](User& u) {
             u.Click(ReachDaily(u).Label5);
             album::Mom_studio& g = Must(u.Find<album::Mom_studio>(), "the study gallery");
             // This gallery's height and back-link position are checked as this build has them.
             EXPECT_EQ(g.ClientHeight(), 5700);
             EXPECT_EQ(g.Label4.Top, 5400);
             // Every entry of g.v from index 3 on must be hidden, so only the first three icons
             // can be clicked.
             for (int k = 3; k < int(g.v.size()); ++k) EXPECT_FALSE(g.v[k]->Visible) << "v" << k + 1;
             // seen begins with the picture shown on opening and gains one source per icon click.
             // Three clicks give four entries.
             std::vector<std::string> seen = {g.Picture.Picture.Source};
             for (int k : {0, 1, 2}) {
                 Image& icon = *g.v[k];
                 ASSERT_TRUE(icon.Visible) << "v" << k + 1;
                 // All three icons sit at the same spot, so the test clicks whichever one is
                 // visible at that moment.
                 EXPECT_EQ(icon.Left, 7560);
                 EXPECT_EQ(icon.Top, 5160);
                 u.Click(icon);
                 seen.push_back(g.Picture.Picture.Source);
             }
             // The order 1, 2, 3, 1 shows that the third icon wraps round to the first picture,
             // not to a fourth.
             EXPECT_EQ(seen, (std::vector<std::string>{"studio1.bmp", "studio2.bmp", "studio3.bmp", "studio1.bmp"}));
             // After the wrap, the icon state is back to where it was on opening: the first icon
             // shows and the third is hidden.
             EXPECT_TRUE(g.v[0]->Visible);
             EXPECT_FALSE(g.v[2]->Visible);
         }},
        {"the fair programme's back link keeps its colour",
         [](User& u) {
             u.Click(ReachFair(u).Image2);
             album::Prog_futshow& p = Must(u.Find<album::Prog_futshow>(), "the fair programme");
             // Kept in all three rows: neither Label4, l6 nor the window background changes
             // Label4's colour.
             const Color K = hover_table::Kept;
             hover_table::Rows(u, p, {&p.Label4},
                               {
                                   {"Label4 has no highlight", hover_table::On(p.Label4), {K}},
                                   {"nor does l6 reset it", hover_table::On(p.l6), {K}},
                                   {"nor does the window", hover_table::kBackground, {K}},
                               },
                               7000, 300);
         }},
        {"the fair photograph has no caption and is narrower",
         [](User& u) {
             u.Click(ReachFair(u).Image3);
             album::Topa& t = Must(u.Find<album::Topa>(), "the fair photograph");
             // The photograph window has an empty title here and its own client size.
             EXPECT_EQ(t.Caption, "");
             EXPECT_EQ(t.ClientWidth(), 7320);
             EXPECT_EQ(t.ClientHeight(), 5160);
         }},
        {"a roster name fills the card's text and shows no photograph",
         [](User& u) {
             u.Click(ReachHub(u).Label3);
             album::alunni& r = Must(u.Find<album::alunni>(), "the roster");
             EXPECT_EQ(r.ClientHeight(), 5895);
             // The cast gives the braced list a single element type, since the four controls are
             // of different kinds.
             for (const Control* gone : {static_cast<const Control*>(&r.spaic), static_cast<const Control*>(&r.Image1),
                                         static_cast<const Control*>(&r.Image2), static_cast<const Control*>(&r.mnm)})
                 EXPECT_FALSE(gone->Visible);
             // No roster name shows a hand pointer, because clicking one opens no photograph.
             for (const Label* name : r.Names) EXPECT_EQ(name->MousePointer, MousePointer::Default);
             EXPECT_EQ(r.Label4.MousePointer, MousePointer::Default);
             // The first student, then the one who had the sound icon.
             u.Click(r.Label1);
             EXPECT_EQ(r.nome.Text.get(), "SORVETTI FULVENZIO");
             EXPECT_EQ(r.via.Text.get(), "VIA DELLE CIVETTE 7 - TORVACE");
             EXPECT_EQ(r.tel.Text.get(), "TEL. 055/555103");
             EXPECT_EQ(r.sopran.Text.get(), "SORBETTO , FULVI");
             EXPECT_TRUE(r.lax.Caption.rfind("Il primo dell'appello", 0) == 0) << r.lax.Caption;
             // Label12 is the row checked for a missing photograph: its card fills, but mnm and
             // spaic stay hidden and spaic has no picture.
             u.Click(r.Label12);
             EXPECT_EQ(r.nome.Text.get(), "PERNOZZI SIROLFO");
             EXPECT_FALSE(r.mnm.Visible);
             EXPECT_TRUE(r.spaic.Picture.Empty());
             EXPECT_FALSE(r.spaic.Visible);
             EXPECT_TRUE(r.lax.Visible);
             EXPECT_TRUE(r.sopran.Visible);
             // The nickname lines of this build.
             u.Click(r.Label10);
             EXPECT_EQ(r.sopran.Text.get(), " MARVE , TIRVO , TEO , IL PROF");
             u.Click(r.Label9);
             EXPECT_EQ(r.sopran.Text.get(), "DUNARDIS");
             u.Click(r.Label16);
             EXPECT_EQ(r.sopran.Text.get(), "NEVE , PASCU , IL PASCURO ");
         }},
    };
    // SCOPED_TRACE tags any failure with the case's description, because the failing line alone
    // would not say which case ran.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunQuadrivel(c.run);
    }
}

// The cards of the time against the finished roster: the same name, address
// and telephone lines; nicknames and biographies that differ only where that
// build's wording did.
TEST(EarlierAlbum, TheCardsDifferFromTheFinishedRosterOnlyWhereThatBuildDid) {
    RunQuadrivel([](User& u) {
        u.Click(ReachHub(u).Label3);
        album::alunni& r = Must(u.Find<album::alunni>(), "the roster");
        // The rows whose biography text must differ from the finished roster's. Every other row
        // must match it word for word.
        const std::set<std::string> otherBio = {"Label1", "Label5", "Label7", "Label8", "Label9",
                                                "Label11", "Label12", "Label13", "Label15"};
        // The nickname lines that differ, as this build has them.
        const std::map<std::string, std::string> otherNicknames = {
            {"Label8", "DOLVEX , PINDO"},                   // the last nickname came later
            {"Label9", "DUNARDIS"},                         // so did this one
            {"Label10", " MARVE , TIRVO , TEO , IL PROF"},  // one more at the start
            {"Label16", "NEVE , PASCU , IL PASCURO "},      // a blank at the end
        };
        // names and fullNames are parallel to r.Names and album::kStudents by row index: 15 rows,
        // with Label4 not among them.
        const char* names[15] = {"Label1",  "Label2",  "Label3",  "Label5",  "Label6",  "Label7",  "Label8", "Label9",
                                 "Label10", "Label11", "Label12", "Label13", "Label14", "Label15", "Label16"};
        // The full names, in capitals; the last with the second first name.
        const char* fullNames[15] = {
            "SORVETTI FULVENZIO", "LUMACCHI FULVENZIO", "PELVORRA GUSTELIO",  "BESSURINI TOBIANO",
            "VOLPINARI FERULIO",  "GRISOTTO SEBRINO",   "PINDOLI FULVENZIO",  "DUNARDI VASILIO",
            "MARVEZZI TEODRINO",  "ZHUVAN ORSELLO",     "PERNOZZI SIROLFO",   "STUCCHIO TANCRELIO",
            "ZELVANIC BOJVAN",    "ORLEVI ALDEBRO",     "MORVINO NEVILO PASCURO",
        };
        // For row 0, Label1: the name must be "SORVETTI FULVENZIO", address and telephone as in
        // kStudents[0], and the nickname as in the finished roster (Label1 is not in
        // otherNicknames). Its biography must differ, because Label1 is in otherBio.
        for (int row = 0; row < 15; ++row) {
            SCOPED_TRACE(names[row]);
            const album::Card& finished = album::kStudents[row].card;
            u.Click(*r.Names[row]);
            EXPECT_EQ(r.nome.Text.get(), fullNames[row]);
            EXPECT_EQ(r.via.Text.get(), finished.via);
            EXPECT_EQ(r.tel.Text.get(), finished.tel);
            auto nick = otherNicknames.find(names[row]);
            EXPECT_EQ(r.sopran.Text.get(), nick == otherNicknames.end() ? finished.sopran : nick->second);
            // This compares two booleans: the biography differs exactly when the row is listed in
            // otherBio, so it catches both an unexpected difference and an unexpected match.
            EXPECT_EQ(r.lax.Caption != finished.bio, otherBio.count(names[row]) == 1) << r.lax.Caption;
            EXPECT_FALSE(r.lax.Caption.empty());
            EXPECT_TRUE(r.spaic.Picture.Empty());
        }
    });
}

// The wording of the time: the thanks and the credits lack what came later,
// and the pizzeria's menu had one dish more.
TEST(EarlierAlbum, TheThanksCreditsAndMenuAreWordedAsThen) {
    RunQuadrivel([](User& u) {
        // Label5 on the main menu opens the thanks window, and its Label4 leads back to the menu,
        // so Label7 can be found next.
        u.Click(u.Find<shell::Starter>()->Label5);
        shell::Thanks& t = Must(u.Find<shell::Thanks>(), "the thanks");
        EXPECT_TRUE(t.Visible);
        EXPECT_EQ(t.Label2.Caption.find("filmati"), std::string::npos);
        EXPECT_EQ(t.Label2.Caption.find("avvio"), std::string::npos);
        EXPECT_EQ(t.Label2.Top, 3000);
        EXPECT_EQ(t.Label6.Height, 1575);
        EXPECT_EQ(t.Label1.Top, 2040);
        u.Click(t.Label4);
        u.Click(u.Find<shell::Starter>()->Label7);
        shell::produzione& p = Must(u.Find<shell::produzione>(), "the credits");
        EXPECT_TRUE(p.Visible);
        // Words that must be absent, checked with find returning npos, show that the later
        // additions are missing.
        EXPECT_EQ(p.Label2.Caption.find("BOMBE"), std::string::npos);
        EXPECT_EQ(p.Label2.Caption.find("AVVIO"), std::string::npos);
        // The role that came off the credits later closes them.
        const std::string hunters = "  CACCIATORI DI ERRORI DI BATTITURA: Vannucci, Cecchi.";
        ASSERT_GT(p.Label2.Caption.size(), hunters.size());
        EXPECT_EQ(p.Label2.Caption.substr(p.Label2.Caption.size() - hunters.size()), hunters);
        // rfind from position 0 returns 0 only when the caption begins with this text, so this
        // line is a prefix test.
        EXPECT_EQ(p.Label2.Caption.rfind("PROGRAMMA SCOLASTICO: Prof. Sartini, Prof.ssa Morandi.  REGIA:", 0), 0u);
        EXPECT_EQ(p.Label2.Top, 960);
        u.Click(p.Label4);
        u.Click(ReachDaily(u).Image5);
        album::imax2& m = Must(u.Find<album::imax2>(), "the pizzeria");
        int dishes = 0;
        // Each dish on the menu is counted by its dash: eight dashes means eight dishes.
        for (char ch : m.Label6.Caption) dishes += ch == '-';
        EXPECT_EQ(dishes, 8);
        EXPECT_EQ(m.Label6.Height, 4455);
        EXPECT_EQ(m.Label1.Top, 0);
    });
}

// --- the close box ---

TEST(EarlierAlbum, EveryAlbumPopUpClosesByItsCloseBoxWithoutItsBackLink) {
    // open returns the pop-up window it reached; after returns the page that should be visible
    // once the pop-up is closed.
    struct Case {
        const char* what;
        std::function<Form&(User&)> open;
        // The page left visible afterwards, or null for an empty container.
        std::function<const Form*(User&)> after;
    };
    // page turns any form pointer into a const Form pointer, so every after lambda shares one
    // return type. A null from Find stays null and means that no page is expected.
    auto page = [](auto* p) -> const Form* { return p; };
    auto daily = [&page](User& u) { return page(u.Find<album::Quotidiano>()); };
    auto fair = [&page](User& u) { return page(u.Find<album::FutShow1>()); };
    auto hub = [&page](User& u) { return page(u.Find<album::Disavventure>()); };
    auto exhibition = [&page](User& u) { return page(u.Find<album::Artech1>()); };
    const Case cases[] = {
        {"fair gallery", [](User& u) -> Form& {
             u.Click(ReachFair(u).Label1);
             return Must(u.Find<album::FutShow_Image>(), "the pop-up");
         }, fair},
        {"fair programme", [](User& u) -> Form& {
             u.Click(ReachFair(u).Image2);
             return Must(u.Find<album::Prog_futshow>(), "the pop-up");
         }, fair},
        {"fair photograph", [](User& u) -> Form& {
             u.Click(ReachFair(u).Image3);
             return Must(u.Find<album::Topa>(), "the pop-up");
         }, fair},
        {"exhibition gallery", [](User& u) -> Form& {
             u.Click(ReachExhibition(u).Label3);
             return Must(u.Find<album::artec_image>(), "the pop-up");
         }, exhibition},
        {"dolphins gallery", [](User& u) -> Form& {
             u.Click(ReachExhibition(u).Label4);
             u.Click(Must(u.Find<album::Dolphin>(), "the dolphins page").Label1);
             return Must(u.Find<album::dolph_image>(), "the pop-up");
         }, [&page](User& u) { return page(u.Find<album::Dolphin>()); }},
        {"roster", [](User& u) -> Form& {
             u.Click(ReachHub(u).Label3);
             return Must(u.Find<album::alunni>(), "the pop-up");
         }, hub},
        {"gym gallery", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Label1);
             return Must(u.Find<album::Mom_edfisica>(), "the pop-up");
         }, daily},
        {"lab gallery", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Label2);
             return Must(u.Find<album::Mom_elettr>(), "the pop-up");
         }, daily},
        {"fun gallery", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Label3);
             return Must(u.Find<album::Mom_Divert>(), "the pop-up");
         }, daily},
        {"study gallery", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Label5);
             return Must(u.Find<album::Mom_studio>(), "the pop-up");
         }, daily},
        {"drawing", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Image12);
             return Must(u.Find<album::arte>(), "the pop-up");
         }, daily},
        {"photomontage", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Image6);
             return Must(u.Find<album::imax3>(), "the pop-up");
         }, daily},
        {"monster", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Image3);
             return Must(u.Find<album::Mostro_Nebbo>(), "the pop-up");
         }, daily},
        // Its icon would bring the board back; the close box leaves the container empty.
        {"student card", [](User& u) -> Form& {
             u.Click(ReachDaily(u).Image4);
             return Must(u.Find<album::imax1>(), "the pop-up");
         }, [](User&) -> const Form* { return nullptr; }},
        // Its back link would switch to the hub; the close box leaves the gate.
        {"gated gallery", [](User& u) -> Form& {
             u.Click(ReachFair(u).Label2);
             album::Pass& gate = Must(u.Find<album::Pass>(), "the gate");
             // The gate's text is set inside u.Do before Label1 is clicked, so the gallery behind
             // it opens.
             u.Do([&] { gate.RichTextBox1.Text = "7kvetra"; });
             u.Click(gate.Label1);
             return Must(u.Find<album::FutShow_Girl>(), "the pop-up");
         }, [&page](User& u) { return page(u.Find<album::Pass>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunQuadrivel([&](User& u) {
            Form& w = c.open(u);
            // The pop-up must have a close box and be the active window, or the Close call below
            // would not be testing the close box.
            EXPECT_TRUE(w.ControlBox);
            EXPECT_EQ(u.Active(), &w);
            // Closing through the close box skips the pop-up's own back link, which for some cases
            // would switch page.
            u.Close(w);
            EXPECT_TRUE(u.Messages().size() <= 1u);  // only the gate's greeting
            EXPECT_FALSE(u.Ended());
            const Form* left = c.after(u);
            std::vector<const Form*> expected;
            if (left) expected.push_back(left);
            // expected is empty when after returns null, so the only visible page must be exactly
            // the one named, or none at all.
            EXPECT_EQ(VisiblePages(u), expected);
            // Nothing but the container and its pages is left loaded.
            u.Do([] {
                // Any top-level form still loaded here would mean the close box left a window
                // behind.
                for (Form* f : Program::Current().LoadedForms()) EXPECT_NE(f->Kind(), FormKind::TopLevel) << f->TypeName();
            });
        });
    }
}

}  // namespace
