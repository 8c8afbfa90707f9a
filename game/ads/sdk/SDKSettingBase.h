#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/value/Value.h"

namespace Tavo::SDK {

/// From "Setting/Debug/" in debug mode, or else "Setting/Android/", or else "Setting/"; null when none has it.
Shared<Asset> FindSDKSettingAsset(const std::string& fileName, const Type& type);

/// The base of the settings of outside services. Unlike the game's settings they are not copied, and know no A/B test.
template <class T>
class SDKSettingBase : public DataAsset {
public:
    static inline Shared<T> Instance;

    /// The asset that is named like the class. While there is none, each call looks again.
    static Shared<T> Ins() { return Instance ? Instance : Load(TypeOf<T>().Name()); }
    static Shared<T> Load(const std::string& fileName) {
        return Instance = FindSDKSettingAsset(fileName, TypeOf<T>()).template As<T>();
    }
    static void Unload() { Instance = nullptr; }
    /// At the next use.
    static void Reload() { Unload(); }
};

}  // namespace Tavo::SDK
