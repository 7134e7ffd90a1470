// The album's hub and its full-size pages, driven through the main program
// from the main menu as their user would.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextEdit>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "album/galleries.h"
#include "album/gate.h"
#include "album/hub.h"
#include "album/pictures.h"
#include "album/players.h"
#include "album/roster.h"
#include "album/teachers.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::User;
using namespace album;
using hover_table::At;
using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::Links;
using hover_table::On;

// Each test body runs inside its own fresh run of the main program. Run gets `{}` as its second
// argument, and the script receives the User that drives clicks, moves and lookups.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

// --- reaching a page by clicking through from the main menu ---

enum class Where { Hub, Fair, Exhibition, Dolphins, Daily, Occupation, Test, Pizzeria };

// Recursive: each case first reaches the page its link sits on, then clicks that link and returns
// the window it opened. Occupation, for example, clicks Starter.Label2, then the hub's Label5,
// then the daily page's Image7. Each static_cast relies on the recursive call returning a window
// of exactly that type.
Form& Reach(User& u, Where w) {
    switch (w) {
    case Where::Hub:
        u.Click(u.Find<shell::Starter>()->Label2);
        return *u.Find<Disavventure>();
    case Where::Fair:
        u.Click(static_cast<Disavventure&>(Reach(u, Where::Hub)).Label2);
        return *u.Find<FutShow1>();
    case Where::Exhibition:
        u.Click(static_cast<Disavventure&>(Reach(u, Where::Hub)).Label1);
        return *u.Find<Artech1>();
    case Where::Dolphins:
        u.Click(static_cast<Artech1&>(Reach(u, Where::Exhibition)).Label4);
        return *u.Find<Dolphin>();
    case Where::Daily:
        u.Click(static_cast<Disavventure&>(Reach(u, Where::Hub)).Label5);
        return *u.Find<Quotidiano>();
    case Where::Occupation:
        u.Click(static_cast<Quotidiano&>(Reach(u, Where::Daily)).Image7);
        return *u.Find<Okkupaz97>();
    case Where::Test:
        u.Click(static_cast<Quotidiano&>(Reach(u, Where::Daily)).Image8);
        return *u.Find<compit_funz>();
    case Where::Pizzeria:
        u.Click(static_cast<Quotidiano&>(Reach(u, Where::Daily)).Image5);
        return *u.Find<imax2>();
    }
    // Reached only for a value outside the named cases, since every named case returns.
    throw std::logic_error("unknown page");
}

// The pages visible in the container now.
std::vector<const Form*> VisiblePages(User& u) {
    // The loaded forms are read inside u.Do. Only Page-kind forms that are visible are kept, so a
    // window opened over a page never appears here. The order is that of LoadedForms.
    std::vector<const Form*> pages;
    u.Do([&] {
        for (Form* f : Program::Current().LoadedForms())
            if (f->Kind() == FormKind::Page && f->Visible) pages.push_back(f);
    });
    return pages;
}

// --- hover ---

struct HoverPage {
    // The page to open before the rows are played.
    Where where;
    // Picks, from the reached form, the labels whose ForeColor each row checks, in this order.
    // Column i of a row's colours belongs to the i-th label.
    std::function<std::vector<Label*>(Form&)> links;
    // Each row names the handler under test, a pointer target (a control via On or a form point
    // via At) and the expected colours. Kept is what the no-handler rows use throughout.
    std::vector<HoverRow> rows;
};

