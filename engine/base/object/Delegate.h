#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {

template <class TSignature>
class Delegate;

/// One callable that can be compared, so that it can be removed again. Copies are cheap and share the callable.
///
/// Two delegates are equal when they call the same method of the same object, or the same function; a lambda equals
/// only its own copies. Calling an empty delegate, or one whose target is gone, throws NullReferenceError.
template <class TResult, class... TArgs>
class Delegate<TResult(TArgs...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class F>
    requires(!std::is_same_v<F, Delegate> && std::is_invocable_r_v<TResult, F&, TArgs...>) Delegate(F function) {
        if constexpr (std::is_pointer_v<F> || requires { function.operator bool(); })
            if (!function) return;
        _callee = std::make_shared<CalleeOf<F, std::is_pointer_v<F>>>(std::move(function), nullptr);
    }

    /// `{this, &Train::Stop}`. An Object is held weakly; any other receiver must outlive the delegate.
    template <class T, class TMethod>
    requires std::is_member_function_pointer_v<TMethod> Delegate(T* receiver, TMethod method) {
        if (!receiver) ThrowNullReference();
        Ref<Object> target;
        if constexpr (std::is_base_of_v<Object, T>) target = receiver;
        _callee =
            std::make_shared<CalleeOf<BoundMethod<TMethod>, true>>(BoundMethod<TMethod>{receiver, method}, target);
    }
    template <class T, class TMethod>
    requires std::is_member_function_pointer_v<TMethod> Delegate(const Ref<T>& receiver, TMethod method)
        : Delegate(receiver.Get(), method) {}

    /// A lambda that belongs to `target` and expires with it, so that it may capture `this`.
    template <class F>
    requires(!std::is_member_function_pointer_v<F> && std::is_invocable_r_v<TResult, F&, TArgs...>)
        Delegate(Ref<Object> target, F function)
        : _callee(std::make_shared<CalleeOf<F, false>>(std::move(function), target)) {}

    /// The callable stays alive during the call, even if it drops the last delegate that holds it.
    TResult operator()(TArgs... args) const {
        const auto callee = _callee;
        if (!callee || IsExpired()) ThrowNullReference();
        return callee->Call(std::forward<TArgs>(args)...);
    }

    /// For hot loops: the caller has seen that it is neither empty nor expired, and keeps it unchanged until it
    /// returns.
    TResult CallInPlace(TArgs... args) const { return _callee->Call(std::forward<TArgs>(args)...); }

    explicit operator bool() const { return _callee != nullptr; }
    /// The object that it is bound to; null for a function or a free lambda.
    Ref<Object> Target() const { return _callee ? _callee->Target : nullptr; }
    bool IsExpired() const { return _callee && _callee->Target.Identity() != 0 && !_callee->Target; }

    bool operator==(const Delegate& other) const {
        return _callee == other._callee || (_callee && other._callee && _callee->Equals(*other._callee));
    }

private:
    struct Callee {
        virtual ~Callee() = default;
        virtual TResult Call(TArgs... args) = 0;
        virtual bool Equals(const Callee& other) const = 0;
        Ref<Object> Target;
    };

    template <class F, bool IsComparable>
    struct CalleeOf final : Callee {
        CalleeOf(F function, Ref<Object> target) : Function(std::move(function)) { this->Target = target; }
        TResult Call(TArgs... args) override { return static_cast<TResult>(Function(std::forward<TArgs>(args)...)); }
        bool Equals([[maybe_unused]] const Callee& other) const override {
            if constexpr (IsComparable)
                return typeid(other) == typeid(CalleeOf) && this->Target == other.Target &&
                       Function == static_cast<const CalleeOf&>(other).Function;
            else
                return false;
        }
        F Function;
    };

    template <class TMethod>
    struct BoundMethod;
    template <class TClass, class TFunction>
    struct BoundMethod<TFunction TClass::*> {
        TClass* Receiver;
        TFunction TClass::*Method;
        decltype(auto) operator()(TArgs... args) const { return (Receiver->*Method)(std::forward<TArgs>(args)...); }
        bool operator==(const BoundMethod&) const = default;
    };

    std::shared_ptr<Callee> _callee;
};

using Action = Delegate<void()>;

}  // namespace Tavo::inline Engine
