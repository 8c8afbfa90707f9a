#include "framework/addons/markup/Tindle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Numeric.h"

namespace Tavo::UI::Markup::Tindle {
namespace {

using Parts = std::initializer_list<Value>;

/// `parts` stand between the tag's name and its closing bracket.
std::string Opening(std::string_view tag, Parts parts) { return fmt::format("<{}{}>", tag, BuildStr(parts)); }

MarkupAdapter Pair(std::string_view tag, Parts parts = {}) { return {Opening(tag, parts), fmt::format("</{}>", tag)}; }

MarkupAdapter Single(std::string_view tag, Parts parts) { return MarkupAdapter(Opening(tag, parts)); }

MarkupAdapter Quoted(std::string_view tag, std::string_view text) { return Pair(tag, {"=\"", text, "\""}); }

MarkupAdapter Sized(std::string_view tag, const Value& size, SizeFormat format) {
    return Pair(tag, {"=", size, GetSizeUnit(format)});
}

MarkupAdapter Tinted(const MarkupAdapter& sprite, const Engine::Color& color) {
    std::string mark = sprite.SingleMark();
    return MarkupAdapter(mark.insert(mark.size() - 1, " color=" + ColorToMarkup(color)));
}

std::string ChannelText(float channel) {
    return fmt::format("{:02x}", static_cast<std::uint32_t>(TruncateTo(channel * 255)));
}

}  // namespace

const MarkupAdapter Red = Color({1, 0, 0, 1});
const MarkupAdapter Green = Color({0, 1, 0, 1});
const MarkupAdapter Blue = Color({0, 0, 1, 1});
const MarkupAdapter White = Color({1, 1, 1, 1});
const MarkupAdapter Black = Color({0, 0, 0, 1});
const MarkupAdapter Yellow = Color({1, 0.92156857f, 0.015686279f, 1});
const MarkupAdapter Cyan = Color({0, 1, 1, 1});
const MarkupAdapter Magenta = Color({1, 0, 1, 1});
const MarkupAdapter Gray = Color({0.5f, 0.5f, 0.5f, 1});
const MarkupAdapter Clear = Color({0, 0, 0, 0});
const MarkupAdapter Bold("<b>", "</b>");
const MarkupAdapter Italic("<i>", "</i>");
const MarkupAdapter AlignLeft("<align=\"left\">", "</align>");
const MarkupAdapter AlignCenter("<align=\"center\">", "</align>");
const MarkupAdapter AlignRight("<align=\"right\">", "</align>");
const MarkupAdapter Lowercase("<lowercase>", "</lowercase>");
const MarkupAdapter Uppercase("<uppercase>", "</uppercase>");
const MarkupAdapter AllCaps("<allcaps>", "</allcaps>");
const MarkupAdapter SmallCaps("<smallcaps>", "</smallcaps>");
const MarkupAdapter Noparse("<noparse>", "</noparse>");
const MarkupAdapter NoBreakingSpaces("<nobr>", "</nobr>");
const MarkupAdapter PageBreak("<page>", "</page>");
const MarkupAdapter Underline("<u>", "</u>");
const MarkupAdapter Strikethrough("<s>", "</s>");
const MarkupAdapter Superscript("<sup>", "</sup>");
const MarkupAdapter Subscript("<sub>", "</sub>");

std::string Create(std::string_view text, AdapterList adapters) {
    std::string marked(text);
    for (const AdapterArgument& argument : adapters) marked = argument.Adapter.ToString(marked);
    return marked;
}

std::string ColorToMarkup(const Engine::Color& color) {
    return '#' + ChannelText(color.R) + ChannelText(color.G) + ChannelText(color.B) + ChannelText(color.A);
}

std::string_view GetSizeUnit(SizeFormat format) {
    if (format == SizeFormat::FontUnits) return "em";
    return format == SizeFormat::Percentages ? "%" : "";
}

std::string BuildStr(Parts parts) {
    std::string text;
    for (const Value& part : parts) text += part.ToString();
    return text;
}

MarkupAdapter Color(const Engine::Color& color) { return {"<color=" + ColorToMarkup(color) + '>', "</color>"}; }
MarkupAdapter Alpha(float alpha) { return Pair("alpha", {"=#", ChannelText(std::clamp(alpha, 0.0f, 1.0f))}); }
MarkupAdapter Mark(const Engine::Color& color) { return Pair("mark", {"=", ColorToMarkup(color)}); }
MarkupAdapter Size(int size) { return Size(std::max(size, 1), SizeFormat::Pixels); }
MarkupAdapter Size(int size, SizeFormat format) { return Sized("size", size, format); }
std::string Size(std::string_view text, int size) { return Size(size).ToString(text); }
MarkupAdapter Material(int index) { return Pair("material", {"=", std::max(index, 0)}); }

MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height) {
    return Pair("quad", {" material=", std::max(materialIndex, 0), " size=", size, " x=", x, " y=", y, " width=", width,
                         " height=", height});
}

MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height) {
    return Pair("quad", {" name=", name, " size=", std::max(size, 0), " x=", x, " y=", y, " width=", width,
                         " height=", height});
}

MarkupAdapter Font(std::string_view fontAssetName) { return Quoted("font", fontAssetName); }
MarkupAdapter Link(std::string_view id) { return Quoted("link", id); }
MarkupAdapter Style(std::string_view style) { return Quoted("style", style); }
MarkupAdapter CharacterSpace(float size, SizeFormat format) { return Sized("cspace", size, format); }
MarkupAdapter Indentation(float size, SizeFormat format) { return Sized("indent", size, format); }
MarkupAdapter LineHeight(int percentages) { return Sized("line-height", percentages, SizeFormat::Percentages); }
MarkupAdapter LineIndentation(float size, SizeFormat format) { return Sized("line-indent", size, format); }
MarkupAdapter Margin(float size, SizeFormat format) { return Sized("margin", size, format); }
MarkupAdapter MonoSpace(float size, SizeFormat format) { return Sized("mspace", size, format); }
MarkupAdapter Width(int size, SizeFormat format) { return Sized("width", size, format); }

MarkupAdapter HorizontalPosition(int size, SizeFormat format) {
    return Single("pos", {"=", size, GetSizeUnit(format)});
}
MarkupAdapter HorizontalSpace(int size, SizeFormat format) { return Single("space", {"=", size, GetSizeUnit(format)}); }
MarkupAdapter VerticalOffset(int size, SizeFormat format) {
    return Single("voffset", {"=", size, GetSizeUnit(format)});
}

MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName) {
    return Single("sprite", {"=", assetName, " name=", spriteName});
}

MarkupAdapter Sprite(std::string_view assetName, int index) {
    return Single("sprite", {"=", assetName, " index=", index});
}
MarkupAdapter Sprite(std::string_view spriteName) { return Sprite("", spriteName); }
MarkupAdapter Sprite(int index) { return Single("sprite", {"=", index}); }

MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName, const Engine::Color& color) {
    return Tinted(Sprite(assetName, spriteName), color);
}

MarkupAdapter Sprite(std::string_view assetName, int index, const Engine::Color& color) {
    return Tinted(Sprite(assetName, index), color);
}

MarkupAdapter Sprite(std::string_view spriteName, const Engine::Color& color) {
    return Tinted(Sprite(spriteName), color);
}
MarkupAdapter Sprite(int index, const Engine::Color& color) { return Tinted(Sprite(index), color); }

}  // namespace Tavo::UI::Markup::Tindle
