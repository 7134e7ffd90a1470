/*
 * Tests of the RTF reader: Parse turns raw bytes into a Document of paragraphs, each a list of
 * runs sharing one Format, and PlainText flattens that back to a string. The main test walks the
 * Cases table, checks each input's plain text and paragraph count, then finds each expected run by
 * its exact text and compares its format. Further tests cover run merging, deep nesting, long
 * inputs, joining paragraphs, a file read from disc, and the alignment, indents and tab stops each
 * paragraph keeps. Text that is not RTF is read as Windows-1252 lines.
 */
#include "forms/rtf.h"

#include <tuple>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace forms::rtf {

// Lets failures show formats instead of raw bytes.
void PrintTo(const Format& f, std::ostream* os) {
  *os << "{font=\"" << f.font << "\" size=" << f.size << (f.bold ? " bold" : "")
      << (f.italic ? " italic" : "") << (f.underline ? " underline" : "") << " color=";
  // The colour is optional: a value prints in hex, and no value prints as "auto", the colour that
  // \cf0 or a missing table gives.
  if (f.color) {
    *os << std::hex << "0x" << *f.color << std::dec;
  } else {
    *os << "auto";
  }
  *os << "}";
}

namespace {

// Runs are matched by their whole text, so an expected "abcd" fails if the reader split it into
// "ab" and "cd".
struct ExpectedRun {
  std::string text;  // the whole text of one run, so merging is checked too
  Format format;
};

// Only the runs listed are checked; runs the list leaves out may have any format, and an empty
// list checks none.
struct Case {
  const char* name;
  std::string input;
  std::string plain;
  int paragraphs = -1;  // -1: not checked
  std::vector<ExpectedRun> runs;
};

// Equals what \fs24 gives, per FontSizeInHalfPoints: 24 half-points is 12 points, with no font
// name and no colour.
const Format kDefault{};
// Colours pack red in the low byte and blue in the high one: 0x0000FF is \red255 and 0x800000 is
// \blue128. ColourComponentsClamped follows the same rule: red 999 clamps to 0xFF, green -4 to 0,
// and blue 7 becomes 0x07 at the top, giving 0x0700FF.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kNavy = 0x800000;

// Entry f0 holds a nested \*\panose group that must stay out of the font name. \deff0 makes Times
// New Roman the font of text with no \f. The colour table's empty first entry takes index 0, so
// \cf1 is red and \cf2 is navy.
const char kTables[] =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\froman{\\*\\panose 02020603050405020304}Times New "
    "Roman;}{\\f1\\fswiss Arial;}}"
    "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue128;}\n";

// kTables opens the \rtf1 group without closing it, so the closing brace is added after the body.
std::string WithTables(const std::string& body) { return kTables + body + "}"; }

// Built once on first call and returned by reference, so the loop in Table does not copy the
// table.
const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Text and character formatting.
      {"PlainWords", "{\\rtf1 Hello world}", "Hello world", 1, {{"Hello world", kDefault}}},
      {"BoldItalicUnderlineOnAndOff",
       "{\\rtf1 a\\b b\\b0 c\\i i\\i0 d\\ul u\\ulnone e\\ul v\\ul0 f\\uldb w\\ul0 g\\b1 x}",
       "abciduevfwgx",
       1,
       {{"a", kDefault},
        {"b", {.bold = true}},
        {"i", {.italic = true}},
        {"u", {.underline = true}},
        {"v", {.underline = true}},
        {"w", {.underline = true}},
        {"x", {.bold = true}}}},
      {"GroupRestoresFormat",
       "{\\rtf1 {\\b\\i\\fs40 inner{\\b0 deeper}}outer}",
       "innerdeeperouter",
       1,
       {{"inner", {.size = 20, .bold = true, .italic = true}},
        {"deeper", {.size = 20, .italic = true}},
        {"outer", kDefault}}},
      {"FontAndColourTables",
       WithTables("\\f1\\cf1 red\\cf2 navy\\cf0\\f0 auto"),
       "rednavyauto",
       1,
       {{"red", {.font = "Arial", .color = kRed}},
        {"navy", {.font = "Arial", .color = kNavy}},
        {"auto", {.font = "Times New Roman"}}}},
      {"FontTableWithoutEntryGroups",
       "{\\rtf1{\\fonttbl\\f0 Courier New;\\f1 Arial;}\\f1 x\\f7 y}",
       "xy",
       1,
       {{"x", {.font = "Arial"}}, {"y", kDefault}}},
      {"NoFontSelectedHasNoName", "{\\rtf1{\\fonttbl{\\f0 Arial;}}x}", "x", 1, {{"x", kDefault}}},
      {"FontSizeInHalfPoints", "{\\rtf1\\fs24 a\\fs31 b}", "ab", 1,
       {{"a", kDefault}, {"b", {.size = 15.5f}}}},
      {"PlainResetsToDefaultFont",
       "{\\rtf1\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier;}}{\\colortbl;\\red255\\green0\\blue0;}"
       "\\f1\\b\\i\\ul\\cf1\\fs40 x\\plain y}",
       "xy",
       1,
       {{"x", {.font = "Courier", .size = 20, .bold = true, .italic = true, .underline = true,
               .color = kRed}},
        {"y", {.font = "Arial"}}}},
      {"PardKeepsCharacterFormat", "{\\rtf1\\b a\\par\\pard b}", "a\nb", 2,
       {{"a", {.bold = true}}, {"b", {.bold = true}}}},
      {"EqualFormatsMerge",
       "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 Arial;}}\\f0 a\\f1 b{c}\\b\\b0 d}",
       "abcd",
       1,
       {{"abcd", {.font = "Arial"}}}},

