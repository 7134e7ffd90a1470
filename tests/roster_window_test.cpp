// The class roster: the fifteen names, the card they fill, the two views of
// its lower half, the hover colours and the hidden sound icon.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "album/hub.h"
#include "album/players.h"
#include "album/roster.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using album::alunni;
using forms::testing::Options;
using forms::testing::User;

// The roster opens from the album hub's " Alunni....." link.
void Open(User& u) {
    // The starter menu is clicked through only while it shows; on a later opening, as in the
    // design-state test, it may already be gone.
    if (auto* menu = u.Find<shell::Starter>(); menu && menu->Visible) u.Click(menu->Label2);
    u.Click(u.Find<album::Disavventure>()->Label3);
}

// The same fifteen photographs, in the same order, as the photo column of kStudents.
const std::vector<std::string> kPhotos = {"sorvetti.bmp", "golpa.bmp",  "nebbo.bmp",  "bessurs.bmp", "bofra.bmp",
                                          "tremba.bmp",   "dolvex.bmp", "dunardis.bmp", "tirvo.bmp", "zhuvan.bmp",
                                          "ferbo.bmp",    "mucra.bmp",  "vusk.bmp",   "aldebro.bmp", "nevilo.bmp"};

// Takes the list by value, so a test can pass a trimmed copy and leave kPhotos unchanged.
Options WithPhotos(std::vector<std::string> photos = kPhotos) {
    Options o;
    o.DiscFiles = std::move(photos);
    return o;
}

// Opens the roster from the hub and hands it to the script.
void WithRoster(const std::function<void(User&, alunni&)>& script, Options o = WithPhotos()) {
    // An ASSERT that fails inside the script ends only this lambda, and Run then returns.
    forms::testing::Run(shell::DorvaneProgram(), o, [&](User& u) {
        Open(u);
        alunni* r = u.Find<alunni>();
        ASSERT_NE(r, nullptr);
        script(u, *r);
    });
}

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx): "è" is 0xC3 0xA8, and only
// 0xC3 counts, giving 1.
std::size_t Characters(const std::string& utf8) {
    std::size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
    return n;
}

// What the lower half of the card shows, and where the view icons stand.
std::string View(const alunni& r) {
    // The visible controls are listed in a fixed order, separated by spaces, so the result
    // compares directly with kTextView and kPhotoView.
    std::string s;
    auto add = [&](const char* name, const Control& c) {
        if (c.Visible) s += (s.empty() ? "" : " ") + std::string(name);
    };
    add("Image1", r.Image1);
    add("Image2", r.Image2);
    add("Label20", r.Label20);
    add("sopran", r.sopran);
    add("lax", r.lax);
    add("spaic", r.spaic);
    return s;
}
const char* const kTextView = "Image1 Label20 sopran lax";
const char* const kPhotoView = "Image2 spaic";

// Used as the index into the phone patterns: None is a landline alone, Spaced has "CELL. 03…",
// Joined has "CELL.03…".
enum class Mobile { None, Spaced, Joined };

// One row of the roster: the label's member, its caption, what nome must show, the photograph
// file, the mobile form and whether the sound icon appears.
struct Student {
    Label alunni::*label;
    const char* caption;
    const char* nome;
    const char* photo;
    Mobile mobile;
    bool sound;
};