TEST(AlbumHubHover, EachHandlerLightsAndResetsItsOwnSetOfLinks) {
    // One-letter names keep the colour rows aligned column by column.
    const Color W = White, K = Kept;
    using D = Disavventure;
    using Q = Quotidiano;
    using T = compit_funz;
    // The hub's purple comes from Disavventure's own constant rather than the shared palette.
    const Color Purple = D::Purple;
    // The C test: the first eight questions have no handler, the other eight reset the link.
    std::vector<HoverRow> test = {{"Label17_MouseMove", On(&T::Label17), {Red}},
                                  {"Form_MouseMove", At(5000, 4700), {Blue}}};
    // Only Label17 is watched on this page, so each row holds a single colour. These eight
    // questions leave it as it was.
    for (auto q : {&T::Label1, &T::Label2, &T::Label3, &T::Label4, &T::Label5, &T::Label6, &T::Label7, &T::Label8})
        test.push_back({"a question from 1 to 5, no handler", On(q), {K}});
    // These eight questions reset Label17 to Blue, the same colour Form_MouseMove gives it.
    for (auto q : {&T::Label9, &T::Label10, &T::Label11, &T::Label12, &T::Label13, &T::Label14, &T::Label15,
                   &T::Label16})
        test.push_back({"a question from 6 to 8", On(q), {Blue}});
    // The daily-life page: each link resets the other four, each icon all five.
    const std::vector<Color> daily = {Blue, Yellow, Red, Blue, DarkGreen};
    // The page background gives every link its resting colour. The same list, in Label1..Label5
    // order, serves as the base of every link row.
    std::vector<HoverRow> quotidiano = {{"Form_MouseMove", At(6800, 3900), daily}};
    Label Q::*dailyLinks[] = {&Q::Label1, &Q::Label2, &Q::Label3, &Q::Label4, &Q::Label5};
    // For i = 1, `lit` becomes {Blue, White, Red, Blue, DarkGreen}. The hovered Label2 turns white
    // while the other four are set back to their resting colours.
    for (size_t i = 0; i < 5; ++i) {
        std::vector<Color> lit = daily;
        lit[i] = W;
        quotidiano.push_back({"a link's MouseMove", On(dailyLinks[i]), lit});
    }
    // The icon handlers restore all five resting colours, the same as the background.
    for (auto icon : {&Q::Image3, &Q::Image4, &Q::Image5, &Q::Image6, &Q::Image7, &Q::Image8})
        quotidiano.push_back({"an icon's MouseMove", On(icon), daily});
    // These pictures have no handler, so all five links keep whatever colour they had.
    for (auto still : {&Q::Image2, &Q::Image13, &Q::Image1, &Q::Image16, &Q::Image12})
        quotidiano.push_back({"a picture without handler", On(still), {K, K, K, K, K}});

    // The hub's Label4 is Kept in most rows: only Label6's handler sets it to Blue, and only
    // Label4's handler leaves Label6 alone. On Fair, Links lists Label4 first, so each row's first
    // colour is Label4's, not Label1's.
    const HoverPage pages[] = {
        {Where::Hub, Links(&D::Label1, &D::Label2, &D::Label3, &D::Label4, &D::Label5, &D::Label6),
         {
             {"Label1_MouseMove", On(&D::Label1), {W, BrightGreen, Red, K, Yellow, Purple}},
             {"Label2_MouseMove", On(&D::Label2), {Cyan, W, Red, K, Yellow, Purple}},
             {"Label3_MouseMove", On(&D::Label3), {Cyan, BrightGreen, W, K, Yellow, Purple}},
             {"Label4_MouseMove", On(&D::Label4), {Cyan, BrightGreen, Red, W, Yellow, K}},
             {"Label5_MouseMove", On(&D::Label5), {Cyan, BrightGreen, Red, K, W, Purple}},
             {"Label6_MouseMove", On(&D::Label6), {Cyan, BrightGreen, Red, Blue, Yellow, W}},
             {"Image1_MouseMove, the blackboard", At(600, 600), {Cyan, BrightGreen, Red, Blue, Yellow, Purple}},
         }},
        {Where::Fair, Links(&FutShow1::Label4, &FutShow1::Label1, &FutShow1::Label2),
         {
             {"Label1_MouseMove", On(&FutShow1::Label1), {K, W, K}},
             {"Label2_MouseMove", On(&FutShow1::Label2), {K, K, W}},
             {"Label4_MouseMove", On(&FutShow1::Label4), {W, K, K}},
             {"Image2, no handler", On(&FutShow1::Image2), {K, K, K}},
             {"Label6, no handler", On(&FutShow1::Label6), {K, K, K}},
             {"Image1_MouseMove, the photograph", On(&FutShow1::Image1), {Blue, Yellow, DarkGreen}},
             {"Form_MouseMove", At(6500, 3000), {Blue, Yellow, DarkGreen}},
         }},
        {Where::Exhibition, Links(&Artech1::Label3, &Artech1::Label4, &Artech1::Label5),
         {
             {"Label3_MouseMove", On(&Artech1::Label3), {W, K, K}},
             {"Label4_MouseMove", On(&Artech1::Label4), {K, W, K}},
             {"Label5_MouseMove", On(&Artech1::Label5), {Blue, Yellow, W}},
             {"the photograph, no handler", On(&Artech1::Image1), {K, K, K}},
             {"Label2, no handler", On(&Artech1::Label2), {K, K, K}},
             {"Form_MouseMove", At(6500, 3200), {Blue, Yellow, Blue}},
         }},
        {Where::Dolphins, Links(&Dolphin::Label1, &Dolphin::Label4),
         {
             {"Label1_MouseMove", On(&Dolphin::Label1), {W, K}},
             {"Label4_MouseMove", On(&Dolphin::Label4), {DarkGreen, W}},
             {"the photograph, no handler", On(&Dolphin::Image1), {K, K}},
             {"Form_MouseMove", At(6500, 3500), {DarkGreen, Blue}},
         }},
        {Where::Daily, Links(&Q::Label1, &Q::Label2, &Q::Label3, &Q::Label4, &Q::Label5), quotidiano},
        {Where::Occupation, Links(&Okkupaz97::Label4),
         {
             {"Label4_MouseMove", On(&Okkupaz97::Label4), {W}},
             {"RichTextBox1_MouseMove, the programme", On(&Okkupaz97::RichTextBox1), {Blue}},
             {"Form_MouseMove", At(4000, 4600), {Blue}},
         }},
        {Where::Test, Links(&T::Label17), test},
        {Where::Pizzeria, Links(&imax2::Label4),
         {
             {"Label4_MouseMove", On(&imax2::Label4), {Red}},
             {"Label2, no handler", On(&imax2::Label2), {K}},
             {"Label1, no handler", On(&imax2::Label1), {K}},
             {"Image1_MouseMove, the pizzeria", On(&imax2::Image1), {Blue}},
             {"Label6_MouseMove, the menu", On(&imax2::Label6), {Blue}},
             {"Form_MouseMove", At(5900, 4800), {Blue}},
         }},
    };
    // Every page gets a separate program run, so colours lit on one page cannot leak into the next
    // page's rows.
    for (const auto& p : pages) {
        RunDorvane([&](User& u) {
            Form& page = Reach(u, p.where);
            ASSERT_TRUE(page.Visible);
            hover_table::Rows(u, page, p.links(page), p.rows, -1, -1);
        });
    }
}

