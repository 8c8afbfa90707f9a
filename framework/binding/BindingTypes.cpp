/*
 * Registers the binding types with the reflection registry and hooks the updater's start to the
 * application. It has to run before a scene that names one of these types is loaded, and before
 * BeforeFirstScene is raised.
 */
#include "framework/binding/BindingTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Application.h"
#include "framework/binding/components/ControlComponentBinders.h"
#include "framework/binding/components/FormatValueBinder.h"
#include "framework/binding/components/PropertyBinder.h"
#include "framework/binding/core/BindUpdater.h"
#include "framework/binding/members/TypeBinder.h"
#include "framework/binding/richtext/RichTextBinders.h"
#include "framework/binding/samples/BindableScriptTest.h"
#include "framework/binding/samples/CorvelSampleGameManager.h"
#include "framework/binding/samples/PropertyBinderTestData.h"

namespace Tavo::DataBinding {

void RegisterBindingTypes() {
    Registry::Register<BindUpdater, TypeBinder>();
    // A new component binder has to join this list before scenes can name it.
    Registry::Register<CanvasGroupBinder, ColorBinder, DropdownBinder, DropdownListBinder, ImageBinder,
                       ImageFillAmountBinder, InputFieldBinder, RawImageBinder, ScrollbarBinder, SliderBinder,
                       TextBinder, TextFontSizeBinder, TextFormatValueBinder, ToggleBinder, PropertyBinder>();
    Registry::Register<RichTextBinder, RichTextFormatValueBinder>();
    Registry::Register<Sample::BindableScriptTest, Sample::CorvelSampleGameManager, Sample::PropertyBinderTestData>();
    // Init is only hooked here. It runs when the application raises the event, by which time the
    // types above are registered.
    Application::BeforeFirstScene += BindUpdater::Init;
}

}  // namespace Tavo::DataBinding
