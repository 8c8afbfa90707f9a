#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/maths/Color.h"

namespace Tavo::Extension::inline ColorExtension {

// Whatever takes a `Color&` changes the caller's colour and returns it.

/// These four clamp the channel into 0 to 1.
Color SetR(Color& color, float value);
Color SetG(Color& color, float value);
Color SetB(Color& color, float value);
Color SetA(Color& color, float value);

/// Hue, saturation and value run from 0 to 1. Setting them keeps alpha and clamps nothing.
float GetH(const Color& color);
float GetS(const Color& color);
float GetV(const Color& color);
Color SetH(Color& color, float h);
Color SetS(Color& color, float s);
Color SetV(Color& color, float v);
Color SetHsv(Color& color, float h, float s, float v);

Color ComplementaryColor(const Color& color, bool inverseAlpha = false);
/// The plain mean of red, green and blue.
float GrayLevel(const Color& color);
float GetPerceivedBrightness(const Color& color);
/// The three channels as digits in base 255, so different colours can share a value.
int GetRgbValue(const Color& color);

/// Channels are clamped and then truncated, here and in the hexadecimal texts: a half gives 7f.
std::uint32_t ToArgb32(const Color& color);
/// The first argument only selects the operation.
Color FromArgb32(const Color& color, std::uint32_t argb32);

/// "#ff7f00"
std::string GetHtmlRgb(const Color& color);
std::string GetHtmlRgba(const Color& color);
/// Every "#" is dropped. A text that is too short throws OutOfRangeError, and a bad digit FormatError; either leaves
/// the colour as it was.
Color SetHtmlRgb(Color& color, std::string_view html);
Color SetHtmlRgba(Color& color, std::string_view html);

/// Gives red, green and blue the length 1 as a vector.
Color Normalize(Color& color);

/// Alpha is clamped too.
Color Clamp(const Color& color, float min, float max);
/// Each channel's bounds may come in either order.
Color Clamp(const Color& color, const Color& min, const Color& max);

}  // namespace Tavo::Extension::inline ColorExtension