// --- navigation ---

template <class T>
Form* Loaded(User& u) { return u.Find<T>(); }

// The lookup of W happens when the returned function runs, not when the table is built. The window
// only exists after Reach has opened it.
template <class W, class C>
std::function<void(User&)> Press(C W::*control) {
    return [control](User& u) { u.Click(u.Find<W>()->*control); };
}

struct Route {
    const char* name;
    Where from;
    std::function<void(User&)> click;
    // Loaded<T> returns u.Find<T>(), which the popup branch expects to be null once the window is
    // unloaded.
    std::function<Form*(User&)> target;
    bool popup;  // opens over the page, rather than switching to another
};

TEST(AlbumHubNavigation, EachLinkSwitchesPageOrOpensItsWindowOverThePage) {
    using D = Disavventure;
    using Q = Quotidiano;
    // Most thumbnails open a window over the daily board. The pizzeria, occupation and C test
    // icons instead switch to another page.
    const Route links[] = {
        {"hub: MediaRtech", Where::Hub, Press(&D::Label1), Loaded<Artech1>, false},
        {"hub: Future Show", Where::Hub, Press(&D::Label2), Loaded<FutShow1>, false},
        {"hub: Alunni", Where::Hub, Press(&D::Label3), Loaded<alunni>, true},
        {"hub: Vita Quotidiana", Where::Hub, Press(&D::Label5), Loaded<Quotidiano>, false},
        {"hub: Professori", Where::Hub, Press(&D::Label6), Loaded<prufi>, false},
        {"hub: back", Where::Hub, Press(&D::Label4), Loaded<shell::Starter>, false},
        {"fair: Immagini", Where::Fair, Press(&FutShow1::Label1), Loaded<FutShow_Image>, true},
        {"fair: Ragazze", Where::Fair, Press(&FutShow1::Label2), Loaded<Pass>, false},
        {"fair: day programme", Where::Fair, Press(&FutShow1::Image2), Loaded<Prog_futshow>, true},
        {"fair: ehm", Where::Fair, Press(&FutShow1::Image3), Loaded<Topa>, true},
        {"fair: back", Where::Fair, Press(&FutShow1::Label4), Loaded<Disavventure>, false},
        {"exhibition: Immagini", Where::Exhibition, Press(&Artech1::Label3), Loaded<artec_image>, true},
        {"exhibition: CyberFin", Where::Exhibition, Press(&Artech1::Label4), Loaded<Dolphin>, false},
        {"exhibition: back", Where::Exhibition, Press(&Artech1::Label5), Loaded<Disavventure>, false},
        {"dolphins: Immagini", Where::Dolphins, Press(&Dolphin::Label1), Loaded<dolph_image>, true},
        {"dolphins: back", Where::Dolphins, Press(&Dolphin::Label4), Loaded<Artech1>, false},
        {"daily: Educazione Fisica", Where::Daily, Press(&Q::Label1), Loaded<Mom_edfisica>, true},
        {"daily: its thumbnail", Where::Daily, Press(&Q::Image2), Loaded<Mom_edfisica>, true},
        {"daily: Elettronica", Where::Daily, Press(&Q::Label2), Loaded<Mom_elettr>, true},
        {"daily: its thumbnail", Where::Daily, Press(&Q::Image9), Loaded<Mom_elettr>, true},
        {"daily: Divertimento", Where::Daily, Press(&Q::Label3), Loaded<Mom_Divert>, true},
        {"daily: its thumbnail", Where::Daily, Press(&Q::Image11), Loaded<Mom_Divert>, true},
        {"daily: Studio", Where::Daily, Press(&Q::Label5), Loaded<Mom_studio>, true},
        {"daily: its thumbnail", Where::Daily, Press(&Q::Image10), Loaded<Mom_studio>, true},
        {"daily: first video", Where::Daily, Press(&Q::Image13), Loaded<Videor>, true},
        {"daily: second video", Where::Daily, Press(&Q::Image14), Loaded<Videor2>, true},
        {"daily: third video", Where::Daily, Press(&Q::Image15), Loaded<videor4>, true},
        {"daily: circuit", Where::Daily, Press(&Q::Image16), Loaded<imax4>, true},
        {"daily: art", Where::Daily, Press(&Q::Image12), Loaded<arte>, true},
        {"daily: Bessurini", Where::Daily, Press(&Q::Image6), Loaded<imax3>, true},
        {"daily: monster", Where::Daily, Press(&Q::Image3), Loaded<Mostro_Nebbo>, true},
        {"daily: pizzeria", Where::Daily, Press(&Q::Image5), Loaded<imax2>, false},
        {"daily: occupation", Where::Daily, Press(&Q::Image7), Loaded<Okkupaz97>, false},
        {"daily: C test", Where::Daily, Press(&Q::Image8), Loaded<compit_funz>, false},
        {"daily: back", Where::Daily, Press(&Q::Label4), Loaded<Disavventure>, false},
        {"occupation: back", Where::Occupation, Press(&Okkupaz97::Label4), Loaded<Quotidiano>, false},
        {"C test: back", Where::Test, Press(&compit_funz::Label17), Loaded<Quotidiano>, false},
        {"pizzeria: back", Where::Pizzeria, Press(&imax2::Label4), Loaded<Quotidiano>, false},
    };
    // SCOPED_TRACE tags any failure with the route's name. Each route starts from the main menu in
    // a new run.
    for (const auto& l : links) {
        SCOPED_TRACE(l.name);
        RunDorvane([&](User& u) {
            Form& page = Reach(u, l.from);
            ASSERT_TRUE(page.Visible);
            l.click(u);
            Form* target = l.target(u);
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(target->Visible);
            EXPECT_EQ(u.Active(), target);
            // A popup is a top-level window. The container must still show only the page it came
            // from. After unloading the popup, that page must be visible and active again.
            if (l.popup) {
                EXPECT_EQ(target->Kind(), FormKind::TopLevel);
                EXPECT_EQ(VisiblePages(u), std::vector<const Form*>{&page});
                u.Do([&] { forms::Unload(*target); });
                EXPECT_EQ(l.target(u), nullptr);
                EXPECT_TRUE(page.Visible);
                EXPECT_EQ(u.Active(), &page);
            } else {
                // A switch leaves exactly one visible page: the target, placed at the container's
                // origin.
                EXPECT_EQ(target->Kind(), FormKind::Page);
                EXPECT_EQ(VisiblePages(u), std::vector<const Form*>{target});
                EXPECT_EQ(target->Left, 0);
                EXPECT_EQ(target->Top, 0);
            }
        });
    }
}

