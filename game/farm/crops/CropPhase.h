#pragma once

#include <string>

#include "game/farm/phases/WorldMapBlockPhaseBase.h"

namespace Tavo::Game {

class Plant;
class ProductTypeData;

/// What the growing and the ripe phase share: the model of the block's crop.
class CropPhase : public WorldMapBlockPhaseBase {
public:
    Ref<Transform> PlantTrans;  ///< Where the seed's `Plant` is spawned.
    Ref<Plant> PlantInstance;

    /// Whether the block has no seed.
    bool IsEmpty() const;
    /// Null when it is empty.
    const Shared<ProductTypeData>& SeedTypeData() const;
    /// The same, for a caller that holds the block's record already.
    const Shared<ProductTypeData>& SeedTypeData(const WorldMapBlockInfo& info) const;

    void Init(Ref<WorldMapArea> area, Ref<WorldMapBlock> block) override;
    /// A block that was done when the game closed moves on.
    void AfterInit() override;
    void DeSpawn() override;

    static void Describe(TypeBuilder<CropPhase>& type);

protected:
    /// Does nothing when it is empty.
    void SpawnPlant();
    void DeSpawnPlant();

private:
    // A growing block asks for its row in every frame; the name that it was found by tells when to look again.
    mutable std::string _seedRowType;
    mutable Shared<ProductTypeData> _seedRow;
};

}  // namespace Tavo::Game
