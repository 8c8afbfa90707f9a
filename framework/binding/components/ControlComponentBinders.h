#pragma once

#include "framework/binding/components/ComponentBinder.h"
#include "framework/binding/components/RuntimeControlBinders.h"

// The component binders of the interface controls, each with its run-time binder.
namespace Tavo::DataBinding {

class CanvasGroupBinder : public ComponentBinder<CanvasGroup, float, RuntimeCanvasGroupBinder> {};
class ColorBinder : public ComponentBinder<Graphic, Color, RuntimeColorBinder> {};
class DropdownBinder : public ComponentBinder<Dropdown, int, RuntimeDropdownBinder> {};
class DropdownListBinder : public ComponentBinder<Dropdown, List<DropdownOption>, RuntimeDropdownListBinder> {};
class ImageBinder : public ComponentBinder<Image, Shared<Sprite>, RuntimeImageBinder> {};
class ImageFillAmountBinder : public ComponentBinder<Image, float, RuntimeImageFillAmountBinder> {};
class InputFieldBinder : public ComponentBinder<InputField, OptionalText, RuntimeInputDataBinder> {};
class RawImageBinder : public ComponentBinder<RawImage, Shared<Texture>, RuntimeRawImageBinder> {};
class ScrollbarBinder : public ComponentBinder<Scrollbar, float, RuntimeScrollbarBinder> {};
class SliderBinder : public ComponentBinder<Slider, float, RuntimeSliderBinder> {};
class TextBinder : public ComponentBinder<Text, OptionalText, RuntimeTextBinder> {};
class TextFontSizeBinder : public ComponentBinder<Text, int, RuntimeTextFontSizeBinder> {};
class ToggleBinder : public ComponentBinder<Toggle, bool, ToggleDataBinder> {};

}  // namespace Tavo::DataBinding
