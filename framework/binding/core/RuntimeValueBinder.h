#pragma once

#include <string>

#include "engine/base/object/Delegate.h"
#include "framework/binding/core/DataBinderOf.h"

namespace Tavo::DataBinding {

/// A binder over a getter and a setter. It is polled: a source reads its getter in each frame step.
template <class T>
class RuntimeValueBinder : public DataBinderOf<T> {
public:
    Delegate<T()> Getter;
    Delegate<void(T)> Setter;

    RuntimeValueBinder(std::string container, std::string key, Delegate<T()> getter)
        : RuntimeValueBinder(std::move(container), std::move(key), DataDirection::Source, std::move(getter), nullptr) {}
    RuntimeValueBinder(std::string container, std::string key, Delegate<void(T)> setter)
        : RuntimeValueBinder(std::move(container), std::move(key), DataDirection::Target, nullptr, std::move(setter)) {}
    RuntimeValueBinder(std::string container, std::string key, DataDirection direction, Delegate<T()> getter,
                       Delegate<void(T)> setter)
        : Getter(std::move(getter)), Setter(std::move(setter)) {
        this->Container = std::move(container);
        this->Key = std::move(key);
        this->Direction = direction;
    }

    bool NeedUpdate() const override { return true; }

    /// The default without a getter; a value set without a setter is dropped.
    T Value() override { return Getter ? Getter() : T{}; }
    void SetValue(T value) override {
        if (Setter) Setter(std::move(value));
    }
};

}  // namespace Tavo::DataBinding
