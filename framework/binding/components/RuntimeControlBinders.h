#pragma once

#include <optional>
#include <string>

#include "engine/render/texture/Sprite.h"
#include "engine/render/texture/Texture.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"
#include "framework/binding/components/ControlBinders.h"
#include "framework/binding/core/CollectionBinders.h"

// The run-time binders of the interface controls: a line for each member that binding reads and writes.
namespace Tavo::DataBinding {

using OptionalText = std::optional<std::string>;

// Polled.
class RuntimeCanvasGroupBinder
    : public PolledControlBinder<CanvasGroup, float, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha> {};
class RuntimeColorBinder : public PolledControlBinder<Graphic, Color, &Graphic::Color, &Graphic::SetColor> {};
class RuntimeDropdownListBinder
    : public PolledControlBinder<Dropdown, List<DropdownOption>, &Dropdown::Options, &Dropdown::SetOptions,
                                 DataBinderList<Dropdown, List<DropdownOption>>> {};
class RuntimeImageBinder : public PolledControlBinder<Image, Shared<Sprite>, &Image::Sprite, &Image::SetSprite> {};
class RuntimeImageFillAmountBinder
    : public PolledControlBinder<Image, float, &Image::FillAmount, &Image::SetFillAmount> {};
class RuntimeRawImageBinder
    : public PolledControlBinder<RawImage, Shared<Texture>, &RawImage::Texture, &RawImage::SetTexture> {};
class RuntimeTextBinder : public PolledControlBinder<Text, OptionalText, &Text::Content, &Text::SetContent> {};
class RuntimeTextFontSizeBinder : public PolledControlBinder<Text, int, &Text::FontSize, &Text::SetFontSize> {};

// Driven by the control's change event.
class RuntimeDropdownBinder
    : public EventControlBinder<Dropdown, int, &Dropdown::Value, &Dropdown::SetValue, &Dropdown::OnValueChanged> {};
class RuntimeInputDataBinder : public EventControlBinder<InputField, OptionalText, &InputField::Content,
                                                         &InputField::SetContent, &InputField::OnValueChanged> {};
class RuntimeScrollbarBinder
    : public EventControlBinder<Scrollbar, float, &Scrollbar::Value, &Scrollbar::SetValue, &Scrollbar::OnValueChanged> {
};
class RuntimeSliderBinder
    : public EventControlBinder<Slider, float, &Slider::Value, &Slider::SetValue, &Slider::OnValueChanged> {};
class ToggleDataBinder
    : public EventControlBinder<Toggle, bool, &Toggle::IsOn, &Toggle::SetIsOn, &Toggle::OnValueChanged> {};

}  // namespace Tavo::DataBinding