// Unlike the other daily icons, the card hides the board. Nothing is left showing in the container
// until the card is closed.
TEST(AlbumHubNavigation, TheStudentCardShowsOverAnEmptyContainer) {
    RunDorvane([](User& u) {
        auto& daily = static_cast<Quotidiano&>(Reach(u, Where::Daily));
        Disavventure* hub = u.Find<Disavventure>();
        // Moving onto the link lights it white, which gives the click below something to put out.
        u.Move(daily.Label2);
        ASSERT_EQ(daily.Label2.ForeColor, White);

        // On its way to the card icon the pointer puts the links out.
        u.Click(daily.Image4);
        imax1* card = u.Find<imax1>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(u.Active(), card);
        // The board is hidden rather than unloaded. The same object is expected back below.
        EXPECT_FALSE(daily.Visible);
        EXPECT_TRUE(VisiblePages(u).empty());

        // The card's hand brings the board back as it was left.
        u.Click(card->Image2);
        EXPECT_EQ(u.Find<imax1>(), nullptr);
        EXPECT_EQ(VisiblePages(u), std::vector<const Form*>{&daily});
        EXPECT_EQ(u.Active(), &daily);
        // Yellow is Label2's resting colour, the second entry of the daily list in the hover test.
        EXPECT_EQ(daily.Label2.ForeColor, Yellow);
        // The hub's link stayed lit from the click that left it.
        EXPECT_EQ(hub->Label5.ForeColor, White);
    });
}

