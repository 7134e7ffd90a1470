// The album's single-picture windows, opened from the icons of the daily-life
// page and of the fair page.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "album/hub.h"
#include "album/pictures.h"
#include "forms/qt/views.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/conventions.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using forms::testing::Options;
using forms::testing::User;
using namespace album;
using hover_table::At;
using hover_table::HoverRow;
using hover_table::Kept;
using hover_table::Links;
using hover_table::On;

// Puts both bitmaps the picture windows read on the disc. This is the default for RunDorvane; a
// caller passing its own Options gets only the files it lists.
Options WithPictures() {
    Options o;
    o.DiscFiles = {"LUSTO.bmp", "pelvorra.bmp"};
    return o;
}

// Runs the main program with a script driving the user.
void RunDorvane(const std::function<void(User&)>& script, Options o = WithPictures()) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

// From the main menu to the album's pages.
void ToQuotidiano(User& u) {
    // From the starter, Label2 leads to Disavventure, and its Label5 leads to Quotidiano.
    // ToFutShow differs only in taking Label2 instead.
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(u.Find<Disavventure>()->Label5);
}
void ToFutShow(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    u.Click(u.Find<Disavventure>()->Label2);
}

// How each window is reached: the page it stands over and the icon that opens it.
struct Route {
    // Every member is a lookup done at call time. The page and the icon are found afresh in
    // whatever instance is loaded, so a route stays usable after windows are unloaded and loaded
    // again.
    std::function<void(User&)> toPage;
    std::function<Form*(User&)> page;
    std::function<const Control&(User&)> icon;
};

// A plain function, so it can fill a std::function member of Route or Case directly.
template <class W>
Form* Window(User& u) { return u.Find<W>(); }

// A window's back link, where it stands and its design colour.
struct ExpectedBack {
    // An empty std::function tests equal to nullptr. The tests check for that before calling it,
    // and there it also means the page is expected to be hidden.
    std::function<const Label&(User&)> link;  // none for the student card
    Twips left = 0, top = 0;
    Color colour = Blue;
};
template <class W>
ExpectedBack Back(Label W::*link, Twips left, Twips top, Color colour) {
    return {[link](User& u) -> const Label& { return u.Find<W>()->*link; }, left, top, colour};
}

// Pairs the route to the daily-life page with one of its icons, looked up on the page each time it
// is needed.
Route FromQuotidiano(Image Quotidiano::*icon) {
    return {ToQuotidiano, Window<Quotidiano>,
            [icon](User& u) -> const Control& { return u.Find<Quotidiano>()->*icon; }};
}
Route FromFutShow(Image FutShow1::*icon) {
    return {ToFutShow, Window<FutShow1>, [icon](User& u) -> const Control& { return u.Find<FutShow1>()->*icon; }};
}

