/*
 * Works out which variant of a test is current and what value it gives. Init must run before
 * lookups, since it builds ConfigDic from ConfigList; it also makes the weighted pick that is
 * saved. CurrentKey prefers a known TestKey, then the publisher's remote answer, and takes the
 * first variant's key if that request throws.
 */
#include "game/ads/ab/ABTestGroup.h"

#include "engine/base/Logger.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/addons/markup/MarkupExtension.h"
#include "framework/extension/collections/IListExtension.h"
#include "game/ads/services/IPublisherSdk.h"

namespace Tavo::Game {

void ABTestGroup::Init() {
    // The save is named after the group, so a renamed group makes a new pick.
    SaveKey = Data::Persistent::sString(Group);
    ConfigDic = Extension::IListExtension::ToDictionary(ConfigList, [](const auto& config) { return config->Key; });
    // An empty save means that no pick has been made; later launches keep the one found here.
    if (SaveKey.Value().empty())
        SaveKey.SetValue(
            Extension::IListExtension::Random(ConfigList, [](const auto& config) { return config->Weight; })->Key);
}

std::string ABTestGroup::CurrentKey() const {
    if (!TestKey.empty() && ConfigDic.ContainsKey(TestKey)) return TestKey;

    const std::string& defaultKey = ConfigList.Front()->Key;
    try {
        return PublisherSdk()->GetRemoteValue(SdkKey, defaultKey);
    } catch (const std::exception&) {
        Logger::Info(UI::Markup::MarkupExtension::ToMarkup("ABTest", Color::Red()) + "Get " + Group + " Failed");
        return defaultKey;
    }
}

Shared<ABTestConfig> ABTestGroup::GetConfig(const std::string& configKey) const {
    const auto* config = ConfigDic.Find(configKey);
    return config ? *config : nullptr;
}

// With variants A and B and a remote answer of "C", the lookup finds nothing and A's value is
// returned. ConfigList must not be empty.
std::string ABTestGroup::CurrentValue() const { return GetValue({}, ConfigList.Front()->Value); }

std::string ABTestGroup::GetValue(const std::string& configKey, const std::string& defaultValue) const {
    // Comes before any lookup, so it wins even when `configKey` names no variant.
    if (!TestValue.empty()) return TestValue;
    const auto config = configKey.empty() ? CurrentConfig() : GetConfig(configKey);
    return config ? config->Value : defaultValue;
}

void ABTestConfig::Describe(TypeBuilder<ABTestConfig>& type) {
    type.Field("Key", &ABTestConfig::Key).Field("Weight", &ABTestConfig::Weight).Field("Value", &ABTestConfig::Value);
}

void ABTestGroup::Describe(TypeBuilder<ABTestGroup>& type) {
    type.Field("Group", &ABTestGroup::Group)
        .Field("SdkKey", &ABTestGroup::SdkKey)
        .Field("TestKey", &ABTestGroup::TestKey)
        .Field("TestValue", &ABTestGroup::TestValue)
        .Field("ConfigList", &ABTestGroup::ConfigList);
}

}  // namespace Tavo::Game
