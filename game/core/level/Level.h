#pragma once

#include "engine/assets/Asset.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class BusinessBlock;
class EntityPropertyInitializer;
class ItemBase;
class LevelBlock;
class LevelData;

/// The root of a level's template. It is pooled, so a restart finds it with the fields of its last run.
class Level : public EntityBase {
public:
    int PlayerCount = 1;
    /// Tables whose upgrade levels are saved for this level alone. Each is named after the class of its rows.
    List<Shared<TextAsset>> UpgradeDataAssetList;
    /// The templates of a runner course, in order.
    List<Ref<LevelBlock>> RunnerBlockList;

    List<Ref<ItemBase>> ItemList;
    List<Ref<EntityPropertyInitializer>> LevelEntityPropertyList;
    /// The items by their exact class.
    Dictionary<const Type*, List<Ref<ItemBase>>> ItemDic;
    List<Ref<LevelBlock>> RunnerBlockInsList;
    List<Ref<BusinessBlock>> BusinessBlockInsList;

    int Index = 0;
    /// "01" for level 1: the prefix of what is saved for each level.
    std::string SaveKey;
    Shared<LevelData> Data;
    Shared<LevelSaveInfo> Info;

    Shared<LevelSaveInfo> NextInfo() const;
    static std::string KeyOf(int levelIndex);

    /// Sets up the tables, the world map, the items and the players, in that order.
    void Init(int levelIndex);
    void LoadUpgradeData();
    void InitItem();
    void InitItemsRenderer();
    void InitPlayer();

    /// Those of exactly that class.
    template <class T>
    List<Ref<T>> GetItems() {
        List<Ref<T>> items;
        for (const Ref<ItemBase>& item : ItemDic.FindOrAdd(&TypeOf<T>())) items.Add(item.template As<T>());
        return items;
    }
    template <class T>
    Ref<T> GetItem() {
        const List<Ref<T>> items = GetItems<T>();
        return items.IsEmpty() ? nullptr : items.Front();
    }
    void RemoveItem(Ref<ItemBase> item);

    /// Lays the course out end to end, from the origin along +z.
    void InitRunnerBlocks();
    void DeSpawnRunnerBlocks();

    /// Adds to the row of business blocks, along +x, until it holds two more than have been unlocked.
    void RefreshBusinessBlocks();
    void DeSpawnBusinessBlocks();

    static void Describe(TypeBuilder<Level>& type);
};

}  // namespace Tavo::Game
