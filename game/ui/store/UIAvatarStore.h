#pragma once

#include "game/ui/store/UIAvatarItem.h"
#include "game/ui/store/UiStoreWindow.h"

namespace Tavo::Game {

/// The store of the player's looks, with a preview of the selected one.
class UIAvatarStore : public UiStoreWindow<UIAvatarStore, UIAvatarItem, AvatarData> {
public:
    Ref<Transform> PreviewTrans;
    Ref<SceneObject> PreviewInstance;  ///< From the "Game" pool.

    Shared<IStoreSettingOf<AvatarData>> Setting() const override { return AvatarSetting::Ins(); }
    const List<Shared<AvatarData>>& DataSources() const override { return AvatarSetting::Ins()->Datas; }

    void Refresh(bool immediately) override;
    void RefreshPreview();

    static void Describe(TypeBuilder<UIAvatarStore>& type);
};

}  // namespace Tavo::Game
