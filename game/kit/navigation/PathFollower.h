#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/kit/paths/PathRoute.h"

namespace Tavo::Game {

enum class PathFollowMode {
    Distance = 0,        ///< `FollowDistance` from the oldest point of the route.
    RemainDistance = 1,  ///< `FollowDistance` back from the newest point, that is, behind the target.
};
TAVO_ENUM(PathFollowMode, Distance, RemainDistance)

/// Records where its target goes, late in each frame, and stands on that route at a distance.
class PathFollower : public EntityBase {
public:
    Ref<Transform> Target;
    PathFollowMode Mode = PathFollowMode::Distance;
    float FollowDistance = 0;
    float MaxDistance = 0;  ///< The route is trimmed to this length. Read at creation.
    /// Faces the way that it moved, or along the target's forward where it hardly moved.
    bool KeepForward = false;
    PathRoute FollowPath;

    /// Forgets the target and its route.
    void Init();

    void OnCreated() override;
    void OnLateFrame() override;

    static void Describe(TypeBuilder<PathFollower>& type);
};

}  // namespace Tavo::Game
