#pragma once

#include <functional>

#include "engine/assets/AssetNode.h"
#include "engine/scene/SceneObject.h"

namespace Tavo::inline Engine {

/// Sets values from authored nodes, through reflection. docs/assets.md describes the forms.
///
/// A fault in one member is logged with its file and line and the others are still read, so that an author sees all
/// of a file's faults at once.
class AssetReader {
public:
    /// For a file that holds no objects.
    AssetReader() = default;
    /// For the components of `self`. Paths that begin with "/" start at `root`.
    AssetReader(Ref<Transform> self, Ref<Transform> root) : _self(self), _root(root) {}

    /// Changes `target` by what the node says: members that it does not name stay. Throws AssetError when the node
    /// as a whole does not fit.
    void Read(const AssetNode& node, ValueRef target) const;

    template <class T>
    T Read(const AssetNode& node) const {
        T value{};
        Read(node, ValueRef::Of(value));
        return value;
    }

    /// Sets the stored member that a map's entry names.
    void ReadMember(const AssetNode& entry, ValueRef instance) const;

    /// Runs `work` and logs what it throws as a fault at `node`.
    static void Attempt(const AssetNode& node, const std::function<void()>& work);

    /// The class of that name which can stand as a `base`. Throws AssetError when there is none.
    static const Type& ClassNamed(const AssetNode& at, std::string_view name, const Type& base);

    /// Gives a type another written form, tried before those that it has. It answers false for a node that is not
    /// in that form.
    using Form = std::function<bool(const AssetReader& reader, const AssetNode& node, ValueRef target)>;
    static void AddForm(const Type& type, Form form);

private:
    void ReadByKind(const AssetNode& node, ValueRef target) const;
    void ReadMembers(const AssetNode& node, ValueRef target) const;
    void ReadInto(const DataMember& member, const AssetNode& node, ValueRef instance) const;
    void ReadShared(const AssetNode& node, ValueRef target) const;
    Value ReadReference(const AssetNode& node, const Type& wanted) const;

    Ref<Transform> _self;
    Ref<Transform> _root;
};

/// Splits "BoxCollider#2" into the class's name and how many components of that class come before the one meant.
std::pair<std::string_view, int> SplitComponentName(std::string_view name);

}  // namespace Tavo::inline Engine
