#pragma once

#include "engine/assets/Resources.h"

namespace Tavo::Velora {

/// A settings asset that is loaded by the name of its class.
template <class T>
class VeloraSettingBase : public DataAsset {
public:
    static inline Ref<T> Instance;

    /// Null when the asset is missing.
    static Ref<T> Ins() {
        if (!Instance) Instance = LoadResources();
        return Instance;
    }

    static Shared<T> LoadResources() {
        auto setting = Resources::Load<T>(TypeOf<T>().Name());
        if (setting) setting->Init();
        return setting;
    }

    virtual void Init() {}
};

class VeloraSetting : public VeloraSettingBase<VeloraSetting> {
public:
    bool ShowManagerInHierarchy = true;

    static void Describe(TypeBuilder<VeloraSetting>& type) {
        type.Base<DataAsset>().Field("ShowManagerInHierarchy", &VeloraSetting::ShowManagerInHierarchy);
    }
};

}  // namespace Tavo::Velora
