/*
 * Makes tweeners for `Text` by binding the shared templates to its color, content and layout
 * properties, then has macros produce their factories. Each is a struct of its own rather than an
 * alias, so that `TypeOf` can tell it apart in the catalogue.
 */
#pragma once

#include "engine/ui/text/Text.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/ui/GraphicColorAccess.h"
#include "framework/tween/catalogue/ui/LabelTweeners.h"

namespace Tavo::Velora {

struct TweenTextAlpha : UnitRange<AccessTweener<AlphaAccess<GraphicColorAccess<Text>>>> {};
struct TweenTextColor : AccessTweener<GraphicColorAccess<Text>> {};
struct TweenTextContent : ContentTweener<Text> {};
// The getter and the setter are template arguments, so renaming either in `Text` breaks the build
// here and not a lookup at run time.
struct TweenTextFontSize : BoundTweener<Text, &Text::FontSize, &Text::SetFontSize> {};
struct TweenTextFormatNumber : FormatNumberTweener<Text> {};
struct TweenTextLineSpacing : BoundTweener<Text, &Text::LineSpacing, &Text::SetLineSpacing> {};
struct TweenTextTyper : TyperTweener<Text> {};

// The plain macro serves tweeners that need no extra setting; the `_WITH` form ends in a statement
// that passes its additional parameter on to the tweener.
TAVO_TWEEN_FACTORY(TweenTextAlpha, Alpha, TextExtension, TweenAlpha)
TAVO_COLOR_TWEEN_FACTORY(TweenTextColor, Color, TextExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenTextFontSize, FontSize, TextExtension, TweenFontSize)
TAVO_TWEEN_FACTORY(TweenTextLineSpacing, LineSpacing, TextExtension, TweenLineSpacing)
TAVO_TWEEN_FACTORY_WITH(TweenTextFormatNumber, FormatNumber, TextExtension, TweenFormatNumber,
                        (std::string_view format), (), tweener.SetFormat(format))
TAVO_TWEEN_FACTORY_WITH(TweenTextContent, TextContent, TextExtension, TweenTextContent, (), (StrictBool richText),
                        tweener.SetRichText(richText))
TAVO_TWEEN_FACTORY_WITH(TweenTextTyper, TextTyper, TextExtension, TweenTextTyper, (), (StrictBool richText),
                        tweener.SetRichText(richText))

}  // namespace Tavo::Velora