// Row k is the label at Top 120 + 360·k; Label4 is the back link and has no row. Morvino's caption
// ends in a space, while nome shows a third name.
const Student kStudents[] = {
    {&alunni::Label1, "Sorvetti Fulvenzio", "SORVETTI FULVENZIO", "sorvetti.bmp", Mobile::None, false},
    {&alunni::Label2, "Lumacchi Fulvenzio", "LUMACCHI FULVENZIO", "golpa.bmp", Mobile::None, false},
    {&alunni::Label3, "Pelvorra Gustelio", "PELVORRA GUSTELIO", "nebbo.bmp", Mobile::None, false},
    {&alunni::Label5, "Bessurini Tobiano", "BESSURINI TOBIANO", "bessurs.bmp", Mobile::None, false},
    {&alunni::Label6, "Volpinari Ferulio", "VOLPINARI FERULIO", "bofra.bmp", Mobile::Spaced, false},
    {&alunni::Label7, "Grisotto Sebrino", "GRISOTTO SEBRINO", "tremba.bmp", Mobile::None, false},
    {&alunni::Label8, "Pindoli Fulvenzio", "PINDOLI FULVENZIO", "dolvex.bmp", Mobile::None, false},
    {&alunni::Label9, "Dunardi Vasilio", "DUNARDI VASILIO", "dunardis.bmp", Mobile::Spaced, false},
    {&alunni::Label10, "Marvezzi Teodrino", "MARVEZZI TEODRINO", "tirvo.bmp", Mobile::None, false},
    {&alunni::Label11, "Zhuvan Orsello", "ZHUVAN ORSELLO", "zhuvan.bmp", Mobile::None, false},
    {&alunni::Label12, "Pernozzi Sirolfo", "PERNOZZI SIROLFO", "ferbo.bmp", Mobile::Joined, true},
    {&alunni::Label13, "Stucchio Tancrelio", "STUCCHIO TANCRELIO", "mucra.bmp", Mobile::None, false},
    {&alunni::Label14, "Zelvanic Bojvan", "ZELVANIC BOJVAN", "vusk.bmp", Mobile::None, false},
    {&alunni::Label15, "Orlevi Aldebro", "ORLEVI ALDEBRO", "aldebro.bmp", Mobile::Joined, false},
    {&alunni::Label16, "Morvino Nevilo ", "MORVINO NEVILO PASCURO", "nevilo.bmp", Mobile::None, false},
};

TEST(Roster, EachNameFillsTheCardWithItsOwnStudent) {
    WithRoster([](User& u, alunni& r) {
        // Whatever the user typed into the card goes at the next name.
        u.Type(r.nome, "scarabocchio");
        u.Click(r.sopran);
        u.Type(r.sopran, "xyz");

        const std::regex address(R"(^[A-Z' ]+ \d+ - [A-Z' ]+$)");
        const std::regex phone[] = {
            std::regex(R"(^TEL\. 055/\d{6}$)"),
            std::regex(R"(^TEL\. 055/\d{6}  CELL\. 03\d\d/\d{6}$)"),
            std::regex(R"(^TEL\. 055/\d{6}  CELL\.03\d\d/\d{6}$)"),
        };
        // One to four names, separated by commas with optional spaces, with an optional leading
        // space.
        const std::regex nicknames(R"(^ ?[A-Z' ]+( ?, ?[A-Z' ]+){0,3}$)");
        std::set<std::string> addresses, phones, nicks, bios;

        for (int row = 0; row < 15; ++row) {
            const Student& s = kStudents[row];
            SCOPED_TRACE(s.caption);
            Label& name = r.*s.label;
            EXPECT_EQ(name.Caption, s.caption);
            // For the last row, 14, Top is 120 + 5040 = 5160.
            EXPECT_EQ(name.Top, 120 + 360 * row);
            u.Click(name);

            EXPECT_EQ(r.nome.Text.get(), s.nome);
            EXPECT_EQ(r.spaic.Picture.Source, s.photo);
            ASSERT_FALSE(r.spaic.Picture.Empty());
            // The photograph keeps its own size inside the card's picture area.
            EXPECT_LE(r.spaic.ShownWidth(), 3000);
            EXPECT_LE(r.spaic.ShownHeight(), 2925);
            EXPECT_EQ(r.mnm.Visible, s.sound);

            const std::string& via = r.via.Text;
            EXPECT_TRUE(std::regex_match(via, address)) << via;
            EXPECT_GE(via.size(), 19u);
            EXPECT_LE(via.size(), 38u);
            const std::string& tel = r.tel.Text;
            EXPECT_TRUE(std::regex_match(tel, phone[int(s.mobile)])) << tel;
            EXPECT_LE(tel.size(), 36u);
            const std::string& sopran = r.sopran.Text;
            // Row 13, Orlevi, has only "/" for nicknames.
            if (row == 13) EXPECT_EQ(sopran, "/");
            else EXPECT_TRUE(std::regex_match(sopran, nicknames)) << sopran;
            // Measured in characters rather than bytes, since the biographies may hold accented
            // letters.
            EXPECT_GE(Characters(r.lax.Caption), 198u);
            EXPECT_LE(Characters(r.lax.Caption), 324u);

            addresses.insert(via);
            phones.insert(tel);
            nicks.insert(sopran);
            bios.insert(r.lax.Caption);
        }
        // Fifteen different students, not one record shown fifteen times.
        EXPECT_EQ(addresses.size(), 15u);
        EXPECT_EQ(phones.size(), 15u);
        EXPECT_EQ(nicks.size(), 15u);
        EXPECT_EQ(bios.size(), 15u);
    });
}

