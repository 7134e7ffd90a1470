// The teachers' page of the class album, reached from the main menu through
// the album's hub, as its user would.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "album/hub.h"
#include "album/players.h"
#include "album/teachers.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::User;
using album::prufi;

// Each test runs a fresh Dorvane program with default options, so no page state carries over from
// one test to the next.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

// Opens the teachers' page as a user would: Label2 of the starter opens the hub, and the hub's
// Label6 opens the page. The result dereferences whatever Find gives for the page, so callers
// check its visibility first.
prufi& Reach(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    album::Disavventure* hub = u.Find<album::Disavventure>();
    EXPECT_NE(hub, nullptr);
    u.Click(hub->Label6);
    return *u.Find<prufi>();
}

// Code points, not bytes: the paragraphs are full of accents.
size_t Characters(const std::string& s) {
    size_t n = 0;
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx). For example, "à" is 0xC3
    // 0xA0: 0xC3 & 0xC0 is 0xC0 and counts, while 0xA0 & 0xC0 is 0x80 and does not, so the letter
    // counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// One name on the page, top to bottom: what it shows and what its click must
// put in the panel (the teacher's surname and subject).
struct Row {
    // This member pointer is applied to the page with .* to reach this row's label.
    Label prufi::*label;
    const char* caption;
    // The label's designed width, in twips.
    Twips width;
    const char* surname;
    const char* subject;
    // True only where a click on this name must leave the video icon, Image13, shown.
    bool video;
};
// The order is the on-screen order: row k must sit at Top 600 + 360·k. For example, Label2 at k =
// 7 sits at 3120.
const Row kRows[] = {
    {&prufi::Label1, "Prof. Ghislardi Amadeno", 3015, "Ghislardi", "diagrammi di flusso", false},
    {&prufi::Label8, "Prof. Sfondrini Ermelio", 3015, "Sfondrini", "linguaggio C", false},
    {&prufi::Label7, "Prof. Pignatoro Ildero", 3015, "Pignatoro", "automazione", false},
    {&prufi::Label6, "Prof. Mastrilli Ruggerio", 2535, "Mastrilli", "elettronica", false},
    {&prufi::Label5, "Prof. Benvenzi Lanfrido", 3135, "Benvenzi", "laboratorio di elettronica", false},
    {&prufi::Label4, "Prof. LaTessa Clemerto", 3015, "LaTessa", "probabilità", false},
    {&prufi::Label3, "Prof. Frassoni Barnabeo", 3015, "Frassoni", "assistente", false},
    {&prufi::Label2, "Prof.ssa Fabbrocchi Fiordana", 3375, "Fabbrocchi", "italiano", false},
    {&prufi::Label9, "Prof.ssa Tramezzani Ottavina", 3375, "Tramezzani", "matematica", true},
    {&prufi::Label10, "Prof.ssa Corredini Ebralia", 3375, "Corredini", "inglese", false},
    {&prufi::Label11, "Prof.MonFrelli Ruperto", 3375, "MonFrelli", "educazione fisica", false},
};
// These are the same surnames as in kRows. They are used to check that a paragraph mentions no
// teacher but its own.
const char* const kSurnames[] = {"Ghislardi", "Sfondrini", "Pignatoro", "Mastrilli", "Benvenzi", "LaTessa",
                                 "Frassoni", "Fabbrocchi", "Tramezzani", "Corredini", "MonFrelli"};

TEST(TeachersPage, EachNameShowsItsOwnParagraphAndOnlyTheMathematicsTeacherTheVideo) {
    RunDorvane([](User& u) {
        prufi& p = Reach(u);
        ASSERT_TRUE(p.Visible);
        EXPECT_FALSE(u.Find<album::Disavventure>()->Visible);
        // First visit: nothing chosen yet.
        EXPECT_EQ(p.spy.Caption, "");
        EXPECT_FALSE(p.Image13.Visible);

        std::set<std::string> seen;
        for (size_t k = 0; k < std::size(kRows); ++k) {
            const Row& r = kRows[k];
            SCOPED_TRACE(r.caption);
            Label& name = p.*r.label;
            EXPECT_EQ(name.Caption, r.caption);
            EXPECT_EQ(name.Left, 120);
            EXPECT_EQ(name.Top, 600 + 360 * Twips(k));
            EXPECT_EQ(name.Width, r.width);
            EXPECT_EQ(name.Height, 255);
            EXPECT_EQ(name.ForeColor, DarkGreen);
            EXPECT_STREQ(name.Font.Name, "Lucida Handwriting");
            EXPECT_EQ(name.MousePointer, MousePointer::Hand);

            // From the mathematics teacher, so that the icon is there to be hidden.
            u.Click(p.Label9);
            ASSERT_TRUE(p.Image13.Visible);
            u.Click(name);
            const std::string text = p.spy.Caption;
            EXPECT_NE(text.find(r.surname), std::string::npos) << text;
            EXPECT_NE(text.find(r.subject), std::string::npos) << text;
            for (const char* other : kSurnames) {
                if (std::string(other) == r.surname) continue;
                EXPECT_EQ(text.find(other), std::string::npos) << other;
            }
            // The bounds count code points, so accented letters count once. A paragraph truncated
            // or swapped for a short one falls outside them.
            EXPECT_GE(Characters(text), 295u);
            EXPECT_LE(Characters(text), 460u);
            EXPECT_EQ(p.Image13.Visible, r.video);
            seen.insert(text);
        }
        // Every paragraph was different, so no two names share a text.
        EXPECT_EQ(seen.size(), std::size(kRows));
    });
}

