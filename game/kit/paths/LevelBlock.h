#pragma once

#include "game/kit/paths/LevelPath.h"

namespace Tavo::Game {

/// One stretch of a runner level, with one path or several side by side. Its measures are those of the first.
class LevelBlock : public EntityBase {
public:
    List<Ref<LevelPath>> PathList;

    Ref<LevelPath> Path() const { return PathList[0]; }
    float Length() const { return Path()->Length; }
    Vector3 StartPosition() const { return Path()->StartPosition(); }
    Vector3 EndPosition() const { return Path()->EndPosition(); }
    Vector3 StartForward() const { return Path()->StartForward(); }
    Vector3 EndForward() const { return Path()->EndForward(); }

    void Init();

    /// Draws the block's axes into the debug lines.
    void OnDrawGuides() const;

    static void Describe(TypeBuilder<LevelBlock>& type);
};

}  // namespace Tavo::Game
