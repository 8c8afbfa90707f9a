#include "engine/reflect/Registry.h"

#include <deque>
#include <map>
#include <mutex>
#include <typeindex>
#include <unordered_map>

namespace Tavo::inline Engine {
namespace {

struct Tables {
    /// Held while a type is described, which may describe others.
    std::recursive_mutex Lock;
    std::deque<Type> Types;
    std::unordered_map<std::type_index, const Type*> ByInfo;
    std::multimap<std::string, const Type*, std::less<>> ByName;
};

Tables& TheTables() {
    static auto& tables = *new Tables;  // Never destroyed: static Values need their types to the very end.
    return tables;
}

}  // namespace

const Type& Detail::DefineType(std::atomic<const Type*>& cache, const TypeShape& shape, void (*describe)(Type&)) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.Lock);
    // A Describe that meets its own type gets it unfinished; other threads wait at the lock until it is cached.
    if (const Type* known = Registry::Find(*shape.Info)) return *known;

    // A container is named after its items, which must not be defined from inside the emplacement.
    if (shape.Kind != TypeKind::Class && shape.Kind != TypeKind::Ref && shape.Kind != TypeKind::Shared) {
        if (shape.Key) shape.Key();
        if (shape.Element) shape.Element();
        if (const Type* known = Registry::Find(*shape.Info)) return *known;
    }

    Type& type = tables.Types.emplace_back(shape);
    tables.ByInfo.emplace(*shape.Info, &type);
    if (describe) describe(type);
    tables.ByName.emplace(type.Name(), &type);
    if (type.FullName() != type.Name()) tables.ByName.emplace(type.FullName(), &type);
    cache.store(&type, std::memory_order_release);
    return type;
}

const Type* Registry::Find(const std::type_info& info) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.Lock);
    const auto at = tables.ByInfo.find(info);
    return at == tables.ByInfo.end() ? nullptr : at->second;
}

const Type* Registry::Find(std::string_view name, const Type* base) {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.Lock);
    for (auto [at, end] = tables.ByName.equal_range(name); at != end; ++at)
        if (!base || at->second->IsA(*base)) return at->second;
    return nullptr;
}

List<const Type*> Registry::Types() {
    Tables& tables = TheTables();
    const std::lock_guard lock(tables.Lock);
    List<const Type*> types;
    for (const Type& type : tables.Types) types.Add(&type);
    return types;
}

}  // namespace Tavo::inline Engine