// The screen of the tests is 640 x 480 pixels, 9600 x 7200 twips; a tool window
// adds 90 x 315 to its client area, a dialog frame 120 x 405.
TEST(PictureWindows, EachOpensCentredInItsDesignOverThePageItCameFrom) {
    struct Case {
        const char* name;
        Route route;
        std::function<Form*(User&)> window;
        std::string caption;
        Twips clientWidth, clientHeight;
        BorderStyle border;
        Color background;
        Twips left, top;
        ExpectedBack back;
    };
    // left and top centre the outer size. For imax1, 5490 + 90 = 5580 gives (9600 - 5580) / 2 =
    // 2010, and 3390 + 315 = 3705 gives 1747.5. For the dialog-framed Mostro_Nebbo, 6330 + 120
    // gives 1575 and 4740 + 405 gives 1027.5. Half twips show that positions are not rounded.
    const Case cases[] = {
        {"imax1", FromQuotidiano(&Quotidiano::Image4), Window<imax1>,
         "Cartellino di Orlevi Aldebro (Okkupazione 1997)", 5490, 3390, BorderStyle::FixedToolWindow, LightGrey,
         2010, 1747.5f, {}},
        {"imax3", FromQuotidiano(&Quotidiano::Image6), Window<imax3>,
         "Capitan Bessurini e il suo \"Veliero Moderno\".. (Arte By Orlevi Aldebro)", 7620, 5040,
         BorderStyle::FixedToolWindow, LightGrey, 945, 922.5f, Back(&imax3::Label4, 1320, 4680, Blue)},
        {"imax4", FromQuotidiano(&Quotidiano::Image16), Window<imax4>, "Un Mitico Circuito Creato durante l'anno....",
         7605, 5550, BorderStyle::FixedToolWindow, LightGrey, 952.5f, 667.5f, Back(&imax4::Label4, 0, 5200, Blue)},
        {"Mostro_Nebbo", FromQuotidiano(&Quotidiano::Image3), Window<Mostro_Nebbo>, "Il Mostro Pelvorra.........",
         6330, 4740, BorderStyle::FixedDialog, LightGrey, 1575, 1027.5f,
         Back(&Mostro_Nebbo::Label4, 0, 4420, BrightGreen)},
        {"arte", FromQuotidiano(&Quotidiano::Image12), Window<arte>, "Arte By Morvino Nevilo....", 4335, 5325,
         BorderStyle::FixedToolWindow, ButtonFace, 2587.5f, 780, Back(&arte::Label5, 0, 5040, BrightGreen)},
        {"Topa", FromFutShow(&FutShow1::Image3), Window<Topa>, "Al FuturShow...", 7440, 5160,
         BorderStyle::FixedToolWindow, White, 1035, 862.5f, Back(&Topa::Label4, 0, 4800, Blue)},
        {"Prog_futshow", FromFutShow(&FutShow1::Image2), Window<Prog_futshow>,
         "Il Programma della Mostra FuturShow....", 7725, 5610, BorderStyle::FixedToolWindow, White, 892.5f, 637.5f,
         Back(&Prog_futshow::Label4, 0, 5280, Blue)},
    };
    // Each case gets its own run of the program, so no window or page state carries over.
    for (const auto& c : cases) {
        RunDorvane([&](User& u) {
            c.route.toPage(u);
            u.Click(c.route.icon(u));
            Form* w = c.window(u);
            ASSERT_NE(w, nullptr) << c.name;
            EXPECT_EQ(u.Active(), w) << c.name;
            EXPECT_TRUE(w->Visible) << c.name;
            EXPECT_EQ(w->Caption, c.caption) << c.name;
            EXPECT_EQ(w->ClientWidth(), c.clientWidth) << c.name;
            EXPECT_EQ(w->ClientHeight(), c.clientHeight) << c.name;
            EXPECT_EQ(w->BorderStyle, c.border) << c.name;
            // No window offers a control box, a minimise button or a maximise button, so the back
            // link or the card's own control is the way to close it.
            EXPECT_FALSE(w->ControlBox || w->MinButton || w->MaxButton) << c.name;
            EXPECT_EQ(w->BackColor, c.background) << c.name;
            EXPECT_EQ(w->Left, c.left) << c.name;
            EXPECT_EQ(w->Top, c.top) << c.name;
            // Only the student card hides the page beneath it.
            EXPECT_EQ(c.route.page(u)->Visible, c.back.link != nullptr) << c.name;
            // Only the student card row leaves link empty, so its link checks are skipped.
            if (c.back.link) {
                const Label& l = c.back.link(u);
                // The caption starts with a space, and the comparison includes it.
                EXPECT_EQ(l.Caption, " Ritorno...") << c.name;
                EXPECT_EQ(l.Left, c.back.left) << c.name;
                EXPECT_EQ(l.Top, c.back.top) << c.name;
                EXPECT_EQ(l.ForeColor, c.back.colour) << c.name;
                EXPECT_EQ(l.MousePointer, MousePointer::Hand) << c.name;
            }
        });
    }
}

// A window that a test puts over another one for a moment.
class Cover : public PopUp {
public:
    // A small tool window whose Close link unloads it. Its only role is to take the focus away
    // from a picture window and then give it back.
    Cover() : PopUp({.Caption = "sopra", .ClientWidth = 3000, .ClientHeight = 1500,
                     .BorderStyle = BorderStyle::FixedToolWindow}) {
        Close.Click = [this] { Unload(*this); };
    }
    // Centred on loading.
    void Form_Load() override { shell::CenterForm(*this); }
    Label Close{*this, shell::BackLink(1000)};
};

// The two windows that read their picture from the disc each time they come up.
struct Loader {
    // width and height are the pixel size of the window's own file. other names the other window's
    // file, and its width differs, so copying it over this window's file makes a re-read show as a
    // change of PixelWidth.
    const char* name;
    Route route;
    std::function<Form*(User&)> window;
    std::function<Image&(User&)> picture;
    std::function<const Label&(User&)> back;
    std::string file;
    int width, height;  // of the disc's picture, in pixels
    std::string other;  // the other window's file, of another width
    int otherWidth;
};

