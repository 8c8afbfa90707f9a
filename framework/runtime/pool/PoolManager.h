#pragma once

#include <string>

#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/singleton/ScriptSingleton.h"

namespace Tavo::Pool {

/// The pools by name, each with a child object of that name for its parked instances.
///
///     (*PoolManager::Ins())["Game"]->Spawn(productTemplate, parent, position);
class PoolManager : public Singleton::ScriptSingletonOf<PoolManager> {
public:
    /// Made on first use, with no cap and no timed destroy.
    Shared<EntityPool> operator[](const std::string& poolName);
    Shared<EntityPool> Default() { return (*this)["Default"]; }

    /// Throws ArgumentError for a name that is in use.
    Shared<EntityPool> CreatePool(const std::string& poolName, int maxTemplates = -1, bool autoDestory = false,
                                  float autoDestoryIntervial = 5);

    /// Clears every pool and frees their names. A pool that someone still holds goes on being advanced.
    void Clear(bool destroy = false);

    void OnFrame() override;

private:
    Dictionary<std::string, Shared<EntityPool>> _poolDic;
    List<Shared<EntityPool>> _poolList;
    Dictionary<std::string, Ref<Transform>> _transDic;
};

}  // namespace Tavo::Pool
