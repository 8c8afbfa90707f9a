#pragma once

#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class Material;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class Product;
class WorldMapArea;

/// The farm of a level: its areas, and the products that lie on its ground.
class WorldMap : public EntityBaseOf<WorldMap> {
public:
    /// Found among its children. An area's position here is its saved index, so new areas go last.
    List<Ref<WorldMapArea>> AreaList;
    Ref<Transform> SpawnPos;  ///< Where the player starts; the world's origin if unset.

    // The materials of the three ground layers, one for each area index.
    List<Shared<Material>> GrassMatList;
    List<Shared<Material>> PlowMatList;
    List<Shared<Material>> OreMatList;

    // Their working copies, so that each area can carry a mask of its own.
    List<Shared<Material>> GrassMatInsList;
    List<Shared<Material>> PlowMatInsList;
    List<Shared<Material>> OreMatInsList;

    List<Ref<Product>> ProductList;  ///< On the ground, or falling to it.

    /// The map of the level that started last. Pooled levels keep theirs, so it need not be the newest.
    static Ref<WorldMap> Ins();

    void OnEnabled() override;

    /// Runs at each level start, after the upgrade tables are loaded and before there is a player.
    void Init();
    virtual void Refresh();

    /// Lays the saved products out. They can be picked up half a second later.
    void LoadMap();
    /// Saves the areas, and writes the ground products into the level's record, which the caller saves.
    void SaveMap();
    /// Makes the saved text of the next few products on the ground, in turn, so that a moment finds most of it made.
    void PrepareSave(int count);

    // For authoring: shows each block's default phase.
    void EnablePreview();
    void DisablePreview();

    static void Describe(TypeBuilder<WorldMap>& type);

private:
    int _nextToPrepare = 0;
};

}  // namespace Tavo::Game
