#include "forms/wrap.h"

#include <gtest/gtest.h>

namespace {

// Every character one unit wide: widths are easy to count.
double Chars(const std::string& s) { return double(s.size()); }

struct WrapCase {
    const char* caption;
    double width;
    std::vector<std::string> lines;
};

TEST(WrapCaption, BreaksAtBlanksWithRunsTakingTheirRoom) {
    const WrapCase cases[] = {
        {"Ritorno", 20, {"Ritorno"}},
        {" Ritorno...", 20, {" Ritorno..."}},          // the leading blank stays
        {"  Uscita...", 20, {"  Uscita..."}},
        {"ab cd ef", 5, {"ab cd", "ef"}},
        // A run of blanks that no longer fits pushes the next word down...
        {"Battute, Risate e                              Umorismo....", 30, {"Battute, Risate e", "Umorismo...."}},
        // ...but while it fits, it takes its room on the line.
        {"ab    cd", 8, {"ab    cd"}},
        {"ab     cd", 8, {"ab", "cd"}},
        // A word wider than the line stands alone.
        {"a verylongword b", 5, {"a", "verylongword", "b"}},
        {"", 10, {""}},
        {"uno\r\ndue", 10, {"uno", "due"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(forms::WrapCaption(c.caption, c.width, Chars), c.lines) << c.caption;
    }
}

}  // namespace
