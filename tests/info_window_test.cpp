// The information pages, the sponsor window and the jokes window of the main program.
#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QGlyphRun>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "editions/runtime4/program.h"
#include "editions/runtime4/starter.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/info.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using namespace shell;
using hover_table::At;
using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::Links;
using hover_table::On;

// Each call builds a new DorvaneProgram() definition and hands it to the test runner with the
// given options, so every test, and every window of a table, starts from the main menu.
void RunDorvane(const std::function<void(User&)>& script, Options o = {}) {
    forms::testing::Run(DorvaneProgram(), o, script);
}

// The jokes window loads BOMBe.rtf from the disc; without this option the disc has no such file,
// and the window opens with an empty box.
Options WithJokes() {
    Options o;
    o.DiscFiles = {"BOMBe.rtf"};
    return o;
}

// One window of the hover test: how to reach it from the main menu, which of its labels are
// watched, and its rows. The getter's order of labels is the order of each row's expected colours.
struct HoverWindow {
    std::function<Form&(User&)> open;  // from the main menu
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
};

// Each window runs in a program of its own, so a colour left by one window's rows cannot reach
// another window's rows.
TEST(InfoHover, EachHandlerLightsOrResetsItsLinks) {
    // W is a highlight a handler sets; K (Kept) means the handler touched nothing, because every
    // watched link is set to Kept just before each move.
    constexpr Color W = White, K = Kept;
    // At points are in the window's twips; a row uses one where a control's centre would not land
    // on the place meant, or where the place is the window's own background.
    const HoverWindow windows[] = {
        {[](User& u) -> Form& {
             // Requisiti comes from the menu's picture, Image1; every other page comes from a
             // label.
             u.Click(u.Find<Starter>()->Image1);
             return *u.Find<Requisiti>();
         },
         Links(&Requisiti::Label4),
         {
             {"Label4_MouseMove", On(&Requisiti::Label4), {W}},
             {"Label3, no handler", On(&Requisiti::Label3), {K}},
             {"Form_MouseMove", At(4000, 4750), {Cyan}},
         }},
        {[](User& u) -> Form& {
             u.Click(u.Find<Starter>()->Label7);
             return *u.Find<produzione>();
         },
         Links(&produzione::Label4),
         {
             {"Label4_MouseMove", On(&produzione::Label4), {W}},
             {"Label1, no handler", On(&produzione::Label1), {K}},
             {"Label2_MouseMove", On(&produzione::Label2), {BrightGreen}},
             {"Form_MouseMove", At(4000, 4750), {BrightGreen}},
         }},
        {[](User& u) -> Form& {
             u.Click(u.Find<Starter>()->Label5);
             return *u.Find<Thanks>();
         },
         Links(&Thanks::Label3, &Thanks::Label4),
         {
             {"Label3_MouseMove", On(&Thanks::Label3), {W, Blue}},
             {"Label4_MouseMove", On(&Thanks::Label4), {Blue, W}},
             {"Image3, no handler", On(&Thanks::Image3), {K, K}},
             {"Label2_MouseMove", On(&Thanks::Label2), {Blue, Blue}},
             {"Label6, no handler", On(&Thanks::Label6), {K, K}},
             {"Form_MouseMove", At(4000, 4750), {Blue, Blue}},
         }},
        {[](User& u) -> Form& {
             // The sponsor window is reached only through the Thanks page, so it takes two clicks.
             u.Click(u.Find<Starter>()->Label5);
             u.Click(u.Find<Thanks>()->Label3);
             return *u.Find<sponsor>();
         },
         Links(&sponsor::Label4),
         {
             {"Label4_MouseMove", On(&sponsor::Label4), {Red}},
             {"Image1_MouseMove", On(&sponsor::Image1), {Blue}},
         }},
        {[](User& u) -> Form& {
             u.Click(u.Find<Starter>()->Label3);
             return *u.Find<Bombe>();
         },
         Links(&Bombe::Label4),
         {
             {"Label4_MouseMove", On(&Bombe::Label4), {W}},
             {"Image1, no handler", On(&Bombe::Image1), {K}},
             {"RichTextBox1, no handler", On(&Bombe::RichTextBox1), {K}},
             // Its centre lies under the text box.
             {"Image2_MouseMove, below the text box", At(3000, 4700), {Blue}},
             {"Form_MouseMove", At(3000, 5300), {Blue}},
         }},
    };
    // A fresh program for each window: Rows leaves its links lit, and a window that was opened
    // before may not open the same way again.
    for (const auto& w : windows) {
        RunDorvane([&](User& u) {
            Form& f = w.open(u);
            // Passing -1, -1 leaves the background point to FreePoint, used only by a row that
            // gives neither a control nor a point.
            hover_table::Rows(u, f, w.links(f), w.rows, -1, -1);
        }, WithJokes());
    }
}

