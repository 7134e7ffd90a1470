// The course index, the number-systems pages and the number converter, driven
// through the main program as its user would.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "arrays/arrays_chapter.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "page_walk.h"
#include "lessons/converter.h"
#include "lessons/esercizi.h"
#include "lessons/number_pages.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "lessons/programma.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::kBackground;
using hover_table::On;
using hover_table::Links;
using page_walk::Go;
using page_walk::Hop;

using namespace forms;
using forms::testing::Key;
using forms::testing::User;
using namespace lessons;

// Every session starts at the main program's first window with default options, which is where
// `Reach` expects to begin.
void RunDorvane(const std::function<void(User&)>& script) {
    forms::testing::Run(shell::DorvaneProgram(), {}, script);
}

// --- reaching a page by clicking through from the main menu ---

enum class Where { Programma, Quadrivel, Binario, BinDec, DecBin, ESADECIMALE, Esadecimale2, Ottale, Converter };

// Reach recurses to the parent page and then clicks that page's link, so each call walks the whole
// path from the main menu. It must be called while the main menu is showing, usually at the start
// of a session, or the first click targets a window out of sight.
Form& Reach(User& u, Where w) {
    switch (w) {
    case Where::Programma:
        u.Click(u.Find<shell::Starter>()->Label1);
        return *u.Find<Programma>();
    case Where::Quadrivel:
        // The cast holds because the recursive call returns the page found for that exact type.
        u.Click(static_cast<Programma&>(Reach(u, Where::Programma)).Label1);
        return *u.Find<Quadrivel>();
    case Where::Binario:
        u.Click(static_cast<Quadrivel&>(Reach(u, Where::Quadrivel)).Label1);
        return *u.Find<Binario>();
    case Where::BinDec:
        u.Click(static_cast<Binario&>(Reach(u, Where::Binario)).Label6);
        return *u.Find<BinDec>();
    case Where::DecBin:
        u.Click(static_cast<Binario&>(Reach(u, Where::Binario)).Label7);
        return *u.Find<DecBin>();
    case Where::ESADECIMALE:
        u.Click(static_cast<Quadrivel&>(Reach(u, Where::Quadrivel)).Label3);
        return *u.Find<ESADECIMALE>();
    case Where::Esadecimale2:
        u.Click(static_cast<ESADECIMALE&>(Reach(u, Where::ESADECIMALE)).Label3);
        return *u.Find<Esadecimale2>();
    case Where::Ottale:
        u.Click(static_cast<Quadrivel&>(Reach(u, Where::Quadrivel)).Label2);
        return *u.Find<Ottale>();
    case Where::Converter:
        u.Click(static_cast<Quadrivel&>(Reach(u, Where::Quadrivel)).Label5);
        return *u.Find<Converter>();
    }
    // This is reached only for a value outside the enum's listed members.
    throw std::logic_error("unknown page");
}

Converter& ReachConverter(User& u) { return static_cast<Converter&>(Reach(u, Where::Converter)); }

// Empties the box the only way the filter leaves open: Delete from the start.
void Empty(User& u, Converter& c) {
    // Home puts the caret at the start, so each Delete removes the first character.
    u.Press(c.txtNumber, Key::Home);
    // Twelve Deletes cover the longest text the program writes, the eleven-character
    // "-2147483648"; the loop stops early once the box is empty.
    for (int i = 0; i < 12 && !c.txtNumber.Text.get().empty(); ++i) u.Press(c.txtNumber, Key::Delete);
}

// --- the converter ---

enum class Act { Dec, Hex, Oct, AltDec, AltHex, AltOct, Type, Empty, Paste };

struct Step {
    Act act;
    std::string arg;  // the keys typed, or the text pasted
    // This is the text the box must hold after the step.
    std::string text;
    // This is the value expected after the step; nullopt means no value yet, as on arrival before
    // anything is typed.
    std::optional<double> value;
};

struct Conversion {
    const char* name;
    std::vector<Step> steps;
};

