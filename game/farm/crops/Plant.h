#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::Velora {
class VeloraPlayer;
}

namespace Tavo::Game {

/// The model of a crop.
class Plant : public EntityBase {
public:
    Ref<SceneObject> GrowObj;      ///< Shown while it grows.
    Ref<SceneObject> CompleteObj;  ///< Shown when it is ripe.
    /// Not played, but sampled at the growth.
    List<Ref<Velora::VeloraPlayer>> TweenGrowing;

    /// From 0 to 1.
    void SetProgress(float progress);

    static void Describe(TypeBuilder<Plant>& type);
};

}  // namespace Tavo::Game
