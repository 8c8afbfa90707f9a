/*
 * Makes a player on creation, binds it as a source, and unbinds it on teardown. The routine
 * changes that same shared object.
 */
#include "framework/binding/samples/CorvelSampleGameManager.h"

#include <cmath>

#include "engine/base/Numeric.h"
#include "framework/binding/Corvel.h"

namespace Tavo::Sample {

void CorvelSampleGameManager::OnCreated() {
    Player = MakeShared<CorvelSamplePlayerData>();
    Player->Name = "Player";
    _binder = DataBinding::Corvel::BindSource("PlayerData", Player);
}

void CorvelSampleGameManager::OnTeardown() {
    if (_binder) _binder->UnBind();
}

Routine CorvelSampleGameManager::UpdatePlayTime() {
    while (true) {
        Player->PlayTime += Time::DeltaTime();
        // At a PlayTime of 12.25, Stat is 0.25 and Exp is 2: Stat starts again each second, and
        // Exp gains one every five.
        Player->Stat = std::fmod(Player->PlayTime, 1.0f);
        Player->Exp = TruncateTo<int>(Player->PlayTime / 5);
        // Without this wait the endless loop would never give control back.
        co_await NextFrame();
    }
}

void CorvelSampleGameManager::Describe(TypeBuilder<CorvelSampleGameManager>& type) {
    type.Base<Script>()
        .Field("Player", &CorvelSampleGameManager::Player, NonSerializedAttribute{})
        .Method("UpdatePlayTime", &CorvelSampleGameManager::UpdatePlayTime);
}

}  // namespace Tavo::Sample
