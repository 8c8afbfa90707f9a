/*
 * Animates one colour of a selectable's colour block and registers the tweeners for input fields,
 * sliders, toggles and selectables. Reading and writing both fetch the block from the target and
 * let ColorIn pick the colour that Property names.
 */
#include "framework/tween/catalogue/ui/ControlTweeners.h"

#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/core/tweener/TweenerAttribute.h"

namespace Tavo::Velora {

namespace {

// Points into the caller's block, so the result is valid only as long as that block. A number
// without an enumerator, such as 4, gives null.
Engine::Color* ColorIn(Engine::ColorBlock& block, ColorBlockPropertyType property) {
    switch (property) {
        case ColorBlockPropertyType::Normal: return &block.NormalColor;
        case ColorBlockPropertyType::Highlighted: return &block.HighlightedColor;
        case ColorBlockPropertyType::Pressed: return &block.PressedColor;
        case ColorBlockPropertyType::Selected: return &block.SelectedColor;
        case ColorBlockPropertyType::Disabled: return &block.DisabledColor;
    }
    return nullptr;
}

}  // namespace

TweenSelectableColorBlock& TweenSelectableColorBlock::SetColorBlock(ColorBlockPropertyType property) {
    Property = property;
    return *this;
}

Engine::Color TweenSelectableColorBlock::Value() {
    Engine::ColorBlock block = Target->Colors();
    const Engine::Color* color = ColorIn(block, Property);
    return color ? *color : block.NormalColor;
}

void TweenSelectableColorBlock::SetValue(const Engine::Color& value) {
    // The whole block is fetched, changed in one place and handed back, so that the other colours
    // keep their current values.
    Engine::ColorBlock block = Target->Colors();
    Engine::Color* color = ColorIn(block, Property);
    // Leaves before SetColors, so an unknown Property does not touch the target.
    if (!color) return;
    *color = value;
    Target->SetColors(block);
}

void TweenSelectableColorBlock::Describe(TypeBuilder<TweenSelectableColorBlock>& type) {
    type.Base<TweenValueColor<Selectable>>().Field("Property", &TweenSelectableColorBlock::Property);
}

void RegisterControlTweeners() {
    // clang-format off
    RegisterTweeners("UI", {
        {TypeOf<TweenInputFieldCaretColor>(), "Caret Color "},
        {TypeOf<TweenInputFieldSelectionColor>(), "Selection Color "},
        {TypeOf<TweenSelectableColorBlock>(), "Color Block"},
        {TypeOf<TweenSlider>(), "Value"},
        {TypeOf<TweenToggle>(), "Value"},
    });
    // clang-format on
}

}  // namespace Tavo::Velora
