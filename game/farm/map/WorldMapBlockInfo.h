#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "game/core/save/SaveInfoDic.h"
#include "game/farm/phases/WorldBlockPhaseType.h"

namespace Tavo::Game {

class BuildingBase;
class Product;

/// What is authored for one block.
struct WorldMapBlockData {
    WorldBlockPhaseType DefaultPhase = WorldBlockPhaseType::Empty;
    bool DefaultLock = false;            ///< Nothing ever unlocks a block.
    Ref<Product> CutOutputTemplate;      ///< Dropped while it is worked; optional.
    int UnlockCost = 0;                  ///< Only shown.
    Ref<BuildingBase> BuildingTemplate;  ///< What the building phase puts up.

    static void Describe(TypeBuilder<WorldMapBlockData>& type);
};

/// What is saved of a block, under its area's index and its cell: "2_3_5".
class WorldMapBlockInfo : public SaveInfoDic<WorldMapBlockInfo> {
public:
    WorldMapBlockData Data;
    WorldBlockPhaseType CurrentPhase = WorldBlockPhaseType::UnDefine;
    bool Lock = false;
    float CutProgress = 0;  ///< Worked since the last product dropped.
    std::optional<std::string> SeedType;
    float GrowTimer = 0;
    bool GetPlant = false;  ///< The crop has been harvested.

    bool HasSeed() const { return SeedType && !SeedType->empty(); }

    using SaveInfoDic::Init;
    /// A record without a phase takes the default phase and lock.
    void Init(const WorldMapBlockData& data);
    /// Forgets what belongs to the phase that is left. The seed stays.
    void NextPhase();
    /// Writes the record to the store without flushing, unless it stands as this call last wrote it: most of the map
    /// is still from one moment to the next, and its JSON costs more than this look.
    void StoreChanged();

    static void Describe(TypeBuilder<WorldMapBlockInfo>& type);

private:
    /// What the record's JSON is made of, with floats by their bits, so that not-a-number equals itself.
    using StoredForm = std::tuple<std::string, WorldBlockPhaseType, bool, std::uint32_t, std::optional<std::string>,
                                  std::uint32_t, bool>;
    StoredForm StoredMembers() const;

    std::optional<StoredForm> _stored;
};

}  // namespace Tavo::Game
