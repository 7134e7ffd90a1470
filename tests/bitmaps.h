#pragma once
// Picture files made by the tests: Windows bitmaps of one colour.
#include <algorithm>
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

// A 256-colour bitmap of w x h pixels, all of one colour, its rows stored as
// runs of one colour index (the format's own compression): a picture of many
// pixels in few bytes.
inline std::string Runs256(int w, int h) {
    auto u32 = [](std::string& s, unsigned v) { for (int i = 0; i < 4; ++i) s += char((v >> (8 * i)) & 0xFF); };
    auto u16 = [](std::string& s, unsigned v) { s += char(v & 0xFF); s += char((v >> 8) & 0xFF); };
    std::string rows;
    for (int y = 0; y < h; ++y) {
        for (int left = w; left > 0; left -= 255) {
            rows += char(std::min(left, 255));
            rows += char(7);  // the colour index
        }
        rows += std::string("\0\0", 2);  // the end of a row
    }
    rows += std::string("\0\1", 2);  // the end of the picture
    const unsigned offset = 54 + 256 * 4, size = unsigned(rows.size());
    std::string b = "BM";
    u32(b, offset + size); u32(b, 0); u32(b, offset);
    u32(b, 40); u32(b, w); u32(b, h); u16(b, 1); u16(b, 8); u32(b, 1 /* runs of 8 bits */); u32(b, size);
    u32(b, 3780); u32(b, 3780); u32(b, 256); u32(b, 0);
    for (unsigned i = 0; i < 256; ++i) u32(b, i * 0x010101);  // greys
    return b + rows;
}

}  // namespace bitmaps
