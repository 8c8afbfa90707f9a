#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/base/containers/List.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

class Component;
class SceneObject;
class Transform;

/// What a scene object and its components have in common: each leads to the object and searches from it.
///
/// The scene owns them all; everything else holds a `Ref`. They belong to the main thread.
class SceneNode : public Object {
public:
    SceneNode(const SceneNode&) = delete;
    SceneNode& operator=(const SceneNode&) = delete;

    /// Null in a component's constructor, which must not use the scene.
    Ref<SceneObject> GetSceneObject() const;
    Ref<Transform> GetTransform() const;
    /// `*GetTransform()` and `GetSceneObject()->Layer()` without making handles, for what walks thousands of
    /// components in every frame. They throw NullReferenceError in a component's constructor.
    Transform& OwnTransform() const;
    int OwnLayer() const;
    /// The object's name.
    const std::string& Name() const;
    /// The names from the root down, joined by "/".
    std::string HierarchyPath() const;
    /// "Train (Transform)"
    std::string ToString() const override;

    // T is a component class or an interface. Descendants are searched depth first after the object itself, ancestors
    // nearest first. Each is tested by its own active flag; the object itself always counts.
    template <class T>
    Ref<T> GetComponent() const {
        return FindOne<T>(Scope::Self, true);
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return FindOne<T>(Scope::Children, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        return FindOne<T>(Scope::Parents, includeInactive);
    }
    template <class T>
    List<Ref<T>> GetComponents() const {
        return FindAll<T>(Scope::Self, true);
    }
    template <class T>
    List<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return FindAll<T>(Scope::Children, includeInactive);
    }
    template <class T>
    List<Ref<T>> GetComponentsInParent(bool includeInactive = false) const {
        return FindAll<T>(Scope::Parents, includeInactive);
    }

    /// Visits the object's own components that are a T, as `visit(component, match)`, and allocates nothing. `visit`
    /// must leave the hierarchy as it is.
    template <class T, class TVisit>
    void ForEachComponent(TVisit visit) const {
        const Visitor call = [](Object& component, void* context) {
            if (T* match = Cast<T>(component)) (*static_cast<TVisit*>(context))(component, *match);
            return false;
        };
        Search(Scope::Self, true, call, &visit);
    }

    /// Visits those of inactive objects too, and allocates nothing. `visit` must leave the hierarchy as it is.
    template <class T, class TVisit>
    void ForEachComponentInChildren(TVisit visit) const {
        const Visitor call = [](Object& component, void* context) {
            if (T* match = dynamic_cast<T*>(&component)) (*static_cast<TVisit*>(context))(*match);
            return false;
        };
        Search(Scope::Children, true, call, &visit);
    }

    /// `dynamic_cast<T*>`, with the answer kept for each class of component. A search tests many components that are
    /// not a T, and a cast that fails walks its class's whole tree of bases, comparing their names.
    template <class T>
    static T* Cast(Object& component) {
        constexpr auto NotAT = std::numeric_limits<std::ptrdiff_t>::min();
        struct Known {
            const std::type_info* Class = nullptr;
            std::ptrdiff_t Offset = NotAT;
        };
        // A search meets few classes, so most answers come from this small table, in front of the one that keeps all.
        thread_local std::array<Known, 64> recent;
        const std::type_info* const type = &typeid(component);
        Known& known = recent[(reinterpret_cast<std::uintptr_t>(type) * 0x9e3779b97f4a7c15ULL) >> 58];
        char* const start = reinterpret_cast<char*>(&component);
        if (known.Class != type) {
            thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
            const auto [entry, isNew] = offsets.try_emplace(type, NotAT);
            if (isNew)
                if (T* match = dynamic_cast<T*>(&component)) entry->second = reinterpret_cast<char*>(match) - start;
            known = {type, entry->second};
        }
        return known.Offset == NotAT ? nullptr : reinterpret_cast<T*>(start + known.Offset);
    }

    Ref<Component> GetComponent(const Type& type) const;
    Ref<Component> GetComponentInChildren(const Type& type, bool includeInactive = false) const;
    Ref<Component> GetComponentInParent(const Type& type, bool includeInactive = false) const;
    List<Ref<Component>> GetComponents(const Type& type) const;
    List<Ref<Component>> GetComponentsInChildren(const Type& type, bool includeInactive = false) const;
    List<Ref<Component>> GetComponentsInParent(const Type& type, bool includeInactive = false) const;

    /// Calls the described method of that name on each script of the object, if the object is active. A method
    /// without parameters is called without the argument. Returns whether any had one.
    bool SendMessage(std::string_view method, const Value& argument = {}) const;

    /// Runs `work`; an error is logged with this object's path and goes no further. Returns whether all went well.
    template <class TWork>
    bool Guarded(TWork&& work) const {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            Report(error);
            return false;
        }
    }
    void Report(const std::exception& error) const;

    /// Grows whenever an object gains or loses a component or a parent, or is switched on or off. What a search
    /// found holds for as long as this stays the same, apart from components destroyed since, whose handles tell.
    static std::uint64_t Layout() { return _layout; }

    static void Describe(TypeBuilder<SceneNode>& type);

protected:
    SceneNode() = default;
    static void Relayout() { ++_layout; }

private:
    friend class Component;
    friend class Script;
    friend class SceneObject;
    friend class Transform;

    enum class Scope { Self, Children, Parents };
    /// Stops the search by answering true.
    using Visitor = bool (*)(Object& component, void* context);

    bool Search(Scope scope, bool includeInactive, Visitor visit, void* context) const;
    Ref<Component> FindOne(const Type& type, Scope scope, bool includeInactive) const;
    List<Ref<Component>> FindAll(const Type& type, Scope scope, bool includeInactive) const;
    SceneObject& Owner() const;

    template <class T>
    Ref<T> FindOne(Scope scope, bool includeInactive) const {
        T* found = nullptr;
        const Visitor take = [](Object& component, void* result) {
            return (*static_cast<T**>(result) = Cast<T>(component)) != nullptr;
        };
        Search(scope, includeInactive, take, &found);
        return found;
    }

    template <class T>
    List<Ref<T>> FindAll(Scope scope, bool includeInactive) const {
        List<Ref<T>> found;
        const Visitor collect = [](Object& component, void* result) {
            if (T* match = Cast<T>(component)) static_cast<List<Ref<T>>*>(result)->Add(match);
            return false;
        };
        Search(scope, includeInactive, collect, &found);
        return found;
    }

    SceneObject* _owner = nullptr;
    inline static std::uint64_t _layout = 1;
};

}  // namespace Tavo::inline Engine
