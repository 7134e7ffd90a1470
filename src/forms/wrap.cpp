#include "forms/wrap.h"

namespace forms {

std::vector<std::string> WrapCaption(const std::string& caption, double width,
                                     const std::function<double(const std::string&)>& measure) {
    std::vector<std::string> lines;
    // Explicit line ends break first.
    size_t start = 0;
    while (start <= caption.size()) {
        size_t end = caption.find_first_of("\r\n", start);
        std::string para = caption.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Tokens: a run of blanks followed by a word.
        std::string line;
        size_t i = 0;
        bool first = true;
        while (i < para.size()) {
            size_t wordStart = para.find_first_not_of(' ', i);
            if (wordStart == std::string::npos) {
                // Trailing blanks stay with the line: they take no room that matters.
                line += para.substr(i);
                break;
            }
            size_t wordEnd = para.find(' ', wordStart);
            if (wordEnd == std::string::npos) wordEnd = para.size();
            std::string blanks = para.substr(i, wordStart - i);
            std::string word = para.substr(wordStart, wordEnd - wordStart);
            if (first) {
                line = blanks + word;  // leading blanks of a caption are kept
                first = false;
            } else if (measure(line + blanks + word) <= width) {
                line += blanks + word;
            } else {
                lines.push_back(line);
                line = word;
            }
            i = wordEnd;
        }
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + ((caption[end] == '\r' && end + 1 < caption.size() && caption[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

}  // namespace forms
