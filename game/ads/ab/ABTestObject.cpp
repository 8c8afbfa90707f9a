/*
 * Reads a group's current value as a flag once, at the start, and switches the listed objects to
 * match.
 */
#include "game/ads/ab/ABTestObject.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ads/ab/ABTestSetting.h"

namespace Tavo::Game {

void ABTestObject::OnStarted() {
    const auto tests = ABTestSetting::Ins();
    // Missing settings, an unknown group and an empty value all count as off.
    const bool isOn = tests && tests->GetValue<bool>(Key);
    for (const Ref<SceneObject>& target : TargetList)
        if (target) target->SetActive(isOn);
}

void ABTestObject::Describe(TypeBuilder<ABTestObject>& type) {
    type.Base<EntityBase>().Field("Key", &ABTestObject::Key).Field("TargetList", &ABTestObject::TargetList);
}

}  // namespace Tavo::Game
