#pragma once

#include <string>

#include "framework/binding/core/DataBinderOf.h"
#include "framework/binding/members/TypeCaches.h"

namespace Tavo::DataBinding {

namespace Detail {

/// The field's value, else the property's; null without either, or without a target.
Value ReadMember(const Object* target, const FieldInfo* field, const PropertyInfo* property);
/// Converts the value to each member's type and stores it in the field, then through the property. A value that
/// does not convert raises, and the member keeps its value.
void WriteMember(Object* target, const FieldInfo* field, const PropertyInfo* property, const Value& value);

}  // namespace Detail

/// Binds one field or property of its target, named by `Property`. It is polled, and carries boxed values: a value
/// reaches it unconverted and the member's own type decides on writing.
template <class TTarget>
class RuntimePropertyBinderOf : public DataBinderOf<TTarget, Engine::Value> {
public:
    static constexpr bool IsPolled = true;

    std::string Property;

    bool NeedUpdate() const override { return true; }

    /// The accessors of `Property` on `TargetType`, looked up again when the stored one is missing or named
    /// otherwise. Either may be null.
    const FieldInfo* FiledInfo() {
        if (!_field || _field->Name() != Property) _field = Find(&TypeCaches::GetTypeFieldByName, _field);
        return _field;
    }
    const Engine::PropertyInfo* PropertyInfo() {
        if (!_property || _property->Name() != Property)
            _property = Find(&TypeCaches::GetTypePropertyByName, _property);
        return _property;
    }

    Engine::Value Value() override { return Detail::ReadMember(this->Target.Get(), FiledInfo(), PropertyInfo()); }
    /// Does nothing once the target is gone.
    void SetValue(Engine::Value value) override {
        Detail::WriteMember(this->Target.Get(), FiledInfo(), PropertyInfo(), value);
    }

protected:
    const FieldInfo* _field = nullptr;
    const Engine::PropertyInfo* _property = nullptr;

private:
    template <class TMember>
    const TMember* Find(const TMember* (*lookup)(const Type&, const std::string&), const TMember* stored) {
        const Type* type = this->TargetType();
        return type ? lookup(*type, Property) : stored;
    }
};

/// A member binder of any object, whose `TargetType` is always the target's own class.
class RuntimePropertyBinder : public RuntimePropertyBinderOf<Object> {
public:
    /// `Property` is the property's name, or the field's where both are given.
    RuntimePropertyBinder(std::string container, std::string key, DataDirection direction, Ref<Object> target,
                          const Engine::PropertyInfo* property, const FieldInfo* field);

    const Type* TargetType() const override { return Target ? &Target->GetType() : nullptr; }
};

}  // namespace Tavo::DataBinding
