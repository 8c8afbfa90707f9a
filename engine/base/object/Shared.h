#pragma once

#include <cstddef>
#include <functional>
#include <memory>

#include "engine/base/Error.h"
#include "engine/base/object/Object.h"

namespace Tavo::inline Engine {

/// Shared ownership of an asset, a record or another plain object. Using a null one throws NullReferenceError.
template <class T>
class Shared {
public:
    using Target = T;

    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> pointer) : _pointer(std::move(pointer)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Shared(Shared<U> other)
        : _pointer(other.Pointer()) {}

    T* Get() const { return _pointer.get(); }
    T& operator*() const {
        if (!_pointer) ThrowNullReference();
        return *_pointer;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return _pointer != nullptr; }

    /// The same object as a U; null when it is none.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(_pointer));
    }

    const std::shared_ptr<T>& Pointer() const { return _pointer; }
    std::size_t Hash() const { return std::hash<std::shared_ptr<T>>{}(_pointer); }

    template <class U>
    bool operator==(const Shared<U>& other) const {
        return _pointer == other.Pointer();
    }
    bool operator==(std::nullptr_t) const { return !_pointer; }

private:
    std::shared_ptr<T> _pointer;
};

/// Another owner of an object that a Shared already holds. Throws for one that is held in some other way.
template <class T>
Shared<T> SharedFrom(T* object) {
    if (!object) return nullptr;
    const auto owner = const_cast<Object*>(static_cast<const Object*>(object))->weak_from_this().lock();
    if (!owner) throw InvalidOperationError("The object is not held by a Shared.");
    return Shared<T>(std::shared_ptr<T>(owner, object));
}

}  // namespace Tavo::inline Engine