// --- state kept between visits ---

TEST(AlbumHubPages, KeepTheirLitLinksAndPlaceBetweenVisits) {
    // Tracks one hub, one daily board and one C test window across several trips, checking
    // position, colours and object identity.
    RunDorvane([](User& u) {
        auto& hub = static_cast<Disavventure&>(Reach(u, Where::Hub));
        u.Click(hub.Label5);
        Quotidiano* daily = u.Find<Quotidiano>();
        u.Click(daily->Image8);
        compit_funz* test = u.Find<compit_funz>();
        u.Move(test->Label17);
        // The C test's back link turns red on hover, not white.
        ASSERT_EQ(test->Label17.ForeColor, Red);

        // The board has no activation handler: the back link by visibility
        // shows it wherever it stands.
        u.Do([&] { daily->Left = 300; });
        u.Click(test->Label17);
        EXPECT_TRUE(daily->Visible);
        // Still 300: the board was shown again without being moved.
        EXPECT_EQ(daily->Left, 300);
        // Put back to 0 so the later checks on the hub start from the normal position.
        u.Do([&] { daily->Left = 0; });

        // The hub puts itself back in place when it becomes the active page.
        u.Click(daily->Label4);
        // The daily back link stays lit after the click that left the board.
        EXPECT_EQ(daily->Label4.ForeColor, White);
        // The hub is displaced while it is showing. After a round trip through the daily board it
        // must be back at 0.
        u.Do([&] { hub.Left = 300; });
        u.Click(hub.Label5);
        u.Click(daily->Label4);
        EXPECT_TRUE(hub.Visible);
        EXPECT_EQ(hub.Left, 0);
        EXPECT_EQ(hub.Label5.ForeColor, White);

        // Each page comes back as it was left: the same window, its link still lit.
        u.Click(hub.Label5);
        // Find returns the same pointer as before, so the board was reused rather than created
        // again.
        EXPECT_EQ(u.Find<Quotidiano>(), daily);
        EXPECT_EQ(daily->Label4.ForeColor, White);
        u.Click(daily->Image8);
        EXPECT_EQ(u.Find<compit_funz>(), test);
        EXPECT_EQ(test->Label17.ForeColor, Red);
    });
}

