#include "framework/binding/members/RuntimePropertyBinder.h"

#include "engine/base/value/Convert.h"

namespace Tavo::DataBinding {
namespace Detail {
namespace {

/// Anything is text, and anything passes for a boxed value or a base class; otherwise the one conversion table
/// decides, and its failure reaches the caller.
Value ToMemberType(const Value& value, const Type& memberType) {
    if (value.IsNull()) return AcceptsNull(memberType) ? Value() : Value::Of(memberType);
    if (memberType.Kind() == TypeKind::Any || value.GetType().IsA(memberType)) return value;
    if (memberType.Kind() == TypeKind::Text) return value.ToString();
    return ChangeType(value, memberType, Culture::Invariant());
}

}  // namespace

Value ReadMember(const Object* target, const FieldInfo* field, const PropertyInfo* property) {
    if (!target) return {};
    if (field) return field->Get(*target);
    if (property && property->CanRead()) return property->Get(*target);
    return {};
}

void WriteMember(Object* target, const FieldInfo* field, const PropertyInfo* property, const Value& value) {
    if (!target) return;
    if (field) field->Set(*target, ToMemberType(value, field->GetType()));
    if (property && property->CanWrite()) property->Set(*target, ToMemberType(value, property->GetType()));
}

}  // namespace Detail

RuntimePropertyBinder::RuntimePropertyBinder(std::string container, std::string key, DataDirection direction,
                                             Ref<Object> target, const Engine::PropertyInfo* property,
                                             const FieldInfo* field) {
    Container = std::move(container);
    Key = std::move(key);
    Direction = direction;
    Target = target;
    _property = property;
    _field = field;
    if (property) Property = property->Name();
    if (field) Property = field->Name();
}

}  // namespace Tavo::DataBinding
