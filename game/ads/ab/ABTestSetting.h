#pragma once

#include "game/ads/ab/ABTestGroup.h"
#include "game/core/settings/SettingBase.h"

namespace Tavo::Game {

/// The game's A/B tests by name.
class ABTestSetting : public SettingBase<ABTestSetting> {
public:
    List<Shared<ABTestGroup>> GroupList;
    Dictionary<std::string, Shared<ABTestGroup>> GroupDic;

    /// Throws for a name that two groups share.
    void Init() override;

    /// Null when there is no such group.
    Shared<ABTestGroup> GetGroup(const std::string& groupKey) const;

    /// See ABTestGroup::GetValue; without the group, `defaultValue`.
    std::string GetValue(const std::string& groupKey, const std::string& configKey = {},
                         const std::string& defaultValue = {}) const;
    /// Here `defaultValue` serves only without the group: one that has no value gives the type's default.
    template <class T>
    T GetValue(const std::string& groupKey, const std::string& configKey = {},
               std::type_identity_t<T> defaultValue = {}) const {
        const auto group = GetGroup(groupKey);
        return group ? group->GetValue<T>(configKey) : defaultValue;
    }

    // The folders that the groups of these names choose; empty for the usual ones.
    std::string Config() const { return GetValue("Config"); }
    std::string Level() const { return GetValue("Level"); }
    std::string UI() const { return GetValue("UI"); }

    /// For the editor: takes every group's `TestKey` away.
    void ClearAllTest();

    static void Describe(TypeBuilder<ABTestSetting>& type);
};

}  // namespace Tavo::Game