      // Characters.
      {"HexEscapeIsWindows1252", "{\\rtf1 perch\\'e8 \\'E0}", "perchè à", 1, {}},
      {"Windows1252HighTable", "{\\rtf1 \\'80\\'81\\'8d\\'8f\\'90\\'9d\\'9f\\'a0\\'ff}",
       "€\u0081\u008D\u008F\u0090\u009DŸ\u00A0ÿ", 1, {}},
      {"RawHighBytesAreWindows1252", "{\\rtf1 caff\xe8 \x93x\x94}", "caffè “x”", 1, {}},
      {"UnicodeSkipsOneFallbackByDefault", "{\\rtf1 \\u8364?5}", "€5", 1, {}},
      {"UnicodeNegativeWrapsTo16Bits", "{\\rtf1 \\u-257?a}", "\uFEFFa", 1, {}},
      {"UnicodeFallbackCountsEscapesAndWords",
       "{\\rtf1\\uc2\\u233\\'e9\\'e9x\\u233\\emdash ey}", "éxéy", 1, {}},
      {"UnicodeWithUc0SkipsNothing", "{\\rtf1\\uc0\\u8364 5}", "€5", 1, {}},
      {"GroupEndStopsFallbackAndRestoresUc", "{\\rtf1{\\uc3\\u233}ab\\u233?c}", "éabéc", 1, {}},
      {"EscapedCharacters", "{\\rtf1 \\{a\\}\\\\b}", "{a}\\b", 1, {}},
      {"NonBreakingSpaceAndOptionalHyphen", "{\\rtf1 a\\~b\\-c\\_d}", "a\u00A0bc\u2011d", 1, {}},
      {"TypographicWords", "{\\rtf1 \\ldblquote a\\rdblquote\\emdash\\lquote b\\rquote\\bullet}",
       "“a”—‘b’•", 1, {}},
      {"UnicodePairIsOneCharacter", "{\\rtf1 \\u-10179?\\u-8704?x}", "\U0001F600x", 1, {}},
      {"UnicodePairInPositiveNumbersWithoutFallback", "{\\rtf1\\uc0\\u55357\\u56832 x}", "\U0001F600x", 1, {}},
      {"UnicodePairWithLongerFallbacks", "{\\rtf1\\uc2\\u-10179\\'3f\\'3f\\u-8704??x}", "\U0001F600x", 1, {}},
      {"UnicodePairKeepsTheFormatOfItsSecondHalf", "{\\rtf1 a\\u-10179?\\b\\u-8704?}", "a\U0001F600", 1,
       {{"a", kDefault}, {"\U0001F600", {.bold = true}}}},
      {"UnicodeHalvesWithoutTheirPartner",
       "{\\rtf1 \\u-8704?a\\u-10179?b\\u-8704?\\u-10179?\\par\\u-10179?{\\u-8704?}\\u-10179?}",
       "\uFFFDa\uFFFDb\uFFFD\uFFFD\n\uFFFD\uFFFD\uFFFD", 2, {}},
      {"ControlBytesDropped", "{\\rtf1 a\x01\\'00\\'0a\\u7?b\tc}", "ab\tc", 1, {}},

