#include "forms/codepage.h"

#include <array>
#include <utility>

namespace forms {

namespace {

// 0x80..0x9F; the undefined ones map to the C1 control of the same value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// Decodes one UTF-8 character at i; nullopt on a malformed sequence.
std::optional<char32_t> NextUtf8(std::string_view s, size_t& i) {
    unsigned char b = static_cast<unsigned char>(s[i]);
    if (b < 0x80) {
        ++i;
        return b;
    }
    size_t n;
    char32_t c;
    if ((b & 0xE0) == 0xC0) n = 1, c = b & 0x1F;
    else if ((b & 0xF0) == 0xE0) n = 2, c = b & 0x0F;
    else if ((b & 0xF8) == 0xF0) n = 3, c = b & 0x07;
    else return std::nullopt;
    if (s.size() - i <= n) return std::nullopt;
    for (size_t k = 1; k <= n; ++k) {
        unsigned char cb = static_cast<unsigned char>(s[i + k]);
        if ((cb & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (cb & 0x3F);
    }
    i += n + 1;
    return c;
}

}  // namespace

char32_t Cp1252ToUnicode(unsigned char byte) {
    return byte >= 0x80 && byte < 0xA0 ? kHigh[byte - 0x80] : byte;
}

std::string FromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b < 0x80) out += ch;
        else if (b < 0xA0) AppendUtf8(out, kHigh[b - 0x80]);
        else AppendUtf8(out, b);
    }
    return out;
}

namespace {

// The code page's byte for a character, or nullopt when it has none.
std::optional<char> Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == c) return static_cast<char>(0x80 + k);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        auto c = NextUtf8(utf8, i);
        if (!c) return std::nullopt;
        auto b = Cp1252Byte(*c);
        if (!b) return std::nullopt;
        out += *b;
    }
    return out;
}

std::optional<Unwritable> FirstUnwritable(std::string_view utf8) {
    size_t line = 1;
    size_t i = 0;
    while (i < utf8.size()) {
        if (utf8[i] == '\n' || (utf8[i] == '\r' && (i + 1 == utf8.size() || utf8[i + 1] != '\n'))) ++line;
        auto c = NextUtf8(utf8, i);
        if (!c) return Unwritable{0xFFFD, line};
        if (!Cp1252Byte(*c)) return Unwritable{*c, line};
    }
    return std::nullopt;
}

namespace {

// The pairs of capital and small letter beyond the plain and the accented
// Latin ones (which lie 0x20 apart).
constexpr std::pair<char32_t, char32_t> kOtherCases[] = {
    {0x0160, 0x0161},  // S with caron
    {0x0152, 0x0153},  // OE
    {0x017D, 0x017E},  // Z with caron
    {0x0178, 0x00FF},  // Y with diaeresis
};

}  // namespace

bool IsLetterOrDigit(char32_t c) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;  // all letters but the times and division signs
    switch (c) {
    case 0x00AA:  // feminine ordinal
    case 0x00B5:  // micro
    case 0x00BA:  // masculine ordinal
    case 0x0192:  // f with hook
        return true;
    default:
        break;
    }
    for (auto [capital, small] : kOtherCases)
        if (c == capital || c == small) return true;
    return false;
}

char32_t LowerCase(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
    for (auto [capital, small] : kOtherCases)
        if (c == capital) return small;
    return c;
}

char32_t UpperCase(char32_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    for (auto [capital, small] : kOtherCases)
        if (c == small) return capital;
    return c;
}

std::string UpperCase(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        size_t at = i;
        auto c = NextUtf8(utf8, i);
        if (!c) {
            // Bytes that are no character pass as they are.
            out += utf8[at];
            i = at + 1;
            continue;
        }
        AppendUtf8(out, UpperCase(*c));
    }
    return out;
}

}  // namespace forms
