/*
 * Reads and rewrites colours through channels, HSV, packed integers and hexadecimal text. Packing
 * and printing share one conversion from channel to byte, and both text setters share one parser.
 * The HSV setters read the parts they keep from the current colour, convert back to RGB and then
 * assign. Setters build the whole new value before they touch the caller's colour.
 */
#include "framework/extension/colour/ColorExtension.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/base/Numeric.h"
#include "engine/base/maths/Color32.h"
#include "engine/base/maths/VectorGeometry.h"

namespace Tavo::Extension::inline ColorExtension {
namespace {

Color SetChannel(Color& color, float Color::*channel, float value) {
    color.*channel = Mathf::Clamp01(value);
    return color;
}

Vector3 HsvOf(const Color& color) {
    Vector3 hsv;
    Color::RGBToHSV(color, hsv.X, hsv.Y, hsv.Z);
    return hsv;
}

std::uint32_t ByteOf(float channel) { return TruncateTo<std::uint8_t>(channel * 255); }

// Works on its own copy, so a bad third field cannot leave the caller with two new channels. With
// three channels, alpha stays as it was.
Color WithParsedChannels(Color color, std::string_view html, int channels) {
    std::string digits(html);
    std::erase(digits, '#');
    // Checked first, because the loop reads two characters per channel without looking for the
    // end. Digits beyond those needed are ignored.
    if (std::ssize(digits) < 2 * channels) throw OutOfRangeError("The colour text is too short.");
    const char* field = digits.data();
    for (int i = 0; i < channels; ++i, field += 2) {
        std::uint8_t byte = 0;
        // Parsing stops at the first character that is not a hexadecimal digit, so "1g" ends one
        // short and is refused. Two digits never exceed 255.
        if (std::from_chars(field, field + 2, byte, 16).ptr != field + 2) throw FormatError();
        color[i] = byte / 255.0f;
    }
    return color;
}

}  // namespace

Color SetR(Color& color, float value) { return SetChannel(color, &Color::R, value); }
Color SetG(Color& color, float value) { return SetChannel(color, &Color::G, value); }
Color SetB(Color& color, float value) { return SetChannel(color, &Color::B, value); }
Color SetA(Color& color, float value) { return SetChannel(color, &Color::A, value); }

float GetH(const Color& color) { return HsvOf(color).X; }
float GetS(const Color& color) { return HsvOf(color).Y; }
float GetV(const Color& color) { return HsvOf(color).Z; }
Color SetH(Color& color, float h) { return SetHsv(color, h, GetS(color), GetV(color)); }
Color SetS(Color& color, float s) { return SetHsv(color, GetH(color), s, GetV(color)); }
Color SetV(Color& color, float v) { return SetHsv(color, GetH(color), GetS(color), v); }
// Alpha is read before the assignment takes place, so the old alpha survives.
Color SetHsv(Color& color, float h, float s, float v) { return color = Color::HSVToRGB(h, s, v).WithAlpha(color.A); }

Color ComplementaryColor(const Color& color, bool inverseAlpha) {
    // Alpha is set apart because the subtraction covers it too. Orange (1, 0.5, 0) becomes (0,
    // 0.5, 1).
    return (Color::White() - color).WithAlpha(inverseAlpha ? 1 - color.A : color.A);
}

float GrayLevel(const Color& color) { return (color.R + color.G + color.B) / 3; }

float GetPerceivedBrightness(const Color& color) {
    // The weights add up to 1, so white gives 1.
    return std::sqrt(0.241f * color.R * color.R + 0.691f * color.G * color.G + 0.068f * color.B * color.B);
}

int GetRgbValue(const Color& color) {
    int value = 0;
    // Each pass shifts the earlier digits up by 255: the digits (0, 1, 0) and (0, 0, 255) both end
    // as 255.
    for (float channel : {color.R, color.G, color.B})
        value = WrappingAdd(WrappingMultiply(value, 255), TruncateTo(channel * 255));
    return value;
}

std::uint32_t ToArgb32(const Color& color) {
    // The bytes are already unsigned 32-bit values, so shifting alpha by 24 cannot run into a sign
    // bit.
    return ByteOf(color.A) << 24 | ByteOf(color.R) << 16 | ByteOf(color.G) << 8 | ByteOf(color.B);
}

Color FromArgb32(const Color&, std::uint32_t argb32) {
    const auto byte = [=](int shift) { return static_cast<std::uint8_t>(argb32 >> shift); };
    return Color32(byte(16), byte(8), byte(0), byte(24));
}

// Alpha 0 empties the top byte; otherwise the number would print with eight digits.
std::string GetHtmlRgb(const Color& color) { return fmt::format("#{:06x}", ToArgb32(color.WithAlpha(0))); }

// Alpha goes last here, although the packed integer has it first.
std::string GetHtmlRgba(const Color& color) { return fmt::format("{}{:02x}", GetHtmlRgb(color), ByteOf(color.A)); }

Color SetHtmlRgb(Color& color, std::string_view html) { return color = WithParsedChannels(color, html, 3); }

Color SetHtmlRgba(Color& color, std::string_view html) { return color = WithParsedChannels(color, html, 4); }

Color Normalize(Color& color) { return color = Color(Vector4(Vector4(color).XYZ().Normalized(), color.A)); }

Color Clamp(const Color& color, float min, float max) {
    return VectorGeometry::ClampComponents(color, Color(min, min, min, min), Color(max, max, max, max));
}

Color Clamp(const Color& color, const Color& min, const Color& max) {
    const Vector4 a(min), b(max);
    // Sorting the bounds channel by channel lets red's be swapped while green's are not.
    return VectorGeometry::ClampComponents(color, Color(Vector4::Min(a, b)), Color(Vector4::Max(a, b)));
}

}  // namespace Tavo::Extension::inline ColorExtension
