/*
 * Fits the shared binder templates to the RichText label, so that its content can be bound as
 * optional text or through a format. The polled binder takes the label's getter and setter as
 * template arguments.
 */
#pragma once

#include "engine/ui/text/RichText.h"
#include "framework/binding/components/ControlComponentBinders.h"
#include "framework/binding/components/FormatValueBinder.h"

// The binders of the rich-text label.
namespace Tavo::DataBinding {

class RuntimeRichTextBinder
    : public PolledControlBinder<RichText, OptionalText, &RichText::Content, &RichText::SetContent> {};
class RichTextBinder : public ComponentBinder<RichText, OptionalText, RuntimeRichTextBinder> {};

class RuntimeRichTextFormatValueBinder : public RuntimeFormatValueBinderOf<RichText> {};
class RichTextFormatValueBinder : public FormatValueBinderOf<RichText, RuntimeRichTextFormatValueBinder> {};

}  // namespace Tavo::DataBinding
