#pragma once
// The 8-bit code page of the disc's files, Windows-1252, byte for byte: the
// five bytes the code page leaves undefined map to the control characters
// U+0081, U+008D, U+008F, U+0090 and U+009D, so every byte comes back as it was.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace forms {

char32_t Cp1252ToUnicode(unsigned char byte);
void AppendUtf8(std::string& out, char32_t c);
std::string FromCp1252(std::string_view bytes);
// nullopt when the text holds a character the code page cannot hold.
std::optional<std::string> ToCp1252(std::string_view utf8);
// The first character of a text that the code page cannot hold, and its line
// (from 1; a CR LF, a lone CR and a lone LF each end a line); nullopt when
// the code page holds them all. Bytes that are no character count as U+FFFD.
struct Unwritable {
    char32_t character;
    std::size_t line;
};
std::optional<Unwritable> FirstUnwritable(std::string_view utf8);

// Letters, digits and capitals as the code page has them, whatever the
// process's locale says: a character outside the code page is no letter and
// has no other case.
bool IsLetterOrDigit(char32_t c);
char32_t LowerCase(char32_t c);
char32_t UpperCase(char32_t c);
std::string UpperCase(std::string_view utf8);

}  // namespace forms
