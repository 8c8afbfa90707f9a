/*
 * Defines tweeners for input field colours, slider values, toggle interactability and selectable
 * colours, with the factories that create them. Most only bind a getter and a setter of the
 * control, while the colour block tweener chooses its colour at run time.
 */
#pragma once

#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "framework/tween/catalogue/kinds/Factories.h"

namespace Tavo::Velora {

struct TweenInputFieldCaretColor : BoundTweener<InputField, &InputField::CaretColor, &InputField::SetCaretColor> {};
struct TweenInputFieldSelectionColor
    : BoundTweener<InputField, &InputField::SelectionColor, &InputField::SetSelectionColor> {};
struct TweenSlider : BoundTweener<Slider, &Slider::Value, &Slider::SetValue> {};
/// Switches whether the toggle can be used, not whether it is on.
struct TweenToggle : BoundTweener<Toggle, &Toggle::Interactable, &Toggle::SetInteractable> {};

// Disabled is 5, not 4, so the values have a gap and must not be used as indices into a list of
// five.
enum class ColorBlockPropertyType { Normal, Highlighted, Pressed, Selected, Disabled = 5 };
TAVO_ENUM(ColorBlockPropertyType, Normal, Highlighted, Pressed, Selected, Disabled)

struct TweenSelectableColorBlock : TweenValueColor<Selectable> {
    /// Survives `Reset`. Any other number reads the normal colour and writes nothing.
    ColorBlockPropertyType Property = ColorBlockPropertyType::Normal;

    // Returns the tweener for chaining. Choose the property before values are read or written,
    // since both look it up anew on every call.
    TweenSelectableColorBlock& SetColorBlock(ColorBlockPropertyType property);
    // Overridden by hand because the colour depends on Property, which a fixed getter in a
    // template argument cannot express.
    Engine::Color Value() override;
    void SetValue(const Engine::Color& value) override;

    static void Describe(TypeBuilder<TweenSelectableColorBlock>& type);
};

TAVO_COLOR_TWEEN_FACTORY(TweenInputFieldCaretColor, CaretColor, InputFieldExtension, TweenCaretColor)
TAVO_COLOR_TWEEN_FACTORY(TweenInputFieldSelectionColor, SelectionColor, InputFieldExtension, TweenSelectionColor)
TAVO_TWEEN_FACTORY(TweenSlider, Value, SliderExtension, TweenValue)
TAVO_TWEEN_FORMS(TweenToggle, Value, ToggleExtension, TweenValue, StrictBool, , (), ())
TAVO_TWEEN_FACTORY_WITH(TweenSelectableColorBlock, ColorBlock, SelectableExtension, TweenColorBlock,
                        (ColorBlockPropertyType property), (), tweener.SetColorBlock(property))

}  // namespace Tavo::Velora
