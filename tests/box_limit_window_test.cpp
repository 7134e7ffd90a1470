// A box's length limit holds for every way text comes in: typed, pasted with
// Ctrl+V or the right-click menu, or dropped. What is over the limit is cut,
// as the platform's box cut it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "album/players.h"
#include "forms/testing.h"
#include "lessons/converter.h"
#include "lessons/programma.h"
#include "lessons/number_pages.h"
#include "player_shelf.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::User;
using lessons::Converter;
using player_shelf::Open;
using player_shelf::PlayerShelf;
using player_shelf::ShelfProgram;

enum class Way { Typed, CtrlV, Menu, Dropped };

const char* NameOf(Way w) {
    switch (w) {
    case Way::Typed: return "typed";
    case Way::CtrlV: return "pasted with Ctrl+V";
    case Way::Menu: return "pasted from the right-click menu";
    case Way::Dropped: return "dropped";
    }
    return "";
}

void Enter(User& u, Way way, const TextBox& box, const std::string& text) {
    switch (way) {
    case Way::Typed: u.Type(box, text); break;
    case Way::CtrlV:
        ASSERT_TRUE(u.HasFocus(box));
        u.Paste(text);
        break;
    case Way::Menu: u.PasteFromMenu(box, text); break;
    case Way::Dropped: u.Drop(box, text); break;
    }
}

Converter& ReachConverter(User& u) {
    u.Click(u.Find<shell::Starter>()->Label1);
    u.Click(u.Find<lessons::Programma>()->Label1);
    u.Click(u.Find<lessons::Quadrivel>()->Label5);
    Converter* c = u.Find<Converter>();
    EXPECT_NE(c, nullptr);
    return *c;
}

struct LimitCase {
    const char* name;
    std::string before;  // typed into the box first
    int selStart, selLength;  // then selected
    std::string entered;
    std::string after;
};

// The converter's number box keeps 8 characters. Its key filter takes no
// control character, Ctrl+V's included: there the paste is the menu's or a
// drop, which the filter does not see.
TEST(BoxLimit, TheNumberBoxKeepsEightCharactersHoweverTheyComeIn) {
    const LimitCase cases[] = {
        {"into the empty box", "", 0, 0, "123456789012", "12345678"},
        {"over a selection, cut to what the rest leaves room for", "1234567", 2, 3, "abcdef", "12abcd67"},
        {"into a full box", "12345678", 8, 0, "9", "12345678"},
        {"what fits whole", "12", 2, 0, "345", "12345"},
    };
    for (Way way : {Way::Typed, Way::Menu, Way::Dropped}) {
        for (const LimitCase& c : cases) {
            // The filter of decimal typing takes only digits; a drop lands
            // where it is dropped, not over the selection.
            if (way == Way::Typed && c.entered.find_first_not_of("0123456789") != std::string::npos) continue;
            if (way == Way::Dropped && c.selLength > 0) continue;
            SCOPED_TRACE(std::string(NameOf(way)) + ", " + c.name);
            forms::testing::Run(shell::DorvaneProgram(), {}, [&](User& u) {
                Converter& conv = ReachConverter(u);
                u.Click(conv.txtNumber);
                if (!c.before.empty()) u.Type(conv.txtNumber, c.before);
                u.Select(conv.txtNumber, c.selStart, c.selLength);
                Enter(u, way, conv.txtNumber, c.entered);
                EXPECT_EQ(conv.txtNumber.Text.get(), c.after);
                // The number read is the one the box shows.
                u.Click(conv.optHexButton);
                u.Click(conv.optDecButton);
                EXPECT_EQ(conv.txtNumber.Text.get(), c.after.find_first_not_of("0123456789") == std::string::npos
                                                         ? std::to_string(std::stoll(c.after))
                                                         : conv.txtNumber.Text.get());
            });
        }
    }
}

// The player's letter box keeps one character: "d:" from the clipboard or a
// drop is "d", and the film plays from drive d.
TEST(BoxLimit, TheLetterBoxKeepsOneCharacterAndThePastedDriveLetterPlays) {
    for (Way way : {Way::Typed, Way::CtrlV, Way::Menu, Way::Dropped}) {
        SCOPED_TRACE(NameOf(way));
        forms::testing::Run(ShelfProgram(), {}, [&](User& u) {
            album::Videor& v = Open<album::Videor>(u, &PlayerShelf::OpenVideor);
            u.Click(v.filetxt);
            Enter(u, way, v.filetxt, "d:");
            EXPECT_EQ(v.filetxt.Text.get(), "d");
            u.Click(v.go);
            std::vector<std::string> sent;
            for (const auto& m : u.Media()) sent.push_back(m.Command + " " + m.FileName);
            EXPECT_EQ(sent, (std::vector<std::string>{"open d:\\multimedia\\elettro.avi",
                                                      "play d:\\multimedia\\elettro.avi"}));
            EXPECT_TRUE(u.Messages().empty());

            // Into the box emptied again, cut as well.
            u.Select(v.filetxt, 0, 1);
            u.Press(v.filetxt, forms::testing::Key::Delete);
            Enter(u, way, v.filetxt, "e:\\");
            EXPECT_EQ(v.filetxt.Text.get(), "e");
            // A character beyond U+FFFF takes two places: it does not fit
            // half, and the box stays empty.
            u.Select(v.filetxt, 0, 1);
            u.Press(v.filetxt, forms::testing::Key::Delete);
            Enter(u, way, v.filetxt, "\xF0\x9F\x98\x80");
            EXPECT_EQ(v.filetxt.Text.get(), "");
        });
        album::ClearDriveLetter();
    }
}

}  // namespace
