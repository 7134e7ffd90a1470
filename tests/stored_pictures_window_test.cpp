// The pictures stored with the windows: a name that misses leaves its control
// empty with only a line on stderr, so every name any window of any program
// gives must lead to a stored picture that decodes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "forms/picture.h"
#include "forms/testing.h"
#include "lessons/algoritmi.h"
#include "lessons/c_chapter.h"
#include "lessons/number_pages.h"
#include "shell/programs.h"

namespace {

// Every stored picture named in the windows' sources (pictures, pointers,
// icons): the names are written out whole, as "area/window/picture.svg".
std::set<std::string> NamedPictures() {
    namespace fs = std::filesystem;
    const fs::path root = fs::path(DISC_DIR).parent_path();
    const std::regex name(R"re("([A-Za-z0-9_./-]+\.(svg|png))")re");
    std::set<std::string> names;
    for (const char* dir : {"src", "programs"}) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(entry.path());
            const std::string text{std::istreambuf_iterator<char>(in), {}};
            for (std::sregex_iterator m(text.begin(), text.end(), name), end; m != end; ++m) names.insert((*m)[1]);
        }
    }
    return names;
}

TEST(StoredPictures, EveryPictureAWindowNamesIsStoredAndDecodes) {
    const std::set<std::string> names = NamedPictures();
    // The scan found the windows' names at all: a hundred and more.
    ASSERT_GT(names.size(), 100u);
    forms::testing::Run(shell::DorvaneProgram(), {}, [&](forms::testing::User& u) {
        u.Do([&] {
            for (const std::string& n : names) {
                forms::Picture p = forms::StoredPicture(n);
                EXPECT_FALSE(p.Empty()) << n;
                EXPECT_GT(p.PixelWidth, 0) << n;
            }
        });
    });
}

// A box with a border that takes its drawing's own size stands the border
// around the drawing: each drawing is the room inside its box's design.
TEST(StoredPictures, ABorderedBoxOfItsDrawingsSizeKeepsItsDesignedSize) {
    forms::testing::Run(shell::DorvaneProgram(), {}, [&](forms::testing::User& u) {
        u.Do([&] {
            forms::Program& p = forms::Program::Current();
            const std::vector<forms::Form*> windows = {
                &p.Get<lessons::C2>(), &p.Get<lessons::C4>(), &p.Get<lessons::C5>(),
                &p.Get<lessons::C7>(), &p.Get<lessons::C8>(), &p.Get<lessons::C8_Glob>(),
                &p.Get<lessons::Top_Down>(), &p.Get<lessons::ESADECIMALE>(),
            };
            int boxes = 0;
            for (forms::Form* w : windows) {
                for (const forms::Control* c : w->Controls()) {
                    if (c->Kind() != forms::ControlKind::Image) continue;
                    auto& im = static_cast<const forms::Image&>(*c);
                    if (!im.Border || im.Stretch) continue;
                    ++boxes;
                    EXPECT_FALSE(im.Picture.Empty()) << im.Picture.Source;
                    EXPECT_EQ(im.ShownWidth(), im.Width) << im.Picture.Source;
                    EXPECT_EQ(im.ShownHeight(), im.Height) << im.Picture.Source;
                }
            }
            EXPECT_EQ(boxes, 12);
        });
    });
}

}  // namespace
