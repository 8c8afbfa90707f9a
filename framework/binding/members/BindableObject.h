#pragma once

#include <utility>

#include "engine/base/value/Value.h"
#include "framework/binding/Corvel.h"

namespace Tavo::DataBinding {

/// A plain object whose marked members are bound for as long as it lives. A constructor cannot see the class being
/// built, so make one with `Create`, which registers it once it is whole; the destructor releases it.
class BindableObject : public Object {
public:
    template <class T, class... TArgs>
    requires std::is_base_of_v<BindableObject, T>
    static Shared<T> Create(TArgs&&... args) {
        Shared<T> object = MakeShared<T>(std::forward<TArgs>(args)...);
        Corvel::RegisterMap(*object);
        return object;
    }

    BindableObject() = default;
    BindableObject(const BindableObject&) = delete;
    ~BindableObject() override { Corvel::DeRegisterMap(*this); }

    /// Its class's bind map.
    const DataBinding::BindMap& BindMap() const;

private:
    mutable const DataBinding::BindMap* _bindMap = nullptr;
};

}  // namespace Tavo::DataBinding
