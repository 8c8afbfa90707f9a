/*
 * Registers the component that drives per-character effects, then hands the tween catalogue one
 * table for the "RichText" category. A row pairs a tweener type with its label, a number and the
 * shared icon path. The tweeners that act on the whole label carry 0, while the per-character ones
 * are numbered from 100 to 105.
 */
#include "framework/tween/richtext/RichTextTweeners.h"

#include "engine/reflect/Registry.h"
#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"
#include "framework/tween/richtext/RichTextPerCharTweeners.h"

namespace Tavo::Velora {

void RegisterRichTextTweeners() {
    using VeloraRichText::IconPath;

    // The handler is a component and not a tweener, so it goes to the registry by itself and has
    // no row in the table below.
    Registry::Register<VeloraRichTextPerCharEffectHandler>();
    // clang-format off
    RegisterTweeners("RichText", {
        {TypeOf<TweenRichTextTextAlpha>(), "Alpha", 0, IconPath},
        {TypeOf<TweenRichTextTextCharacterSpacing>(), "Character Spacing", 0, IconPath},
        {TypeOf<TweenRichTextTextColor>(), "Color", 0, IconPath},
        {TypeOf<TweenRichTextTextContent>(), "Content", 0, IconPath},
        {TypeOf<TweenRichTextTextFontSize>(), "Font Size", 0, IconPath},
        {TypeOf<TweenRichTextTextFormatNumber>(), "Format Number", 0, IconPath},
        {TypeOf<TweenRichTextTextLineSpacing>(), "Line Spacing", 0, IconPath},
        {TypeOf<TweenRichTextTextParagraphSpacing>(), "Paragraph Spacing", 0, IconPath},
        {TypeOf<TweenRichTextTextTyper>(), "Typer ", 0, IconPath},
        {TypeOf<TweenRichTextTextWordSpacing>(), "Word Spacing", 0, IconPath},
        {TypeOf<TweenRichTextPerCharAlpha>(), "Per-Char Alpha", 100, IconPath},
        {TypeOf<TweenRichTextPerCharColor>(), "Per-Char Color", 101, IconPath},
        {TypeOf<TweenRichTextPerCharGlitch>(), "Per-Char Glitch", 102, IconPath},
        {TypeOf<TweenRichTextPerCharPosition>(), "Per-Char Position", 103, IconPath},
        {TypeOf<TweenRichTextPerCharRotation>(), "Per-Char Rotation", 104, IconPath},
        {TypeOf<TweenRichTextPerCharScale>(), "Per-Char Scale", 105, IconPath},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
