#pragma once

#include <optional>
#include <string>

#include "game/core/save/SaveInfoList.h"

namespace Tavo::Game {

class ProductData;

/// What is saved of one level number.
class LevelSaveInfo : public SaveInfoList<LevelSaveInfo> {
public:
    bool IsLock = true;
    bool IsPass = false;
    /// The seed that was chosen in the shop.
    std::optional<std::string> SelectSeedType;
    List<Shared<ProductData>> SceneProductList;  ///< Lying on the map.
    List<Shared<ProductData>> TrainProductList;  ///< In the train's stack.

    /// The first level is never locked.
    void Init(int index) override;
    // Each saves the record if it changes it.
    void UnLock();
    void Pass();

    static void Describe(TypeBuilder<LevelSaveInfo>& type);
};

}  // namespace Tavo::Game
