#pragma once
#include <functional>
#include <string>
#include <vector>

namespace forms {

// Breaks a label's caption into lines the way the old labels did: at blanks,
// where a run of blanks takes its full width while it fits on the line, and
// the blanks at a break are dropped. A word wider than the line stands alone
// on its line. measure gives the width of a text, in the same unit as width.
std::vector<std::string> WrapCaption(const std::string& caption, double width,
                                     const std::function<double(const std::string&)>& measure);

}  // namespace forms
