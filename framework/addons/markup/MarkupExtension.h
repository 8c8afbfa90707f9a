#pragma once

#include "framework/addons/markup/Tindle.h"

// Not inline, or `Color` would hide the engine's type in all of the markup namespace.
namespace Tavo::UI::Markup::MarkupExtension {

/// These take a text, or anything else by its text form.
inline std::string ToMarkup(const Value& value, AdapterList adapters) {
    return Tindle::Create(value.ToString(), adapters);
}
inline std::string ToMarkup(const Value& value, const Engine::Color& color) {
    return ToMarkup(value, {Tindle::Color(color)});
}

inline std::string Color(std::string_view text, const Engine::Color& color) { return ToMarkup(text, color); }
inline std::string Bold(std::string_view text) { return Tindle::Bold.ToString(text); }
inline std::string Italic(std::string_view text) { return Tindle::Italic.ToString(text); }

}  // namespace Tavo::UI::Markup::MarkupExtension
