// The album's picture galleries, opened from their album pages as a user
// would: the sequence each "next" control steps through, the wrap to the first
// picture, missing picture files, a fresh start at each opening and the hover
// colours of the links.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <algorithm>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "album/galleries.h"
#include "album/hub.h"
#include "bitmaps.h"
#include "forms/testing.h"
#include "hover_table.h"
#include "shell/programs.h"
#include "shell/starter.h"

namespace {

using namespace forms;
using album::PictureStepper;
using forms::testing::Options;
using forms::testing::User;

std::vector<std::string> Numbered(const std::string& stem, int n) {
    std::vector<std::string> names;
    for (int k = 1; k <= n; ++k) names.push_back(stem + std::to_string(k) + ".bmp");
    return names;
}

const std::vector<std::string> kFair = Numbered("fut", 15);
const std::vector<std::string> kGym = {"fISICA1.bmp", "fISICA2.bmp", "fISICA3.bmp"};
const std::vector<std::string> kLab = Numbered("elettr", 3);
const std::vector<std::string> kFun = Numbered("divert", 4);
const std::vector<std::string> kStudy = Numbered("studio", 9);
const std::vector<std::string> kExhibition = {"tec4.bmp", "tec5.bmp", "tec2.bmp", "tec1.bmp", "tec3.bmp",
                                              "tec6.bmp", "tec7.bmp", "tec8.bmp", "tec9.bmp", "tec10.bmp"};
const std::vector<std::string> kAttraction = Numbered("dolph", 5);
const std::vector<std::string> kAttractionCaptions = {
    "Morvino nevilo in Preparazione.....", "Marvezzi in Preparazione.....", "Morvino pronto al Lancio.....",
    "Marvezzi in Esecuzione.....", "L'ingegnere Americano e la sua Assistente.....",
};

Options WithPictures(const std::vector<std::string>& except = {}) {
    Options o;
    for (const auto* list : {&kFair, &kGym, &kLab, &kFun, &kStudy, &kExhibition, &kAttraction})
        for (const std::string& name : *list)
            if (std::find(except.begin(), except.end(), name) == except.end()) o.DiscFiles.push_back(name);
    return o;
}

void RunDorvane(const std::function<void(User&)>& script, const Options& o = WithPictures()) {
    forms::testing::Run(shell::DorvaneProgram(), o, script);
}

template <class T>
T& Must(T* p, const char* what) {
    if (!p) throw std::runtime_error(std::string(what) + " is not open");
    return *p;
}

album::Disavventure& Hub(User& u) {
    u.Click(u.Find<shell::Starter>()->Label2);
    return Must(u.Find<album::Disavventure>(), "the album hub");
}

// How the user reaches a gallery: from the main menu to the album page whose
// link opens it (the link is returned, so that the gallery can be opened again).
struct Way {
    const char* name;
    std::function<const Control&(User&)> toLink;
    std::function<PictureStepper*(User&)> window;
    std::vector<std::string> sequence;
    bool chained;                // " Avanza..." links rather than icons
    Twips spotLeft, spotTop;     // where the visible "next" control stands
    const char* spotColours;     // chained: the colour on the spot with each picture, g(reen) or r(ed)
    std::vector<std::string> captions;  // a window caption per picture, if it has them
};

template <class T>
std::function<PictureStepper*(User&)> Window() {
    return [](User& u) -> PictureStepper* { return u.Find<T>(); };
}

const Control& FairLink(User& u) {
    u.Click(Hub(u).Label2);
    return Must(u.Find<album::FutShow1>(), "the fair page").Label1;
}
const Control& ExhibitionLink(User& u) {
    u.Click(Hub(u).Label1);
    return Must(u.Find<album::Artech1>(), "the exhibition page").Label3;
}
const Control& AttractionLink(User& u) {
    u.Click(Hub(u).Label1);
    u.Click(Must(u.Find<album::Artech1>(), "the exhibition page").Label4);
    return Must(u.Find<album::Dolphin>(), "the attraction page").Label1;
}
template <Label album::Quotidiano::*link>
const Control& DailyLink(User& u) {
    u.Click(Hub(u).Label5);
    return Must(u.Find<album::Quotidiano>(), "the daily-life page").*link;
}

const std::vector<Way>& Ways() {
    static const std::vector<Way> ways = {
        {"FutShow_Image", FairLink, Window<album::FutShow_Image>(), kFair, false, 7920, 5040, "", {}},
        {"Mom_edfisica", DailyLink<&album::Quotidiano::Label1>, Window<album::Mom_edfisica>(), kGym, false, 7440,
         4920, "", {}},
        {"Mom_elettr", DailyLink<&album::Quotidiano::Label2>, Window<album::Mom_elettr>(), kLab, false, 8040, 5040,
         "", {}},
        {"Mom_Divert", DailyLink<&album::Quotidiano::Label3>, Window<album::Mom_Divert>(), kFun, false, 7800, 5040,
         "", {}},
        {"Mom_studio", DailyLink<&album::Quotidiano::Label5>, Window<album::Mom_studio>(), kStudy, false, 7560,
         4920, "", {}},
        {"artec_image", ExhibitionLink, Window<album::artec_image>(), kExhibition, true, 6720, 5170, "ggrgggrgrr",
         {}},
        {"dolph_image", AttractionLink, Window<album::dolph_image>(), kAttraction, true, 6720, 5170, "ggrgg",
         kAttractionCaptions},
    };
    return ways;
}

PictureStepper& Open(User& u, const Way& w, const Control& link) {
    u.Click(link);
    return Must(w.window(u), w.name);
}

// The "next" controls that the user can see, by number from 1.
std::vector<int> VisibleNext(const PictureStepper& g) {
    std::vector<int> shown;
    for (size_t k = 0; k < g.v.size(); ++k)
        if (g.v[k]->Visible) shown.push_back(int(k) + 1);
    for (size_t k = 0; k < g.av.size(); ++k)
        if (g.av[k]->Visible) shown.push_back(int(k) + 1);
    return shown;
}

Control& Next(PictureStepper& g, int k) {
    return g.v.empty() ? static_cast<Control&>(*g.av[k - 1]) : static_cast<Control&>(*g.v[k - 1]);
}

// The control that should be visible with picture i (from 0) on: icon K shows
// with picture K, link K with the picture before picture K.
int ExpectedNext(const Way& w, size_t i) {
    size_t n = w.sequence.size();
    return int(w.chained ? (i + 1) % n : i % n) + 1;
}

// --- stepping ---

TEST(Galleries, EachNextClickLoadsTheFollowingPictureAndTheLastWrapsToTheFirst) {
    for (const Way& w : Ways()) {
        RunDorvane([&](User& u) {
            PictureStepper& g = Open(u, w, w.toLink(u));
            size_t n = w.sequence.size();
            ASSERT_EQ(g.Count(), int(n)) << w.name;
            for (size_t i = 0; i <= n; ++i) {
                SCOPED_TRACE(std::string(w.name) + " after " + std::to_string(i) + " clicks");
                EXPECT_EQ(g.Picture.Picture.Source, w.sequence[i % n]);
                EXPECT_FALSE(g.Picture.Picture.Empty());
                int k = ExpectedNext(w, i);
                ASSERT_EQ(VisibleNext(g), std::vector<int>{k});
                Control& next = Next(g, k);
                EXPECT_EQ(next.Left, w.spotLeft);
                EXPECT_EQ(next.Top, w.spotTop);
                // A link that comes back after the wrap keeps the white of the
                // pointer that clicked it, so the colours are those of the first round.
                if (w.chained && i < n) {
                    Color spot = w.spotColours[i % n] == 'g' ? BrightGreen : Red;
                    EXPECT_EQ(static_cast<Label&>(next).ForeColor, spot);
                }
                if (!w.captions.empty()) { EXPECT_EQ(g.Caption, w.captions[i % n]); }
                u.Click(next);
            }
        });
    }
}

// The picture is shown at its own size from the top-left corner, over the
// window's grey, and the controls stay above it.
TEST(Galleries, APictureFileThatIsMissingLeavesTheBoxEmptyAndTheSequenceGoesOn) {
    struct Case {
        const char* gallery;
        std::vector<std::string> missing;  // the first and the third picture of its sequence
    };
    const Case cases[] = {
        {"FutShow_Image", {"fut1.bmp", "fut3.bmp"}},  // the first one at activation
        {"artec_image", {"tec4.bmp", "tec2.bmp"}},    // the first one while the window loads
        {"Mom_Divert", {"divert1.bmp", "divert3.bmp"}},
    };
    for (const Case& c : cases) {
        const Way& w = *std::find_if(Ways().begin(), Ways().end(),
                                     [&](const Way& x) { return std::string(x.name) == c.gallery; });
        RunDorvane([&](User& u) {
            SCOPED_TRACE(c.gallery);
            PictureStepper& g = Open(u, w, w.toLink(u));
            EXPECT_TRUE(g.Picture.Picture.Empty());
            u.Click(Next(g, ExpectedNext(w, 0)));
            EXPECT_EQ(g.Picture.Picture.Source, w.sequence[1]);
            EXPECT_FALSE(g.Picture.Picture.Empty());
            // A failed load never keeps the picture before it.
            u.Click(Next(g, ExpectedNext(w, 1)));
            EXPECT_TRUE(g.Picture.Picture.Empty());
            EXPECT_EQ(VisibleNext(g), std::vector<int>{ExpectedNext(w, 2)});
            u.Click(Next(g, ExpectedNext(w, 2)));
            EXPECT_EQ(g.Picture.Picture.Source, w.sequence[3]);
            EXPECT_FALSE(g.Picture.Picture.Empty());
            u.Click(g.Label4);
            EXPECT_EQ(w.window(u), nullptr);
            EXPECT_FALSE(u.Ended());
        }, WithPictures(c.missing));
    }
}

// A valid picture with more pixels than the toolkit's decoder takes on (a
// 5900 x 5900 bitmap of 24 bits, 104 MB, made here rather than kept): the
// box stays empty, the sequence goes on, and the one line on stderr says
// what stands in the way, with the size, and nothing else does.
TEST(Galleries, APictureTooLargeToShowLeavesTheBoxEmptyAndSaysSoWithItsSize) {
    const Way& w = *std::find_if(Ways().begin(), Ways().end(),
                                 [](const Way& x) { return std::string(x.name) == "FutShow_Image"; });
    Options o = WithPictures({"fut1.bmp"});
    o.Files["fut1.bmp"] = bitmaps::Solid(5900, 5900, 0x336699);
    ::testing::internal::CaptureStderr();
    RunDorvane([&](User& u) {
        PictureStepper& g = Open(u, w, w.toLink(u));
        EXPECT_TRUE(g.Picture.Picture.Empty());
        u.Click(Next(g, ExpectedNext(w, 0)));
        EXPECT_EQ(g.Picture.Picture.Source, "fut2.bmp");
        EXPECT_FALSE(g.Picture.Picture.Empty());
        u.Click(g.Label4);
        EXPECT_EQ(w.window(u), nullptr);
    }, o);
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::vector<std::string> told;
    std::istringstream in(err);
    for (std::string line; std::getline(in, line);)
        if (line.find("fut1") != std::string::npos || line.find("QImage") != std::string::npos ||
            line.find("limit") != std::string::npos)
            told.push_back(line);
    EXPECT_EQ(told, std::vector<std::string>{"file fut1.bmp: too large to show: 5900 x 5900"}) << err;
}

// A picture made here, in a format of the toolkit's writer (a PNG, a JPEG).
std::string Encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, format, quality)) throw std::runtime_error("cannot make the picture");
    return bytes.toStdString();
}

