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

#include "forms/picture.h"
#include "forms/testing.h"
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

}  // namespace
