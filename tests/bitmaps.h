#pragma once
// Picture files made by the tests: a Windows bitmap of one colour.
#include <string>

#include "forms/units.h"

namespace bitmaps {

// A 24-bit bitmap of w x h pixels, all of the colour (0xBBGGRR).
inline std::string Solid(int w, int h, forms::Color c) {
    const int stride = (w * 3 + 3) & ~3;
    auto u32 = [](std::string& s, unsigned v) { for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [](std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); };
    std::string b = "BM";
    u32(b, 54 + stride * h); u32(b, 0); u32(b, 54);
    u32(b, 40); u32(b, w); u32(b, h); u16(b, 1); u16(b, 24); u32(b, 0); u32(b, stride * h);
    u32(b, 3780); u32(b, 3780); u32(b, 0); u32(b, 0);
    std::string row;
    for (int x = 0; x < w; ++x) {
        row += char((c >> 16) & 0xFF);  // blue, green, red
        row += char((c >> 8) & 0xFF);
        row += char(c & 0xFF);
    }
    row.append(stride - w * 3, char(0));
    b.reserve(b.size() + row.size() * h);
    for (int y = 0; y < h; ++y) b += row;
    return b;
}

}  // namespace bitmaps
