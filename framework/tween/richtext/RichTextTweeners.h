/*
 * Defines the tweeners that animate a whole RichText label, and the factory functions for them. A
 * tweener here is an empty struct over a shared template that holds the behaviour; the struct
 * gives the instantiation a type name of its own, by which the registration table lists it. The
 * factories come from macros expanded inside VeloraRichText, and the alias at the end makes
 * RichTextExtension reachable from the enclosing namespace.
 */
#pragma once

#include "engine/ui/text/RichText.h"
#include "framework/tween/catalogue/kinds/Factories.h"
#include "framework/tween/catalogue/ui/GraphicColorAccess.h"
#include "framework/tween/catalogue/ui/LabelTweeners.h"

namespace Tavo::Velora {

// This wraps the same colour access that the colour tweener uses, so both reach the label by one
// route.
struct TweenRichTextTextAlpha : AccessTweener<AlphaAccess<GraphicColorAccess<RichText>>> {};
struct TweenRichTextTextColor : AccessTweener<GraphicColorAccess<RichText>> {};
struct TweenRichTextTextContent : ContentTweener<RichText> {};
struct TweenRichTextTextFormatNumber : FormatNumberTweener<RichText> {};
struct TweenRichTextTextTyper : TyperTweener<RichText> {};
// The getter and setter are template arguments, so the property is fixed at compile time. Another
// numeric property needs such a struct, a factory line below and a row in the registration table.
struct TweenRichTextTextCharacterSpacing
    : BoundTweener<RichText, &RichText::CharacterSpacing, &RichText::SetCharacterSpacing> {};
struct TweenRichTextTextFontSize : BoundTweener<RichText, &RichText::FontSize, &RichText::SetFontSize> {};
struct TweenRichTextTextLineSpacing : BoundTweener<RichText, &RichText::LineSpacing, &RichText::SetLineSpacing> {};
struct TweenRichTextTextParagraphSpacing
    : BoundTweener<RichText, &RichText::ParagraphSpacing, &RichText::SetParagraphSpacing> {};
struct TweenRichTextTextWordSpacing : BoundTweener<RichText, &RichText::WordSpacing, &RichText::SetWordSpacing> {};

namespace VeloraRichText {

// Inline, so that all source files that include the header share one constant.
inline constexpr const char* IconPath = "Icon/RichText";

TAVO_TWEEN_FACTORY(TweenRichTextTextAlpha, Alpha, RichTextExtension, TweenAlpha)
TAVO_COLOR_TWEEN_FACTORY(TweenRichTextTextColor, Color, RichTextExtension, TweenColor)
TAVO_TWEEN_FACTORY(TweenRichTextTextCharacterSpacing, CharacterSpacing, RichTextExtension, TweenCharacterSpacing)
TAVO_TWEEN_FACTORY(TweenRichTextTextFontSize, FontSize, RichTextExtension, TweenFontSize)
TAVO_TWEEN_FACTORY(TweenRichTextTextLineSpacing, LineSpacing, RichTextExtension, TweenLineSpacing)
TAVO_TWEEN_FACTORY(TweenRichTextTextParagraphSpacing, ParagraphSpacing, RichTextExtension, TweenParagraphSpacing)
TAVO_TWEEN_FACTORY(TweenRichTextTextWordSpacing, WordSpacing, RichTextExtension, TweenWordSpacing)
TAVO_TWEEN_FACTORY_WITH(TweenRichTextTextFormatNumber, FormatNumber, RichTextExtension, TweenFormatNumber,
                        (std::string_view formatText), (), tweener.SetFormat(formatText))
TAVO_TWEEN_FACTORY_WITH(TweenRichTextTextContent, TextContent, RichTextExtension, TweenTextContent, (),
                        (StrictBool richText), tweener.SetRichText(richText))
TAVO_TWEEN_FACTORY_WITH(TweenRichTextTextTyper, TextTyper, RichTextExtension, TweenTextTyper, (), (StrictBool richText),
                        tweener.SetRichText(richText))

}  // namespace VeloraRichText

namespace RichTextExtension = VeloraRichText::RichTextExtension;

}  // namespace Tavo::Velora