// imax3 reads LUSTO.bmp at 510 x 341 and Mostro_Nebbo reads pelvorra.bmp at 478 x 376. Each names
// the other's file, so both can swap.
std::vector<Loader> Loaders() {
    return {
        {"imax3", FromQuotidiano(&Quotidiano::Image6), Window<imax3>,
         [](User& u) -> Image& { return u.Find<imax3>()->Image1; },
         [](User& u) -> const Label& { return u.Find<imax3>()->Label4; }, "LUSTO.bmp", 510, 341, "pelvorra.bmp", 478},
        {"Mostro_Nebbo", FromQuotidiano(&Quotidiano::Image3), Window<Mostro_Nebbo>,
         [](User& u) -> Image& { return u.Find<Mostro_Nebbo>()->Image1; },
         [](User& u) -> const Label& { return u.Find<Mostro_Nebbo>()->Label4; }, "pelvorra.bmp", 478, 376,
         "LUSTO.bmp", 510},
    };
}

// Opens the window, checks the first read, then overwrites the file and checks that a reactivation
// reads it again. Finally it deletes the file and checks that a fresh opening finds nothing.
TEST(PictureFiles, ThePictureComesFromTheDiscAtEveryOpeningAndShowsAtItsOwnSize) {
    for (const auto& c : Loaders()) {
        RunDorvane([&](User& u) {
            c.route.toPage(u);
            u.Click(c.route.icon(u));
            Image& pic = c.picture(u);
            ASSERT_FALSE(pic.Picture.Empty()) << c.name;
            EXPECT_EQ(pic.Picture.Source, c.file) << c.name;
            EXPECT_EQ(pic.Picture.PixelWidth, c.width) << c.name;
            EXPECT_EQ(pic.Picture.PixelHeight, c.height) << c.name;
            // At 640 pixels for 9600 twips a pixel is 15 twips, so the picture shows at its pixel
            // size: 510 pixels shows as 7650 twips.
            EXPECT_EQ(pic.ShownWidth(), c.width * 15.0f) << c.name;
            EXPECT_EQ(pic.ShownHeight(), c.height * 15.0f) << c.name;

            // The reading belongs to the activation, not to the loading: a window
            // closing over it brings it up again, and the file is read again.
            std::filesystem::copy_file(u.Dir() / c.other, u.Dir() / c.file,
                                       std::filesystem::copy_options::overwrite_existing);
            // The instance is kept so the test can tell a reactivation of the same window from a
            // reload.
            Form* w = c.window(u);
            // Done inside the program through Do, so the handler swap happens on the program's
            // side. Clicking the picture then raises Cover over the window.
            u.Do([&] { pic.Click = [] { shell::PopUp<Cover>(); }; });
            u.Click(pic);
            ASSERT_NE(u.Find<Cover>(), nullptr) << c.name;
            u.Click(u.Find<Cover>()->Close);
            // The same window comes back, so the new width at the next line can only come from the
            // activation reading the file again, not from a new load.
            ASSERT_EQ(c.window(u), w) << c.name;
            EXPECT_EQ(u.Active(), w) << c.name;
            // For imax3 the file now holds pelvorra.bmp, so PixelWidth is 478 instead of 510.
            EXPECT_EQ(pic.Picture.PixelWidth, c.otherWidth) << c.name;

            // Taken away between two openings: the next one reads it again and
            // finds nothing, rather than keeping what the last one showed.
            u.Click(c.back(u));
            // Deleted only once the back link has closed the window, so the file is missing at the
            // next opening and not while the window is shown.
            std::filesystem::remove(u.Dir() / c.file);
            u.Click(c.route.icon(u));
            ASSERT_NE(c.window(u), nullptr) << c.name;
            EXPECT_TRUE(c.picture(u).Picture.Empty()) << c.name;
        });
    }
}