TEST(InfoNavigation, EachPageComesFromTheMainMenuAndGoesBackToIt) {
    // One page of the menu: the link that opens it, how to find it, and its label that goes back.
    struct Case {
        const char* name;
        std::function<const Control&(Starter&)> link;
        std::function<Form*(User&)> page;
        std::function<const Label&(Form&)> back;
    };
    const Case cases[] = {
        {"Requisiti", [](Starter& s) -> const Control& { return s.Image1; },
         [](User& u) -> Form* { return u.Find<Requisiti>(); },
         [](Form& f) -> const Label& { return static_cast<Requisiti&>(f).Label4; }},
        {"produzione", [](Starter& s) -> const Control& { return s.Label7; },
         [](User& u) -> Form* { return u.Find<produzione>(); },
         [](Form& f) -> const Label& { return static_cast<produzione&>(f).Label4; }},
        {"Thanks", [](Starter& s) -> const Control& { return s.Label5; },
         [](User& u) -> Form* { return u.Find<Thanks>(); },
         [](Form& f) -> const Label& { return static_cast<Thanks&>(f).Label4; }},
    };
    for (const auto& c : cases) {
        RunDorvane([&](User& u) {
            Starter* menu = u.Find<Starter>();
            // The menu link is clicked as the user would, so the page is whatever that link's
            // handler shows.
            u.Click(c.link(*menu));
            Form* page = c.page(u);
            ASSERT_NE(page, nullptr) << c.name;
            EXPECT_TRUE(page->Visible) << c.name;
            EXPECT_FALSE(menu->Visible) << c.name;
            // The pages open at the screen's top-left corner, not centred like the jokes and
            // sponsor windows.
            EXPECT_EQ(page->Left, 0) << c.name;
            EXPECT_EQ(page->Top, 0) << c.name;
            EXPECT_EQ(u.Active(), page) << c.name;

            // Each back label hides the page and shows the menu again; the checks below tell a
            // hide from an unload.
            u.Click(c.back(*page));
            EXPECT_TRUE(menu->Visible) << c.name;
            EXPECT_FALSE(page->Visible) << c.name;
            EXPECT_EQ(u.Active(), menu) << c.name;
            // A page is only hidden, never unloaded.
            EXPECT_EQ(c.page(u), page) << c.name;
        });
    }
}

TEST(InfoNavigation, TheJokesOpenOverTheMainMenuAndCloseBackToIt) {
    RunDorvane([](User& u) {
        Starter* menu = u.Find<Starter>();
        u.Click(menu->Label3);
        Bombe* jokes = u.Find<Bombe>();
        ASSERT_NE(jokes, nullptr);
        EXPECT_EQ(u.Active(), jokes);
        EXPECT_TRUE(menu->Visible);
        // Centred on a 640 x 480 screen with its tool-window frame: 7950 x 5775 outside.
        EXPECT_EQ(jokes->Left, 825);
        // 640 x 480 pixels is 9600 x 7200 twips at 15 twips a pixel: (9600 - 7950) / 2 = 825 and
        // (7200 - 5775) / 2 = 712.5, hence a float.
        EXPECT_EQ(jokes->Top, 712.5f);

        // Label4 unloads the jokes window, so Find returns null afterwards, while the menu it
        // covered stays shown and becomes active.
        u.Click(jokes->Label4);
        EXPECT_EQ(u.Find<Bombe>(), nullptr);
        EXPECT_TRUE(menu->Visible);
        EXPECT_EQ(u.Active(), menu);
    }, WithJokes());
}

TEST(InfoNavigation, TheSponsorOpensOverTheThanksWhichStayVisible) {
    RunDorvane([](User& u) {
        Starter* menu = u.Find<Starter>();
        u.Click(menu->Label5);
        Thanks* thanks = u.Find<Thanks>();
        ASSERT_NE(thanks, nullptr);
        u.Click(thanks->Label3);
        sponsor* s = u.Find<sponsor>();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(u.Active(), s);
        EXPECT_TRUE(s->Visible);
        EXPECT_TRUE(thanks->Visible);
        EXPECT_FALSE(menu->Visible);
        // 7005 x 6090 outside, centred on 9600 x 7200.
        EXPECT_EQ(s->Left, 1297.5f);
        EXPECT_EQ(s->Top, 555);
        // Nothing beneath takes input meanwhile.
        u.Click(thanks->Label4);
        // The click on Thanks' back label must not hide the page while the sponsor window is open.
        EXPECT_TRUE(thanks->Visible);

        u.Click(s->Label4);
        EXPECT_EQ(u.Find<sponsor>(), nullptr);
        EXPECT_TRUE(thanks->Visible);
        EXPECT_EQ(u.Active(), thanks);
        EXPECT_FALSE(menu->Visible);
        // A new opening is a new window, with its link in its design colour.
        u.Click(thanks->Label3);
        ASSERT_NE(u.Find<sponsor>(), nullptr);
        // The sponsor window was unloaded, so the Find above returns a newly loaded one and a
        // highlight from the first opening cannot remain.
        EXPECT_EQ(u.Find<sponsor>()->Label4.ForeColor, Blue);
    });
}

