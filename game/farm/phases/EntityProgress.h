#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class TextGraphic;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

/// "42%" for 0.42.
std::string PercentText(float progress);

/// A small progress bar in the world. Both of its parts are optional.
class EntityProgress : public EntityBase {
public:
    float Value = 0.5f;            ///< From 0 to 1.
    Ref<Transform> ProgressTrans;  ///< Scaled along x.
    Ref<TextGraphic> TextProgress;

    void SetProgress(float progress);
    void Refresh();
    /// For an authoring tool that has edited `Value`.
    void OnAuthoringChanged();

    static void Describe(TypeBuilder<EntityProgress>& type);
};

}  // namespace Tavo::Game
