#pragma once

#include <string>

#include "framework/binding/core/RuntimeValueBinder.h"
#include "framework/binding/members/BindableScript.h"

namespace Tavo::Sample {

/// `AutoSrc` reaches `AutoDst` through the members' own marks under the key "Value", and `ManualDst` through a
/// binder made in code, while the script is enabled.
class BindableScriptTest : public DataBinding::BindableScript {
public:
    std::string AutoSrc;
    std::string AutoDst;
    std::string ManualDst;

    void OnEnabled() override;
    void OnDisabled() override;

    static void Describe(TypeBuilder<BindableScriptTest>& type);

private:
    Shared<DataBinding::RuntimeValueBinder<std::optional<std::string>>> _manualBinder;
};

}  // namespace Tavo::Sample
