/*
 * Files the tweeners for `Text` in the catalogue under the group "UI Text", each type paired with
 * its label. The entries mirror the structs in the header, so a struct added there needs an entry
 * here.
 */
#include "framework/tween/catalogue/ui/TextTweeners.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

void RegisterTextTweeners() {
    // clang-format off
    RegisterTweeners("UI Text", {
        {TypeOf<TweenTextAlpha>(), "Alpha"},
        {TypeOf<TweenTextColor>(), "Color"},
        {TypeOf<TweenTextContent>(), "Content"},
        {TypeOf<TweenTextFontSize>(), "Font Size"},
        {TypeOf<TweenTextFormatNumber>(), "Format Number"},
        {TypeOf<TweenTextLineSpacing>(), "Line Spacing"},
        {TypeOf<TweenTextTyper>(), "Typer"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
