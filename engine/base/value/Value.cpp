/*
 * Manages the storage of a boxed value and its untemplated operations. The type pointer decides
 * everything: null means an empty value, and otherwise the type tells whether the content lies
 * inline or on the heap and supplies the functions that copy, move and destroy it. Construct and
 * TakeFrom fill a value that must be empty, and Release empties it. Coerced serves As when the
 * content is not exactly the requested type.
 */
#include "engine/base/value/Value.h"

#include <fmt/format.h>

#include "engine/base/ClassName.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/ValueRef.h"

namespace Tavo::inline Engine {
namespace {

/// An integer as another kind of number, or null when that cannot hold it.
Value Widen(const Type& source, const void* address, const Type& target) {
    const std::int64_t bits = source.ReadInteger(address);
    // ReadInteger returns signed bits, so an unsigned 64-bit number above the signed maximum looks
    // negative and must be cast back before it becomes a float or decimal.
    const bool isHuge = bits < 0 && !source.IsSigned();
    const auto as = [&]<class T>(T) {
        return Value(isHuge ? static_cast<T>(static_cast<std::uint64_t>(bits)) : static_cast<T>(bits));
    };
    if (target == TypeOf<float>()) return as(float());
    if (target == TypeOf<double>()) return as(double());
    if (target == TypeOf<Decimal>()) return as(Decimal());
    // Negative bits mean the same number only when both types agree in sign: an int of -1 has no
    // unsigned form.
    if (target.Kind() != TypeKind::Integer || (bits < 0 && source.IsSigned() != target.IsSigned())) return {};
    Value result = target.FromInteger(bits);
    // Reading the result back shows whether it fitted: 300 does not come back from a byte, so null
    // is returned.
    return target.ReadInteger(result.Address()) == bits ? result : Value();
}

}  // namespace

Value::Value(const Value& other) {
    if (other._type) Construct(*other._type, other.Address());
}

Value::Value(Value&& other) noexcept { TakeFrom(other); }

// The parameter is already a separate value, so assigning a value to itself works, and a copy that
// throws does so before the old content is released.
Value& Value::operator=(Value other) noexcept {
    if (_type) Release();
    TakeFrom(other);
    return *this;
}

Value Value::Of(const Type& type, const void* address) {
    // Handles and optionals are boxed by what they hold, so without an address they give the null
    // value.
    if (type.IsNullable()) return address ? type.Operations().Box(address) : Value();
    Value value;
    value.Construct(type, address);
    return value;
}

Value Value::Storage(const Type& type) {
    Value value;
    value.Construct(type, nullptr);
    return value;
}

void Value::Construct(const Type& type, const void* source) {
    const TypeOperations& operations = type.Operations();
    if (source ? !operations.Copy : !operations.Construct)
        throw InvalidOperationError(fmt::format("A {} cannot be {}.", type.Name(), source ? "copied" : "created"));

    const auto deallocate = [](void* memory) { ::operator delete(memory); };
    // Holds the memory until the content is constructed. If that throws, the memory is freed and
    // the value stays empty, because the type is set last.
    std::unique_ptr<void, decltype(deallocate)> heap(type.IsBoxedInline() ? nullptr : ::operator new(type.Size()));
    void* address = heap ? heap.get() : _inline;
    source ? operations.Copy(address, source) : operations.Construct(address);
    if (heap) _heap = heap.release();
    _type = &type;
}

// Overwrites without releasing, so this value must hold nothing.
void Value::TakeFrom(Value& other) noexcept {
    _type = other._type;
    if (!_type) return;
    if (_type->IsBoxedInline())
        _type->Operations().Relocate(_inline, other._inline);
    else
        _heap = other._heap;
    other._type = nullptr;
}

void Value::Release() noexcept {
    // The address depends on the type, so it is taken before the type is cleared.
    void* address = const_cast<void*>(Address());
    const Type& type = *std::exchange(_type, nullptr);
    if (type.Operations().Destroy) type.Operations().Destroy(address);
    if (!type.IsBoxedInline()) ::operator delete(address);
}

const Type& Value::GetType() const {
    // Asked first so that a handle reports the class of its object. A Ref whose object is gone
    // counts as null and throws.
    if (const Object* object = AsObject()) return object->GetType();
    if (IsNull()) ThrowNullReference();
    return *_type;
}

Object* Value::AsObject() const {
    if (!_type) return nullptr;
    // The casts hold because the constructors box handles as Ref<Object> or Shared<Object>,
    // whatever their class.
    if (_type->Kind() == TypeKind::Ref) return static_cast<const Ref<Object>*>(Address())->Get();
    if (_type->Kind() == TypeKind::Shared) return static_cast<const Shared<Object>*>(Address())->Get();
    return nullptr;
}

std::string Value::ToString() const {
    if (const Object* object = AsObject()) return object->ToString();
    return IsNull() ? std::string() : _type->ToString(Address());
}

std::size_t Value::Hash() const {
    if (!_type) return 0;
    // Equals lets a Ref and a Shared of one object match, so their hashes have to agree; a Shared
    // takes the identity of its object.
    return _type->Kind() == TypeKind::Shared ? AsObject()->Identity() : _type->Hash(Address());
}

bool Value::Equals(const Value& other) const {
    // Different types are equal only when both are null, as an empty value and a Ref to a vanished
    // object are, or when both refer to the same object.
    if (_type != other._type) return (IsNull() && other.IsNull()) || (AsObject() && AsObject() == other.AsObject());
    return !_type || _type->Equals(Address(), other.Address());
}

// Must return a value of exactly the target type or throw, because As dereferences the result of
// TryGet without a check.
Value Value::Coerced(const Type& target) const {
    if (IsNull()) {
        const TypeKind kind = target.Kind();
        if (kind != TypeKind::Text && kind != TypeKind::TypeToken && !target.IsList() && !target.IsDictionary())
            ThrowBadCast(target.Info());
        // Storage gives a real default, such as empty text, where Of could give the null value.
        return Storage(target);
    }
    if (_type->Kind() == TypeKind::Integer) {
        // An integer that does not fit falls through to the exception at the end.
        if (Value wider = Widen(*_type, Address(), target); !wider.IsNull()) return wider;
    }
    if (Is<float>() && target == TypeOf<double>()) return static_cast<double>(*TryGet<float>());
    if (_type->IsList() && target.IsList()) {
        // Starts from an empty list of the target type and appends one item for each source item,
        // in order.
        Value result = Of(target);
        const ValueRef items = ValueRef::Into(*this);
        for (int i = 0; i < items.Count(); ++i) ValueRef::Into(result).Append().Set(items.At(i).Get());
        return result;
    }
    ThrowBadCast(target.Info());
}

void Value::ThrowBadCast(const std::type_info& target) const {
    // The target may be a class that was not registered, in which case its name comes from the
    // type_info.
    const Type* known = Registry::Find(target);
    throw InvalidCastError(fmt::format("Cannot read {} as {}.", IsNull() ? "null" : GetType().Name(),
                                       known ? known->Name() : FullClassName(target)));
}

}  // namespace Tavo::inline Engine