void Perform(User& u, Converter& c, const Step& s) {
    switch (s.act) {
    case Act::Dec: u.Click(c.optDecButton); break;
    case Act::Hex: u.Click(c.optHexButton); break;
    case Act::Oct: u.Click(c.optOctButton); break;
    // The access keys are D for decimal, S for hexadecimal and O for octal.
    case Act::AltDec: u.Alt('D'); break;
    case Act::AltHex: u.Alt('S'); break;
    case Act::AltOct: u.Alt('O'); break;
    case Act::Type: u.Type(c.txtNumber, s.arg); break;
    case Act::Empty: Empty(u, c); break;
    // The platform's own paste bypasses the character filter; here the text
    // simply lands in the box, which raises Change as the paste would.
    case Act::Paste: u.Do([&] { c.txtNumber.Text = s.arg; }); break;
    }
}

TEST(Converter, ConvertsBetweenTheThreeBases) {
    const std::optional<double> none;
    const Conversion cases[] = {
        {"decimal 255 round the bases",
         {{Act::Type, "255", "255", 255}, {Act::Hex, "", "FF", 255}, {Act::Oct, "", "377", 255}, {Act::Dec, "", "255", 255}}},
        {"hexadecimal ffff is not -1",
         {{Act::Hex, "", "0", 0}, {Act::Empty, "", "", 0}, {Act::Type, "ffff", "ffff", 65535},
          {Act::Dec, "", "65535", 65535}}},
        {"eight hexadecimal F are -1",
         {{Act::Hex, "", "0", 0}, {Act::Empty, "", "", 0}, {Act::Type, "FFFFFFFF", "FFFFFFFF", -1},
          {Act::Dec, "", "-1", -1}}},
        {"hexadecimal before anything typed",
         {{Act::Dec, "", "", none}, {Act::Hex, "", "0", 0}, {Act::Dec, "", "0", 0}}},
        {"octal before anything typed, by its access key",
         {{Act::AltOct, "", "0", 0}, {Act::AltDec, "", "0", 0}}},
        {"emptying the box with Delete",
         {{Act::Type, "12", "12", 12}, {Act::Empty, "", "", 0}, {Act::Hex, "", "0", 0}}},
        {"the lowest 32-bit value, eleven characters in decimal",
         {{Act::Hex, "", "0", 0}, {Act::Empty, "", "", 0}, {Act::Type, "80000000", "80000000", -2147483648.0},
          {Act::Dec, "", "-2147483648", -2147483648.0}, {Act::AltHex, "", "80000000", -2147483648.0}}},
        {"eight decimal digits make nine octal ones",
         {{Act::Type, "99999999", "99999999", 99999999}, {Act::Oct, "", "575360377", 99999999},
          {Act::Dec, "", "99999999", 99999999}}},
        {"-1 in octal is eleven digits",
         {{Act::Hex, "", "0", 0}, {Act::Empty, "", "", 0}, {Act::Type, "FFFFFFFF", "FFFFFFFF", -1},
          {Act::Oct, "", "37777777777", -1}, {Act::Hex, "", "FFFFFFFF", -1}}},
        {"lower case in, upper case out",
         {{Act::Hex, "", "0", 0}, {Act::Empty, "", "", 0}, {Act::Type, "abc", "abc", 2748}, {Act::Oct, "", "5274", 2748},
          {Act::Hex, "", "ABC", 2748}}},
        {"the selected base chosen again rewrites the text",
         {{Act::Type, "007", "007", 7}, {Act::Dec, "", "7", 7}, {Act::AltDec, "", "7", 7}}},
        // The program's writing puts the caret at the start: "f" goes before the 0.
        {"hexadecimal chosen again upper-cases it",
         {{Act::AltHex, "", "0", 0}, {Act::Type, "f", "f0", 240}, {Act::AltHex, "", "F0", 240}}},
        {"a pasted value beyond 32 bits stays as it is",
         {{Act::Paste, "1E30", "1E30", 1e30}, {Act::Hex, "", "1E30", 1e30}, {Act::Oct, "", "1E30", 1e30},
          {Act::Dec, "", "1E+30", 1e30}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunDorvane([&](User& u) {
            Converter& conv = ReachConverter(u);
            ASSERT_TRUE(conv.Visible);
            // On arrival there is no value yet, not 0.
            EXPECT_EQ(conv.Value, std::nullopt);
            for (size_t i = 0; i < c.steps.size(); ++i) {
                SCOPED_TRACE("step " + std::to_string(i + 1));
                const Step& s = c.steps[i];
                Perform(u, conv, s);
                EXPECT_EQ(conv.txtNumber.Text.get(), s.text);
                EXPECT_EQ(conv.Value, s.value);
            }
        });
    }
}

TEST(Converter, LetsOnlyTheDigitsOfTheSelectedBaseIn) {
    struct Row {
        const char* what;
        std::string typed;
        // Each column is the expected box text after typing under that base; "" means every key
        // was refused.
        std::string dec, hex, oct;  // what the box holds afterwards
    };
    const Row rows[] = {
        {"digits 0-7", "01234567", "01234567", "01234567", "01234567"},
        {"digits 8 and 9", "89", "89", "89", ""},
        {"a to f", "abcdef", "", "abcdef", ""},
        {"A to F", "ABCDEF", "", "ABCDEF", ""},
        {"G", "Gg", "", "", ""},
        {"blank", " ", "", "", ""},
        {"minus", "-", "", "", ""},
        {"point", ".", "", "", ""},
        {"accented letter", "\xC3\xA0", "", "", ""},  // à
        {"a character beyond U+FFFF, in one key", "\xF0\x9F\x98\x80", "", "", ""},  // U+1F600
        {"a ninth character", "123456701", "12345670", "12345670", "12345670"},
    };
    RunDorvane([&](User& u) {
        Converter& c = ReachConverter(u);
        struct Base {
            const char* name;
            OptionButton* button;
            // This member pointer selects the row's column for this base.
            std::string Row::*expected;
        };
        for (const Base& b : {Base{"decimal", &c.optDecButton, &Row::dec}, Base{"hexadecimal", &c.optHexButton, &Row::hex},
                              Base{"octal", &c.optOctButton, &Row::oct}}) {
            u.Click(*b.button);
            for (const Row& r : rows) {
                SCOPED_TRACE(std::string(b.name) + ", " + r.what);
                Empty(u, c);
                ASSERT_EQ(c.txtNumber.Text.get(), "");
                u.Type(c.txtNumber, r.typed);
                EXPECT_EQ(c.txtNumber.Text.get(), r.*b.expected);
            }
        }

        // Backspace is filtered out with the other control characters; Delete
        // is a key the box handles itself.
        u.Click(c.optDecButton);
        Empty(u, c);
        u.Type(c.txtNumber, "123");
        // Backspace leaves both the text and the value unchanged.
        u.Press(c.txtNumber, Key::Backspace);
        EXPECT_EQ(c.txtNumber.Text.get(), "123");
        EXPECT_EQ(c.Value, 123);
        u.Press(c.txtNumber, Key::Home);
        // Delete at the start removes the "1", and `Change` recomputes the value as 23.
        u.Press(c.txtNumber, Key::Delete);
        EXPECT_EQ(c.txtNumber.Text.get(), "23");
        EXPECT_EQ(c.Value, 23);
    });
}

TEST(Converter, KeepsTextBaseAndValueAcrossVisits) {
    RunDorvane([](User& u) {
        Converter& c = ReachConverter(u);
        u.Type(c.txtNumber, "255");
        u.Click(c.optOctButton);
        ASSERT_EQ(c.txtNumber.Text.get(), "377");

        // Label4 is the converter's way back to the number-systems overview.
        u.Click(c.Label4);
        Quadrivel* q = u.Find<Quadrivel>();
        EXPECT_TRUE(q->Visible);
        EXPECT_FALSE(c.Visible);

        // Back by another way in: the hexadecimal page's link.
        u.Click(q->Label3);
        // Reentering by the hexadecimal page's link reaches the same converter instance, still in
        // octal.
        u.Click(u.Find<ESADECIMALE>()->Label5);
        EXPECT_EQ(u.Find<Converter>(), &c);
        EXPECT_TRUE(c.Visible);
        EXPECT_EQ(c.txtNumber.Text.get(), "377");
        EXPECT_TRUE(c.optOctButton.Value.get());
        EXPECT_FALSE(c.optDecButton.Value.get());
        EXPECT_EQ(c.Value, 255);
        // Typing goes on in octal.
        u.Type(c.txtNumber, "9");
        EXPECT_EQ(c.txtNumber.Text.get(), "377");
        u.Click(c.optDecButton);
        EXPECT_EQ(c.txtNumber.Text.get(), "255");
    });
}

// --- hover ---

struct HoverPage {
    Where where;
    // This returns the page's links in the column order of the rows' colours.
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
};

// W is the lit colour. The rows labelled as having no handler use K for every link.
constexpr Color W = White;
constexpr Color K = Kept;

// Each row moves over one target and gives the expected colour of every link. Link handlers reset
// different sets: on Programma they never reset Label4, Quadrivel's Label5 resets only Label4, and
// ESADECIMALE's Label3 resets nothing.
TEST(LessonsHover, EachHandlerLightsAndResetsItsOwnSetOfLinks) {
    const HoverPage pages[] = {
        {Where::Programma,
         Links(&Programma::Label1, &Programma::Label2, &Programma::Label3, &Programma::Label5, &Programma::Label4),
         {
             {"Form_MouseMove", kBackground, {DarkGreen, Yellow, Red, Blue, Blue}},
             {"Label1_MouseMove", On(&Programma::Label1), {W, Yellow, Red, Blue, K}},
             {"Label2_MouseMove", On(&Programma::Label2), {DarkGreen, W, Red, Blue, K}},
             {"Label3_MouseMove", On(&Programma::Label3), {DarkGreen, Yellow, W, Blue, K}},
             {"Label5_MouseMove", On(&Programma::Label5), {DarkGreen, Yellow, Red, W, K}},
             {"Label4_MouseMove", On(&Programma::Label4), {DarkGreen, Yellow, Red, Blue, W}},
             {"the exercises icon has no handler", On(&Programma::Image4), {K, K, K, K, K}},
             {"nor has the note beside it", On(&Programma::ved), {K, K, K, K, K}},
         }},
        {Where::Quadrivel,
         Links(&Quadrivel::Label1, &Quadrivel::Label2, &Quadrivel::Label3, &Quadrivel::Label5, &Quadrivel::Label4),
         {
             {"Form_MouseMove", kBackground, {Blue, Red, DarkGreen, Blue, Blue}},
             {"Image1_MouseMove, the large picture", On(&Quadrivel::Image1), {Blue, Red, DarkGreen, Blue, Blue}},
             {"Label1_MouseMove", On(&Quadrivel::Label1), {W, Red, DarkGreen, Blue, Blue}},
             {"Label2_MouseMove", On(&Quadrivel::Label2), {Blue, W, DarkGreen, Blue, Blue}},
             {"Label3_MouseMove", On(&Quadrivel::Label3), {Blue, Red, W, Blue, Blue}},
             {"Label5_MouseMove resets only the back link", On(&Quadrivel::Label5), {K, K, K, W, Blue}},
             {"Label4_MouseMove", On(&Quadrivel::Label4), {Blue, Red, DarkGreen, Blue, W}},
             {"the title has no handler", On(&Quadrivel::Image2), {K, K, K, K, K}},
         }},
        {Where::Binario,
         Links(&Binario::Label5, &Binario::Label6, &Binario::Label7),
         {
             {"Form_MouseMove", kBackground, {Blue, Yellow, Red}},
             {"Label5_MouseMove", On(&Binario::Label5), {W, Yellow, Red}},
             {"Label6_MouseMove", On(&Binario::Label6), {Blue, W, Red}},
             {"Label7_MouseMove", On(&Binario::Label7), {Blue, Yellow, W}},
             {"the bit diagram has no handler", On(&Binario::Frame1), {K, K, K}},
             {"nor has the text", On(&Binario::Label1), {K, K, K}},
         }},
        {Where::BinDec,
         Links(&BinDec::Label4),
         {
             {"Label4_MouseMove", On(&BinDec::Label4), {W}},
             {"the example has no handler", On(&BinDec::Image1), {K}},
             {"nor has its heading", On(&BinDec::Label3), {K}},
             {"Form_MouseMove", kBackground, {Blue}},
         }},
        {Where::DecBin,
         Links(&DecBin::Label4),
         {
             {"Label4_MouseMove", On(&DecBin::Label4), {W}},
             {"the example has no handler", On(&DecBin::Image1), {K}},
             {"Form_MouseMove", kBackground, {Blue}},
         }},
        {Where::ESADECIMALE,
         Links(&ESADECIMALE::Label3, &ESADECIMALE::Label5, &ESADECIMALE::Label4),
         {
             {"Form_MouseMove", kBackground, {DarkGreen, Blue, Blue}},
             {"Label3_MouseMove resets nothing", On(&ESADECIMALE::Label3), {W, K, K}},
             {"Label5_MouseMove resets only the back link", On(&ESADECIMALE::Label5), {K, W, Blue}},
             {"Label4_MouseMove", On(&ESADECIMALE::Label4), {DarkGreen, Blue, W}},
             {"the example has no handler", On(&ESADECIMALE::Image2), {K, K, K}},
         }},
        {Where::Esadecimale2,
         Links(&Esadecimale2::Label4),
         {
             {"Label4_MouseMove", On(&Esadecimale2::Label4), {W}},
             {"a small picture has no handler", On(&Esadecimale2::Image2), {K}},
             {"Form_MouseMove", kBackground, {Blue}},
         }},
        {Where::Ottale,
         Links(&Ottale::Label3, &Ottale::Label4),
         {
             {"Form_MouseMove", kBackground, {Blue, Blue}},
             {"Label3_MouseMove", On(&Ottale::Label3), {W, Blue}},
             {"Label4_MouseMove", On(&Ottale::Label4), {Blue, W}},
             {"the example has no handler", On(&Ottale::Image1), {K, K}},
         }},
        {Where::Converter,
         Links(&Converter::Label4),
         {
             {"Label4_MouseMove", On(&Converter::Label4), {W}},
             {"the box has no handler", On(&Converter::txtNumber), {K}},
             {"nor has the title", On(&Converter::Label3), {K}},
             {"Form_MouseMove", kBackground, {Blue}},
         }},
    };
    for (const HoverPage& p : pages) {
        // Each page gets a new session because `Reach` must start from the main menu.
        RunDorvane([&](User& u) {
            Form& page = Reach(u, p.where);
            ASSERT_TRUE(page.Visible);
            hover_table::Rows(u, page, p.links(page), p.rows, 7200, 150);
        });
    }
}

// An option button has no move handler either, so it must not let the move
// through to the page beneath.
TEST(LessonsHover, AnOptionButtonSwallowsTheMove) {
    RunDorvane([](User& u) {
        Converter& c = ReachConverter(u);
        u.Move(c.Label4);
        u.Move(c.optHexButton);
        // Label4 stays lit because the option button did not pass the move to the page's reset
        // handler.
        EXPECT_EQ(c.Label4.ForeColor, White);
    });
}

// --- navigation ---

TEST(LessonsNavigation, EveryLinkOfTheChapterLeadsToItsPage) {
    // One walk through all nine windows; each hop starts where the last one ended.
    const Hop hops[] = {
        Go<shell::Starter, Programma>("main menu to the index", &shell::Starter::Label1),
        Go<Programma, Quadrivel>("index to number systems", &Programma::Label1),
        Go<Quadrivel, Binario>("binary", &Quadrivel::Label1),
        Go<Binario, BinDec>("binary to decimal", &Binario::Label6),
        Go<BinDec, Binario>("back", &BinDec::Label4),
        Go<Binario, DecBin>("decimal to binary", &Binario::Label7),
        Go<DecBin, Binario>("back", &DecBin::Label4),
        Go<Binario, Quadrivel>("back", &Binario::Label5),
        Go<Quadrivel, ESADECIMALE>("hexadecimal", &Quadrivel::Label3),
        Go<ESADECIMALE, Esadecimale2>("binary to hexadecimal", &ESADECIMALE::Label3),
        Go<Esadecimale2, Quadrivel>("back past the hexadecimal page", &Esadecimale2::Label4),
        Go<Quadrivel, Ottale>("octal", &Quadrivel::Label2),
        Go<Ottale, Converter>("converter from octal", &Ottale::Label3),
        Go<Converter, Quadrivel>("back", &Converter::Label4),
        Go<Quadrivel, Converter>("converter from the overview", &Quadrivel::Label5),
        Go<Converter, Quadrivel>("back", &Converter::Label4),
        Go<Quadrivel, ESADECIMALE>("hexadecimal", &Quadrivel::Label3),
        Go<ESADECIMALE, Converter>("converter from hexadecimal", &ESADECIMALE::Label5),
        Go<Converter, Quadrivel>("back to the overview, not hexadecimal", &Converter::Label4),
        Go<Quadrivel, ESADECIMALE>("hexadecimal", &Quadrivel::Label3),
        Go<ESADECIMALE, Quadrivel>("back", &ESADECIMALE::Label4),
        Go<Quadrivel, Ottale>("octal", &Quadrivel::Label2),
        Go<Ottale, Quadrivel>("back", &Ottale::Label4),
        Go<Quadrivel, Programma>("back to the index", &Quadrivel::Label4),
        Go<Programma, Algoritmi>("algorithms", &Programma::Label2),
        Go<Algoritmi, Programma>("back", &Algoritmi::Label4),
        Go<Programma, arrays::arrays>("arrays", &Programma::Label3),
        Go<arrays::arrays, Programma>("back", &arrays::arrays::Label6),
        Go<Programma, C1>("C", &Programma::Label5),
        Go<C1, Programma>("back", &C1::Label4),
        Go<Programma, shell::Starter>("back to the main menu", &Programma::Label4),
        Go<shell::Starter, Programma>("index again", &shell::Starter::Label1),
        Go<Programma, Esercizi>("exercises", &Programma::Image4),
    };
    // `Walk` takes the hops in order. Each hop's source page must be the page the previous hop
    // showed.
    RunDorvane([&](User& u) {
        page_walk::Walk(u, hops);
    });
}

TEST(LessonsNavigation, BinaryToHexadecimalReturnsToTheOverviewHidingTheHexadecimalPage) {
    RunDorvane([](User& u) {
        auto& e = static_cast<ESADECIMALE&>(Reach(u, Where::ESADECIMALE));
        // Label5's handler lights the converter link, which the test later expects still lit.
        u.Move(e.Label5);  // leaves the converter link lit
        u.Click(e.Label3);
        Esadecimale2* e2 = u.Find<Esadecimale2>();
        // Were the hexadecimal page somehow still showing, the way back hides it too.
        u.Do([&] { e.Visible = true; });
        u.Click(e2->Label4);
        EXPECT_TRUE(u.Find<Quadrivel>()->Visible);
        EXPECT_FALSE(e2->Visible);
        EXPECT_FALSE(e.Visible);
        // Opened again, it shows as it was left.
        u.Click(u.Find<Quadrivel>()->Label3);
        EXPECT_EQ(u.Find<ESADECIMALE>(), &e);
        // The page was hidden, not unloaded, so both links keep the colours they had when it was
        // left.
        EXPECT_EQ(e.Label5.ForeColor, White);
        EXPECT_EQ(e.Label3.ForeColor, White);
    });
}

}  // namespace