// Each of the three file states runs against both loaders, six runs in all. In every one the
// window must open, stay active, light its link and close back to its page.
TEST(PictureFiles, AMissingOrUnreadableFileLeavesAnEmptyPictureInAWindowThatStillWorks) {
    struct State {
        const char* what;
        std::map<std::string, std::string> files;
    };
    // The "missing" row supplies no files at all. The "not a picture" row starts with the bitmap
    // signature BM but holds text. The "empty" row supplies zero-byte files.
    const State states[] = {
        {"missing", {}},
        {"not a picture", {{"LUSTO.bmp", "BM this is no bitmap"}, {"pelvorra.bmp", "BM this is no bitmap"}}},
        {"empty", {{"LUSTO.bmp", ""}, {"pelvorra.bmp", ""}}},
    };
    for (const auto& c : Loaders()) {
        for (const auto& st : states) {
            // A fresh Options rather than WithPictures, so only the files of the state are
            // present.
            Options o;
            o.Files = st.files;
            RunDorvane([&](User& u) {
                c.route.toPage(u);
                u.Click(c.route.icon(u));
                Form* w = c.window(u);
                ASSERT_NE(w, nullptr) << c.name << ", " << st.what;
                EXPECT_TRUE(c.picture(u).Picture.Empty()) << c.name << ", " << st.what;
                EXPECT_EQ(u.Active(), w) << c.name << ", " << st.what;
                // The empty picture still resets the link, over its design rectangle.
                u.Move(c.back(u));
                // Red is the lit colour of both loaders' back links.
                EXPECT_EQ(c.back(u).ForeColor, Red) << c.name << ", " << st.what;
                u.Move(c.picture(u));
                // Moving over the empty picture still puts the link back to its design colour.
                EXPECT_EQ(c.back(u).ForeColor, c.back(u).DesignForeColor) << c.name << ", " << st.what;
                u.Click(c.back(u));
                EXPECT_EQ(c.window(u), nullptr) << c.name << ", " << st.what;
                // The back link unloads the window and hands activity back to the daily-life page.
                EXPECT_EQ(u.Active(), c.route.page(u)) << c.name << ", " << st.what;
            }, o);
        }
    }
}

// A picture whose left 40 and top 48 pixels are red and the rest green: the
// monster's window must show none of the red.
std::string CutMarkBitmap() {
    // Builds a 24-bit bitmap in memory at 478 x 376, the size Loaders gives for pelvorra.bmp. Each
    // row of 3 bytes per pixel is padded to a multiple of 4: 478 * 3 = 1434 rounds to 1436, so 2
    // padding bytes.
    const int w = 478, h = 376, stride = (w * 3 + 3) & ~3;
    auto u32 = [](std::string& s, unsigned v) { for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [](std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); };
    std::string b = "BM";
    // File header: total size, a zero reserved field, and pixel data starting at 54, which is 14
    // header bytes plus a 40-byte info header.
    u32(b, 54 + stride * h); u32(b, 0); u32(b, 54);
    // Info header: its own size 40, the width, a positive height so rows are stored bottom-up, 1
    // plane, 24 bits, no compression, then the pixel byte count.
    u32(b, 40); u32(b, w); u32(b, h); u16(b, 1); u16(b, 24); u32(b, 0); u32(b, stride * h);
    // The two resolution fields, then zero palette counts, since 24-bit pixels need no palette.
    u32(b, 3780); u32(b, 3780); u32(b, 0); u32(b, 0);
    // Rows are written last row first to match the bottom-up layout. row counts from the top, so
    // row < 48 marks the top 48 rows.
    for (int row = h - 1; row >= 0; --row) {
        for (int x = 0; x < w; ++x) {
            bool cut = x < 40 || row < 48;
            b += char(0); b += char(cut ? 0 : 0xFF); b += char(cut ? 0xFF : 0);  // blue, green, red
        }
        // Pads each row to the 4-byte stride.
        b.append(stride - w * 3, char(0));
    }
    return b;
}

TEST(PictureFiles, TheMonsterIsCutOffByItsPlaceAboveAndLeftOfTheWindow) {
    Options o;
    o.Files = {{"pelvorra.bmp", CutMarkBitmap()}};
    RunDorvane([&](User& u) {
        ToQuotidiano(u);
        u.Click(u.Find<Quotidiano>()->Image3);
        Mostro_Nebbo* w = u.Find<Mostro_Nebbo>();
        ASSERT_NE(w, nullptr);
        QImage shot;
        // The window's Qt view is grabbed inside the program through Do, giving the pixels
        // actually painted.
        u.Do([&] { shot = forms::qt::ViewOf(w)->grab().toImage(); });
        // 6330 / 15 = 422 pixels.
        ASSERT_EQ(shot.width(), 422);  // 6330 twips
        // The top row and the left column, away from the back link at the bottom.
        for (int x = 0; x < shot.width(); x += 7)
            EXPECT_EQ(shot.pixelColor(x, 0), QColor(0, 255, 0)) << "top row, x " << x;
        // The back link's top of 4420 twips is about 295 pixels, so stopping at 280 keeps the left
        // column above it. Both loops sample every seventh pixel.
        for (int y = 0; y < 280; y += 7)
            EXPECT_EQ(shot.pixelColor(0, y), QColor(0, 255, 0)) << "left column, y " << y;
    }, o);
}