// A grey PNG of w x h pixels, one byte a pixel.
std::string GreyPng(int w, int h) {
    QImage grey(w, h, QImage::Format_Grayscale8);
    grey.fill(0x80);
    return Encoded(grey, "PNG");
}

// A picture with something to see in it: the decoder can neither guess
// what a part cut short held nor squeeze it to nothing.
QImage Drawn(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb(x * 7, y * 5, (x ^ y) * 3));
    return image;
}

// What stderr got while the fair gallery opened on a first picture, and that
// picture as the box holds it.
struct Shown {
    std::string err;
    int width = -1, height = -1;  // -1: the box stayed empty
};
Shown ShowAsTheFairsFirst(const std::string& bytes) {
    const Way& w = *std::find_if(Ways().begin(), Ways().end(),
                                 [](const Way& x) { return std::string(x.name) == "FutShow_Image"; });
    Options o = WithPictures({"fut1.bmp"});
    o.Files["fut1.bmp"] = bytes;
    Shown shown;
    RunDorvane([&](User& u) {
        const Control& link = w.toLink(u);
        ::testing::internal::CaptureStderr();
        u.Click(link);
        PictureStepper* g = w.window(u);
        // All but the headless platform's own lines about what it cannot do.
        std::istringstream err(::testing::internal::GetCapturedStderr());
        for (std::string line; std::getline(err, line);)
            if (line.rfind("This plugin does not support ", 0) != 0) shown.err += line + "\n";
        ASSERT_NE(g, nullptr);
        if (!g->Picture.Picture.Empty()) {
            shown.width = g->Picture.Picture.PixelWidth;
            shown.height = g->Picture.Picture.PixelHeight;
        }
        // The sequence goes on.
        u.Click(Next(*g, ExpectedNext(w, 0)));
        EXPECT_EQ(g->Picture.Picture.Source, "fut2.bmp");
        EXPECT_FALSE(g->Picture.Picture.Empty());
        u.Click(g->Label4);
    }, o);
    return shown;
}

