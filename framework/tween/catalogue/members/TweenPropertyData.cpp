/*
 * Finds a member by name on the target's described type, keeps the result, and reads or writes
 * through it. Both directions first return early without a target, then refresh the lookup, then
 * check the member's type, so a mismatch throws before that member is touched.
 */
#include "framework/tween/catalogue/members/TweenPropertyData.h"

#include <fmt/format.h>

namespace Tavo::Velora {

namespace {

// Unboxing alone would let whole numbers widen into a float, which hides the choice of a wrong tweener.
const DataMember& OfType(const DataMember& member, const Type& type) {
    // The types must be the same, or the member must hold any type. An int member under a float
    // tweener throws, although the number would fit.
    if (member.GetType() == type || member.GetType().Kind() == TypeKind::Any) return member;
    throw InvalidCastError(fmt::format("{} holds {}, not {}.", member.Name(), member.GetType().Name(), type.Name()));
}

}  // namespace

void TweenPropertyData::CacheTargetInfo(Ref<Object> target) {
    // A failed lookup is kept as well: both pointers stay null and the search is not repeated
    // until the target or the name changes. The target must not be null here, which both callers
    // see to.
    if (CacheTarget == target && CacheProperty == Property) return;
    const Type& type = target->GetType();
    CacheTarget = target;
    CacheProperty = Property;
    PropertyInfo = type.FindProperty(Property);
    FieldInfo = type.FindField(Property);
}

Engine::Value TweenPropertyData::Read(Ref<Object> target, const Type& type) {
    if (!target) return {};
    CacheTargetInfo(target);
    if (PropertyInfo) return OfType(*PropertyInfo, type).Get(*target);
    if (FieldInfo) return OfType(*FieldInfo, type).Get(*target);
    // `GetValue` turns this null into the zero of its type.
    return {};
}

void TweenPropertyData::SetValue(Ref<Object> target, const Engine::Value& value) {
    if (!target) return;
    CacheTargetInfo(target);
    if (PropertyInfo) OfType(*PropertyInfo, value.GetType()).Set(*target, value);
    if (FieldInfo) OfType(*FieldInfo, value.GetType()).Set(*target, value);
}

void TweenPropertyData::Describe(TypeBuilder<TweenPropertyData>& type) {
    type.Field("Property", &TweenPropertyData::Property);
}

}  // namespace Tavo::Velora
