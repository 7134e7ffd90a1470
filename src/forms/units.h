#pragma once
#include <cstdint>

namespace forms {

// Positions and sizes are twips, as the windows were designed: 15 to a pixel.
using Twips = float;
inline constexpr int kTwipsPerPixel = 15;

// Colours are 0xBBGGRR: blue in the high byte.
using Color = std::uint32_t;
inline constexpr Color White = 0xFFFFFF;
inline constexpr Color LightGrey = 0xC0C0C0;
inline constexpr Color Black = 0x000000;
inline constexpr Color Blue = 0xFF0000;
inline constexpr Color Navy = 0x800000;
inline constexpr Color Red = 0x0000FF;
inline constexpr Color DarkRed = 0x000080;
inline constexpr Color Yellow = 0x00FFFF;
inline constexpr Color DarkGreen = 0x008000;
inline constexpr Color BrightGreen = 0x00FF00;
inline constexpr Color Cyan = 0xFFFF00;
inline constexpr Color Magenta = 0xFF00FF;
inline constexpr Color Orange = 0x0080FF;
// The desktop's own colours, resolved when painted.
inline constexpr Color WindowBackground = 0x80000005;
inline constexpr Color ButtonFace = 0x8000000F;

// Custom shows the control's own MouseIcon picture, its hot spot at (1, 1).
enum class MousePointer { Default, Arrow, Hand, IBeam, Custom };

struct Font {
    const char* Name = "MS Sans Serif";
    float Size = 8.25f;  // points
    bool Bold = true;
    bool Italic = false;
    bool Underline = false;
};

// The face of most link labels.
inline constexpr Font LinkFont{"Mercurius Script MT Bold", 12.75f, true};

}  // namespace forms
