/*
 * Switches authored scene objects on or off by the platform that their record names. Creation uses
 * the header's default, Android; a later call with another platform sets every listed object anew.
 * Objects in no record keep their state.
 */
#include "game/ads/startup/PlatformSwitcher.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void PlatformSwitcher::SwitchPlatform(PlatformType platformType) {
    for (const PlatformSwitcherData& data : DataList)
        for (const Ref<SceneObject>& target : data.TargetList) target->SetActive(data.Platform == platformType);
}

void PlatformSwitcher::OnCreated() {
    EntityBase::OnCreated();
    SwitchPlatform();
}

void PlatformSwitcherData::Describe(TypeBuilder<PlatformSwitcherData>& type) {
    type.Field("Platform", &PlatformSwitcherData::Platform).Field("TargetList", &PlatformSwitcherData::TargetList);
}

void PlatformSwitcher::Describe(TypeBuilder<PlatformSwitcher>& type) {
    type.Base<EntityBase>().Field("DataList", &PlatformSwitcher::DataList);
}

}  // namespace Tavo::Game
