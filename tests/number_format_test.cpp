/*
 * Checks the lessons number conversions: ReadNumber turns text typed in a given base into a
 * double, leniently, and WriteNumber turns an optional double back into optional text in a base.
 * One table feeds texts through the reader, another feeds values through the writer, and the last
 * test chains the two across bases, so that whatever is shown must read back to the same number.
 * Every comparison is exact, and each failure names the text or value and the base through Name.
 */
#include "lessons/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace lessons {
namespace {

// Short base label, used only in failure messages; with no default in the switch, a Base value
// outside the three enumerators falls through to "?".
const char* Name(Base base) {
  switch (base) {
    case Base::Decimal:
      return "Dec";
    case Base::Hexadecimal:
      return "Hex";
    case Base::Octal:
      return "Oct";
  }
  return "?";
}

// The rows pin down the leniency. Blanks inside a number are skipped ("1 2" is 12), the first
// character that cannot continue ends the reading, and too large a value clamps to DBL_MAX while
// too small a one gives 0. Hex and octal keep only the low 32 bits as two's complement:
// "1FFFFFFFF" leaves all ones, so it reads as -1, and "123456789" reads as 0x23456789.
TEST(NumberFormatTest, ReadsTextLeniently) {
  struct Case {
    const char* text;
    Base base;
    double expected;
  };
  // One-letter aliases keep each table row on one line.
  constexpr Base D = Base::Decimal, H = Base::Hexadecimal, O = Base::Octal;
  const std::vector<Case> cases = {
      // Decimal: the leading number counts, the rest is ignored.
      {"255", D, 255},
      {"  12", D, 12},
      {"\t\n 12", D, 12},
      {"", D, 0},
      {"   ", D, 0},
      {"-", D, 0},
      {"+", D, 0},
      {".", D, 0},
      {"abc", D, 0},
      {"E5", D, 0},
      {"12abc", D, 12},
      {"1 2", D, 12},
      {"- 1 2 . 5", D, -12.5},
      {"+7", D, 7},
      {"-0", D, 0},
      {"+-5", D, 0},
      {".5", D, 0.5},
      {"-.25", D, -0.25},
      {"5.", D, 5},
      {"1.2.3", D, 1.2},
      {"007", D, 7},
      {"99999999", D, 99999999},
      {"-2147483648", D, -2147483648.0},
      {"1E30", D, 1e30},
      {"1e3", D, 1000},
      {"1D3", D, 1000},
      {"2d-2", D, 0.02},
      {"1.5E-07", D, 1.5e-7},
      {"1E", D, 1},
      {"1E+", D, 1},
      {"1E-x", D, 1},
      {"1e5e3", D, 1e5},
      {"1 e 2", D, 100},
      {"0.000000000000000000000000000001e30", D, 1},
      {"100000000000000000000000000000e-28", D, 10},
      {"1e400", D, DBL_MAX},
      {"-1e400", D, -DBL_MAX},
      {"1e99999999999999999999999999", D, DBL_MAX},
      {"1.8e308", D, DBL_MAX},
      {"1.7976931348623157e308", D, DBL_MAX},
      {"1e-400", D, 0},
      {"-1e-400", D, 0},
      {"1e-99999999999999999999999999", D, 0},
      {"0e99999999999", D, 0},
      {"4.9e-324", D, std::numeric_limits<double>::denorm_min()},
      // Decimal mode also accepts Val()'s &H / &O literals.
      {"&HFF", D, 255},
      {"  &hffff", D, 65535},
      {"&HFFFFFFFF", D, -1},
      {"&O17", D, 15},
      {"&o37777777777", D, -1},
      {"&", D, 0},
      {"&H", D, 0},
      {"&X12", D, 0},
      {"-&HFF", D, 0},
      // Hexadecimal: 32-bit two's-complement literals.
      {"FF", H, 255},
      {"ffff", H, 65535},
      {"FFFF", H, 65535},
      {"7FFFFFFF", H, 2147483647},
      {"80000000", H, -2147483648.0},
      {"FFFFFFFF", H, -1},
      {"1FFFFFFFF", H, -1},
      {"123456789", H, 0x23456789},
      {"12abc", H, 0x12ABC},
      {"1F.8", H, 31},
      {"-5", H, 0},
      {"F F", H, 255},
      {"  a", H, 10},
      {"0x10", H, 0},
      {"fg", H, 15},
      {"", H, 0},
      {"&HFF", H, 0},
      // Octal.
      {"377", O, 255},
      {"37777777777", O, -1},
      {"17777777777", O, 2147483647},
      {"20000000000", O, -2147483648.0},
      {"77777777", O, 16777215},
      {"575360377", O, 99999999},
      {"777777777777", O, -1},
      {"18", O, 1},
      {"9", O, 0},
      {"1 7", O, 15},
  };
  // EXPECT_EQ on doubles demands the very same value, so 1.5E-07 must read to exactly the literal
  // 1.5e-7.
  for (const Case& c : cases) {
    const double got = ReadNumber(c.text, c.base);
    EXPECT_EQ(got, c.expected) << '"' << c.text << "\" in " << Name(c.base);
    // Negative zero compares equal to 0.0, so EXPECT_EQ alone would let "-0" or "-1e-400" come
    // back as -0.0; this check catches that.
    EXPECT_FALSE(std::signbit(got) && got == 0.0)
        << '"' << c.text << "\" read as negative zero";
  }
}

// An empty value stands for a box with nothing typed yet. An empty expectation means the value
// cannot be shown: NaN, infinity, or a number that rounds outside 32 bits in hex or octal. The
// rounding in these rows is half away from zero: 2.5 gives 3, -2.5 gives FFFFFFFD, which is -3,
// 7.5 octal gives 10, which is 8, and 2147483647.5 rounds to 2^31 and gives nothing. Decimal keeps
// 15 significant digits and switches to E notation at 1E+15 and below 0.0001.
TEST(NumberFormatTest, WritesValues) {
  struct Case {
    std::optional<double> value;
    Base base;
    std::optional<std::string> expected;
  };
  constexpr Base D = Base::Decimal, H = Base::Hexadecimal, O = Base::Octal;
  // A single nullopt serves both optional fields.
  const auto none = std::nullopt;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<Case> cases = {
      // Nothing typed yet.
      {none, D, ""},
      {none, H, "0"},
      {none, O, "0"},
      // Decimal: general format.
      {255, D, "255"},
      {0, D, "0"},
      {-0.0, D, "0"},
      {-1, D, "-1"},
      {2147483647, D, "2147483647"},
      {-2147483648.0, D, "-2147483648"},
      {99999999, D, "99999999"},
      {100, D, "100"},
      {0.5, D, "0.5"},
      {-12.25, D, "-12.25"},
      {0.1, D, "0.1"},
      {1.0 / 3, D, "0.333333333333333"},
      {2.0 / 3, D, "0.666666666666667"},
      {0.1 + 0.2, D, "0.3"},
      {123456.789, D, "123456.789"},
      {0.0001, D, "0.0001"},
      {0.00001, D, "1E-05"},
      {1.5e-7, D, "1.5E-07"},
      {-1.5e-7, D, "-1.5E-07"},
      {999999999999999, D, "999999999999999"},
      {1e15, D, "1E+15"},
      {999999999999999.9, D, "1E+15"},
      {1234567890123456789.0, D, "1.23456789012346E+18"},
      {1e30, D, "1E+30"},
      {-1e30, D, "-1E+30"},
      {1e100, D, "1E+100"},
      {DBL_MAX, D, "1.79769313486232E+308"},
      {std::numeric_limits<double>::denorm_min(), D, "4.94065645841247E-324"},
      {nan, D, none},
      {inf, D, none},
      // Hexadecimal: rounded, 32-bit two's complement, capital digits.
      {255, H, "FF"},
      {0, H, "0"},
      {-0.0, H, "0"},
      {65535, H, "FFFF"},
      {0xABCDEF, H, "ABCDEF"},
      {-1, H, "FFFFFFFF"},
      {2147483647, H, "7FFFFFFF"},
      {-2147483648.0, H, "80000000"},
      {2.5, H, "3"},
      {-2.5, H, "FFFFFFFD"},
      {2.4, H, "2"},
      {-0.4, H, "0"},
      {2147483647.4, H, "7FFFFFFF"},
      {2147483647.5, H, none},
      {2147483648.0, H, none},
      {-2147483648.4, H, "80000000"},
      {-2147483648.5, H, none},
      {4294967295.0, H, none},
      {1e30, H, none},
      {DBL_MAX, H, none},
      {nan, H, none},
      {-inf, H, none},
      // Octal.
      {255, O, "377"},
      {8, O, "10"},
      {0, O, "0"},
      {-1, O, "37777777777"},
      {2147483647, O, "17777777777"},
      {-2147483648.0, O, "20000000000"},
      {99999999, O, "575360377"},
      {7.5, O, "10"},
      {2147483648.0, O, none},
      {1e30, O, none},
      {nan, O, none},
  };
  // std::to_string prints six decimals, so a tiny value such as 1.5e-7 shows as 0.000000 in the
  // message; the comparison itself uses the exact value.
  for (const Case& c : cases) {
    EXPECT_EQ(WriteNumber(c.value, c.base), c.expected)
        << (c.value ? std::to_string(*c.value) : std::string("no value"))
        << " in " << Name(c.base);
  }
}

// What the page does: read the box in one base, show it in another, and the
// shown text must read back to the same number.
TEST(NumberFormatTest, ConvertsBetweenBasesAndBack) {
  // 255 read as decimal is written as FF, FF read as hex is written as 377, and 377 read as octal
  // gives 255 again.
  const double ff = ReadNumber("255", Base::Decimal);
  EXPECT_EQ(WriteNumber(ff, Base::Hexadecimal), "FF");
  EXPECT_EQ(WriteNumber(ReadNumber("FF", Base::Hexadecimal), Base::Octal), "377");
  EXPECT_EQ(ReadNumber("377", Base::Octal), 255);

  // "80000000" reads as -2147483648. Decimal writes it with its sign, while octal writes the same
  // 32 bits as 20000000000, which reads back to the same value.
  const double min = ReadNumber("80000000", Base::Hexadecimal);
  EXPECT_EQ(WriteNumber(min, Base::Decimal), "-2147483648");
  EXPECT_EQ(WriteNumber(min, Base::Octal), "20000000000");
  EXPECT_EQ(ReadNumber("20000000000", Base::Octal), min);

  EXPECT_EQ(WriteNumber(ReadNumber("99999999", Base::Decimal), Base::Octal),
            "575360377");
  EXPECT_EQ(ReadNumber("575360377", Base::Octal), 99999999);

  // 1E30 is beyond 32 bits, so only decimal can show it.
  const double big = ReadNumber("1E30", Base::Decimal);
  EXPECT_EQ(WriteNumber(big, Base::Decimal), "1E+30");
  EXPECT_EQ(WriteNumber(big, Base::Hexadecimal), std::nullopt);
  EXPECT_EQ(WriteNumber(big, Base::Octal), std::nullopt);

  // The values reach both ends of the signed 32-bit range. Each must have a text in every base and
  // read back exactly.
  const std::vector<double> values = {0,          1,           -1,   7,
                                      8,          15,          16,   255,
                                      -255,       65535,       65536, 16777215,
                                      99999999,   2147483647,  -2147483647,
                                      -2147483648.0};
  for (double v : values) {
    for (Base base : {Base::Decimal, Base::Hexadecimal, Base::Octal}) {
      const std::optional<std::string> text = WriteNumber(v, base);
      // The ASSERT stops the test before the empty optional would be dereferenced on the next
      // line.
      ASSERT_TRUE(text.has_value()) << v << " in " << Name(base);
      EXPECT_EQ(ReadNumber(*text, base), v) << '"' << *text << "\" in " << Name(base);
    }
  }
}

}  // namespace
}  // namespace lessons
