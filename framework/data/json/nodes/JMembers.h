#pragma once

#include <memory>
#include <vector>

#include "engine/base/containers/Dictionary.h"
#include "framework/data/json/nodes/JToken.h"

namespace Tavo::Data::Json {

/// An object's nodes by name, in the order in which the names were first set.
///
/// Most objects are small, and for those a plain list is both faster than a Dictionary and a third of its size. Only a
/// large one gets an index.
class JMembers {
public:
    struct Member {
        JName Name;
        JNode Node;
    };

    int Count() const { return static_cast<int>(_members.size()); }
    /// Null for a name that is not there.
    const JNode* Find(std::string_view name) const;
    /// Adds or replaces; a replaced member keeps its place.
    void Set(JName name, JNode node);
    void Remove(std::string_view name);
    void Reserve(int count) { _members.reserve(count); }

    auto begin() const { return _members.cbegin(); }
    auto end() const { return _members.cend(); }

private:
    using Index = Dictionary<std::string_view, int>;

    /// -1 for a name that is not there.
    int PositionOf(std::string_view name) const;

    std::vector<Member> _members;
    std::unique_ptr<Index> _index;
};

}  // namespace Tavo::Data::Json
