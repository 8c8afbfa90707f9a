/*
 * Rebuilds the preview of the selected look after each refresh of the page, so a selection that
 * refreshes the page also changes the preview. One pooled instance is held at a time.
 */
#include "game/ui/store/UIAvatarStore.h"

#include "framework/extension/scene/TransformExtension.h"

namespace Tavo::Game {

void UIAvatarStore::Refresh(bool immediately) {
    UiStoreWindow::Refresh(immediately);
    RefreshPreview();
}

void UIAvatarStore::RefreshPreview() {
    // The field is emptied before the return below can be reached, so it never keeps an instance
    // that went back to the pool.
    if (const Ref<SceneObject> previous = std::exchange(PreviewInstance, nullptr)) GamePool()->DeSpawn(previous);
    const Shared<AvatarData> selected = AvatarSetting::Ins()->CurrentSelectData();
    if (!selected || !selected->PreviewTemplate) return;
    PreviewInstance = GamePool()->Spawn(selected->PreviewTemplate, PreviewTrans);
    Extension::ResetLocal(PreviewInstance->GetTransform());
}

void UIAvatarStore::Describe(TypeBuilder<UIAvatarStore>& type) {
    type.Base<UiStoreWindow>()
        .Field("PreviewTrans", &UIAvatarStore::PreviewTrans)
        .Field("PreviewInstance", &UIAvatarStore::PreviewInstance, NonSerializedAttribute{})
        .Method("RefreshPreview", &UIAvatarStore::RefreshPreview);
}

}  // namespace Tavo::Game