// Reaches the widget that shows the model's RichTextBox1; qobject_cast returns null when that
// widget is not a QTextEdit, which the callers assert against.
QTextEdit* JokesBox(Bombe& b) {
    return qobject_cast<QTextEdit*>(forms::qt::ViewOf(&b)->WidgetOf(&b.RichTextBox1));
}

TEST(InfoJokes, TheBoxShowsTheJokesFileWithItsFormatting) {
    RunDorvane([](User& u) {
        u.Click(u.Find<Starter>()->Label3);
        Bombe* b = u.Find<Bombe>();
        ASSERT_NE(b, nullptr);
        const RichTextBox& box = b->RichTextBox1;
        // rfind with position 0 can match only at the start, so this is a starts-with check.
        EXPECT_EQ(box.Text.get().rfind("LE BOMBE E LE CAVOLATE", 0), 0u);
        EXPECT_NE(box.Text.get().find("lunedì mattina"), std::string::npos);
        // One bold run and one coloured run anywhere in the document are enough: this shows the
        // formatting was read, not where it lies.
        bool bold = false, coloured = false;
        for (const auto& p : box.Document.paragraphs)
            for (const auto& r : p.runs) {
                bold = bold || r.format.bold;
                coloured = coloured || r.format.color.has_value();
            }
        EXPECT_TRUE(bold);
        EXPECT_TRUE(coloured);
        // The model's Locked must reach the widget as read-only; widget checks run inside u.Do.
        EXPECT_TRUE(box.Locked);
        u.Do([&] {
            QTextEdit* e = JokesBox(*b);
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->isReadOnly());
            EXPECT_TRUE(e->toPlainText().startsWith("LE BOMBE E LE CAVOLATE"));
        });
    }, WithJokes());
}

// Inside a joke's paragraph the file sets quotations in italic and some
// words in bold; the box paints each word in the font the file gives it.
TEST(InfoJokes, WordsInsideAJokeKeepTheirItalicAndBold) {
    struct Word {
        const char* text;
        bool italic, bold;
    };
    // Each phrase with the font it must show in: the phrases sit inside jokes, among text in the
    // paragraph's own font.
    const Word words[] = {
        {"Non si accende?", true, false},
        {"Non l'avevamo provato", false, false},
        {"in manutenzione", false, true},
        {"Compilazione riuscita", false, true},
        {"Seeee", true, false},
        {"Il computer non sbaglia mai", true, false},
        {"Speriamo di no", false, true},
        {"(Quasi nessuno.)", true, false},
    };
    RunDorvane([&](User& u) {
        u.Click(u.Find<Starter>()->Label3);
        Bombe* b = u.Find<Bombe>();
        ASSERT_NE(b, nullptr);
        u.Do([&] {
            QTextEdit* e = JokesBox(*b);
            ASSERT_NE(e, nullptr);
            for (const Word& w : words) {
                SCOPED_TRACE(w.text);
                // find returns a null cursor when the phrase is absent; otherwise its selection
                // spans the phrase.
                QTextCursor found = e->document()->find(QString::fromUtf8(w.text));
                ASSERT_FALSE(found.isNull());
                // Every letter of the word, as painted: the format of the
                // character just before each cursor position.
                QTextCursor at(e->document());
                // charFormat gives the format of the character before the cursor, so positions
                // start+1 to end cover exactly the phrase's letters: a phrase at 10..25 checks
                // positions 11..25, that is characters 10..24.
                for (int pos = found.selectionStart() + 1; pos <= found.selectionEnd(); ++pos) {
                    at.setPosition(pos);
                    QFont font = at.charFormat().font();
                    if (font.italic() == w.italic && font.bold() == w.bold) continue;
                    ADD_FAILURE() << "letter " << pos - found.selectionStart() << " is"
                                  << (font.italic() ? "" : " not") << " italic and" << (font.bold() ? "" : " not")
                                  << " bold";
                    // One failure per phrase is enough; the first wrong letter names where the
                    // formatting breaks.
                    break;
                }
            }
        });
    }, WithJokes());
}