      // Paragraph structure.
      {"ParLineTab", "{\\rtf1 one\\par two\\line three\\tab four\\par}",
       "one\ntwo\nthree\tfour", 2, {{"two\nthree\tfour", kDefault}}},
      {"EmptyParagraphsKept", "{\\rtf1 a\\par\\par b}", "a\n\nb", 3, {}},
      {"FinalParagraphNeedsText", "{\\rtf1 a\\par {\\b}}", "a", 1, {}},
      {"EscapedLineEndIsPar", "{\\rtf1 a\\\r\nb}", "a\nb", 2, {}},
      {"RawLineEndsIgnored", "{\\rtf1 ab\r\ncd\nef}", "abcdef", 1, {}},

      // Destinations and unknown words.
      {"StarDestinationsSkipped",
       "{\\rtf1{\\*\\generator Msftedit 5.41;}{\\*\\unknown secret{\\b more}}visible}",
       "visible", 1, {{"visible", kDefault}}},
      {"NonTextDestinationsSkipped",
       "{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\header H}"
       "{\\footer F}{\\pict\\wmetafile8 0102ff}{\\listtable{\\list x}}body}",
       "body", 1, {}},
      {"FieldShowsResultOnly", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
       "link", 1, {}},
      {"BinaryDataSkippedWhole", "{\\rtf1{\\pict\\bin4 }}{\\}after}", "after", 1, {}},
      {"UnknownWordsSkipped", "{\\rtf1\\fooBar12 x\\zzz-5 y\\qc z}", "xyz", 1, {}},
      {"WordEndsAtNonLetter", "{\\rtf1\\b1;x\\i-y}", ";x-y", 1,
       {{";x", {.bold = true}}, {"-y", {.bold = true, .italic = true}}}},

      // Hostile input.
      {"Empty", "", "", 0, {}},
      {"LoneOpenBraceIsText", "{", "{", 1, {}},
      {"ClosingBracesAreText", "}}}}", "}}}}", 1, {}},
      {"UnclosedDocument", "{\\rtf1 {\\b a", "a", 1, {{"a", {.bold = true}}}},
      {"TextAfterClosingIgnored", "{\\rtf1 a}}}}b", "a", 1, {}},
      {"LoneBackslashAtEnd", "{\\rtf1 a\\", "a", 1, {}},
      {"HexEscapeAtEnd", "{\\rtf1 a\\'", "a", 1, {}},
      {"HexEscapeHalfAtEnd", "{\\rtf1 a\\'e", "ae", 1, {}},
      {"HexEscapeNotHex", "{\\rtf1 \\'zz}", "zz", 1, {}},
      {"HugeFontSizeClamped", "{\\rtf1\\fs99999999999999999999 big}", "big", 1,
       {{"big", {.size = 1638}}}},
      {"NegativeFontSizeClamped", "{\\rtf1\\fs-40 small}", "small", 1, {{"small", {.size = 1}}}},
      {"UnicodeOutOfRange", "{\\rtf1 \\u99999999999999999999?a\\u1114112?b\\u-99999?c}",
       "\uFFFDa\uFFFDb\uFFFDc", 1, {}},
      {"UnicodeSurrogate", "{\\rtf1 \\u55357?\\u-10179?x}", "\uFFFD\uFFFDx", 1, {}},
      {"ColourBeyondTable", WithTables("\\cf3 a\\cf99999999999999999999 b\\cf-1 c"), "abc", 1,
       {{"abc", {.font = "Times New Roman"}}}},
      {"ColourWithoutTable", "{\\rtf1\\cf1 a}", "a", 1, {{"a", kDefault}}},
      {"ColourComponentsClamped", "{\\rtf1{\\colortbl\\red999\\green-4\\blue7;}\\cf0 a}", "a", 1,
       {{"a", {.color = 0x0700FF}}}},
      {"HugeUcAndBin", "{\\rtf1{\\uc99999999999\\u65 abc}x\\bin99999999999}", "Ax", 1, {}},
      {"NotRtfIsWindows1252Lines", "Prima riga\r\nperch\xe8\n\nultima\rriga\n", "Prima riga\nperchè\n\nultima\nriga",
       5, {{"perchè", kDefault}}},
      {"NotRtfKeepsBackslashes", "C:\\rtf\\b x", "C:\\rtf\\b x", 1, {}},
  };
  return cases;
}

