#pragma once

#include <bit>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/value/Value.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Members.h"

namespace Tavo::inline Engine {

namespace Detail {

template <class T, class TValue, class TGetter, class TSetter>
class PropertyOf final : public PropertyInfo {
public:
    PropertyOf(TGetter getter, TSetter setter, bool isStored)
        : PropertyInfo(&TypeOf<TValue>, isStored), _getter(getter), _setter(setter) {}

    bool CanRead() const override { return !std::is_null_pointer_v<TGetter>; }
    bool CanWrite() const override { return !std::is_null_pointer_v<TSetter>; }

    Value Get([[maybe_unused]] ValueRef instance) const override {
        if constexpr (std::is_null_pointer_v<TGetter>)
            ThrowMissingAccessor();
        else if constexpr (std::is_base_of_v<Object, TValue>)
            return &std::invoke(_getter, *static_cast<T*>(Self(instance)));
        else
            return TValue(std::invoke(_getter, *static_cast<T*>(Self(instance))));
    }

    void Set([[maybe_unused]] ValueRef instance, [[maybe_unused]] const Value& value) const override {
        if constexpr (std::is_null_pointer_v<TSetter>)
            ThrowMissingAccessor();
        else
            std::invoke(_setter, *static_cast<T*>(Self(instance)), value.As<TValue>());
    }

private:
    TGetter _getter;
    TSetter _setter;
};

/// What a parameter of type T is boxed as.
template <class T, class TPlain = std::remove_cvref_t<T>>
using BoxedParameter =
    std::conditional_t<std::is_same_v<TPlain, std::span<const Value>>, List<Value>,
                       std::conditional_t<std::is_same_v<TPlain, std::string_view>, std::string, TPlain>>;

template <class T>
[[gnu::noinline]] T UnboxConverted(const Value& value) {
    return value.IsNull() ? T() : value.As<T>();
}

template <class T>
auto Unbox(const Value& value) {
    if constexpr (std::is_same_v<std::remove_cvref_t<T>, std::span<const Value>>) {
        if (value.IsNull()) return std::span<const Value>();
        if (const auto* borrowed = value.TryGet<BorrowedArguments>()) return borrowed->Items;
        if (const auto* list = value.TryGet<List<Value>>()) return list->Span();
        throw InvalidCastError("The argument is not an argument list.");
    } else if constexpr (std::is_same_v<std::remove_cvref_t<T>, List<Value>>) {
        const auto* borrowed = value.TryGet<BorrowedArguments>();
        return borrowed ? List<Value>(borrowed->Items.begin(), borrowed->Items.end()) : value.As<List<Value>>();
    } else {
        using TBoxed = BoxedParameter<T>;
        // Most callers box exactly the parameter's type; null and conversions take the long way, out of line.
        if constexpr (!IsRef<TBoxed> && !IsShared<TBoxed> && !IsOptional<TBoxed> && !std::is_pointer_v<TBoxed> &&
                      !std::is_same_v<TBoxed, Value>)
            if (const TBoxed* exact = value.TryGet<TBoxed>()) return *exact;
        return UnboxConverted<TBoxed>(value);
    }
}

/// T is void for a static method.
template <class T, class TFunction, class TResult, class... TParameters>
class MethodOf final : public MethodInfo {
public:
    explicit MethodOf(TFunction function)
        : MethodInfo(&TypeOf<std::remove_cvref_t<TResult>>, std::is_void_v<T>,
                     {&TypeOf<BoxedParameter<TParameters>>...}),
          _function(function) {}

private:
    Value Call(void* self, const Value* arguments) const override {
        const auto call = [&]<std::size_t... I>(std::index_sequence<I...>)->TResult {
            if constexpr (std::is_void_v<T>)
                return _function(Unbox<TParameters>(arguments[I])...);
            else
                return (static_cast<T*>(self)->*_function)(Unbox<TParameters>(arguments[I])...);
        };
        if constexpr (std::is_void_v<TResult>) {
            call(std::index_sequence_for<TParameters...>());
            return {};
        } else {
            return call(std::index_sequence_for<TParameters...>());
        }
    }

    TFunction _function;
};

}  // namespace Detail

/// The part of TypeBuilder that does not depend on the class.
class TypeBuilderBase {
public:
    explicit TypeBuilderBase(Type& type) : _type(type) {}

    /// Gives an enumeration its names, from the comma-separated text of TAVO_ENUM.
    void SetEnumerators(std::string_view names, std::span<const std::int64_t> numbers);

protected:
    using Attributes = std::initializer_list<Shared<Engine::Attribute>>;