// A rich-text writer spells a character beyond U+FFFF as its two UTF-16
// halves, each a \u of its own with a negative number: the box shows the one
// character, one glyph (the font's, or its one mark where it lacks it), not a
// replacement mark for each half.
TEST(InfoJokes, ACharacterBeyondU0000FFFFWrittenAsTwoHalvesShowsAsOne) {
    Options o;
    o.Files["BOMBe.rtf"] = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Ride \\u-10179?\\u-8704? forte\\par}";
    RunDorvane([](User& u) {
        u.Click(u.Find<Starter>()->Label3);
        Bombe* b = u.Find<Bombe>();
        ASSERT_NE(b, nullptr);
        // The model's text must already hold the joined character, not the two halves or the
        // question marks.
        EXPECT_EQ(b->RichTextBox1.Text.get(), "Ride \U0001F600 forte");
        u.Do([&] {
            QTextEdit* e = JokesBox(*b);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->toPlainText(), QString::fromUtf8("Ride \U0001F600 forte"));
            QTextBlock block = e->document()->firstBlock();
            const int at = block.text().indexOf(QString::fromUtf8("\U0001F600"));
            ASSERT_GE(at, 0);
            // Forces the block to be laid out, so that its layout has lines and glyph runs to
            // count.
            e->document()->documentLayout()->blockBoundingRect(block);  // laid out as painted
            qsizetype glyphs = 0;
            // The range of 2 covers both UTF-16 units of the character; one replacement mark for
            // each half would count 2.
            for (const QGlyphRun& run : block.layout()->glyphRuns(at, 2)) glyphs += run.glyphIndexes().size();
            EXPECT_EQ(glyphs, 1);
        });
    }, o);
}

// Default options put no BOMBe.rtf on the disc.
TEST(InfoJokes, WithoutTheFileTheWindowOpensEmptyAndStillCloses) {
    RunDorvane([](User& u) {
        u.Click(u.Find<Starter>()->Label3);
        Bombe* b = u.Find<Bombe>();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->Visible);
        // The missing file leaves both the text and the paragraph list empty, with no error shown.
        EXPECT_EQ(b->RichTextBox1.Text.get(), "");
        EXPECT_TRUE(b->RichTextBox1.Document.paragraphs.empty());
        u.Click(b->Label4);
        EXPECT_EQ(u.Find<Bombe>(), nullptr);
        // Closing the jokes window returns to the menu; the program does not end.
        EXPECT_FALSE(u.Ended());
    });
}

TEST(InfoJokes, EachOpeningShowsTheTextFromItsBeginning) {
    RunDorvane([](User& u) {
        Starter* menu = u.Find<Starter>();
        u.Click(menu->Label3);
        Bombe* first = u.Find<Bombe>();
        ASSERT_NE(first, nullptr);
        // Kept so the second opening can be compared with the first.
        int version = first->RichTextBox1.Version;
        // The reader scrolls down and selects a joke further on.
        u.Do([&] {
            QScrollBar* bar = JokesBox(*first)->verticalScrollBar();
            // The text must be longer than the box, or a scroll to the end would not move, and the
            // later check of 0 would prove nothing.
            ASSERT_GT(bar->maximum(), 0);
            bar->setValue(bar->maximum());
            // A selection set in the model, as the reader's selection; the reopened window must
            // not inherit it.
            first->RichTextBox1.SelStart = 900;
            first->RichTextBox1.SelLength = 20;
        });
        u.Click(first->Label4);
        ASSERT_EQ(u.Find<Bombe>(), nullptr);

        u.Click(menu->Label3);
        Bombe* again = u.Find<Bombe>();
        ASSERT_NE(again, nullptr);
        // The window was unloaded, so these are the values a new load starts with.
        EXPECT_EQ(again->RichTextBox1.SelStart, 0);
        EXPECT_EQ(again->RichTextBox1.SelLength, 0);
        // The reopened box's Version equals the first's, so the text of the two openings matches
        // the count the first load gave.
        EXPECT_EQ(again->RichTextBox1.Version, version);
        u.Do([&] {
            QTextEdit* e = JokesBox(*again);
            ASSERT_NE(e, nullptr);
            // Both the widget's scroll and its cursor are checked, since either could keep the
            // first opening's place.
            EXPECT_EQ(e->verticalScrollBar()->value(), 0);
            EXPECT_EQ(e->textCursor().position(), 0);
        });
    }, WithJokes());
}

