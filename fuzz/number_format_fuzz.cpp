// Feeds arbitrary text through the number converter's read and write paths
// and traps when a conversion the page relies on stops holding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "lessons/number_format.h"

namespace {

using lessons::Base;
using lessons::ReadNumber;
using lessons::WriteNumber;

void Check(bool ok) {
  if (!ok) __builtin_trap();
}

void CheckInteger32Form(double v, Base base) {
  const std::optional<std::string> text = WriteNumber(v, base);
  const double rounded = std::isfinite(v) ? std::round(v) : NAN;
  const bool representable = rounded >= -2147483648.0 && rounded <= 2147483647.0;
  Check(text.has_value() == representable);
  if (!text) return;
  Check(ReadNumber(*text, base) == static_cast<double>(static_cast<std::int32_t>(rounded)));
}

void CheckDecimalForm(double v) {
  const std::optional<std::string> text = WriteNumber(v, Base::Decimal);
  Check(text.has_value() == std::isfinite(v));
  if (!text) return;
  const double back = ReadNumber(*text, Base::Decimal);
  if (v == std::trunc(v) && std::fabs(v) < 1e15) {
    Check(back == v);
  } else if (std::isnormal(v)) {
    // Fifteen significant digits keep the value to within half a unit in the
    // fifteenth digit.
    Check(std::fabs(back - v) <= 1e-14 * std::fabs(v));
  }
}

void CheckAllForms(double v) {
  CheckDecimalForm(v);
  CheckInteger32Form(v, Base::Hexadecimal);
  CheckInteger32Form(v, Base::Octal);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (Base base : {Base::Decimal, Base::Hexadecimal, Base::Octal}) {
    const double v = ReadNumber(text, base);
    Check(std::isfinite(v));
    CheckAllForms(v);
  }
  // Reading only yields some values; raw bits reach the rest, NaN and
  // infinities included, which the writer must refuse rather than mangle.
  if (size >= sizeof(double)) {
    double raw;
    std::memcpy(&raw, data, sizeof raw);
    CheckAllForms(raw);
  }
  return 0;
}
