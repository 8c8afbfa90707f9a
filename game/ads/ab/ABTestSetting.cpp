/*
 * Finds test groups by name and passes requests for values on to them. Init has to run first,
 * because GroupDic is empty until it has been built from GroupList.
 */
#include "game/ads/ab/ABTestSetting.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/collections/IListExtension.h"

namespace Tavo::Game {

void ABTestSetting::Init() {
    // Built before the groups are initialised, so a shared name throws before any of them makes
    // its saved pick.
    GroupDic = Extension::IListExtension::ToDictionary(GroupList, [](const auto& group) { return group->Group; });
    for (const auto& group : GroupList) group->Init();
}

Shared<ABTestGroup> ABTestSetting::GetGroup(const std::string& groupKey) const {
    const auto* group = GroupDic.Find(groupKey);
    return group ? *group : nullptr;
}

std::string ABTestSetting::GetValue(const std::string& groupKey, const std::string& configKey,
                                    const std::string& defaultValue) const {
    const auto group = GetGroup(groupKey);
    return group ? group->GetValue(configKey, defaultValue) : defaultValue;
}

// Walks the list and not the dictionary, so it does not depend on Init.
void ABTestSetting::ClearAllTest() {
    for (const auto& group : GroupList) group->TestKey.clear();
}

void ABTestSetting::Describe(TypeBuilder<ABTestSetting>& type) {
    type.Base<DataAsset>().Field("GroupList", &ABTestSetting::GroupList);
}

}  // namespace Tavo::Game
