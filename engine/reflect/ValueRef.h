#pragma once

#include <functional>
#include <type_traits>

#include "engine/reflect/Type.h"

namespace Tavo::inline Engine {

/// A typed view of a value that lives elsewhere, for reading and changing it in place. It owns nothing.
class ValueRef {
public:
    /// Views nothing: the instance to give to a static member.
    ValueRef() = default;
    ValueRef(const Type& type, void* address) : _type(&type), _address(address) {}
    /// Views an object as its own class.
    ValueRef(const Object& object)
        : ValueRef(object.GetType(), const_cast<void*>(dynamic_cast<const void*>(&object))) {}

    template <class T>
    static ValueRef Of(T& value) {
        const Type& type = TypeOf<std::remove_const_t<T>>();
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<const Object&>(value);
        else
            return {type, const_cast<std::remove_const_t<T>*>(&value)};
    }
    /// Views what a Value holds: the boxed value, or the object that it refers to. Throws for null.
    static ValueRef Into(const Value& value);

    const Type& GetType() const;
    void* Address() const { return _address; }

    /// A boxed copy; for an object, a weak handle to it.
    Value Get() const;
    /// Unboxes as `Value::As` does. An object that is held by value takes the stored members of the one given.
    void Set(const Value& value) const;

    /// The address of its `type` part. Throws when it has none.
    void* AddressAs(const Type& type) const;
    template <class T>
    T& As() const {
        return *static_cast<T*>(AddressAs(TypeOf<T>()));
    }

    // Lists, dictionaries, and optionals, which count as lists of at most one.
    int Count() const;
    void Clear() const;
    ValueRef At(int index) const;
    /// Adds a default item and views it.
    ValueRef Append() const;
    /// Adds the key with a default value and views that. A key that is present throws.
    ValueRef AddEntry(const Value& key) const;
    void ForEachEntry(const std::function<void(ValueRef key, ValueRef value)>& visit) const;

private:
    template <class TOperation>
    TOperation Require(TOperation TypeOperations::*operation) const;

    const Type* _type = nullptr;
    void* _address = nullptr;
};

}  // namespace Tavo::inline Engine
