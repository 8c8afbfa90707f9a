/*
 * Poses a crop model at a given growth, by switching between two objects and sampling its tweens
 * at that point.
 */
#include "game/farm/crops/Plant.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Game {

void Plant::SetProgress(float progress) {
    // The switch comes only at a full 1: a progress of 0.999 still shows the growing object.
    if (GrowObj) GrowObj->SetActive(progress < 1);
    if (CompleteObj) CompleteObj->SetActive(progress >= 1);
    for (const auto& player : TweenGrowing)
        if (player) Velora::Sample(Velora::Stop(player), progress);
}

void Plant::Describe(TypeBuilder<Plant>& type) {
    type.Base<EntityBase>()
        .Field("GrowObj", &Plant::GrowObj)
        .Field("CompleteObj", &Plant::CompleteObj)
        .Field("TweenGrowing", &Plant::TweenGrowing);
}

}  // namespace Tavo::Game
