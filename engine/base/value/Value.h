#pragma once

#include <cstddef>
#include <new>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/object/Ref.h"
#include "engine/reflect/Type.h"
#include "engine/reflect/TypeTraits.h"

namespace Tavo::inline Engine {

/// The one boxed value: null, a number, text, an enumeration, a struct, a list, a type, or a handle to an object.
///
/// It holds a copy of anything but an object. An object given as a `Shared` is kept alive; one given as a `Ref` or a
/// pointer is not, and the value reads as null once it is gone. Values of up to 32 bytes are boxed without allocating.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(const char* text) : Value(text ? Value(std::string(text)) : Value()) {}
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const Type& type) { Emplace<const Type*>(&type); }

    /// An empty optional and a null handle or pointer give the null value.
    template <Boxable T>
    Value(T value) {
        if constexpr (IsOptional<T>) {
            if (value) *this = Value(*std::move(value));
        } else if constexpr (std::is_same_v<T, const Type*>) {
            if (value) Emplace<T>(value);
        } else if constexpr (std::is_pointer_v<T>) {
            using Class = std::remove_const_t<std::remove_pointer_t<T>>;
            EnsureRegistered<Class>();
            *this = Value(Ref<Class>(const_cast<Class*>(value)));
        } else if constexpr (IsRef<T>) {
            if (value.Identity() != 0) Emplace<Ref<Object>>(value);
        } else if constexpr (IsShared<T>) {
            if (value) Emplace<Shared<Object>>(value.template As<Object>());
        } else {
            Emplace<T>(std::move(value));
        }
    }

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value() {
        if (_type) Release();
    }

    /// A copy of the `type` at `address`, or its default value when there is no address.
    static Value Of(const Type& type, const void* address = nullptr);
    /// Raw storage for a default `type`, to be used only through `Address`. Unlike `Of` it does not look through
    /// handles and optionals.
    static Value Storage(const Type& type);

    bool IsNull() const { return !_type || (_type->Kind() == TypeKind::Ref && !AsObject()); }

    /// The type of what it holds: for a handle, the object's own class. Throws for the null value.
    const Type& GetType() const;

    /// Whether it holds exactly a T; for a handle, whether it holds a live object of that class or a derived one.
    template <class T>
    bool Is() const {
        if constexpr (IsRef<T> || IsShared<T>)
            return dynamic_cast<typename T::Target*>(AsObject()) != nullptr;
        else
            return _type == &TypeOf<T>();
    }

    /// The T that it holds, in place; null when it holds anything else. Not for handles.
    template <class T>
    const T* TryGet() const {
        static_assert(!IsRef<T> && !IsShared<T>, "Read handles with As");
        if (!Is<T>()) return nullptr;
        // Where a T is boxed follows from its size alone.
        if constexpr (FitsInValue<T>)
            return reinterpret_cast<const T*>(_inline);
        else
            return static_cast<const T*>(_heap);
    }
    template <class T>
    T* TryGet() {
        return const_cast<T*>(std::as_const(*this).TryGet<T>());
    }

    /// Unboxes. Numbers may widen and lists are unboxed item by item; null gives a null handle, an empty optional,
    /// text or list. Anything else throws InvalidCastError: it is `ChangeType` that parses and rounds.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Value>) {
            return *this;
        } else if constexpr (IsOptional<T>) {
            return IsNull() ? T() : T(As<typename T::value_type>());
        } else if constexpr (std::is_pointer_v<T> && !std::is_same_v<T, const Type*>) {
            auto* object = dynamic_cast<T>(AsObject());
            if (!object && !IsNull()) ThrowBadCast(typeid(std::remove_pointer_t<T>));
            return object;
        } else if constexpr (IsRef<T>) {
            return As<typename T::Target*>();
        } else if constexpr (IsShared<T>) {
            As<typename T::Target*>();
            return SharedFrom(AsObject()).template As<typename T::Target>();
        } else {
            if (const T* exact = TryGet<T>()) return *exact;
            return *Coerced(TypeOf<T>()).template TryGet<T>();
        }
    }

    /// The object that it refers to; null when it holds no handle or the object is gone.
    Object* AsObject() const;
    /// Whether it was given its object as a Shared.
    bool OwnsObject() const { return _type && _type->Kind() == TypeKind::Shared; }

    /// Where the boxed value lives; for a handle, the handle. See ValueRef for a typed view.
    const void* Address() const { return _type && !_type->IsBoxedInline() ? _heap : _inline; }

    /// Numbers and dates in the invariant culture, an enumeration by name, and "" for null.
    std::string ToString() const;
    std::size_t Hash() const;
    /// Equal values have one type: 1 and 1.0f differ. Objects are compared by identity.
    bool Equals(const Value& other) const;
    template <std::same_as<Value> TSelf>  // Only for a Value on the left, or any two things would compare by boxing.
    friend bool operator==(const TSelf& a, const Value& b) {
        return a.Equals(b);
    }

private:
    template <class T, class TSource>
    void Emplace(TSource&& source) {
        const Type& type = TypeOf<T>();
        if constexpr (FitsInValue<T>)
            new (_inline) T(std::forward<TSource>(source));
        else
            new (_heap = ::operator new(sizeof(T))) T(std::forward<TSource>(source));
        _type = &type;
    }

    template <class T>
    static void EnsureRegistered() {
        if constexpr (std::is_base_of_v<Object, T>) TypeOf<T>();
    }

    void Construct(const Type& type, const void* source);
    void TakeFrom(Value& other) noexcept;
    void Release() noexcept;
    Value Coerced(const Type& target) const;
    [[noreturn]] void ThrowBadCast(const std::type_info& target) const;

    const Type* _type = nullptr;
    union {
        alignas(InlineValueAlignment) std::byte _inline[InlineValueSize];
        void* _heap = nullptr;
    };
};

/// The arguments of an event, a message or a reflected call.
using Arguments = std::span<const Value>;

/// A whole argument list as one argument of a reflected call, boxed without copying it.
struct BorrowedArguments {
    Arguments Items;
};

/// Makes a shared object, and registers its class if that derives from Object.
template <class T, class... TArgs>
Shared<T> MakeShared(TArgs&&... args) {
    if constexpr (std::is_base_of_v<Object, T>) TypeOf<T>();
    return Shared<T>(std::make_shared<T>(std::forward<TArgs>(args)...));
}

}  // namespace Tavo::inline Engine

// Boxing a type describes it, and describing it needs Value whole.
#include "engine/reflect/TypeOf.h"
