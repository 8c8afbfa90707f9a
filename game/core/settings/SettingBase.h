#pragma once

#include "engine/assets/Asset.h"

namespace Tavo::Game {

namespace Detail {
/// The asset of a settings class, from the first of its three places that has one; else null.
Shared<Asset> FindSettingAsset(const Type& type);
}  // namespace Detail

/// The base of a class of authored settings. Its asset is named like the class and lies in "Setting/", in
/// "Setting/Android/", or in the folder below "Setting/" that the A/B test group of the class's name chooses.
template <class TSetting>
class SettingBase : public DataAsset {
public:
    /// One copy for the whole run. Null while there is no asset.
    static Shared<TSetting> Ins() {
        if (!_instance) _instance = Load();
        return _instance;
    }

    /// A new copy, initialised; null when there is no asset.
    static Shared<TSetting> Load() {
        const auto asset = Detail::FindSettingAsset(TypeOf<TSetting>()).template As<TSetting>();
        if (!asset) return nullptr;
        Shared<TSetting> copy = Instantiate(asset);
        copy->Init();
        return copy;
    }

    /// Runs once on each copy.
    virtual void Init() {}

private:
    static inline Shared<TSetting> _instance;
};

}  // namespace Tavo::Game
