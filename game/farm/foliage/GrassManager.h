#pragma once

#include "engine/base/containers/Set.h"
#include "engine/base/maths/Vector4.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class GrassNode;
class GrassPlaceholder;

/// Tells the grass's materials where the things are that push it aside.
class GrassManager : public EntityBaseOf<GrassManager> {
public:
    static constexpr int MaxPlaceholders = 10;

    Set<Ref<GrassNode>> GrassList;
    Set<Ref<GrassPlaceholder>> PlaceholderList;
    bool NeedRefresh = false;
    List<Vector4> PlaceholderPositions = List<Vector4>::Filled(MaxPlaceholders);
    int PlaceholderCount = 0;  ///< Of all, so it may exceed the positions.

    void Register(Ref<GrassNode> node) { GrassList.TryAdd(node); }
    void DeRegister(Ref<GrassNode> node) { GrassList.Remove(node); }
    // These two refresh at once.
    void Register(Ref<GrassPlaceholder> placeholder);
    void DeRegister(Ref<GrassPlaceholder> placeholder);

    /// For the next late frame.
    void RequestRefreshPlaceHolder() { NeedRefresh = true; }
    void RefreshPlaceHolder();

    void OnLateFrame() override;
};

/// Pushes grass aside while it is enabled.
class GrassPlaceholder : public EntityBase {
public:
    Vector3 LastPosition;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
};

}  // namespace Tavo::Game
