/*
 * Converts colours to and from hue, saturation and value, and reads HTML-style codes. A colour
 * name is replaced by its hex code, which goes through the same parser again, so each code in the
 * table must start with '#'.
 */
#include "engine/base/maths/Color.h"

#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "engine/base/Hash.h"
#include "engine/base/Numeric.h"

namespace Tavo::inline Engine {

namespace {

constexpr std::pair<std::string_view, std::string_view> HtmlNames[] = {
    {"red", "#f00"},          {"cyan", "#0ff"},      {"blue", "#00f"},      {"darkblue", "#0000a0"},
    {"lightblue", "#add8e6"}, {"purple", "#800080"}, {"yellow", "#ff0"},    {"lime", "#0f0"},
    {"fuchsia", "#f0f"},      {"white", "#fff"},     {"silver", "#c0c0c0"}, {"grey", "#808080"},
    {"gray", "#808080"},      {"black", "#000"},     {"orange", "#ffa500"}, {"brown", "#a52a2a"},
    {"maroon", "#800000"},    {"green", "#008000"},  {"olive", "#808000"},  {"navy", "#000080"},
    {"teal", "#008080"},      {"aqua", "#0ff"},      {"magenta", "#f0f"},   {"transparent", "#0000"}};

}  // namespace

Color Color::HSVToRGB(float hue, float saturation, float value) {
    const auto channel = [&](float offset) {
        // The sector makes a clamped ramp that says how much to take off the full value. At hue 0,
        // red has sector 5 and loses nothing, while green (3) and blue (1) lose the full share,
        // which gives red.
        const float sector = Mathf::Repeat(offset + hue * 6, 6);
        return value - value * saturation * Mathf::Clamp01(std::min(sector, 4 - sector));
    };
    return {channel(5), channel(3), channel(1)};
}

void Color::RGBToHSV(const Color& color, float& hue, float& saturation, float& value) {
    const auto [r, g, b, a] = color;
    value = color.MaxColorComponent();
    const float spread = value - std::min({r, g, b});
    // Black would divide by zero.
    saturation = value == 0 ? 0 : spread / value;
    hue = 0;
    // Greys have no hue, and the division below needs a spread above zero.
    if (spread == 0) return;
    // The strongest channel picks the third of the circle. Magenta gives (0 - 1) / 6, which is
    // negative and wraps to 5/6.
    hue = (value == r ? (g - b) / spread : value == g ? 2 + (b - r) / spread : 4 + (r - g) / spread) / 6;
    if (hue < 0) hue += 1;
}

std::optional<Color> Color::ParseHtml(std::string_view text) {
    if (!text.starts_with('#')) {
        // Only the given text is lowered, so names in the table must be in lower case. The
        // unsigned parameter keeps tolower within its valid range.
        const auto lower = [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); };
        for (const auto& [name, code] : HtmlNames)
            if (std::ranges::equal(text, name, {}, lower)) return ParseHtml(code);
        return std::nullopt;
    }
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Black is opaque, so a code without alpha digits keeps an alpha of 1.
    Color color = Black();
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned level = 0;
        const char* end = text.data() + digits;
        // Stopping short of the end means a character that is not a hex digit, as in "1g".
        if (std::from_chars(text.data(), end, level, 16).ptr != end) return std::nullopt;
        // A single digit stands for itself doubled: 8 becomes 8 * 17 = 136, or 0x88.
        color[channel] = static_cast<float>(digits == 1 ? level * 17 : level) / 255;
    }
    return color;
}

std::size_t Color::Hash() const { return HashOf(R, G, B, A); }

std::string Color::ToString() const { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", R, G, B, A); }

}  // namespace Tavo::inline Engine
