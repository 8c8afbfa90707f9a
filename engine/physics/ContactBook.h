#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/physics/ContactHandler.h"

namespace Tavo::inline Engine {

/// Keeps which colliders of one world touch, and tells their handlers what has changed. Private to engine/physics.
template <class TCollider, class TVector, class THandler>
class ContactBook {
public:
    using Hit = CollisionOf<TCollider, TVector>;

    /// The handler's methods for exit, enter and stay.
    struct Methods {
        std::array<void (THandler::*)(Ref<TCollider>), 3> Overlap;
        std::array<void (THandler::*)(const Hit&), 3> Hits;
    };

    explicit ContactBook(const Methods& methods) : _methods(methods) {}

    /// Contacts for which `isRetested(a, b, isOverlap)` holds end at the next delivery unless they are noted again.
    template <class TPredicate>
    void Doubt(TPredicate isRetested) {
        for (auto& [key, contact] : _contacts)
            if (isRetested(*contact.A, *contact.B, key.IsOverlap)) contact.IsTouching = false;
    }

    void NoteOverlap(TCollider& a, TCollider& b) { Note(a, b, true); }

    /// The normal points from `b` to `a`.
    void NoteHit(TCollider& a, TCollider& b, TVector point, TVector normal) {
        Contact& contact = Note(a, b, false);
        contact.Point = point;
        contact.Normal = contact.A == &a ? normal : -normal;
    }

    /// Drops a collider's contacts without a word.
    void Forget(const TCollider& collider) {
        std::erase_if(_contacts,
                      [&](const auto& entry) { return entry.second.A == &collider || entry.second.B == &collider; });
    }

    void Deliver() {
        DeliverExits();
        for (const Phase phase : {Enter, Stay}) {
            // Handlers disable and destroy colliders, so each contact is looked up again when its turn comes.
            _due.clear();
            for (const auto& [key, contact] : _contacts)
                if (phase == Stay || contact.IsNew) _due.push_back(key);
            for (const Key& key : _due) Deliver(key, phase);
        }
    }

private:
    enum Phase { Exit, Enter, Stay };

    /// Ordered by identity, so that a run repeats.
    struct Key {
        ObjectId First;
        ObjectId Second;
        bool IsOverlap;
        auto operator<=>(const Key&) const = default;
    };

    /// Whom a collider's news goes to: the handlers of its object, then those of the object of a rigidbody above it.
    /// Looking them up walks components and ancestors, so a contact keeps them while the scene's layout holds.
    struct Audience {
        static constexpr std::size_t Room = 4;

        std::uint64_t Layout = 0;
        std::array<Ref<SceneObject>, 2> Objects;
        std::array<std::pair<Ref<Component>, THandler*>, Room> Handlers;
        /// Those of `Objects[i]` end at `Ends[i]`.
        std::array<unsigned char, 2> Ends = {};
        /// False when they did not fit, and are looked up at each delivery.
        bool IsKept = false;
    };

    struct Contact {
        TCollider* A = nullptr;
        TCollider* B = nullptr;
        TVector Point = {};
        TVector Normal = {};
        bool IsNew = true;
        bool IsTouching = true;
        Audience ToA = {};
        Audience ToB = {};
    };

    Contact& Note(TCollider& a, TCollider& b, bool isOverlap) {
        if (a.Identity() > b.Identity()) return Note(b, a, isOverlap);
        Contact& contact =
            _contacts.try_emplace({a.Identity(), b.Identity(), isOverlap}, Contact{&a, &b}).first->second;
        contact.IsTouching = true;
        return contact;
    }

    /// All are taken out first, so that a handler which disables a collider cannot swallow an exit that has happened.
    void DeliverExits() {
        _ended.clear();
        std::erase_if(_contacts, [&](const auto& entry) {
            if (!entry.second.IsTouching) _ended.push_back(entry);
            return !entry.second.IsTouching;
        });
        for (auto& [key, contact] : _ended) TellBoth(contact, key.IsOverlap, Exit);
    }

    void Deliver(const Key& key, Phase phase) {
        const auto at = _contacts.find(key);
        if (at == _contacts.end()) return;
        at->second.IsNew = false;
        TellBoth(at->second, key.IsOverlap, phase);
    }

    /// Each side is told from a copy, as the first side's handlers may end the contact.
    void TellBoth(Contact& contact, bool isOverlap, Phase phase) const {
        Heed(*contact.A, contact.ToA);
        Heed(*contact.B, contact.ToB);
        Contact told = contact;
        Tell(*told.A, told.ToA, {told.B, told.Point, told.Normal}, isOverlap, phase);
        Tell(*told.B, told.ToB, {told.A, told.Point, -told.Normal}, isOverlap, phase);
    }

    /// Brings `audience` up to date with the scene's layout.
    static void Heed(const TCollider& collider, Audience& audience) {
        if (audience.Layout == SceneNode::Layout()) return;
        audience = {};
        audience.Layout = SceneNode::Layout();
        const Ref<SceneObject> own = collider.GetSceneObject();
        const auto body = own ? collider.AttachedRigidbody() : nullptr;
        audience.Objects = {own, body && body->GetSceneObject() != own ? body->GetSceneObject() : nullptr};
        std::size_t count = 0;
        for (std::size_t i = 0; i < audience.Objects.size(); ++i) {
            if (const Ref<SceneObject>& object = audience.Objects[i])
                object->template ForEachComponent<THandler>([&](Object& component, THandler& handler) {
                    if (count < Audience::Room)
                        audience.Handlers[count] = {&static_cast<Component&>(component), &handler};
                    ++count;
                });
            audience.Ends[i] = static_cast<unsigned char>(std::min(count, Audience::Room));
        }
        audience.IsKept = count <= Audience::Room;
    }

    void Tell(const TCollider& collider, Audience& audience, const Hit& hit, bool isOverlap, Phase phase) const {
        Heed(collider, audience);
        for (std::size_t at = 0; at < audience.Objects.size(); ++at) {
            const Ref<SceneObject>& object = audience.Objects[at];
            if (!object) continue;
            // The handlers are noted first, as each may destroy the others; a handle tells whether one still lives.
            // Handlers that others call in turn stack their own above these. Those of the second object are looked
            // up afresh if the first one's have changed the layout.
            const std::size_t first = _handlers.size();
            if (audience.IsKept && audience.Layout == SceneNode::Layout())
                _handlers.insert(_handlers.end(), audience.Handlers.begin() + (at == 0 ? 0 : audience.Ends[0]),
                                 audience.Handlers.begin() + audience.Ends[at]);
            else
                object->template ForEachComponent<THandler>([this](Object& component, THandler& handler) {
                    _handlers.emplace_back(&static_cast<Component&>(component), &handler);
                });
            const std::size_t last = _handlers.size();
            for (std::size_t i = first; i < last; ++i) {
                const auto [component, handler] = _handlers[i];
                if (!component || !hit.Collider || !object->ActiveInHierarchy()) continue;
                object->Guarded([&] {
                    isOverlap ? (handler->*_methods.Overlap[phase])(hit.Collider)
                              : (handler->*_methods.Hits[phase])(hit);
                });
            }
            _handlers.resize(first);
        }
    }

    Methods _methods;
    std::map<Key, Contact> _contacts;
    std::vector<Key> _due;
    std::vector<std::pair<Key, Contact>> _ended;
    mutable std::vector<std::pair<Ref<Component>, THandler*>> _handlers;
};

}  // namespace Tavo::inline Engine
