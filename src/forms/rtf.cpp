#include "forms/rtf.h"

#include "forms/codepage.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <utility>

namespace forms::rtf {
namespace {

// Saved group states are bounded so that hostile nesting costs no memory;
// deeper groups share the state of the deepest saved one.
constexpr std::size_t kMaxDepth = 256;
// Parameters beyond this are nonsense anyway; saturating keeps the arithmetic
// on them free of overflow.
constexpr std::int64_t kParamLimit = 1'000'000'000;
constexpr int kDefaultHalfPoints = 24;
// Word's own limits (1 to 1638 points); also keeps the painter away from
// absurd font sizes.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;
constexpr std::size_t kMaxFontName = 256;
constexpr char32_t kReplacement = 0xFFFD;
constexpr int kMaxIndent = 31680;  // 22 inches, as word processors allow
constexpr std::size_t kMaxTabStops = 64;  // per paragraph, as word processors allow

// Destinations whose contents are never shown. Sorted for binary search.
// \fldinst is here because a field's visible text lives in \fldrslt.
constexpr std::array<std::string_view, 51> kSkippedDestinations = {
    "aftncn", "aftnsep", "aftnsepc", "annotation", "atnauthor", "atnid", "author",
    "bkmkend", "bkmkstart", "colorschememapping", "comment", "company", "datastore",
    "doccomm", "docvar", "falt", "filetbl", "fldinst", "footer", "footerf", "footerl",
    "footerr", "footnote", "ftncn", "ftnsep", "ftnsepc", "generator", "header",
    "headerf", "headerl", "headerr", "info", "keywords", "latentstyles",
    "listoverridetable", "listtable", "nonshppict", "objdata", "object", "operator",
    "pgdsctbl", "pict", "pn", "revtbl", "rsidtbl", "stylesheet", "subject", "template",
    "themedata", "title", "xmlnsfl",
};

static_assert(std::is_sorted(kSkippedDestinations.begin(), kSkippedDestinations.end()));

bool IsSkippedDestination(std::string_view word) {
  return std::binary_search(kSkippedDestinations.begin(), kSkippedDestinations.end(), word);
}

// Control characters other than tab would show as boxes or upset the text
// widget; line structure comes only from \par and \line.
bool IsDroppedControl(char32_t cp) { return cp < 0x20 && cp != U'\t'; }

char32_t FromCp1252(unsigned char byte) { return Cp1252ToUnicode(byte); }

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Control words that stand for a single character.
std::optional<char32_t> CharacterWord(std::string_view word) {
  static constexpr std::pair<std::string_view, char32_t> kWords[] = {
      {"line", U'\n'},        {"tab", U'\t'},          {"emdash", 0x2014},
      {"endash", 0x2013},     {"bullet", 0x2022},      {"lquote", 0x2018},
      {"rquote", 0x2019},     {"ldblquote", 0x201C},   {"rdblquote", 0x201D},
      {"emspace", 0x2003},    {"enspace", 0x2002},     {"qmspace", 0x2005},
  };
  for (const auto& [name, cp] : kWords) {
    if (name == word) return cp;
  }
  return std::nullopt;
}

bool IsUnderlineWord(std::string_view word) {
  static constexpr std::string_view kWords[] = {"ul",    "uld",   "uldash", "uldashd",
                                                "uldb",  "ulth",  "ulw",    "ulwave"};
  return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

enum class Destination : std::uint8_t { Text, FontTable, ColorTable, Skip };

struct CharState {
  int font = -1;  // font number; -1 = none
  int halfPoints = kDefaultHalfPoints;
  bool bold = false, italic = false, underline = false;
  int color = -1;  // colour table index; -1 = automatic
  bool operator==(const CharState&) const = default;
};

struct GroupState {
  CharState chars;
  Destination destination = Destination::Text;
  std::int64_t unicodeSkip = 1;  // \ucN
};

class Parser {
 public:
  explicit Parser(std::string_view input) : in_(input) {}

  Document Run() {
    while (pos_ < in_.size()) {
      const char c = in_[pos_++];
      if (c == '{') {
        fallbackLeft_ = 0;
        OpenGroup();
      } else if (c == '}') {
        fallbackLeft_ = 0;
        // Whatever follows the document's closing brace is not part of it.
        if (!CloseGroup()) break;
      } else if (c == '\\') {
        ReadControl();
      } else if (c != '\r' && c != '\n') {
        TextByte(static_cast<unsigned char>(c));
      }
    }
    EndHalf();
    Flush();
    if (!paragraph_.runs.empty()) {
      ApplyPara();
      doc_.paragraphs.push_back(std::move(paragraph_));
    }
    return std::move(doc_);
  }

 private:
  void OpenGroup() {
    EndHalf();
    if (saved_.size() < kMaxDepth) {
      saved_.push_back(cur_);
    } else {
      ++overflow_;
    }
  }

  // Returns false once the outermost group has closed.
  bool CloseGroup() {
    EndHalf();
    if (cur_.destination == Destination::FontTable) CommitFont();
    if (overflow_ > 0) {
      --overflow_;
    } else if (!saved_.empty()) {
      cur_ = saved_.back();
      saved_.pop_back();
    }
    return !saved_.empty() || overflow_ > 0;
  }

  void ReadControl() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ReadSymbol(c);
      return;
    }
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    const std::string_view word = in_.substr(start, pos_ - start);

    bool hasParam = false;
    std::int64_t param = 0;
    bool negative = false;
    if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    if (pos_ < in_.size() && IsDigit(in_[pos_])) {
      hasParam = true;
      while (pos_ < in_.size() && IsDigit(in_[pos_])) {
        if (param < kParamLimit) param = param * 10 + (in_[pos_] - '0');
        ++pos_;
      }
      param = std::min(param, kParamLimit);
      if (negative) param = -param;
    }
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
    HandleWord(word, hasParam, param);
  }

