#pragma once

#include "game/core/entity/EntityBase.h"
#include "game/farm/map/WorldMapBlockInfo.h"

namespace Tavo::Game {

class WorldMapBlock;

/// Stands on a building block, and acts when the train drives onto that, or stops there.
class BuildingBase : public EntityBase {
public:
    Ref<SceneObject> LockObj;    ///< Shown while its block is locked; optional.
    Ref<SceneObject> UnlockObj;  ///< Shown while it is not; optional.
    Ref<WorldMapBlock> Block;

    const WorldMapBlockData& Data() const;
    const Shared<WorldMapBlockInfo>& Info() const;

    virtual void Init(Ref<WorldMapBlock> block);
    virtual void Refresh();
    void ShowLock(bool isLocked);
    virtual void OnEnter([[maybe_unused]] Ref<Game::Player> player) {}
    virtual void OnExit([[maybe_unused]] Ref<Game::Player> player) {}
    /// Whether `OnEnter` opens a page, which a train that stays on the pad after closing it does not open again.
    virtual bool OpensPage() const { return false; }
    /// Whether `OnEnter` waits until the train stands still on the pad, rather than acting as it drives over.
    virtual bool WaitsForStop() const { return OpensPage(); }
    /// Once the train that it acts for has stood still on the pad, for one that does not wait for that.
    virtual void OnStand([[maybe_unused]] Ref<Game::Player> player) {}

    static void Describe(TypeBuilder<BuildingBase>& type);
};

/// Opens the upgrade page.
class BuildingUpgrade : public BuildingBase {
public:
    void OnEnter(Ref<Game::Player> player) override;
    bool OpensPage() const override { return true; }
};

}  // namespace Tavo::Game