// The decoder counts every picture at 32 bits a pixel at least: a 256-colour
// or a grey one is as much too large as a 24-bit one of its size (above), and
// is said to be so, with its size, in the program's one line; the toolkit's
// own line of refusal never comes. Just under the limit a picture still shows.
TEST(Galleries, APictureOverTheDecodersLimitIsTooLargeToShowWhateverItsDepth) {
    struct Case {
        const char* name;
        std::function<std::string()> make;
        int width, height;
        bool shown;
    };
    const Case cases[] = {
        {"a 256-colour bitmap", [] { return bitmaps::Runs256(6000, 6000); }, 6000, 6000, false},
        {"a grey PNG", [] { return GreyPng(5793, 5793); }, 5793, 5793, false},
        {"a 256-colour bitmap just under the limit", [] { return bitmaps::Runs256(5792, 5793); }, 5792, 5793, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = ShowAsTheFairsFirst(c.make());
        if (c.shown) {
            EXPECT_EQ(shown.width, c.width);
            EXPECT_EQ(shown.height, c.height);
            EXPECT_EQ(shown.err, "");
        } else {
            EXPECT_EQ(shown.width, -1);
            EXPECT_EQ(shown.err, "file fut1.bmp: too large to show: " + std::to_string(c.width) + " x " +
                                     std::to_string(c.height) + "\n");
        }
    }
}

// A picture cut short, or spoilt, is said in the program's one line, and
// nothing of what the image libraries or the toolkit would say reaches
// stderr. A JPEG cut short still shows what it holds, grey where it ends; a
// PNG cut short or spoilt does not decode at all.
TEST(Galleries, ADamagedPictureIsSaidInTheProgramsOneLineAndNothingElse) {
    const std::string jpeg = Encoded(Drawn(200, 150), "JPEG", 90);
    const std::string png = Encoded(Drawn(200, 150), "PNG");
    std::string spoilt = png;
    spoilt[spoilt.size() / 2] = char(spoilt[spoilt.size() / 2] ^ 0x55);
    struct Case {
        const char* name;
        std::string bytes;
        bool shown;
        const char* told;
    };
    const Case cases[] = {
        {"a JPEG cut short", jpeg.substr(0, jpeg.size() / 2), true,
         "file fut1.bmp: damaged, shown as far as it could be read\n"},
        {"a PNG cut short", png.substr(0, png.size() / 2), false, "file fut1.bmp: cannot be decoded as a picture\n"},
        {"a PNG cut short of its end chunk", png.substr(0, png.size() - 12), false,
         "file fut1.bmp: cannot be decoded as a picture\n"},
        {"a PNG with a spoilt byte", spoilt, false, "file fut1.bmp: cannot be decoded as a picture\n"},
        {"a whole JPEG", jpeg, true, ""},
        {"a whole PNG", png, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = ShowAsTheFairsFirst(c.bytes);
        EXPECT_EQ(shown.err, c.told);
        if (c.shown) {
            EXPECT_EQ(shown.width, 200);
            EXPECT_EQ(shown.height, 150);
        } else {
            EXPECT_EQ(shown.width, -1);
        }
    }
}

// What a file is shows at its start: a bitmap whose pixels happen to spell a
// drawing is the bitmap, and a drawing is a drawing even after a byte-order
// mark and blank lines.
TEST(Galleries, WhatAPictureFileIsIsReadFromItsStart) {
    std::string bitmap = bitmaps::Solid(40, 30, 0x336699);
    const std::string drawing =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"7\" height=\"3\"><rect width=\"7\" height=\"3\"/></svg>";
    bitmap.replace(54, drawing.size(), drawing);
    struct Case {
        const char* name;
        std::string bytes;
        int width, height;
    };
    const Case cases[] = {
        {"a bitmap with a drawing in its pixels", bitmap, 40, 30},
        {"a drawing", drawing, 7, 3},
        {"a drawing after a byte-order mark and blank lines", "\xEF\xBB\xBF\r\n\n  " + drawing, 7, 3},
        {"a drawing after its XML declaration", "<?xml version=\"1.0\"?>\n" + drawing, 7, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Shown shown = ShowAsTheFairsFirst(c.bytes);
        EXPECT_EQ(shown.width, c.width);
        EXPECT_EQ(shown.height, c.height);
        EXPECT_EQ(shown.err, "");
    }
}

TEST(Galleries, ClosingOnTheThirdPictureAndOpeningAgainStartsFromTheFirst) {
    for (const Way& w : Ways()) {
        RunDorvane([&](User& u) {
            SCOPED_TRACE(w.name);
            const Control& link = w.toLink(u);
            Form& page = link.Owner();
            PictureStepper* first = &Open(u, w, link);
            u.Click(Next(*first, ExpectedNext(w, 0)));
            u.Click(Next(*first, ExpectedNext(w, 1)));
            ASSERT_EQ(first->Picture.Picture.Source, w.sequence[2]);
            u.Click(first->Label4);
            EXPECT_EQ(w.window(u), nullptr);
            // The page beneath is untouched.
            EXPECT_TRUE(page.Visible);
            EXPECT_EQ(u.Active(), &page);

            PictureStepper& again = Open(u, w, link);
            EXPECT_EQ(again.Picture.Picture.Source, w.sequence[0]);
            EXPECT_EQ(VisibleNext(again), std::vector<int>{ExpectedNext(w, 0)});
            if (!w.captions.empty()) { EXPECT_EQ(again.Caption, w.captions[0]); }
            // Only the control on the spot reacts: the others are hidden.
            u.Click(Next(again, ExpectedNext(w, 0)));
            EXPECT_EQ(again.Picture.Picture.Source, w.sequence[1]);
        });
    }
}

// --- hover ---

// The controls of a gallery, for the hover rows.
hover_table::Over BackLink() {
    return {[](Form& f) -> const Control* { return &static_cast<PictureStepper&>(f).Label4; }};
}
hover_table::Over ThePicture() {
    return {[](Form& f) -> const Control* { return &static_cast<PictureStepper&>(f).Picture; }};
}
hover_table::Over NextControl(int k) {
    return {[k](Form& f) -> const Control* { return &Next(static_cast<PictureStepper&>(f), k); }};
}

TEST(GalleryHover, EachHandlerLightsOrResetsItsLinks) {
    struct Row {
        const char* gallery;
        Color design, lit;
        const char* avanza;   // chained: each link's highlight, w(hite) or y(ellow)
        const char* avDesign;  // chained: each link's own colour, g(reen) or r(ed)
    };
    const Row rows[] = {
        {"FutShow_Image", BrightGreen, Red, "", ""},
        {"Mom_edfisica", BrightGreen, White, "", ""},
        {"Mom_elettr", BrightGreen, White, "", ""},
        {"Mom_Divert", BrightGreen, Red, "", ""},
        {"Mom_studio", Blue, Red, "", ""},
        {"artec_image", Magenta, White, "wwwwwwwwww", "rggrgggrgr"},
        {"dolph_image", Magenta, White, "wwwyw", "gggrg"},
    };
    const Color K = hover_table::Kept;
    for (const Row& r : rows) {
        const Way& w = *std::find_if(Ways().begin(), Ways().end(),
                                     [&](const Way& x) { return std::string(x.name) == r.gallery; });
        RunDorvane([&](User& u) {
            PictureStepper& g = Open(u, w, w.toLink(u));
            if (!w.chained) {
                // The icons have no hover; the picture box covers the window.
                hover_table::Rows(u, g, {&g.Label4},
                                  {
                                      {"Label4_MouseMove", BackLink(), {r.lit}},
                                      {"the picture's MouseMove", ThePicture(), {r.design}},
                                      {"the icon has no hover", NextControl(ExpectedNext(w, 0)), {K}},
                                  },
                                  -1, -1);
                return;
            }
            // The links av1... and the back link; the picture and the window
            // (right of the picture) set every one of them back.
            std::vector<Label*> links;
            std::vector<Color> designs;
            for (size_t i = 0; i < g.av.size(); ++i) {
                links.push_back(g.av[i].get());
                designs.push_back(r.avDesign[i] == 'r' ? Red : BrightGreen);
            }
            links.push_back(&g.Label4);
            designs.push_back(r.design);
            std::vector<Color> backLit(links.size(), K);
            backLit.back() = r.lit;
            hover_table::Rows(u, g, links,
                              {
                                  {"Label4_MouseMove", BackLink(), backLit},
                                  {"ima_MouseMove", ThePicture(), designs},
                                  {"Form_MouseMove", hover_table::kBackground, designs},
                              },
                              7700, 2000);
            // Each link lights only itself; one shows at a time.
            for (size_t i = 0; i < g.av.size(); ++i) {
                int k = ExpectedNext(w, i);
                std::vector<Color> lit(links.size(), K);
                lit[k - 1] = r.avanza[k - 1] == 'y' ? Yellow : White;
                hover_table::Rows(u, g, links, {{"an av link's MouseMove", NextControl(k), lit}}, 7700, 2000);
                u.Click(Next(g, k));
            }
        });
    }
}

}  // namespace
