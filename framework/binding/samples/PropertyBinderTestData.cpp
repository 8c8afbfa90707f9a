/*
 * Looks for a label once, on creation, and rewrites its text every frame from three fields that
 * Describe exposes by name.
 */
#include "framework/binding/samples/PropertyBinderTestData.h"

#include "engine/base/text/Format.h"

namespace Tavo::Sample {

void PropertyBinderTestData::OnCreated() { Text = GetComponentInChildren<Engine::Text>(true); }

void PropertyBinderTestData::OnFrame() {
    // Without a label nothing is written. The invariant culture keeps the decimal mark the same on
    // every machine.
    if (Text) Text->SetContent(Format(Culture::Invariant(), "{0}\t{1}\t{2}", StrValue, IntValue, FloatValue));
}

void PropertyBinderTestData::Describe(TypeBuilder<PropertyBinderTestData>& type) {
    type.Base<Script>()
        .Field("Text", &PropertyBinderTestData::Text, NonSerializedAttribute{})
        .Field("StrValue", &PropertyBinderTestData::StrValue)
        .Field("IntValue", &PropertyBinderTestData::IntValue)
        .Field("FloatValue", &PropertyBinderTestData::FloatValue);
}

}  // namespace Tavo::Sample
