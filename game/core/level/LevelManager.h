#pragma once

#include "game/ads/ab/ABTestValueReference.h"
#include "game/core/entity/EntityBase.h"
#include "game/core/level/LevelListData.h"

namespace Tavo::Game {

/// Starts levels: clears what the last one left, spawns the next from its template and enters the launch phase.
class LevelManager : public EntityBaseOf<LevelManager> {
public:
    /// Started in place of the saved level, unless it is 0 or less.
    int TestLevelIndex = 1;
    /// If enabled, chooses the list, and its group's value takes the place of the folder "Level/".
    ABTestValueReference<Game::LevelListData> LevelAbTest;
    Game::LevelListData LevelListData;
    /// The highest level number; 0 or less for no limit.
    int MaxLevel = -1;
    /// Objects with this tag take the environment's road material.
    std::string RoadTag = "Road";

    Ref<Game::Level> Level;
    Ref<SceneObject> Background;

    /// Starts the test level, or else the saved one.
    virtual void LevelStart();
    /// Nothing is saved first: call `SaveSync` to keep the state of the level that is left.
    void LevelStart(int levelIndex);
    /// Advances the saved level number, up to `MaxLevel`, and starts.
    virtual void NextLevel();
    /// Sets fog, sky, roads and background for the saved level number, whichever level is running.
    void InitEnvironment();

    static void Describe(TypeBuilder<LevelManager>& type);

private:
    void ChooseLevelList();
    Ref<Game::Level> TemplateFor(int levelIndex);
};

}  // namespace Tavo::Game
