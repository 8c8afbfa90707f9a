#pragma once

#include <unordered_map>

#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {

/// The driver's copies of assets. Assets know nothing of them, so they can be made and dropped on any thread and
/// with no context.
template <class TResource>
class GpuCache {
public:
    /// Constructs the resource from `arguments` on first use.
    template <class... TArguments>
    TResource& Of(Object& owner, const TArguments&... arguments) {
        return _entries.try_emplace(owner.Identity(), owner, arguments...).first->second.Resource;
    }

    /// Frees what belonged to assets that are gone.
    void Sweep() {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.Owner; });
    }

private:
    struct Entry {
        template <class... TArguments>
        explicit Entry(Object& owner, const TArguments&... arguments) : Owner(&owner), Resource(arguments...) {}

        Ref<Object> Owner;
        TResource Resource;
    };

    std::unordered_map<ObjectId, Entry> _entries;
};

}  // namespace Tavo::inline Engine