TEST(TeachersPage, EachNameLightsRedAndEveryHandlerPutsAllTheOthersBack) {
    using hover_table::On;
    // G is the names' designed colour. K marks a link whose colour must stay as the previous hover
    // left it.
    const Color G = DarkGreen, K = hover_table::Kept;
    RunDorvane([&](User& u) {
        prufi& p = Reach(u);
        u.Click(p.Label9);  // shows the video icon, to cross it
        // The eleven names, top to bottom, then the back link.
        std::vector<Label*> links;
        for (const Row& r : kRows) links.push_back(&(p.*r.label));
        links.push_back(&p.Label12);
        // There are eleven names; each row then appends the back link's colour as the twelfth
        // entry.
        const std::vector<Color> design(11, G);
        std::vector<hover_table::HoverRow> rows;
        for (size_t k = 0; k < std::size(kRows); ++k) {
            std::vector<Color> lit = design;
            // Hovering name k lights it red, resets the other names to dark green, and puts the
            // back link to blue.
            lit[k] = Red;
            lit.push_back(Blue);
            rows.push_back({kRows[k].caption, On(kRows[k].label), lit});
        }
        std::vector<Color> back = design, reset = design, kept(12, K);
        back.push_back(White);
        reset.push_back(Blue);
        // Hovering the back link turns it white and every name green.
        rows.push_back({"Label12_MouseMove", On(&prufi::Label12), back});
        rows.push_back({"Form_MouseMove", hover_table::kBackground, reset});
        rows.push_back({"Form_MouseMove, beside the names", hover_table::At(3400, 2000), reset});
        // Controls without a mouse-move handler must leave all twelve colours as they were.
        rows.push_back({"the title has no handler", On(&prufi::Label13), kept});
        rows.push_back({"nor has the panel", On(&prufi::spy), kept});
        rows.push_back({"nor has the video icon", On(&prufi::Image13), kept});
        hover_table::Rows(u, p, links, rows, 2000, 4700);
    });
}

TEST(TeachersPage, BackLinkReturnsToTheHubAndTheNextVisitFindsThePageAsItWasLeft) {
    RunDorvane([](User& u) {
        prufi& p = Reach(u);
        u.Click(p.Label9);
        const std::string maths = p.spy.Caption;
        ASSERT_FALSE(maths.empty());

        u.Click(p.Label12);
        album::Disavventure* hub = u.Find<album::Disavventure>();
        ASSERT_NE(hub, nullptr);
        EXPECT_TRUE(hub->Visible);
        EXPECT_FALSE(p.Visible);
        // The same object comes back from Find, which is why the caption and icon seen later are
        // still the ones left.
        EXPECT_EQ(u.Find<prufi>(), &p) << "a page is hidden, never unloaded";

        u.Click(hub->Label6);
        EXPECT_TRUE(p.Visible);
        EXPECT_FALSE(hub->Visible);
        // The page keeps the paragraph and icon state it was left in.
        EXPECT_EQ(p.spy.Caption, maths);
        EXPECT_TRUE(p.Image13.Visible);

        // Another name after coming back hides the icon again, and that too is kept.
        u.Click(p.Label11);
        const std::string gym = p.spy.Caption;
        EXPECT_FALSE(p.Image13.Visible);
        u.Click(p.Label12);
        u.Click(hub->Label6);
        EXPECT_EQ(p.spy.Caption, gym);
        EXPECT_FALSE(p.Image13.Visible);
    });
}

TEST(TeachersPage, TheVideoIconOpensThePlayerOverThePageWhichComesBackUnchanged) {
    RunDorvane([](User& u) {
        prufi& p = Reach(u);
        u.Click(p.Label9);
        const std::string maths = p.spy.Caption;
        ASSERT_EQ(p.Image13.ToolTipText, "Un Video Sulla nostra Classe...");
        EXPECT_EQ(p.Image13.MousePointer, MousePointer::Hand);

        u.Click(p.Image13);
        album::videor3* player = u.Find<album::videor3>();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->Visible);
        // The player opens as a separate window and becomes active, while the page stays visible
        // beneath it.
        EXPECT_EQ(u.Active(), player);
        EXPECT_TRUE(p.Visible);

        // The player is unloaded on the program's own thread through Do. The checks that follow
        // then show that the page survives the player's unloading untouched.
        u.Do([&] { forms::Unload(*player); });
        EXPECT_EQ(u.Find<album::videor3>(), nullptr);
        EXPECT_TRUE(p.Visible);
        EXPECT_EQ(p.spy.Caption, maths);
        EXPECT_TRUE(p.Image13.Visible);

        // A second opening works as the first.
        u.Click(p.Image13);
        ASSERT_NE(u.Find<album::videor3>(), nullptr);
        u.Do([&] { forms::Unload(*u.Find<album::videor3>()); });
        EXPECT_EQ(u.Find<album::videor3>(), nullptr);
    });
}

}  // namespace
