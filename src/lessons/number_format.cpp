#include "lessons/number_format.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <system_error>

namespace lessons {
namespace {

// Walks the text while skipping blanks everywhere, so callers see the number
// with its embedded blanks already gone ("1 2" reads as "12", as Val() did).
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) { SkipBlanks(); }

  // '\0' at the end never matches a digit, sign, point or letter, which lets
  // the grammar code stop without a separate end check.
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  void Advance() {
    ++pos_;
    SkipBlanks();
  }

 private:
  void SkipBlanks() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

int DigitValue(char c, unsigned radix) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value >= 0 && static_cast<unsigned>(value) < radix ? value : -1;
}

// Unsigned arithmetic wraps, which is exactly "keep the low 32 bits" for
// over-long literals; the old runtime raised an overflow error instead, but a
// text box must never bring the page down.
double ReadInteger32(Scanner& in, unsigned radix) {
  std::uint32_t bits = 0;
  for (int digit = DigitValue(in.Peek(), radix); digit >= 0;
       digit = DigitValue(in.Peek(), radix)) {
    bits = bits * radix + static_cast<std::uint32_t>(digit);
    in.Advance();
  }
  return static_cast<std::int32_t>(bits);
}

double ReadDecimal(Scanner& in) {
  if (in.Peek() == '&') {
    in.Advance();
    const char kind = in.Peek();
    if (kind == 'H' || kind == 'h') {
      in.Advance();
      return ReadInteger32(in, 16);
    }
    if (kind == 'O' || kind == 'o') {
      in.Advance();
      return ReadInteger32(in, 8);
    }
    return 0.0;
  }

  bool negative = false;
  if (in.Peek() == '+' || in.Peek() == '-') {
    negative = in.Peek() == '-';
    in.Advance();
  }

  // The value is kept as significant digits times 10^scale and handed to
  // from_chars only once it is known to be near the double range: that keeps
  // absurd exponents and thousands of leading zeros from mattering, and avoids
  // strtod, whose decimal point follows the process locale.
  std::string significant;
  long long scale = 0;
  bool any_digit = false;
  // Leading zeros are dropped but still count as digits ("0" is a number,
  // "." is not); every digit after the point shifts the scale down.
  auto take_digits = [&](bool after_point) {
    for (char c = in.Peek(); IsDecimalDigit(c); c = in.Peek()) {
      any_digit = true;
      if (!significant.empty() || c != '0') significant.push_back(c);
      if (after_point) --scale;
      in.Advance();
    }
  };
  take_digits(false);
  if (in.Peek() == '.') {
    in.Advance();
    take_digits(true);
  }
  if (!any_digit) return 0.0;

  const char marker = in.Peek();
  if (marker == 'E' || marker == 'e' || marker == 'D' || marker == 'd') {
    in.Advance();
    bool exponent_negative = false;
    if (in.Peek() == '+' || in.Peek() == '-') {
      exponent_negative = in.Peek() == '-';
      in.Advance();
    }
    // Saturating far beyond any meaningful exponent keeps the arithmetic
    // below free of overflow; an exponent sign with no digits adds nothing.
    constexpr long long kExponentCap = 1'000'000'000'000'000LL;
    long long exponent = 0;
    while (IsDecimalDigit(in.Peek())) {
      exponent = std::min(kExponentCap, exponent * 10 + (in.Peek() - '0'));
      in.Advance();
    }
    scale += exponent_negative ? -exponent : exponent;
  }

  // Trailing zeros only lengthen the string handed to from_chars.
  while (!significant.empty() && significant.back() == '0') {
    significant.pop_back();
    ++scale;
  }
  // Zero is written "0", never "-0", so a typed "-0" must not sneak one in.
  if (significant.empty()) return 0.0;

  // Order of magnitude: the value lies in [10^(magnitude-1), 10^magnitude).
  const long long magnitude = static_cast<long long>(significant.size()) + scale;
  double result = 0.0;
  if (magnitude > 400) {
    result = DBL_MAX;
  } else if (magnitude < -400) {
    result = 0.0;
  } else {
    significant += 'e';
    significant += std::to_string(scale);
    const auto parsed = std::from_chars(
        significant.data(), significant.data() + significant.size(), result);
    // Out of range here means just past DBL_MAX or below the smallest
    // subnormal; the magnitude says which.
    if (parsed.ec != std::errc{} || !std::isfinite(result)) {
      result = magnitude > 0 ? DBL_MAX : 0.0;
    }
  }
  if (result == 0.0) return 0.0;
  return negative ? -result : result;
}

// BASIC's general number format: up to 15 significant digits, no trailing
// zeros, scientific ("1.5E-07", "1E+30") once the rounded value would need a
// decimal exponent of 15 or more, or below -4.
std::string WriteGeneral(double value) {
  if (value == 0.0) return "0";  // also catches -0

  // to_chars is locale-independent, unlike printf, and rounds correctly, so
  // the exponent it reports is already the one after rounding to 15 digits.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer,
                                    std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  const std::size_t e_pos = text.find('e');

  std::string digits;
  for (char c : text.substr(0, e_pos)) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exponent = std::atoi(std::string(text.substr(e_pos + 1)).c_str());

  std::string out = value < 0 ? "-" : "";
  if (exponent >= 15 || exponent < -4) {
    out += digits.front();
    if (digits.size() > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
  } else if (exponent < 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
  } else {
    const std::size_t int_digits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= int_digits) {
      out += digits;
      out.append(int_digits - digits.size(), '0');
    } else {
      out.append(digits, 0, int_digits);
      out += '.';
      out.append(digits, int_digits);
    }
  }
  return out;
}

std::optional<std::string> WriteInteger32(double value, int radix) {
  if (!std::isfinite(value)) return std::nullopt;
  const double rounded = std::round(value);  // halves away from zero
  if (rounded < -2147483648.0 || rounded > 2147483647.0) return std::nullopt;
  const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded));

  char buffer[16];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, radix);
  std::string out(buffer, result.ptr);
  // Capital digits, as BASIC's Hex$ wrote them.
  for (char& c : out) {
    if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

}  // namespace

double ReadNumber(std::string_view text, Base base) {
  Scanner in(text);
  switch (base) {
    case Base::Hexadecimal:
      return ReadInteger32(in, 16);
    case Base::Octal:
      return ReadInteger32(in, 8);
    case Base::Decimal:
      break;
  }
  return ReadDecimal(in);
}

std::optional<std::string> WriteNumber(std::optional<double> value, Base base) {
  if (!value) {
    if (base == Base::Decimal) return std::string();
    return std::string("0");
  }
  switch (base) {
    case Base::Hexadecimal:
      return WriteInteger32(*value, 16);
    case Base::Octal:
      return WriteInteger32(*value, 8);
    case Base::Decimal:
      break;
  }
  if (!std::isfinite(*value)) return std::nullopt;
  return WriteGeneral(*value);
}

}  // namespace lessons
