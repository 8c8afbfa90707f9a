#pragma once

#include "engine/scene/Script.h"
#include "framework/binding/members/RuntimeTypeBinder.h"
#include "framework/binding/samples/CorvelSamplePlayerData.h"

namespace Tavo::Sample {

/// Publishes a player's data under "PlayerData": each member under CorvelSamplePlayerData.<member>.PlayerData, for
/// type binders in the interface to show.
class CorvelSampleGameManager : public Script {
public:
    Shared<CorvelSamplePlayerData> Player;

    void OnCreated() override;
    void OnTeardown() override;

    /// Ages the player each frame; nothing starts it unless asked to by name.
    Routine UpdatePlayTime();

    static void Describe(TypeBuilder<CorvelSampleGameManager>& type);

private:
    Shared<DataBinding::RuntimeTypeBinder> _binder;
};

}  // namespace Tavo::Sample
