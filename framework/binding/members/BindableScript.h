#pragma once

#include "engine/scene/Script.h"
#include "framework/binding/members/BindMap.h"

namespace Tavo::DataBinding {

/// A script whose marked members are bound while it is enabled: each enable makes and binds a fresh set of binders,
/// and each disable unbinds them.
class BindableScript : public Script {
public:
    /// Its class's bind map.
    const DataBinding::BindMap& BindMap() const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    mutable const DataBinding::BindMap* _bindMap = nullptr;
};

}  // namespace Tavo::DataBinding