// Each joke is a numbered paragraph with a hanging indent: its number, a tab,
// then the text, which starts where the lines below it start.
TEST(InfoJokes, EachJokesTextStartsAtItsIndentAfterTheNumber) {
    // Rows that do not begin with a number, a full stop and a tab are not jokes and are skipped.
    RunDorvane([](User& u) {
        u.Click(u.Find<Starter>()->Label3);
        Bombe* b = u.Find<Bombe>();
        ASSERT_NE(b, nullptr);
        u.Do([&] {
            QTextEdit* e = JokesBox(*b);
            ASSERT_NE(e, nullptr);
            int jokes = 0, wrapped = 0;
            for (QTextBlock block = e->document()->begin(); block.isValid(); block = block.next()) {
                // capturedLength is the cursor position just past the tab, where the joke's own
                // text starts.
                static const QRegularExpression numbered("^\\d+\\.\t");
                QRegularExpressionMatch m = numbered.match(block.text());
                if (!m.hasMatch()) continue;
                SCOPED_TRACE(block.text().left(20).toStdString());
                ++jokes;
                QTextLayout* layout = block.layout();
                ASSERT_GT(layout->lineCount(), 0);
                const double indent = 360 / 15.0;  // the left indent of 360 twips, in pixels
                QTextLine first = layout->lineAt(0);
                // 360 twips at 15 twips a pixel is 24 pixels; the tab must take the text there,
                // within half a pixel.
                EXPECT_NEAR(first.cursorToX(m.capturedLength()), indent, 0.5);
                EXPECT_LT(first.cursorToX(0), indent);  // the number stands out to the left
                if (layout->lineCount() > 1) {
                    ++wrapped;
                    // A wrapped joke's second line starts at the left indent, level with the text
                    // of its first line.
                    EXPECT_NEAR(layout->lineAt(1).x(), indent, 0.5);
                }
            }
            // Both counts are minimums: with no wrapped joke the second-line check would never
            // run.
            EXPECT_GE(jokes, 14);
            EXPECT_GT(wrapped, 0);
        });
    }, WithJokes());
}

// --- the credits ---

// The names a role of the credits gives, as the page shows them.
std::vector<std::string> NamesOf(const std::string& credits, const std::string& role) {
    // Worked case: credits "ANIMATORI: A, B." and role ANIMATORI give head "  ANIMATORI: "; the
    // search on the padded text finds it at 0, and 0 + 11 is the position of A in the unpadded
    // text.
    std::vector<std::string> names;
    const std::string head = "  " + role + ": ";
    // The two padding spaces let a role at the very start of the credits match the same head as a
    // role after two spaces.
    std::size_t at = ("  " + credits).find(head);
    if (at == std::string::npos) return names;
    // The padding shifts the found position by 2, hence head.size() - 2 rather than head.size().
    at += head.size() - 2;
    // A role's names end at the first full stop after them; with A, B. the loop takes A up to the
    // comma at 12, then B up to the stop at 15.
    const std::size_t end = credits.find('.', at);
    for (std::size_t from = at; from < end;) {
        std::size_t comma = std::min(credits.find(", ", from), end);
        names.push_back(credits.substr(from, comma - from));
        // Skips the comma and its space; past the last name from goes beyond end and the loop
        // stops.
        from = comma + 2;
    }
    return names;
}

// The version-4 build's credits came before one more animator joined.
TEST(InfoCredits, TheMainProgramNamesThreeAnimatorsWhereTheVersion4BuildNamesTwoOfThem) {
    // Each program keeps its credits on produzione's Label2, opened by the menu's Label7.
    std::vector<std::string> main, version4;
    RunDorvane([&](User& u) {
        u.Click(u.Find<Starter>()->Label7);
        main = NamesOf(u.Find<produzione>()->Label2.Caption, "ANIMATORI");
    });
    forms::testing::Run(runtime4::QuadrivelsProgram(), {}, [&](User& u) {
        u.Click(u.Find<runtime4::Starter>()->Label7);
        auto* credits = u.Find<runtime4::produzione>();
        ASSERT_NE(credits, nullptr);
        version4 = NamesOf(credits->Label2.Caption, "ANIMATORI");
    });
    EXPECT_EQ(main.size(), 3u);
    // ASSERT, so the loop below never runs on a version-4 list of the wrong size.
    ASSERT_EQ(version4.size(), 2u);
    // Every version-4 animator must also be among the main program's three.
    for (const std::string& name : version4) EXPECT_NE(std::find(main.begin(), main.end(), name), main.end()) << name;
}

}  // namespace