TEST(Roster, TheSoundIconComesWithPernozziOnlyAndOpensTheSoundPlayer) {
    WithRoster([](User& u, alunni& r) {
        EXPECT_FALSE(r.mnm.Visible);
        u.Click(r.Label12);
        ASSERT_TRUE(r.mnm.Visible);
        EXPECT_EQ(r.mnm.ToolTipText, "Pernozzi sei Con Noi???");
        u.Click(r.Label13);
        EXPECT_FALSE(r.mnm.Visible);
        u.Click(r.Label12);

        u.Click(r.mnm);
        album::Auders1* player = u.Find<album::Auders1>();
        ASSERT_NE(player, nullptr);
        EXPECT_TRUE(player->Visible);
        // The roster waits beneath, taking no input.
        u.Click(r.Label1);
        EXPECT_EQ(r.nome.Text.get(), "PERNOZZI SIROLFO");

        // The unload goes through u.Do, the same way the test changes any window directly.
        u.Do([&] { Unload(*player); });
        ASSERT_EQ(u.Find<alunni>(), &r);
        EXPECT_EQ(u.Active(), &r);
        EXPECT_EQ(r.nome.Text.get(), "PERNOZZI SIROLFO");
        EXPECT_TRUE(r.mnm.Visible);
        u.Click(r.Label1);
        EXPECT_EQ(r.nome.Text.get(), "SORVETTI FULVENZIO");
    });
}

TEST(Roster, TheTwoIconsSwitchTheLowerHalfOfTheCard) {
    WithRoster([](User& u, alunni& r) {
        EXPECT_EQ(View(r), kTextView);
        // Before any name: the empty photograph area.
        u.Click(r.Image1);
        EXPECT_EQ(View(r), kPhotoView);
        EXPECT_TRUE(r.spaic.Picture.Empty());

        // A name in the photograph view: new photograph and contact lines,
        // the nicknames and biography waiting hidden.
        u.Click(r.Label7);
        EXPECT_EQ(View(r), kPhotoView);
        EXPECT_EQ(r.spaic.Picture.Source, "tremba.bmp");
        EXPECT_EQ(r.nome.Text.get(), "GRISOTTO SEBRINO");
        EXPECT_TRUE(r.nome.Visible && r.via.Visible && r.tel.Visible);
        std::string nicknames = r.sopran.Text;
        std::string bio = r.lax.Caption;
        EXPECT_FALSE(nicknames.empty());
        EXPECT_FALSE(bio.empty());

        u.Click(r.Image2);
        EXPECT_EQ(View(r), kTextView);
        EXPECT_EQ(r.sopran.Text.get(), nicknames);
        EXPECT_EQ(r.lax.Caption, bio);
        EXPECT_TRUE(r.nome.Visible && r.via.Visible && r.tel.Visible);

        // A name in the text view loads the photograph all the same, and the view holds.
        u.Click(r.Label14);
        EXPECT_EQ(View(r), kTextView);
        EXPECT_EQ(r.spaic.Picture.Source, "vusk.bmp");
        u.Click(r.Image1);
        EXPECT_EQ(View(r), kPhotoView);
        EXPECT_EQ(r.spaic.Picture.Source, "vusk.bmp");
    });
}

TEST(Roster, AMissingPhotographLeavesThePictureEmptyAndTheCardFilled) {
    std::vector<std::string> photos = kPhotos;
    // Pernozzi's photograph is missing and Stucchio's is bytes that are no picture; the tests
    // expects both to leave the area empty, and the card and the sound icon still filled.
    std::erase(photos, "ferbo.bmp");
    Options o = WithPhotos(photos);
    o.Files["mucra.bmp"] = "BM not really a picture";
    WithRoster(
        [](User& u, alunni& r) {
            // The photo view first, so the shown photograph is the one being checked.
            u.Click(r.Image1);
            u.Click(r.Label1);
            ASSERT_FALSE(r.spaic.Picture.Empty());
            // Never the previous student's photograph.
            u.Click(r.Label12);
            EXPECT_TRUE(r.spaic.Picture.Empty());
            EXPECT_EQ(r.nome.Text.get(), "PERNOZZI SIROLFO");
            EXPECT_TRUE(r.mnm.Visible);
            u.Click(r.Label13);
            EXPECT_TRUE(r.spaic.Picture.Empty());
            EXPECT_EQ(r.nome.Text.get(), "STUCCHIO TANCRELIO");
            // Morvino's photograph exists, so the picture comes back; an empty one does not stay
            // for later names.
            u.Click(r.Label16);
            EXPECT_FALSE(r.spaic.Picture.Empty());
            EXPECT_EQ(u.Find<alunni>(), &r);
        },
        o);
}

