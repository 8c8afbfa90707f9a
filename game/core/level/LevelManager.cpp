/*
 * Clears the last level, picks and spawns a template, sets up the level and its surroundings, then
 * enters the launch phase. `NextLevel` first moves the saved number on and draws a random entry,
 * then takes the same path. The level list has to be chosen before it is asked about a number,
 * which both paths see to. A number that the list covers takes its template from there; otherwise
 * one is loaded by folder and number.
 */
#include "game/core/level/LevelManager.h"

#include "engine/assets/Resources.h"
#include "engine/render/lighting/RenderSettings.h"
#include "engine/render/renderers/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scene.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/ads/ab/ABTestSetting.h"
#include "game/core/app/AppManager.h"
#include "game/core/level/EnvironmentSetting.h"
#include "game/core/level/Level.h"
#include "game/core/save/SaveManager.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void LevelManager::LevelStart() { LevelStart(TestLevelIndex > 0 ? TestLevelIndex : Save()->LevelIndex.Value()); }

void LevelManager::LevelStart(int levelIndex) {
    UI()->HideAllPage();
    GamePool()->DeSpawnAll();
    EffectPool()->DeSpawnAll();
    Level = nullptr;

    ChooseLevelList();
    const Ref<Game::Level> level = GamePool()->Spawn(TemplateFor(levelIndex));
    level->Trans->SetParent(nullptr);
    // Set before `Init`, so that whatever `Init` calls can already find the running level here.
    Level = level;
    Level->Init(levelIndex);
    InitEnvironment();

    App()->Init();
    const Type* launchPhase = App()->LaunchPhase;
    if (!launchPhase) throw ArgumentError("There is no launch phase \"" + App()->LaunchPhase.TypeName + "\".");
    App()->Enter(*launchPhase);
}

void LevelManager::NextLevel() {
    auto& levelIndex = Save()->LevelIndex;
    ++levelIndex;
    // With a `MaxLevel` of 10, going on from level 10 gives 11, which is put back to 10.
    if (MaxLevel > 0 && levelIndex.Value() > MaxLevel) levelIndex.SetValue(MaxLevel);

    ChooseLevelList();
    if (LevelListData.Covers(levelIndex)) Save()->RandLevelIndex.SetValue(Util::RandInt(0, LevelListData.Count()));
    LevelStart();
}

void LevelManager::ChooseLevelList() {
    if (LevelAbTest.EnableAbTest) LevelListData = LevelAbTest.GetValue();
}

Ref<Game::Level> LevelManager::TemplateFor(int levelIndex) {
    // The count check keeps the remainder below from dividing by zero. With 5 entries, a saved 7
    // gives entry 2, and a saved -1 gives (-1 + 5) % 5 = 4.
    if (const int count = LevelListData.Count(); count > 0 && LevelListData.Covers(levelIndex)) {
        // The saved entry may have been drawn from a longer list.
        const int entry = (Save()->RandLevelIndex.Value() % count + count) % count;
        // An empty entry falls through to the numbered template.
        if (LevelListData.RandList[entry]) return LevelListData.RandList[entry];
    }

    std::string folder = "Level/";
    // The group's value must bring its own slash, as none is added. Level 1 is "Level/Level_01"
    // without the test, and "Level_01" with the test but no setting.
    if (LevelAbTest.EnableAbTest)
        folder = ABTestSetting::Ins() ? ABTestSetting::Ins()->GetValue(LevelAbTest.GroupKey) : "";
    const std::string path = folder + "Level_" + Game::Level::KeyOf(levelIndex);
    const Ref<Game::Level> numbered = Resources::Load<Game::Level>(path);
    if (!numbered) throw IOError("There is no level template \"" + path + "\".");
    return numbered;
}

void LevelManager::InitEnvironment() {
    // Comes before the early return, so that a level without an environment does not keep the last
    // one's background.
    DestroyImmediate(Background);
    Background = nullptr;

    const auto setting = GetSetting<EnvironmentSetting>();
    const Shared<EnvironmentData> environment = setting ? setting->CurrentEnvironment() : nullptr;
    if (!environment) return;

    RenderSettings::Current().FogColor = environment->FogColor;
    RenderSettings::Current().Skybox = environment->Skybox;
    for (const Ref<SceneObject>& road : Scene::FindWithTag(RoadTag))
        road->GetComponent<Engine::Renderer>()->SetMaterial(environment->RoadMat);
    if (environment->Background) Background = Instantiate(environment->Background);
}

void LevelManager::Describe(TypeBuilder<LevelManager>& type) {
    type.Base<EntityBase>()
        .Field("TestLevelIndex", &LevelManager::TestLevelIndex)
        .Field("LevelAbTest", &LevelManager::LevelAbTest)
        .Field("LevelListData", &LevelManager::LevelListData)
        .Field("MaxLevel", &LevelManager::MaxLevel)
        .Field("RoadTag", &LevelManager::RoadTag);
}

}  // namespace Tavo::Game