  void ReadSymbol(char c) {
    if (c == '\'') {
      // A malformed escape is dropped; the bytes after it read as text.
      if (pos_ + 1 < in_.size()) {
        const int hi = HexValue(in_[pos_]);
        const int lo = HexValue(in_[pos_ + 1]);
        if (hi >= 0 && lo >= 0) {
          pos_ += 2;
          if (!ConsumeFallback()) PutText(FromCp1252(static_cast<unsigned char>(hi * 16 + lo)));
        }
      }
      return;
    }
    if (ConsumeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Put(static_cast<unsigned char>(c));
        break;
      case '~':
        Put(0x00A0);
        break;
      case '_':
        Put(0x2011);
        break;
      case '*':
        if (overflow_ == 0) cur_.destination = Destination::Skip;
        break;
      case '\r':
      case '\n':
        // An escaped line end is an old spelling of \par.
        EndParagraph();
        break;
      default:  // \- (optional hyphen), \| and friends: nothing to show
        break;
    }
  }

  void HandleWord(std::string_view word, bool hasParam, std::int64_t param) {
    if (word == "bin") {
      // Raw bytes follow; they must not be read as braces or text even while
      // the fallback or the destination is being skipped.
      if (param > 0) {
        pos_ += static_cast<std::size_t>(
            std::min<std::int64_t>(param, static_cast<std::int64_t>(in_.size() - pos_)));
      }
      return;
    }
    if (ConsumeFallback()) return;
    if (cur_.destination == Destination::Skip) return;

    if (word == "par") {
      EndParagraph();
      return;
    }
    if (word == "u") {
      PutUnicode(UnicodeFromParam(param));
      fallbackLeft_ = cur_.unicodeSkip;
      return;
    }
    if (auto cp = CharacterWord(word)) {
      Put(*cp);
      return;
    }

    // Everything below changes state, which groups nested too deeply may not.
    if (overflow_ > 0) return;

    if (word == "fonttbl") {
      cur_.destination = Destination::FontTable;
      fontName_.clear();
      fontBeingNamed_ = -1;
      return;
    }
    if (word == "colortbl") {
      cur_.destination = Destination::ColorTable;
      colors_.clear();
      ResetColorComponents();
      return;
    }
    if (IsSkippedDestination(word)) {
      cur_.destination = Destination::Skip;
      return;
    }
    if (word == "uc") {
      cur_.unicodeSkip = std::max<std::int64_t>(param, 0);
      return;
    }

    const int value = static_cast<int>(param);
    const bool on = !hasParam || param != 0;
    switch (cur_.destination) {
      case Destination::FontTable:
        if (word == "f") {
          CommitFont();
          fontBeingNamed_ = value;
        }
        return;
      case Destination::ColorTable:
        if (word == "red") SetComponent(red_, value);
        if (word == "green") SetComponent(green_, value);
        if (word == "blue") SetComponent(blue_, value);
        return;
      case Destination::Skip:
        return;
      case Destination::Text:
        break;
    }

    CharState& chars = cur_.chars;
    if (word == "b") {
      chars.bold = on;
    } else if (word == "i") {
      chars.italic = on;
    } else if (IsUnderlineWord(word)) {
      chars.underline = on;
    } else if (word == "ulnone") {
      chars.underline = false;
    } else if (word == "plain") {
      chars = CharState{};
      chars.font = defaultFont_;
    } else if (word == "f") {
      chars.font = hasParam ? value : -1;
    } else if (word == "deff") {
      defaultFont_ = value;
      chars.font = value;
    } else if (word == "fs") {
      chars.halfPoints = hasParam ? std::clamp(value, kMinHalfPoints, kMaxHalfPoints)
                                  : kDefaultHalfPoints;
    } else if (word == "cf") {
      chars.color = value >= 0 ? value : -1;
    }
    // Paragraph formatting: \pard starts from the defaults again.
    if (word == "pard") {
      para_ = ParaState{};
    } else if (word == "ql") {
      para_.align = Alignment::Left;
    } else if (word == "qc") {
      para_.align = Alignment::Center;
    } else if (word == "qr") {
      para_.align = Alignment::Right;
    } else if (word == "qj") {
      para_.align = Alignment::Justify;
    } else if (word == "li") {
      para_.leftIndent = std::clamp(value, -kMaxIndent, kMaxIndent);
    } else if (word == "fi") {
      para_.firstIndent = std::clamp(value, -kMaxIndent, kMaxIndent);
    } else if (word == "tx") {
      if (para_.tabStops.size() < kMaxTabStops) para_.tabStops.push_back(std::clamp(value, 0, kMaxIndent));
    } else if (word == "deftab") {
      if (value > 0) doc_.defaultTab = std::min(value, kMaxIndent);
    }
  }

