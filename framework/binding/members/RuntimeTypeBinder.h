#pragma once

#include "framework/binding/members/RuntimePropertyBinder.h"

namespace Tavo::DataBinding {

/// Binds every field and property of its target, each under the key type name "." member name "." `Key`. It
/// joins no container itself: binding it binds its member binders, which are made on the first bind and kept.
class RuntimeTypeBinder : public DataBinderOf<Object, Engine::Value> {
public:
    /// Stored only; the binding does not use it.
    Engine::Value StoredValue;

    RuntimeTypeBinder(std::string container, std::string key, DataDirection direction, Ref<Object> target);

    const Type* TargetType() const override { return Target ? &Target->GetType() : nullptr; }
    const List<Shared<RuntimePropertyBinder>>& BinderCaches() const { return _binderCaches; }

    Engine::Value Value() override { return StoredValue; }
    void SetValue(Engine::Value value) override { StoredValue = std::move(value); }

    /// Binds each member binder, and has each take its key's current value. Without a target it binds nothing.
    void Bind() override;
    void UnBind() override;
    void Broadcast() override {}

private:
    List<Shared<RuntimePropertyBinder>> _binderCaches;
    bool _isCached = false;
};

}  // namespace Tavo::DataBinding
