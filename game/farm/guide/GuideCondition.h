#pragma once

#include <string>

#include "game/core/entity/EntityBase.h"
#include "game/farm/phases/WorldBlockPhaseType.h"

namespace Tavo::Game {

class Train;
class WorldMapBlock;

/// A test that a tutorial step is authored with. One whose objects are missing answers false.
class GuideCondition : public Object {
public:
    virtual bool Check() const = 0;

    static Ref<AppManager> App() { return EntityBase::App(); }
    static Ref<LevelManager> Level() { return EntityBase::Level(); }
    static Ref<Game::Level> CurrentLevel() { return EntityBase::CurrentLevel(); }
    static Ref<Game::Player> Player() { return EntityBase::Player(); }
    /// Null while there is no player.
    static Ref<Train> PlayerTrain();

    static void Describe(TypeBuilder<GuideCondition>& type);
};

class GuideTrue : public GuideCondition {
public:
    bool Check() const override { return true; }
};

class GuideFalse : public GuideCondition {
public:
    bool Check() const override { return false; }
};

/// Any of its conditions holds; with none, it does not.
class GuideAny : public GuideCondition {
public:
    List<Shared<GuideCondition>> ConditionList;

    bool Check() const override;

    static void Describe(TypeBuilder<GuideAny>& type);
};

/// The step with that key is complete.
class GuideComplete : public GuideCondition {
public:
    std::string Key;

    bool Check() const override;
    static List<DropdownItem> GetDefineKeys();

    static void Describe(TypeBuilder<GuideComplete>& type);
};

/// The current page is of the class with that name, such as "UIShop".
class GuideShowUI : public GuideCondition {
public:
    std::string Name;

    bool Check() const override;

    static void Describe(TypeBuilder<GuideShowUI>& type);
};

class GuideCheckBlockPhase : public GuideCondition {
public:
    Ref<WorldMapBlock> Block;
    WorldBlockPhaseType Phase = WorldBlockPhaseType::Empty;

    bool Check() const override;

    static void Describe(TypeBuilder<GuideCheckBlockPhase>& type);
};

/// Every block of the block's area has its seed, or the area has grown on to its harvest: the sowing is done, however
/// long the crop still takes to grow.
class GuideCheckAreaSown : public GuideCondition {
public:
    Ref<WorldMapBlock> Block;  ///< Any block of the area.

    bool Check() const override;

    static void Describe(TypeBuilder<GuideCheckAreaSown>& type);
};

/// The train carries a seed.
class GuideCheckHasSeed : public GuideCondition {
public:
    bool Check() const override;
};

class GuideCheckPlayerFull : public GuideCondition {
public:
    bool Check() const override;
};

/// The train carries nothing.
class GuideCheckPlayerEmpty : public GuideCondition {
public:
    bool Check() const override;
};

/// The train has room for at least `Room` more things.
class GuideCheckPlayerRoom : public GuideCondition {
public:
    int Room = 0;

    bool Check() const override;

    static void Describe(TypeBuilder<GuideCheckPlayerRoom>& type);
};

/// The storage is full of that product.
class GuideCheckProductMax : public GuideCondition {
public:
    std::string ProductType;

    bool Check() const override;

    static void Describe(TypeBuilder<GuideCheckProductMax>& type);
};

}  // namespace Tavo::Game