// Each window closes by its own control; the next opening is a fresh one, in its design.
TEST(PictureWindows, EachClosesByItsLinkAndComesBackInItsDesign) {
    struct Case {
        const char* name;
        Route route;
        std::function<Form*(User&)> window;
        std::function<const Label&(User&)> back;
    };
    const Case cases[] = {
        {"imax3", FromQuotidiano(&Quotidiano::Image6), Window<imax3>,
         [](User& u) -> const Label& { return u.Find<imax3>()->Label4; }},
        {"imax4", FromQuotidiano(&Quotidiano::Image16), Window<imax4>,
         [](User& u) -> const Label& { return u.Find<imax4>()->Label4; }},
        {"Mostro_Nebbo", FromQuotidiano(&Quotidiano::Image3), Window<Mostro_Nebbo>,
         [](User& u) -> const Label& { return u.Find<Mostro_Nebbo>()->Label4; }},
        {"arte", FromQuotidiano(&Quotidiano::Image12), Window<arte>,
         [](User& u) -> const Label& { return u.Find<arte>()->Label5; }},
        {"Topa", FromFutShow(&FutShow1::Image3), Window<Topa>,
         [](User& u) -> const Label& { return u.Find<Topa>()->Label4; }},
        {"Prog_futshow", FromFutShow(&FutShow1::Image2), Window<Prog_futshow>,
         [](User& u) -> const Label& { return u.Find<Prog_futshow>()->Label4; }},
    };
    for (const auto& c : cases) {
        RunDorvane([&](User& u) {
            c.route.toPage(u);
            u.Click(c.route.icon(u));
            ASSERT_NE(c.window(u), nullptr) << c.name;
            // Pointing at the link lights it; the click closes the window with the link still lit.
            u.Move(c.back(u));
            // The link must be lit before the click, otherwise the fresh-design check on reopening
            // proves nothing.
            ASSERT_NE(c.back(u).ForeColor, c.back(u).DesignForeColor) << c.name;
            u.Click(c.back(u));
            EXPECT_EQ(c.window(u), nullptr) << c.name;
            Form* page = c.route.page(u);
            // Closing any of these windows leaves the page they came from visible and active.
            EXPECT_TRUE(page->Visible) << c.name;
            EXPECT_EQ(u.Active(), page) << c.name;

            u.Click(c.route.icon(u));
            ASSERT_NE(c.window(u), nullptr) << c.name << ", again";
            // The reopened window is a fresh one, so its link is back at its design colour even
            // though it closed while lit.
            EXPECT_EQ(c.back(u).ForeColor, c.back(u).DesignForeColor) << c.name << ", again";
        });
    }
}

// The student card has no back link: its hand closes it and brings back the
// daily-life page, which the icon hid before opening the card.
TEST(StudentCard, TheHandClosesTheCardAndBringsBackThePageAsItWasLeft) {
    RunDorvane([](User& u) {
        ToQuotidiano(u);
        Quotidiano* page = u.Find<Quotidiano>();
        // The card's icon puts out the page's links on the way to it.
        u.Move(page->Image4);
        // Records the page's label colours after hovering the icon, to compare with the page once
        // the card closes.
        std::vector<Color> before;
        for (const Control* c : page->Controls())
            if (c->Kind() == ControlKind::Label) before.push_back(static_cast<const Label*>(c)->ForeColor);

        u.Click(page->Image4);
        imax1* card = u.Find<imax1>();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(u.Active(), card);
        // No page stands behind the card meanwhile.
        for (Form* f : Program::Current().LoadedForms())
            if (f->Kind() == FormKind::Page) {
                EXPECT_FALSE(f->Visible) << f->TypeName();
            }
        // The card has no labels, so nothing on it can serve as a back link.
        for (const Control* c : card->Controls()) EXPECT_NE(c->Kind(), ControlKind::Label);
        // Image2 closes the card, yet it keeps the default pointer and shows no tooltip.
        EXPECT_EQ(card->Image2.MousePointer, MousePointer::Default);
        EXPECT_EQ(card->Image2.ToolTipText, "");

        u.Click(card->Image2);
        EXPECT_EQ(u.Find<imax1>(), nullptr);
        // The same page instance returns, not a reload, so its label colours can be compared with
        // the ones recorded before.
        ASSERT_EQ(u.Find<Quotidiano>(), page);
        EXPECT_TRUE(page->Visible);
        EXPECT_EQ(page->Left, 0);
        EXPECT_EQ(page->Top, 0);
        EXPECT_EQ(u.Active(), page);
        std::vector<Color> after;
        for (const Control* c : page->Controls())
            if (c->Kind() == ControlKind::Label) after.push_back(static_cast<const Label*>(c)->ForeColor);
        // The label colours are exactly as the icon's hover left them.
        EXPECT_EQ(after, before);

        // And it opens again, the same way.
        u.Click(page->Image4);
        ASSERT_NE(u.Find<imax1>(), nullptr);
        // The icon hides the page again on the second opening too.
        EXPECT_FALSE(page->Visible);
        u.Click(u.Find<imax1>()->Image2);
        EXPECT_TRUE(page->Visible);
    });
}

