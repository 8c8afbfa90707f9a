#pragma once

#include <functional>
#include <typeindex>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/Set.h"
#include "engine/base/object/Ref.h"

namespace Tavo::Velora {

/// The objects of one class, handed out and idle. It keeps them all for the rest of the run, and resets none.
class VeloraPoolList {
public:
    using Maker = std::function<Object*()>;

    VeloraPoolList(const std::type_info& type, Maker make) : Type(type), _make(std::move(make)) {}

    const std::type_info& Type;

    /// Makes one more idle object.
    Ref<Object> PreLoad();
    /// The one that has been idle longest, or a new one.
    Ref<Object> Spawn();
    /// Ignores an object that is not handed out.
    void DeSpawn(Ref<Object> instance);
    bool Contains(Ref<Object> instance) const;

    int Count() const { return ActiveCount() + DeActiveCount(); }
    int ActiveCount() const { return SpawnList.Count(); }
    int DeActiveCount() const { return DeSpawnList.Count(); }

private:
    Maker _make;
    std::vector<std::shared_ptr<Object>> _owned;
    Set<Ref<Object>> SpawnList;
    Set<Ref<Object>> DeSpawnList;
};

/// The animations and tweeners that code plays, so that a tween costs no new objects once the pools are warm.
namespace VeloraPool {

const Dictionary<std::type_index, Shared<VeloraPoolList>>& PoolListDic();

/// The list of a class, which is made when first asked for.
VeloraPoolList& GetPoolList(const std::type_info& type, VeloraPoolList::Maker make);
VeloraPoolList& GetPoolList(const Type& type);

// These go by the C++ class alone, which spares their callers the cost of compiling its description.
template <class T>
VeloraPoolList& GetPoolList() {
    Object* (*const make)() = []() -> Object* {
        if constexpr (std::is_abstract_v<T>)
            throw InvalidOperationError("An abstract class cannot be spawned.");
        else
            return new T();
    };
    static VeloraPoolList& list = GetPoolList(typeid(T), make);
    return list;
}

template <class T>
Ref<T> Spawn() {
    return static_cast<T*>(GetPoolList<T>().Spawn().Get());
}

template <class T>
Ref<T> PreLoad() {
    return static_cast<T*>(GetPoolList<T>().PreLoad().Get());
}

/// Asks the list of T, whatever the object's own class.
template <class T>
bool Contains(Ref<Object> instance) {
    return GetPoolList<T>().Contains(instance);
}

Ref<Object> Spawn(const Type& type);
Ref<Object> PreLoad(const Type& type);
/// Gives it back to the list of its own class. Null is ignored.
void DeSpawn(Ref<Object> instance);

int Count();
int ActiveCount();
int DeActiveCount();

}  // namespace VeloraPool
}  // namespace Tavo::Velora