    void SetName(std::string_view name);
    void SetBase(const Type& base, void* (*toBase)(void*));
    void AddInterface(TypeGetter interface);
    void AddAttribute(Shared<Engine::Attribute> attribute);
    void AddField(std::string_view name, TypeGetter type, std::ptrdiff_t offset, Attributes attributes);
    /// Takes over `member`, which comes straight from `new`: a smart pointer here costs every class compile time.
    void AddMember(std::string_view name, MemberInfo* member, Attributes attributes);

private:
    Type& _type;
};

/// What a class's static `Describe` lists its members on, once and in declaration order.
///
/// A class that adds no members needs no `Describe`: its base is then the nearest class that has one. The types of
/// its members must be complete where it is described.
template <class T>
class TypeBuilder : private TypeBuilderBase {
public:
    using TypeBuilderBase::SetEnumerators;
    using TypeBuilderBase::TypeBuilderBase;

    /// Names the base class; without this, a class derived from Object has Object as its base.
    template <class TBase>
    TypeBuilder& Base() {
        SetBase(TypeOf<TBase>(), [](void* self) -> void* { return static_cast<TBase*>(static_cast<T*>(self)); });
        return *this;
    }

    template <class TInterface>
    TypeBuilder& Implements() {
        static_assert(std::is_base_of_v<TInterface, T>);
        AddInterface(&TypeOf<TInterface>);
        return *this;
    }

    /// Replaces the C++ name, as the instance of a template may want.
    TypeBuilder& Named(std::string_view name) {
        SetName(name);
        return *this;
    }

    /// Puts an attribute on the class itself.
    template <class TAttribute>
    TypeBuilder& Attribute(TAttribute attribute) {
        AddAttribute(Keep(std::move(attribute)));
        return *this;
    }

    /// A field is authored and copied from templates unless it carries NonSerializedAttribute.
    template <class TField, class TOwner, class... TAttributes>
    TypeBuilder& Field(std::string_view name, TField TOwner::*field, TAttributes... attributes) {
        // A pointer to a data member is its offset, so a field costs no code of its own.
        const auto offset = std::bit_cast<std::ptrdiff_t>(static_cast<TField T::*>(field));
        AddField(name, &TypeOf<TField>, offset, {Keep(std::move(attributes))...});
        return *this;
    }

    template <class TField, class... TAttributes>
    TypeBuilder& StaticField(std::string_view name, TField* field, TAttributes... attributes) {
        AddMember(name, new FieldInfo(&TypeOf<TField>, field), {Keep(std::move(attributes))...});
        return *this;
    }

    /// A run-time property. The accessors are methods, or lambdas that take the `T&` first; `nullptr` for no setter.
    template <class TGetter, class TSetter = std::nullptr_t, class... TAttributes>
    TypeBuilder& Property(std::string_view name, TGetter getter, TSetter setter = nullptr, TAttributes... attributes) {
        AddMember(name, NewProperty(getter, setter, false), {Keep(std::move(attributes))...});
        return *this;
    }

    /// A property that is authored and copied from templates, as a field is.
    template <class TGetter, class TSetter, class... TAttributes>
    TypeBuilder& StoredProperty(std::string_view name, TGetter getter, TSetter setter, TAttributes... attributes) {
        AddMember(name, NewProperty(getter, setter, true), {Keep(std::move(attributes))...});
        return *this;
    }

    template <class TValue, class TSetter>
    TypeBuilder& WriteOnlyProperty(std::string_view name, TSetter setter) {
        AddMember(name, new Detail::PropertyOf<T, TValue, std::nullptr_t, TSetter>(nullptr, setter, false), {});
        return *this;
    }

    template <class TResult, class TOwner, class... TParameters, class... TAttributes>
    TypeBuilder& Method(std::string_view name, TResult (TOwner::*method)(TParameters...), TAttributes... attributes) {
        AddMember(name, new Detail::MethodOf<T, decltype(method), TResult, TParameters...>(method),
                  {Keep(std::move(attributes))...});
        return *this;
    }

    template <class TResult, class TOwner, class... TParameters, class... TAttributes>
    TypeBuilder& Method(std::string_view name, TResult (TOwner::*method)(TParameters...) const,
                        TAttributes... attributes) {
        AddMember(name, new Detail::MethodOf<T, decltype(method), TResult, TParameters...>(method),
                  {Keep(std::move(attributes))...});
        return *this;
    }

    template <class TResult, class... TParameters, class... TAttributes>
    TypeBuilder& StaticMethod(std::string_view name, TResult (*function)(TParameters...), TAttributes... attributes) {
        AddMember(name, new Detail::MethodOf<void, decltype(function), TResult, TParameters...>(function),
                  {Keep(std::move(attributes))...});
        return *this;
    }

private:
    template <class TAttribute>
    static Shared<Engine::Attribute> Keep(TAttribute attribute) {
        TypeOf<TAttribute>();
        std::unique_ptr<Engine::Attribute> kept(new TAttribute(std::move(attribute)));
        return Shared<Engine::Attribute>(std::move(kept));
    }

    template <class TGetter, class TSetter>
    static MemberInfo* NewProperty(TGetter getter, TSetter setter, bool isStored) {
        using TValue = Detail::BoxedParameter<std::invoke_result_t<TGetter, T&>>;
        return new Detail::PropertyOf<T, TValue, TGetter, TSetter>(getter, setter, isStored);
    }
};

}  // namespace Tavo::inline Engine
