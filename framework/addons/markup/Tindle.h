#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/base/maths/Color.h"
#include "engine/base/value/Value.h"
#include "framework/addons/markup/MarkupAdapter.h"

namespace Tavo::UI::Markup {

enum class SizeFormat { Pixels, FontUnits, Percentages };

/// Refers to an adapter of any class for the length of a call, so that a list can hold ones made on the spot.
struct AdapterArgument {
    AdapterArgument(const MarkupAdapter& adapter) : Adapter(adapter) {}  // NOLINT(google-explicit-constructor)
    const MarkupAdapter& Adapter;
};
using AdapterList = std::initializer_list<AdapterArgument>;

/// The vocabulary of rich-text tags: `Tindle::Create("Sold!", {Tindle::Bold, Tindle::Size(40)})`. Any thread may
/// use it.
namespace Tindle {

/// Applies the adapters in order, so the first is the innermost.
std::string Create(std::string_view text, AdapterList adapters);

/// "#rrggbbaa". Channels are truncated and not clamped.
std::string ColorToMarkup(const Engine::Color& color);
std::string_view GetSizeUnit(SizeFormat format);
/// The parts' texts, one after the other.
std::string BuildStr(std::initializer_list<Value> parts);

extern const MarkupAdapter Red, Green, Blue, White, Black, Yellow, Cyan, Magenta, Gray, Clear;
extern const MarkupAdapter Bold, Italic, Underline, Strikethrough, Superscript, Subscript;
extern const MarkupAdapter AlignLeft, AlignCenter, AlignRight;
extern const MarkupAdapter Lowercase, Uppercase, AllCaps, SmallCaps;
extern const MarkupAdapter Noparse, NoBreakingSpaces, PageBreak;

// Pairs, which wrap the text.
MarkupAdapter Color(const Engine::Color& color);
MarkupAdapter Alpha(float alpha);
MarkupAdapter Mark(const Engine::Color& color);
/// At least 1.
MarkupAdapter Size(int size);
MarkupAdapter Size(int size, SizeFormat format);
std::string Size(std::string_view text, int size);
MarkupAdapter Material(int index);
MarkupAdapter Quad(int materialIndex, int size, float x, float y, float width, float height);
MarkupAdapter Quad(std::string_view name, int size, float x, float y, float width, float height);
MarkupAdapter Font(std::string_view fontAssetName);
MarkupAdapter Link(std::string_view id);
MarkupAdapter Style(std::string_view style);
MarkupAdapter CharacterSpace(float size, SizeFormat format);
MarkupAdapter Indentation(float size, SizeFormat format);
MarkupAdapter LineHeight(int percentages);
MarkupAdapter LineIndentation(float size, SizeFormat format);
MarkupAdapter Margin(float size, SizeFormat format);
MarkupAdapter MonoSpace(float size, SizeFormat format);
MarkupAdapter Width(int size, SizeFormat format);

// Single marks, which replace it.
MarkupAdapter HorizontalPosition(int size, SizeFormat format);
MarkupAdapter HorizontalSpace(int size, SizeFormat format);
MarkupAdapter VerticalOffset(int size, SizeFormat format);
MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName);
MarkupAdapter Sprite(std::string_view assetName, int index);
MarkupAdapter Sprite(std::string_view spriteName);
MarkupAdapter Sprite(int index);
MarkupAdapter Sprite(std::string_view assetName, std::string_view spriteName, const Engine::Color& color);
MarkupAdapter Sprite(std::string_view assetName, int index, const Engine::Color& color);
MarkupAdapter Sprite(std::string_view spriteName, const Engine::Color& color);
MarkupAdapter Sprite(int index, const Engine::Color& color);

}  // namespace Tindle
}  // namespace Tavo::UI::Markup
