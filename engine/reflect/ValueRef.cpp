/*
 * Reads and edits a value known only by its address and Type. Most methods fetch a function from
 * the type's operation table with Require, and those that reach an item pair the returned address
 * with the element type. Objects differ: Set copies their members, and AddressAs searches for a
 * base or interface part.
 */
#include "engine/reflect/ValueRef.h"

#include <fmt/format.h>

#include "engine/base/value/Value.h"
#include "engine/reflect/Cloner.h"

namespace Tavo::inline Engine {

template <class TOperation>
TOperation ValueRef::Require(TOperation TypeOperations::*operation) const {
    // GetType throws for an empty reference, so _type can be used freely after it.
    if (const TOperation function = GetType().Operations().*operation) return function;
    throw InvalidOperationError(fmt::format("A {} does not support this operation.", _type->Name()));
}

ValueRef ValueRef::Into(const Value& value) {
    // An object is referred to directly, not through the handle that the Value holds.
    if (const Object* object = value.AsObject()) return *object;
    return {value.GetType(), const_cast<void*>(value.Address())};
}

const Type& ValueRef::GetType() const {
    if (!_type) ThrowNullReference();
    return *_type;
}

Value ValueRef::Get() const { return Value::Of(GetType(), _address); }

void ValueRef::Set(const Value& value) const {
    if (GetType().Kind() != TypeKind::Class) return Require(&TypeOperations::Assign)(_address, value);
    // Views the source as this type, so a derived object gives only the members known here, and an
    // unrelated one throws before anything is copied.
    const ValueRef source(*_type, Into(value).AddressAs(*_type));
    // Setting an object to itself copies nothing.
    if (source._address != _address) Cloner().CopyMembers(source, *this);
}

void* ValueRef::AddressAs(const Type& type) const {
    if (void* part = GetType().Upcast(_address, type)) return part;
    // An interface, or a base class that was passed over because it describes nothing.
    if (_type->Operations().ToObject && type.Operations().FromObject) {
        // Goes through Object because a bare address cannot be dynamically cast; null means the
        // object has no such part and leads to the throw.
        if (void* part = type.Operations().FromObject(_type->Operations().ToObject(_address))) return part;
    }
    throw InvalidCastError(fmt::format("A {} is not a {}.", _type->Name(), type.Name()));
}

int ValueRef::Count() const { return Require(&TypeOperations::Count)(_address); }

void ValueRef::Clear() const { Require (&TypeOperations::Clear)(_address); }

ValueRef ValueRef::At(int index) const {
    // With a Count of 0 every index fails, which also keeps At off an empty optional.
    if (index < 0 || index >= Count()) ThrowBadIndex(index, Count());
    void* item = Require(&TypeOperations::At)(_address, index);
    return {*_type->ElementType(), item};
}

ValueRef ValueRef::Append() const {
    void* item = Require(&TypeOperations::Append)(_address);
    return {*_type->ElementType(), item};
}

ValueRef ValueRef::AddEntry(const Value& key) const {
    void* value = Require(&TypeOperations::AddEntry)(_address, key);
    return {*_type->ElementType(), value};
}

void ValueRef::ForEachEntry(const std::function<void(ValueRef, ValueRef)>& visit) const {
    // The table's function passes bare addresses, so the key and element types are added here.
    Require (&TypeOperations::ForEachEntry)(_address, [&](void* key, void* value) {
        visit({*_type->KeyType(), key}, {*_type->ElementType(), value});
    });
}

}  // namespace Tavo::inline Engine