// The pointers point into doc's paragraphs and stay valid only while doc is alive and unchanged.
std::vector<const rtf::Run*> AllRuns(const Document& doc) {
  std::vector<const rtf::Run*> runs;
  for (const Paragraph& p : doc.paragraphs) {
    for (const Run& r : p.runs) runs.push_back(&r);
  }
  return runs;
}

// Gives one bracketed line per paragraph, each run as quoted text plus its format, so a failure
// shows how the reader split the input.
std::string Describe(const Document& doc) {
  std::ostringstream out;
  for (const Paragraph& p : doc.paragraphs) {
    out << "[";
    for (const Run& r : p.runs) {
      out << " \"" << r.text << "\"";
      PrintTo(r.format, &out);
    }
    out << " ]\n";
  }
  return out.str();
}

// One TEST runs every case in turn. A failed EXPECT does not stop the loop, so a single run
// reports every broken case.
TEST(RtfParse, Table) {
  for (const Case& c : Cases()) {
    // Without the trace, a failure would show only the shared line numbers and not which case
    // broke.
    SCOPED_TRACE(c.name);
    const Document doc = Parse(c.input);
    EXPECT_EQ(PlainText(doc), c.plain);
    // A case with -1 skips the count check, for inputs where only the text matters.
    if (c.paragraphs >= 0) {
      EXPECT_EQ(static_cast<int>(doc.paragraphs.size()), c.paragraphs) << Describe(doc);
    }
    const auto runs = AllRuns(doc);
    for (const ExpectedRun& want : c.runs) {
      // Takes the first run whose text matches exactly. Expected texts must therefore be unique
      // within a case's document, and a run that was split or wrongly merged gives no match.
      auto it = std::find_if(runs.begin(), runs.end(),
                             [&](const rtf::Run* r) { return r->text == want.text; });
      if (it == runs.end()) {
        ADD_FAILURE() << "no run \"" << want.text << "\" in\n" << Describe(doc);
        // Goes on to the remaining expected runs, so one missing run does not hide the format
        // errors of the others.
        continue;
      }
      EXPECT_EQ((*it)->format, want.format) << "run \"" << want.text << "\"";
    }
  }
}

TEST(RtfParse, AdjacentRunsNeverShareAFormat) {
  // Repeating an equal format, as with \cf1 twice, or reopening the same format in a new group, as
  // with {\b b}{\b c}, must extend the previous run instead of starting a new one.
  const Document doc = Parse(WithTables(
      "\\f1 a{\\b b}{\\b c}\\cf1 d\\cf1 e{\\cf2 f}\\cf2 g\\par\\b h{\\b0 i}{\\b j}"));
  EXPECT_EQ(PlainText(doc), "abcdefg\nhij");
  for (const Paragraph& p : doc.paragraphs) {
    for (std::size_t i = 1; i < p.runs.size(); ++i) {
      EXPECT_FALSE(p.runs[i - 1].format == p.runs[i].format) << Describe(doc);
    }
  }
  ASSERT_EQ(doc.paragraphs.size(), 2u);
  EXPECT_EQ(doc.paragraphs[0].runs.size(), 4u) << Describe(doc);  // a, bc, de, fg
  EXPECT_EQ(doc.paragraphs[1].runs.size(), 3u) << Describe(doc);  // h, i, j
}

