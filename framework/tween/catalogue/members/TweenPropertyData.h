#pragma once

#include "engine/base/value/Value.h"
#include "framework/tween/core/tweener/TweenValue.h"
#include "framework/tween/core/util/TypeCaches.h"

namespace Tavo::Velora {

/// Reads and writes a described property or field by its name, which it looks up once for each target and name.
///
/// Without a target or such a member, reads give zero and writes do nothing. A member of another type than the value's
/// throws InvalidCastError.
class TweenPropertyData final : public ITweenerSubData {
public:
    std::string Property;

    // The last lookup.
    Ref<Object> CacheTarget;
    std::string CacheProperty;
    const Engine::PropertyInfo* PropertyInfo = nullptr;
    const Engine::FieldInfo* FieldInfo = nullptr;

    static int Flags() { return TypeCaches::DefaultBindingFlags; }
    void CacheTargetInfo(Ref<Object> target);

    /// Where both have the name, the property is read, and both are written.
    template <class T>
    T GetValue(Ref<Object> target) {
        const Engine::Value value = Read(target, TypeOf<T>());
        return value.IsNull() ? ZeroValue<T>() : value.As<T>();
    }
    void SetValue(Ref<Object> target, const Engine::Value& value);

    void Reset() override { Property.clear(); }

    static void Describe(TypeBuilder<TweenPropertyData>& type);

private:
    Engine::Value Read(Ref<Object> target, const Type& type);
};

}  // namespace Tavo::Velora
