#pragma once

// Text <-> number conversions behind the number converter page: the user types
// a whole number in one base and sees it rewritten in another.

#include <optional>
#include <string>
#include <string_view>

namespace lessons {

enum class Base { Decimal, Hexadecimal, Octal };

// Reads the text box's text leniently, the way classic BASIC's Val() did:
// the longest leading part that forms a number counts, the rest is ignored,
// and blanks, tabs and line feeds anywhere are skipped. Hexadecimal and octal
// texts are 32-bit two's-complement literals (extra digits keep the low 32
// bits). Never throws; never returns NaN or infinity (huge decimal values
// clamp to +/-DBL_MAX).
double ReadNumber(std::string_view text, Base base);

// Writes a value in a base. With no value yet, Decimal gives "" while
// Hexadecimal and Octal give "0". Hexadecimal and octal round halves away
// from zero and write negatives as 32-bit two's complement; std::nullopt when
// the rounded value falls outside the signed 32-bit range, or when the value
// is NaN or infinite (in any base).
std::optional<std::string> WriteNumber(std::optional<double> value, Base base);

}  // namespace lessons
