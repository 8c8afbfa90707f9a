#include "engine/assets/Resources.h"
#include "engine/reflect/Registry.h"
#include "game/Startup.h"
#include "game/core/upgrade/UpgradeTable.h"
#include "game/farm/train/FarmUpgradeData.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Testing {
namespace {

using ShippedAssetsTest = EngineTest;

/// The class to load a path as, or "" for what only other files read: scenes, fonts and shader includes.
std::string ClassAt(const std::string& path) {
    constexpr std::pair<const char*, const char*> ByExtension[] = {{".template.yaml", "SceneObject"},
                                                                   {".model.yaml", "Mesh"},
                                                                   {".shader", "Shader"},
                                                                   {".png", "Sprite"},
                                                                   {".wav", "AudioClip"},
                                                                   {".csv", "TextAsset"},
                                                                   {".scene.yaml", ""},
                                                                   {".glsl", ""},
                                                                   {".ttf", ""}};
    for (const auto& [extension, name] : ByExtension)
        if (Resources::ReadFile(path + extension)) return name;

    if (path.starts_with("Material/")) return "Material";
    if (path == "Audio/Mixer") return "AudioMixer";
    // Any other data asset is named after its class, or says which it is.
    const std::string name = std::filesystem::path(path).filename();
    return Registry::Find(name) ? name : "Asset";
}

TEST_F(ShippedAssetsTest, EachLoadsWithoutAnError) {
    Game::RegisterGameTypes();
    const List<std::string> paths = Resources::PathsIn("");
    ASSERT_TRUE(paths.Contains("UI/Interface"));

    for (const std::string& path : paths) {
        const std::string name = ClassAt(path);
        if (name.empty()) continue;
        const Type* type = Registry::Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_FALSE(Resources::Load(path, *type).IsNull()) << path;
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << path;
    }
}

// What the game reads of a row is its whole number, so each row must come to more than the one before, or a level is
// bought for nothing.
TEST_F(ShippedAssetsTest, EachUpgradeLevelGivesMoreThanTheOneBefore) {
    Game::RegisterGameTypes();
    const std::pair<const char*, const Type*> tables[] = {
        {"Config/PlayerCapacityData", &TypeOf<Game::PlayerCapacityData>()},
        {"Config/PlayerMoveSpeedData", &TypeOf<Game::PlayerMoveSpeedData>()},
        {"Config/PlayerWorkSizeData", &TypeOf<Game::PlayerWorkSizeData>()},
        {"Config/StoreCapacityData", &TypeOf<Game::StoreCapacityData>()}};
    for (const auto& [path, type] : tables) {
        const auto rows = Game::ParseUpgradeTable(*Resources::Load<TextAsset>(path), *type, "");
        ASSERT_GE(rows.Count(), 4) << path;
        for (int i = 1; i < rows.Count(); ++i)
            EXPECT_GT(rows[i]->IntValue(), rows[i - 1]->IntValue()) << path << " row " << i + 1;
    }
}

}  // namespace
}  // namespace Tavo::Testing
