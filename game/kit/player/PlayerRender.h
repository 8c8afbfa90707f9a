#pragma once

#include "game/kit/player/PlayerBase.h"

namespace Tavo::Particle {
class ParticleSpawner;
}  // namespace Tavo::Particle

namespace Tavo::Game {

/// The player's look: its train, and the selected avatar's model for its rank.
class PlayerRender : public PlayerBase {
public:
    Ref<Transform> RenderTrans;  ///< Holds the model and the effects.
    Ref<Game::Train> Train;
    Ref<SceneObject> RenderInstance;  ///< Goes back to the game pool when this part is disabled.

    /// Starts the train, if the player carries one.
    void InitComponent() override;

    /// Shows the last rank of the table that the points reach, unless it is showing.
    void RefreshRender(int point);
    void RefreshRender(Ref<SceneObject> renderTemplate);
    void DeSpawnRenderer();

    using PlayerBase::SpawnFx;
    /// At `RenderTrans`.
    Ref<Particle::ParticleSpawner> SpawnFx(Ref<SceneObject> fxTemplate) override;

    static void Describe(TypeBuilder<PlayerRender>& type);
};

}  // namespace Tavo::Game
