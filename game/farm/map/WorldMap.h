#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/core/entity/EntityBase.h"

namespace Tavo::inline Engine {
class Material;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class Product;
class ProductData;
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
    ///
    /// The JSON of that list is kept here as well, one product's text after another, and a product that has not
    /// changed since the last moment is neither visited nor formatted: only its text is copied.
    void SaveMap();
    /// Makes the saved text of the next few products on the ground, in turn, so that a moment finds most of it made.
    void PrepareSave(int count);

    /// A product has moved, come, gone or been taken from the pool since the last moment. `notedIn` is the product's
    /// own, so that it is noted once for each moment.
    static void NoteChanged(const Product& product, std::uint64_t& notedIn);
    /// The JSON of `list`, when it is the list of products on the ground as the last moment wrote it; else null.
    static const std::string* SavedText(const List<Shared<ProductData>>& list);

    // For authoring: shows each block's default phase.
    void EnablePreview();
    void DisablePreview();

    static void Describe(TypeBuilder<WorldMap>& type);

private:
    /// A product's place in the list of the last moment, and its text in that list's JSON.
    struct SavedProduct {
        ObjectId Product = 0;
        /// Kept alive here as well, so that no other saved form can take its address. Null once the next moment has
        /// taken it over.
        Shared<ProductData> Data;
        std::uint32_t Begin = 0, Size = 0;
    };

    /// Whether `list` holds the saved forms that the last moment of this map wrote, in its order.
    bool IsSavedList(const List<Shared<ProductData>>& list) const;
    /// The entry of the product among those of the last moment that no product has taken over yet; null if none.
    SavedProduct* FindSaved(ObjectId product, std::size_t& next);

    int _nextToPrepare = 0;
    std::vector<SavedProduct> _saved, _saving;
    std::string _savedText, _savingText;
    std::unordered_map<ObjectId, std::uint32_t> _savedIndex;  ///< Made only when the list was reordered.
    std::vector<std::pair<int, std::uint32_t>> _taken;        ///< Items of the new list that the old one gives.
};

}  // namespace Tavo::Game
