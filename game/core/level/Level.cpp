/*
 * Sets a level up from its number and fills it with items, players and blocks. `Init` takes the
 * steps in order: number and save record, upgrade tables, world map, items, players, and last the
 * event that announces the level. Runner and business blocks have methods of their own to place
 * them, and both kinds are taken away through `RemoveBlocks`.
 */
#include "game/core/level/Level.h"

#include "engine/base/text/NumberText.h"
#include "engine/scene/Instantiate.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/core/app/AppManager.h"
#include "game/core/business/BusinessBlock.h"
#include "game/core/entity/EntityPropertyInitializer.h"
#include "game/core/level/LevelData.h"
#include "game/core/level/LevelSaveInfo.h"
#include "game/core/save/SaveManager.h"
#include "game/core/settings/GeneralSetting.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/kit/items/ItemBase.h"
#include "game/kit/paths/LevelBlock.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerState.h"

namespace Tavo::Game {

namespace {

/// A tool has no pools, and no record of what it placed last time, so it destroys whatever it finds.
template <class TBlock>
void RemoveBlocks(const Level& level, List<Ref<TBlock>>& placed) {
    if (Application::IsPlaying())
        for (const Ref<TBlock>& block : placed) EntityBase::GamePool()->DeSpawn(block);
    else
        for (const Ref<TBlock>& block : level.GetComponentsInChildren<TBlock>())
            DestroyImmediate(block->GetSceneObject());
    // The blocks are back in the pool or destroyed by now, so no handle to them may stay in the
    // list.
    placed.Clear();
}

}  // namespace

Shared<LevelSaveInfo> Level::NextInfo() const { return LevelSaveInfo::GetInfo(Index + 1); }

std::string Level::KeyOf(int levelIndex) { return FormatNumber(levelIndex, "D2"); }

// `SaveKey` has to be set before `LoadUpgradeData`, which loads the tables under it.
void Level::Init(int levelIndex) {
    Index = levelIndex;
    SaveKey = KeyOf(levelIndex);
    // Levels count from 1 and this index from 0: level 1 asks for 0.
    Data = Upgrade()->GetData<LevelData>(levelIndex - 1);
    Info = LevelSaveInfo::GetInfo(levelIndex);
    // Those of the last run went back to the pool with everything else.
    BusinessBlockInsList.Clear();

    LoadUpgradeData();
    WorldMap::Ins()->Init();
    InitItem();
    InitPlayer();
    Dispatch(GameEvent::LoadLevel);
}

// A table's name chooses its row class, so renaming the asset changes how it is read.
void Level::LoadUpgradeData() {
    for (const Shared<TextAsset>& table : UpgradeDataAssetList)
        Upgrade()->Load(table, RowClassNamed(table->Name()), SaveKey);
    Dispatch(GameEvent::LoadData);
}

void Level::InitItem() {
    ItemList = GetComponentsInChildren<ItemBase>(true);
    // Loops over a copy, so that an `Init` that leads to `RemoveItem` doesn't change the list
    // under the loop.
    for (const Ref<ItemBase>& item : List(ItemList)) item->Init();

    // Items may have made more items.
    ItemList = GetComponentsInChildren<ItemBase>(true);
    ItemDic.Clear();
    // The key is the exact class: an item of a subclass is listed under that subclass and not
    // under its base.
    for (const Ref<ItemBase>& item : ItemList) ItemDic.FindOrAdd(&item->GetType()).Add(item);

    if (LevelEntityPropertyList.IsEmpty()) return;
    // Comes after the items' own `Init`, so the values set here are not overwritten by it; the
    // refresh below then takes them up.
    for (const Ref<EntityPropertyInitializer>& initializer : LevelEntityPropertyList) initializer->Init();
    for (const Ref<ItemBase>& item : List(ItemList)) item->Refresh();
}

// Loops over the list itself, so `InitRenderer` must not add or remove items.
void Level::InitItemsRenderer() {
    for (const Ref<ItemBase>& item : ItemList) item->InitRenderer();
}

void Level::RemoveItem(Ref<ItemBase> item) {
    ItemList.Remove(item);
    if (auto* ofItsClass = ItemDic.Find(&item->GetType())) ofItsClass->Remove(item);
}

// `PlayerCount` must be at least 1, since one player is drawn from the list. The flag and
// `App()->Player` are set before the first `Init`, so each `Init` can rely on both.
void Level::InitPlayer() {
    List<Ref<Game::Player>>& players = PlayerList();
    players.Clear();
    for (int i = 0; i < PlayerCount; ++i) {
        const Ref<Game::Player> player =
            GamePool()->Spawn(GeneralSetting::Ins()->PlayerTemplate, GetChildTrans("Player"));
        player->State->Index = i;
        // A player from the pool may still carry the flag of an earlier run.
        player->State->IsPlayer = false;
        players.Add(player);
    }

    const Ref<Game::Player> chosen = Extension::IListExtension::Random(players);
    chosen->State->IsPlayer = true;
    App()->Player = chosen;
    for (const Ref<Game::Player>& player : players) player->Init();
}

void Level::InitRunnerBlocks() {
    DeSpawnRunnerBlocks();
    Vector3 position;
    Vector3 forward = Vector3::Forward();
    for (const Ref<LevelBlock>& blockTemplate : RunnerBlockList) {
        const Ref<LevelBlock> block = Application::IsPlaying()
                                          ? GamePool()->Spawn(blockTemplate, GetChildTrans("LevelBlock"))
                                          : Instantiate(blockTemplate, GetTransform());
        block->GetTransform()->SetPosition(position);
        block->GetTransform()->SetForward(forward);
        block->Init();
        // Read only after the block is placed and initialised; the next block starts at this end
        // and faces the same way.
        position = block->EndPosition();
        forward = block->EndForward();
        RunnerBlockInsList.Add(block);
    }
}

void Level::DeSpawnRunnerBlocks() { RemoveBlocks(*this, RunnerBlockInsList); }

void Level::RefreshBusinessBlocks() {
    const List<Ref<BusinessBlock>>& templates = GeneralSetting::Ins()->BusinessBlockTemplateList;
    Vector3 position;
    // With a saved index of 2, i runs from 0 to 3: the blocks up to the saved one and one beyond
    // it.
    for (int i = 0; i <= Save()->BusinessBlockIndex + 1; ++i) {
        if (i >= BusinessBlockInsList.Count()) {
            // Past the end the last template repeats: with 3 templates, i = 5 takes the one at 2.
            // The list needs at least one.
            const Ref<BusinessBlock> blockTemplate = templates[std::min(i, templates.Count() - 1)];
            BusinessBlockInsList.Add(GamePool()->Spawn(blockTemplate, GetChildTrans("BusinessBlock"), position))
                ->Init(i);
        }
        // Blocks placed earlier count too, though they are not moved: sizes of 10 and 12 put the
        // first three blocks at X 0, 10 and 22.
        position.X += BusinessBlockInsList[i]->Size.X;
    }
    for (const Ref<BusinessBlock>& block : BusinessBlockInsList) block->Refresh();
}

void Level::DeSpawnBusinessBlocks() { RemoveBlocks(*this, BusinessBlockInsList); }

// `LevelEntityPropertyList` is not authored: it is filled from the level's active hierarchy at
// creation, and so before `InitItem` reads it.
void Level::Describe(TypeBuilder<Level>& type) {
    type.Base<EntityBase>()
        .Field("PlayerCount", &Level::PlayerCount)
        .Field("UpgradeDataAssetList", &Level::UpgradeDataAssetList)
        .Field("LevelEntityPropertyList", &Level::LevelEntityPropertyList, NonSerializedAttribute{},
               GetComponentInChildrenAttribute{})
        .Field("RunnerBlockList", &Level::RunnerBlockList);
}

}  // namespace Tavo::Game