// Text inside 100000 nested groups must survive, and the groups must close back to the outer level
// so that " after" is still read.
TEST(RtfLimits, DeepNestingKeepsTextWithoutUnboundedState) {
  constexpr int kDepth = 100000;
  const std::string input = "{\\rtf1 " + std::string(kDepth, '{') + "deep" +
                            std::string(kDepth, '}') + " after}";
  EXPECT_EQ(PlainText(Parse(input)), "deep after");
}

TEST(RtfLimits, FormattingBeyondDepthLimitIgnoredAndOuterStateRestored) {
  // Nine groups in is well within the limit; three hundred is past it.
  const std::string input = "{\\rtf1 " + std::string(9, '{') + "\\i " + std::string(291, '{') +
                            "\\b far" + std::string(291, '}') + "\\ul near" +
                            std::string(9, '}') + "out}";
  const Document doc = Parse(input);
  EXPECT_EQ(PlainText(doc), "farnearout");
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  const auto& runs = doc.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), 3u) << Describe(doc);
  EXPECT_EQ(runs[0].format, (Format{.italic = true}));
  EXPECT_EQ(runs[1].format, (Format{.italic = true, .underline = true}));
  EXPECT_EQ(runs[2].format, kDefault);
}

TEST(RtfLimits, ReadsTheWholeOfALongInput) {
  // 9 << 20 is 9,437,184 bytes. The 'a' input checks the RTF path, and the 'b' input checks the
  // plain-text path, including that a tail past that length is still read.
  constexpr std::size_t kLong = std::size_t{9} << 20;
  const std::string head = "{\\rtf1 ";
  std::string input = head + std::string(kLong, 'a') + "TAIL}";
  EXPECT_EQ(PlainText(Parse(input)), std::string(kLong, 'a') + "TAIL");

  std::string text(kLong, 'b');
  text += "\nTAIL";
  EXPECT_EQ(PlainText(Parse(text)), std::string(kLong, 'b') + "\nTAIL");
}

// An empty paragraph still adds its separator, so three paragraphs give two newlines. A Document
// with no paragraphs gives the empty string.
TEST(RtfPlainText, JoinsParagraphsWithNewline) {
  Document doc;
  doc.paragraphs.push_back({{{"a", {}}, {"b", {.bold = true}}}});
  doc.paragraphs.push_back({});
  doc.paragraphs.push_back({{{"c\td", {}}}});
  EXPECT_EQ(PlainText(doc), "ab\n\nc\td");
  EXPECT_EQ(PlainText(Document{}), "");
}

TEST(RtfDisc, JokesFileHasBoldAndColouredText) {
  // The ASSERT stops the test at once if the file cannot be opened, instead of parsing empty
  // bytes. Binary mode keeps line ends and high bytes exactly as stored.
  const auto path = std::filesystem::path(DISC_DIR) / "BOMBe.rtf";
  std::ifstream file(path, std::ios::binary);
  ASSERT_TRUE(file) << path << " not present";
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};

  const Document doc = Parse(bytes);
  const std::string text = PlainText(doc);
  // Checks only that some text other than spaces, tabs and newlines came through, not what it
  // says.
  EXPECT_NE(text.find_first_not_of(" \t\n"), std::string::npos);
  const auto runs = AllRuns(doc);
  EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                          [](const rtf::Run* r) { return r->format.bold; }));
  EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                          [](const rtf::Run* r) { return r->format.color.has_value(); }));
}

}  // namespace
}  // namespace forms::rtf

