#pragma once

#include <string>

#include "game/core/save/SaveInfoList.h"

namespace Tavo::Game {

/// What an area costs.
struct WorldMapAreaData {
    bool DefaultLock = false;
    int UnlockCost = 0;   ///< In coins.
    int UnlockSpeed = 0;  ///< Coins paid in a frame; above 0. Paying stops when the player has fewer.

    static void Describe(TypeBuilder<WorldMapAreaData>& type);
};

/// What is saved of an area. It goes by the area's index alone, so all levels share it.
class WorldMapAreaInfo : public SaveInfoList<WorldMapAreaInfo> {
public:
    WorldMapAreaData Data;
    std::string MaskTexBase64Str;  ///< The work mask as a PNG; empty until it is first saved.
    bool Lock = false;
    int UnlockValue = 0;  ///< The coins paid so far.

    using SaveInfoList::Init;
    /// A record for which nothing was stored takes the default lock, once.
    void Init(const WorldMapAreaData& data);
    void SetDefaultValue() override { _isNew = true; }

    static void Describe(TypeBuilder<WorldMapAreaInfo>& type);

private:
    bool _isNew = false;
};

}  // namespace Tavo::Game