// The colours of the fifteen names ('g' dark green, 'r' red) and of the back link.
struct Colours {
    std::string names;
    Color back;
    bool operator==(const Colours&) const = default;
};
void PrintTo(const Colours& c, std::ostream* os) { *os << c.names << " / " << std::hex << c.back; }

Colours Look(const alunni& r) {
    Colours c{"", r.Label4.ForeColor};
    // Any other colour becomes '?', so an unexpected colour shows in the printed string.
    for (const Label* l : r.Names) c.names += l->ForeColor == DarkGreen ? 'g' : l->ForeColor == Red ? 'r' : '?';
    return c;
}

TEST(Roster, EachNameLightsRedAndResetsTheOtherNamesButNotTheBackLink) {
    using hover_table::On;
    // K stands for whatever colour a link had before the move.
    const Color G = DarkGreen, K = hover_table::Kept;
    WithRoster([&](User& u, alunni& r) {
        std::vector<Label*> links(std::begin(r.Names), std::end(r.Names));
        links.push_back(&r.Label4);
        std::vector<hover_table::HoverRow> rows;
        for (size_t k = 0; k < std::size(r.Names); ++k) {
            // Fifteen names in green, the name under the mouse in red, and the back link, the
            // sixteenth entry, as it was.
            std::vector<Color> lit(15, G);
            lit[k] = Red;
            lit.push_back(K);
            const Control* name = r.Names[k];
            rows.push_back({"a name's MouseMove", {[name](Form&) { return name; }}, lit});
        }
        // Label4 lights white and leaves the names green; the window's background returns every
        // name to green and the back link to blue; a control with no handler changes nothing.
        std::vector<Color> back(15, G), reset(15, G), kept(16, K);
        back.push_back(White);
        reset.push_back(Blue);
        rows.push_back({"Label4_MouseMove", On(&alunni::Label4), back});
        rows.push_back({"Form_MouseMove", hover_table::kBackground, reset});
        // This point lies on Line1, and the move reaches the window, so it resets like the
        // background.
        rows.push_back({"Line1 lets the move through to the window", hover_table::At(2760, 1000), reset});
        rows.push_back({"nome has no handler", On(&alunni::nome), kept});
        rows.push_back({"nor has lax", On(&alunni::lax), kept});
        rows.push_back({"nor has Image1", On(&alunni::Image1), kept});
        rows.push_back({"nor has Label17", On(&alunni::Label17), kept});
        hover_table::Rows(u, r, links, rows, 2650, 3000);
    });
}

TEST(Roster, EachOpeningStartsFromTheDesignState) {
    forms::testing::Run(shell::DorvaneProgram(), WithPhotos(), [](User& u) {
        // The second opening must show the design state even though the first left everything
        // changed.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE(opening);
            Open(u);
            alunni* r = u.Find<alunni>();
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->Caption, "Alunni..............");
            EXPECT_EQ(r->BorderStyle, BorderStyle::FixedToolWindow);
            EXPECT_FALSE(r->ControlBox);
            EXPECT_EQ(r->ClientWidth(), 7320);
            EXPECT_EQ(r->ClientHeight(), 5940);
            // Centred on a 640 by 480 screen at 15 units per pixel: 9600 by 7200.
            EXPECT_EQ(r->Left, (640 * 15 - r->Width) / 2);
            EXPECT_EQ(r->Top, (480 * 15 - r->Height) / 2);

            for (const TextBox* box : {&r->nome, &r->via, &r->tel, &r->sopran}) EXPECT_EQ(box->Text.get(), "");
            EXPECT_EQ(r->lax.Caption, "");
            EXPECT_EQ(View(*r), kTextView);
            EXPECT_TRUE(r->spaic.Picture.Empty());
            EXPECT_FALSE(r->mnm.Visible);
            EXPECT_EQ(Look(*r), (Colours{std::string(15, 'g'), Blue}));

            // Leave everything changed, then close.
            u.Click(r->Label12);
            u.Click(r->Image1);
            u.Click(r->via);
            u.Type(r->via, " bis");
            u.Move(r->Label5);
            u.Click(r->Label4);
            EXPECT_EQ(u.Find<alunni>(), nullptr);
        }
    });
}

}  // namespace
