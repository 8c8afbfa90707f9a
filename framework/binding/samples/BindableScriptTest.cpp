/*
 * Joins members under one key: AutoSrc and AutoDst through attributes in Describe, and ManualDst
 * through a callback that is bound on enabling and unbound on disabling.
 */
#include "framework/binding/samples/BindableScriptTest.h"

#include "framework/binding/Corvel.h"

namespace Tavo::Sample {

void BindableScriptTest::OnEnabled() {
    BindableScript::OnEnabled();
    // The callback writes through this, so it must not outlive the script. A null text becomes an
    // empty string.
    _manualBinder = DataBinding::Corvel::BindTarget<std::optional<std::string>>(
        "Value", {this, [this](std::optional<std::string> text) { ManualDst = text.value_or(""); }});
}

void BindableScriptTest::OnDisabled() {
    BindableScript::OnDisabled();
    if (_manualBinder) _manualBinder->UnBind();
}

void BindableScriptTest::Describe(TypeBuilder<BindableScriptTest>& type) {
    using namespace DataBinding;
    type.Base<BindableScript>()
        .Field("AutoSrc", &BindableScriptTest::AutoSrc, BindValueSourceAttribute{"Value"})
        .Field("AutoDst", &BindableScriptTest::AutoDst, BindValueTargetAttribute{"Value"})
        .Field("ManualDst", &BindableScriptTest::ManualDst);
}

}  // namespace Tavo::Sample
