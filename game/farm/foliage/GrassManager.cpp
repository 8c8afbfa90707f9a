/*
 * Collects where the enabled placeholders are and passes that on to the registered grass nodes. A
 * placeholder that comes or goes causes a refresh at once, while one that moves only asks for it,
 * so several that move in one frame share a refresh.
 */
#include "game/farm/foliage/GrassManager.h"

#include "game/farm/foliage/GrassNode.h"

namespace Tavo::Game {

void GrassManager::Register(Ref<GrassPlaceholder> placeholder) {
    PlaceholderList.TryAdd(placeholder);
    RefreshPlaceHolder();
}

void GrassManager::DeRegister(Ref<GrassPlaceholder> placeholder) {
    PlaceholderList.Remove(placeholder);
    RefreshPlaceHolder();
}

void GrassManager::RefreshPlaceHolder() {
    PlaceholderCount = PlaceholderList.Count();
    int slot = 0;
    // Slots after the last placeholder keep their old vectors. When three become two, the third
    // slot is stale, and only the count tells that.
    for (const auto& placeholder : PlaceholderList)
        if (slot < MaxPlaceholders) PlaceholderPositions[slot++] = Vector4(placeholder->Position());
    for (const auto& node : GrassList) node->Refresh(PlaceholderPositions, PlaceholderCount);
    // This refresh also serves a request that was still waiting.
    NeedRefresh = false;
}

void GrassManager::OnLateFrame() {
    if (NeedRefresh) RefreshPlaceHolder();
}

void GrassPlaceholder::OnEnabled() {
    EntityBase::OnEnabled();
    LastPosition = Position();
    GrassManager::Ins()->Register(Ref(this));
}

void GrassPlaceholder::OnDisabled() {
    EntityBase::OnDisabled();
    if (const auto manager = GrassManager::Ins()) manager->DeRegister(Ref(this));
}

void GrassPlaceholder::OnLateFrame() {
    if (Position() == LastPosition) return;
    LastPosition = Position();
    // If the manager's late frame has already run, the new position goes out in the next one.
    GrassManager::Ins()->RequestRefreshPlaceHolder();
}

}  // namespace Tavo::Game
