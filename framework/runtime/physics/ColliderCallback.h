#pragma once

#include <any>
#include <optional>

#include "engine/base/maths/LayerMask.h"
#include "engine/base/object/Delegate.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::Physical {

/// How a contact is handed over: a collider by its handle, and a collision as the record.
template <class TSource>
using ContactOf = std::conditional_t<std::is_same_v<TSource, Collider> || std::is_same_v<TSource, Collider2D>,
                                     Ref<TSource>, const TSource&>;

/// Made as a Delegate is, but only from what can take these arguments, so that overloads can tell receivers apart.
template <class... TArgs>
struct ContactReceiver {
    Delegate<void(TArgs...)> Call;

    ContactReceiver(std::nullptr_t) {}
    template <std::invocable<TArgs...> F>
    ContactReceiver(F function) : Call(std::move(function)) {}
    template <class TOwner, class F>
    requires std::invocable<F, TArgs...> || std::invocable<F, TOwner, TArgs...> ContactReceiver(TOwner owner,
                                                                                                F function)
        : Call(owner, std::move(function)) {}
};

/// One receiver of contacts.
template <class TSource>
struct ColliderFilter {
    std::optional<LayerMask> Layer;  ///< Of the other object; without one, every layer passes.
    const Type* ComponentType = nullptr;
    Delegate<void(Ref<Component>)> ComponentCallback;
    Delegate<void(Ref<Component>, ContactOf<TSource>)> ComponentSourceCallback;
    /// The delegates as the receiver gave them, by which it removes the filter again.
    Shared<std::any> ComponentCallbackKey;
    Shared<std::any> ComponentSourceCallbackKey;
    std::int64_t Serial = 0;  ///< Rises with each filter that a list is given.
};

/// The receivers of one phase of contact. Each names the component that it wants of the other object or its ancestors,
/// and is called with null when there is none.
///
///     listener->onOverlapEnter.Add<Player>({this, &Gate::OnPlayerEnter}, playerLayer);
template <class TSource>
class ColliderCallback {
public:
    using Filter = ColliderFilter<TSource>;
    template <class T>
    using Receiver = ContactReceiver<Ref<T>>;
    template <class T>
    using SourceReceiver = ContactReceiver<Ref<T>, ContactOf<TSource>>;

    const List<Filter>& Filters() const { return _filters; }
    int Count() const { return _filters.Count(); }
    /// An empty filter for an index that has none.
    Filter operator[](int index) const { return _filters.HasIndex(index) ? _filters[index] : Filter(); }

    /// A callback that is added twice is called twice.
    template <class T>
    Filter Add(const Receiver<T>& callback, std::optional<LayerMask> layerMask = {}) {
        return Add<T>(callback, nullptr, layerMask);
    }
    template <class T>
    Filter Add(const SourceReceiver<T>& callback, std::optional<LayerMask> layerMask = {}) {
        return Add<T>(nullptr, callback, layerMask);
    }
    template <class T>
    Filter Add(const Receiver<T>& componentCallback, const SourceReceiver<T>& componentSourceCallback,
               std::optional<LayerMask> layerMask) {
        return _filters.Add({layerMask, &TypeOf<T>(), Wrap(componentCallback.Call), Wrap(componentSourceCallback.Call),
                             KeyOf(componentCallback.Call), KeyOf(componentSourceCallback.Call), ++_lastSerial});
    }

    /// Removes every filter with an equal callback.
    template <class T>
    void Remove(const Receiver<T>& callback) {
        RemoveBy(&Filter::ComponentCallbackKey, callback.Call);
    }
    template <class T>
    void Remove(const SourceReceiver<T>& callback) {
        RemoveBy(&Filter::ComponentSourceCallbackKey, callback.Call);
    }
    void Clear() { _filters.Clear(); }

    /// Callbacks may change the list: what they remove is not run, and what they add waits for the next contact.
    void Trigger(ContactOf<TSource> target) const;

private:
    template <class T, class... TRest>
    static Delegate<void(Ref<Component>, TRest...)> Wrap(const Delegate<void(Ref<T>, TRest...)>& callback) {
        if (!callback) return nullptr;
        return [callback](Ref<Component> found, TRest... rest) {
            if (!callback.IsExpired()) callback(found.As<T>(), rest...);
        };
    }

    template <class TDelegate>
    static Shared<std::any> KeyOf(const TDelegate& callback) {
        return callback ? Shared<std::any>(std::make_shared<std::any>(callback)) : nullptr;
    }

    template <class TDelegate>
    void RemoveBy(Shared<std::any> Filter::*key, const TDelegate& callback) {
        _filters.RemoveAll([&](const Filter& filter) {
            const auto* given = std::any_cast<TDelegate>((filter.*key).Get());
            return given && *given == callback;
        });
    }

    List<Filter> _filters;
    std::int64_t _lastSerial = 0;
};

extern template class ColliderCallback<Collider>;
extern template class ColliderCallback<Collider2D>;
extern template class ColliderCallback<Collision>;
extern template class ColliderCallback<Collision2D>;

}  // namespace Tavo::Physical