  static char32_t UnicodeFromParam(std::int64_t n) {
    // RTF writes code points above 32767 as negative 16-bit numbers.
    if (n < 0) n += 65536;
    if (n <= 0 || n > 0x10FFFF) return kReplacement;
    return static_cast<char32_t>(n);
  }

  static bool IsHighHalf(char32_t cp) { return cp >= 0xD800 && cp <= 0xDBFF; }
  static bool IsLowHalf(char32_t cp) { return cp >= 0xDC00 && cp <= 0xDFFF; }

  // Writers spell a character beyond U+FFFF as its two UTF-16 halves, each a
  // \uN of its own ("\u-10179?\u-8704?"): the high half waits for the low
  // one that must come next. A half without its partner is a replacement mark.
  void PutUnicode(char32_t cp) {
    if (IsLowHalf(cp) && highHalf_ != 0) {
      const char32_t high = highHalf_;
      highHalf_ = 0;
      PutText(0x10000 + ((high - 0xD800) << 10) + (cp - 0xDC00));
    } else if (IsHighHalf(cp)) {
      EndHalf();
      highHalf_ = cp;
    } else {
      PutText(IsLowHalf(cp) ? kReplacement : cp);
    }
  }

  // A high half that anything else follows stands alone.
  void EndHalf() {
    if (highHalf_ == 0) return;
    highHalf_ = 0;
    Put(kReplacement);
  }

  // After \uN the next N characters are the fallback for old readers; each
  // byte, \'xx or control word counts as one.
  bool ConsumeFallback() {
    if (fallbackLeft_ == 0) return false;
    --fallbackLeft_;
    return true;
  }

  void TextByte(unsigned char byte) {
    if (ConsumeFallback()) return;
    switch (cur_.destination) {
      case Destination::Skip:
        return;
      case Destination::ColorTable:
        if (byte == ';') CommitColor();
        return;
      case Destination::FontTable:
        if (byte == ';') {
          CommitFont();
          return;
        }
        break;
      case Destination::Text:
        break;
    }
    PutText(FromCp1252(byte));
  }

  // For characters taken from the file's text rather than from control words.
  void PutText(char32_t cp) {
    if (!IsDroppedControl(cp)) Put(cp);
  }

  void Put(char32_t cp) {
    EndHalf();
    if (cur_.destination == Destination::FontTable) {
      if (cp == U'\n' || cp == U'\t') return;
      std::string encoded;
      AppendUtf8(encoded, cp);
      if (fontName_.size() + encoded.size() <= kMaxFontName) fontName_ += encoded;
      return;
    }
    if (cur_.destination != Destination::Text) return;
    if (pendingText_.empty()) {
      pendingChars_ = cur_.chars;
    } else if (!(pendingChars_ == cur_.chars)) {
      Flush();
      pendingChars_ = cur_.chars;
    }
    AppendUtf8(pendingText_, cp);
  }

  void Flush() {
    if (pendingText_.empty()) return;
    Format format = Resolve(pendingChars_);
    if (!paragraph_.runs.empty() && paragraph_.runs.back().format == format) {
      paragraph_.runs.back().text += pendingText_;
    } else {
      paragraph_.runs.push_back({pendingText_, std::move(format)});
    }
    pendingText_.clear();
  }

  void EndParagraph() {
    if (cur_.destination != Destination::Text) return;
    EndHalf();
    Flush();
    ApplyPara();
    doc_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = {};
  }