// --- hover colours ---

struct HoverWindow {
    // links gives the labels whose colours each row lists, in the order of each row's colours.
    // Here every window has one link, so each row holds a single colour.
    Route route;
    std::function<Form*(User&)> window;
    std::function<std::vector<Label*>(Form&)> links;
    std::vector<HoverRow> rows;
};

// Takes no argument, unlike Window<W>(User&), so Window<imax3>() calls this template and returns
// the lookup as a std::function.
template <class T>
std::function<Form*(User&)> Window() {
    return [](User& u) -> Form* { return u.Find<T>(); };
}

TEST(PictureHover, TheBackLinkLightsUnderThePointerAndOnlyItsOwnResetsPutItOut) {
    // A K row expects the link to keep whatever colour it already had, which is what pointing at a
    // control with no handler must leave.
    const Color K = Kept;
    const HoverWindow windows[] = {
        {FromQuotidiano(&Quotidiano::Image6), Window<imax3>(), Links(&imax3::Label4),
         {
             {"Label4_MouseMove", On(&imax3::Label4), {Red}},
             {"Image1_MouseMove", On(&imax3::Image1), {Blue}},
             {"Image1_MouseMove, bottom right", At(7500, 4950), {Blue}},
         }},
        {FromQuotidiano(&Quotidiano::Image16), Window<imax4>(), Links(&imax4::Label4),
         {
             {"Label4_MouseMove", On(&imax4::Label4), {Red}},
             {"Label1, no handler", On(&imax4::Label1), {K}},
             {"Image1_MouseMove", On(&imax4::Image1), {Blue}},
         }},
        {FromQuotidiano(&Quotidiano::Image3), Window<Mostro_Nebbo>(), Links(&Mostro_Nebbo::Label4),
         {
             {"Label4_MouseMove", On(&Mostro_Nebbo::Label4), {Red}},
             {"Image1_MouseMove", On(&Mostro_Nebbo::Image1), {BrightGreen}},
             {"Image1_MouseMove, top left corner", At(30, 30), {BrightGreen}},
         }},
        {FromQuotidiano(&Quotidiano::Image12), Window<arte>(), Links(&arte::Label5),
         {
             {"Label5_MouseMove", On(&arte::Label5), {White}},
             {"Image1_MouseMove", On(&arte::Image1), {BrightGreen}},
         }},
        {FromFutShow(&FutShow1::Image3), Window<Topa>(), Links(&Topa::Label4),
         {
             {"Label4_MouseMove", On(&Topa::Label4), {Red}},
             {"Image1_MouseMove", On(&Topa::Image1), {Blue}},
             {"Form_MouseMove", At(600, 2000), {Blue}},
         }},
        {FromFutShow(&FutShow1::Image2), Window<Prog_futshow>(), Links(&Prog_futshow::Label4),
         {
             {"Label4_MouseMove", On(&Prog_futshow::Label4), {Red}},
             {"l1, no handler", On(&Prog_futshow::l1), {K}},
             {"l4, no handler", On(&Prog_futshow::l4), {K}},
             {"l5, no handler", On(&Prog_futshow::l5), {K}},
             {"Image1, no handler", On(&Prog_futshow::Image1), {K}},
             {"l6_MouseMove", On(&Prog_futshow::l6), {Blue}},
             {"Form_MouseMove", At(7650, 3000), {Blue}},
         }},
    };
    // Each window gets its own run: the route opens it, then the rows are played against its
    // single back link.
    for (const auto& w : windows) {
        RunDorvane([&](User& u) {
            w.route.toPage(u);
            u.Click(w.route.icon(u));
            Form* f = w.window(u);
            ASSERT_NE(f, nullptr);
            hover_table::Rows(u, *f, w.links(*f), w.rows, -1, -1);
        });
    }
}

}  // namespace