namespace {

// Alignment and indents stay in force across \par until \pard resets them. Each paragraph keeps
// the values that were current when it ended. \li99999999 is clamped to 31680 twips, which is 22
// inches at 1440 twips per inch.
TEST(RtfParagraphs, AlignmentAndIndentsBelongToTheParagraphThatEnds) {
  struct Case {
    const char* rtf;
    std::vector<std::tuple<forms::rtf::Alignment, int, int>> paras;  // align, left, first
  };
  using A = forms::rtf::Alignment;
  const Case cases[] = {
      {"{\\rtf1 uno\\par due}", {{A::Left, 0, 0}, {A::Left, 0, 0}}},
      {"{\\rtf1\\qc titolo\\par\\pard testo\\par}", {{A::Center, 0, 0}, {A::Left, 0, 0}}},
      {"{\\rtf1\\qr a\\par\\qj b\\par\\ql c\\par}", {{A::Right, 0, 0}, {A::Justify, 0, 0}, {A::Left, 0, 0}}},
      {"{\\rtf1\\li720\\fi-360 1.\\tab primo\\par secondo}", {{A::Left, 720, -360}, {A::Left, 720, -360}}},
      {"{\\rtf1\\li99999999 x\\par}", {{A::Left, 31680, 0}}},
  };
  for (const auto& c : cases) {
    auto doc = forms::rtf::Parse(c.rtf);
    ASSERT_EQ(doc.paragraphs.size(), c.paras.size()) << c.rtf;
    for (size_t i = 0; i < c.paras.size(); ++i) {
      EXPECT_EQ(doc.paragraphs[i].align, std::get<0>(c.paras[i])) << c.rtf << " #" << i;
      EXPECT_EQ(doc.paragraphs[i].leftIndent, std::get<1>(c.paras[i])) << c.rtf << " #" << i;
      EXPECT_EQ(doc.paragraphs[i].firstIndent, std::get<2>(c.paras[i])) << c.rtf << " #" << i;
    }
  }
}

}  // namespace

namespace {

// Stops are kept in ascending order whatever order the \tx words come in. A negative \fi adds a
// stop at the left indent, counted once if \tx names the same place, while a positive \fi adds
// none. \deftab0 leaves the default tab at 720, and stops are clamped to the range 0..31680.
TEST(RtfParagraphs, TabStopsAreTheParagraphsOwnAndItsHangingIndent) {
  struct Case {
    const char* name;
    std::string rtf;
    std::vector<std::vector<int>> stops;  // per paragraph
    int defaultTab;
  };
  const Case cases[] = {
      {"none set", "{\\rtf1 a\\tab b}", {{}}, 720},
      {"the default stop", "{\\rtf1\\deftab567 a\\tab b}", {{}}, 567},
      {"a default stop of nothing keeps the usual one", "{\\rtf1\\deftab0 a}", {{}}, 720},
      {"stops in ascending order, kept until \\pard",
       "{\\rtf1\\tx2880\\tx720 a\\par b\\par\\pard c}", {{720, 2880}, {720, 2880}, {}}, 720},
      {"the jokes' numbered paragraphs",
       "{\\rtf1\\pard\\fi-360\\li360 1.\\tab uno\\par 2.\\tab due\\par\\pard fine}", {{360}, {360}, {}}, 720},
      {"a stop at the indent counts once", "{\\rtf1\\fi-360\\li360\\tx360\\tx2000 x}", {{360, 2000}}, 720},
      {"a first-line indent is no stop", "{\\rtf1\\fi360\\li360 x}", {{}}, 720},
      {"stops out of range are clamped", "{\\rtf1\\tx-5\\tx99999999 x}", {{0, 31680}}, 720},
      {"a stop in a group belongs to the paragraph", "{\\rtf1 {\\tx1000 a}\\par}", {{1000}}, 720},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const forms::rtf::Document doc = forms::rtf::Parse(c.rtf);
    ASSERT_EQ(doc.paragraphs.size(), c.stops.size());
    for (size_t i = 0; i < c.stops.size(); ++i) EXPECT_EQ(doc.paragraphs[i].tabStops, c.stops[i]) << "#" << i;
    EXPECT_EQ(doc.defaultTab, c.defaultTab);
  }
}

// Stops at 10, 20, ... 10000 arrive in ascending order. Only the first 64 are kept, so the last
// one is 64 * 10 = 640.
TEST(RtfParagraphs, AParagraphHoldsAtMostSixtyFourStops) {
  std::string rtf = "{\\rtf1";
  for (int i = 1; i <= 1000; ++i) rtf += "\\tx" + std::to_string(i * 10);
  rtf += " x}";
  const forms::rtf::Document doc = forms::rtf::Parse(rtf);
  ASSERT_EQ(doc.paragraphs.size(), 1u);
  EXPECT_EQ(doc.paragraphs[0].tabStops.size(), 64u);
  EXPECT_EQ(doc.paragraphs[0].tabStops.back(), 640);
}

}  // namespace