  Format Resolve(const CharState& chars) const {
    Format format;
    if (auto it = fonts_.find(chars.font); it != fonts_.end()) format.font = it->second;
    format.size = static_cast<float>(chars.halfPoints) / 2.0f;
    format.bold = chars.bold;
    format.italic = chars.italic;
    format.underline = chars.underline;
    if (chars.color >= 0 && static_cast<std::size_t>(chars.color) < colors_.size()) {
      format.color = colors_[static_cast<std::size_t>(chars.color)];
    }
    return format;
  }

  void CommitFont() {
    const auto first = fontName_.find_first_not_of(' ');
    if (fontBeingNamed_ >= 0 && first != std::string::npos) {
      const auto last = fontName_.find_last_not_of(' ');
      fonts_.insert_or_assign(fontBeingNamed_, fontName_.substr(first, last - first + 1));
    }
    fontName_.clear();
  }

  void SetComponent(int& component, int value) {
    component = std::clamp(value, 0, 255);
    colorHasComponent_ = true;
  }

  void ResetColorComponents() {
    red_ = green_ = blue_ = 0;
    colorHasComponent_ = false;
  }

  void CommitColor() {
    // An entry with no components is the automatic colour (usually entry 0).
    if (colorHasComponent_) {
      colors_.push_back(static_cast<uint32_t>(blue_) << 16 |
                        static_cast<uint32_t>(green_) << 8 | static_cast<uint32_t>(red_));
    } else {
      colors_.push_back(std::nullopt);
    }
    ResetColorComponents();
  }

  std::string_view in_;
  std::size_t pos_ = 0;

  GroupState cur_;
  std::vector<GroupState> saved_;
  std::size_t overflow_ = 0;  // open groups beyond kMaxDepth
  std::int64_t fallbackLeft_ = 0;
  char32_t highHalf_ = 0;  // the first half of a pair written as two \uN

  std::map<int, std::string> fonts_;
  int defaultFont_ = -1;
  int fontBeingNamed_ = -1;
  std::string fontName_;

  std::vector<std::optional<uint32_t>> colors_;
  int red_ = 0, green_ = 0, blue_ = 0;
  bool colorHasComponent_ = false;

  Document doc_;
  Paragraph paragraph_;
  std::string pendingText_;
  CharState pendingChars_;

  struct ParaState {
    Alignment align = Alignment::Left;
    int leftIndent = 0;
    int firstIndent = 0;
    std::vector<int> tabStops;
  };
  ParaState para_;
  // A paragraph takes the formatting in force when it ends.
  void ApplyPara() {
    paragraph_.align = para_.align;
    paragraph_.leftIndent = para_.leftIndent;
    paragraph_.firstIndent = para_.firstIndent;
    std::vector<int>& stops = paragraph_.tabStops;
    stops = para_.tabStops;
    // A hanging indent stops a tab of the first line where the lines below begin.
    if (para_.firstIndent < 0 && para_.leftIndent > 0) stops.push_back(para_.leftIndent);
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
  }
};

Document ParsePlainText(std::string_view text) {
  Document doc;
  doc.paragraphs.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  std::size_t pos = 0;
  while (pos < text.size()) {
    Paragraph paragraph;
    std::string line;
    while (pos < text.size() && text[pos] != '\n' && text[pos] != '\r') {
      const char32_t cp = FromCp1252(static_cast<unsigned char>(text[pos++]));
      if (!IsDroppedControl(cp)) AppendUtf8(line, cp);
    }
    // CRLF, LF and a lone CR (old Macintosh files) all end a line.
    if (pos < text.size() && text[pos] == '\r') {
      ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    } else if (pos < text.size()) {
      ++pos;
    }
    if (!line.empty()) paragraph.runs.push_back({std::move(line), Format{}});
    doc.paragraphs.push_back(std::move(paragraph));
  }
  return doc;
}

bool LooksLikeRtf(std::string_view bytes) {
  const auto start = bytes.find_first_not_of(" \t\r\n");
  return start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf");
}

}  // namespace

Document Parse(std::string_view bytes) {
  if (!LooksLikeRtf(bytes)) return ParsePlainText(bytes);
  return Parser(bytes).Run();
}

std::string PlainText(const Document& document) {
  std::size_t size = document.paragraphs.size();
  for (const Paragraph& paragraph : document.paragraphs)
    for (const Run& run : paragraph.runs) size += run.text.size();
  std::string out;
  out.reserve(size);
  for (std::size_t i = 0; i < document.paragraphs.size(); ++i) {
    if (i > 0) out += '\n';
    for (const Run& run : document.paragraphs[i].runs) out += run.text;
  }
  return out;
}

}  // namespace forms::rtf
