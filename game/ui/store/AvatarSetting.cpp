/*
 * Prices a look by the number of coin purchases so far, so all looks cost the same at any moment;
 * their unlock value stays the first entry.
 */
#include "game/ui/store/AvatarSetting.h"

namespace Tavo::Game {

int AvatarData::Cost() const { return Setting.As<AvatarSetting>()->Costs[Setting->BuyCount()]; }

int AvatarData::UnlockValue() const { return Setting.As<AvatarSetting>()->UnlockValues[0]; }

void AvatarData::Describe(TypeBuilder<AvatarData>& type) {
    type.Base<StoreData>()
        .Field("Template", &AvatarData::Template)
        .Field("PreviewTemplate", &AvatarData::PreviewTemplate)
        .Field("Templates", &AvatarData::Templates);
}

}  // namespace Tavo::Game
