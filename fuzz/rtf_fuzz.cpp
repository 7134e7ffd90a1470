// Feeds arbitrary bytes to the RTF reader: it must not crash, read out of
// bounds or hang, and everything it returns must be valid UTF-8 because the
// text goes straight into the window's text widget.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "forms/rtf.h"

namespace {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if (b0 < 0x80) {
      ++i;
      continue;
    } else if ((b0 & 0xE0) == 0xC0) {
      len = 2, cp = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
      len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
      len = 4, cp = b0 & 0x07, min = 0x10000;
    } else {
      return false;
    }
    if (s.size() - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += len;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const forms::rtf::Document doc = forms::rtf::Parse(input);
  if (!IsValidUtf8(forms::rtf::PlainText(doc))) __builtin_trap();
  for (const auto& paragraph : doc.paragraphs) {
    for (const auto& run : paragraph.runs) {
      if (run.text.empty()) __builtin_trap();
      if (!IsValidUtf8(run.format.font)) __builtin_trap();
      if (!(run.format.size >= 1.0f && run.format.size <= 1638.0f)) __builtin_trap();
    }
    for (std::size_t i = 1; i < paragraph.runs.size(); ++i) {
      if (paragraph.runs[i - 1].format == paragraph.runs[i].format) __builtin_trap();
    }
  }
  return 0;
}
