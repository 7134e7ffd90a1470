#pragma once

// A reader for the small subset of RTF that the jokes window needs: text,
// paragraphs (alignment, indents, tab stops), font names, sizes,
// bold/italic/underline and colours. The file
// comes from outside the program (a hand-edited word-processor document), so
// the reader accepts anything: malformed input yields whatever text it can
// recover rather than an error.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace forms::rtf {

// Every member has an initializer so that designated initializers may leave
// any of them out without warnings.
struct Format {
  std::string font{};  // font name from the font table ("" when none)
  float size = 12.0f;  // points
  bool bold = false, italic = false, underline = false;
  // 0xBBGGRR (blue in the high byte); nullopt = the automatic colour.
  std::optional<uint32_t> color{};
  bool operator==(const Format&) const = default;
};

struct Run {
  std::string text;  // UTF-8; may hold "\n" (a line break) and "\t"
  Format format;
};

enum class Alignment { Left, Center, Right, Justify };

// Adjacent runs never share the same format.
struct Paragraph {
  std::vector<Run> runs;
  Alignment align = Alignment::Left;
  int leftIndent = 0;   // twips
  int firstIndent = 0;  // twips, added to leftIndent on the first line
  // Tab stops, in twips from the left edge of the text, ascending: those the
  // paragraph sets (\tx), and for a hanging indent its left indent, where the
  // text of the first line lines up with the lines below it as in a word
  // processor. Beyond the last stop the document's default stops follow.
  std::vector<int> tabStops{};
};

struct Document {
  std::vector<Paragraph> paragraphs;
  int defaultTab = 720;  // twips between default tab stops (\deftab)
};

// Reads an RTF document; input that does not start with "{\rtf" is taken as
// Windows-1252 plain text, one paragraph per line. Reads the whole input in
// one pass, in time and memory in proportion to its length. Never throws,
// and all text in the result is valid UTF-8.
Document Parse(std::string_view bytes);

// The document's text, paragraphs joined with "\n".
std::string PlainText(const Document& document);

}  // namespace forms::rtf