// Maps the RichTextBox control to the Qt widget that draws it, through the form's view.
// qobject_cast yields null if that widget is not a QTextEdit.
QTextEdit* ProgrammeBox(Okkupaz97& p) {
    return qobject_cast<QTextEdit*>(forms::qt::ViewOf(&p)->WidgetOf(&p.RichTextBox1));
}

TEST(AlbumHubPages, TheOccupationProgrammeScrollsToItsEndAndStaysScrolled) {
    RunDorvane([](User& u) {
        auto& programme = static_cast<Okkupaz97&>(Reach(u, Where::Occupation));
        const RichTextBox& box = programme.RichTextBox1;
        // rfind with start position 0 matches only at the very beginning, so this is a starts-with
        // check.
        EXPECT_EQ(box.Text.get().rfind("Programma per\nL'OKKUPAZIONE\n", 0), 0u);
        EXPECT_NE(box.Text.get().find("15 Ottobre 1997"), std::string::npos);
        EXPECT_NE(box.Text.get().find("Mercoledì"), std::string::npos);
        // The thirteenth group and the closing line stand out in bold underlined.
        int marked = 0;
        // Every run of every paragraph must use the same font and size. Only the
        // bold-and-underlined runs with one of the three chosen texts are counted.
        for (const auto& para : box.Document.paragraphs)
            for (const auto& r : para.runs) {
                EXPECT_EQ(r.format.font, "Times New Roman");
                EXPECT_EQ(r.format.size, 11.0f);
                if (r.format.bold && r.format.underline &&
                    (r.text.starts_with("13)") || r.text == "TOTALE CHIUSURA DEL TRIENNIO" || r.text == "GRUPPI"))
                    ++marked;
            }
        // Three runs: the one starting "13)", "GRUPPI", and the closing line.
        EXPECT_EQ(marked, 3);

        int scrolled = 0;
        u.Do([&] {
            QScrollBar* bar = ProgrammeBox(programme)->verticalScrollBar();
            // The text must overflow its box, or scrolling would be a no-op and the final check
            // would prove nothing. The ASSERT ends only the lambda.
            ASSERT_GT(bar->maximum(), 0) << "the programme is longer than its box";
            bar->setValue(bar->maximum());
            // The value actually reached is recorded, not the one requested.
            scrolled = bar->value();
        });
        u.Click(programme.Label4);
        Quotidiano* daily = u.Find<Quotidiano>();
        ASSERT_TRUE(daily->Visible);
        u.Click(daily->Image7);
        ASSERT_TRUE(programme.Visible);
        // Unchanged after leaving and coming back, so the page's widget kept its scroll position.
        u.Do([&] { EXPECT_EQ(ProgrammeBox(programme)->verticalScrollBar()->value(), scrolled); });
    });
}

}  // namespace
