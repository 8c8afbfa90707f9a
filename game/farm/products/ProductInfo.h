#pragma once

#include <string>

#include "game/core/save/SaveInfoDic.h"

namespace Tavo::Game {

class ProductTypeData;

/// What is saved of one product type.
class ProductInfo : public SaveInfoDic<ProductInfo> {
public:
    int Count = 0;  ///< In storage.
    bool Unlock = false;
    Shared<ProductTypeData> TypeData;

    /// The storage capacity, which is the same for all types.
    int MaxCount() const;
    bool IsMax() const { return Count >= MaxCount(); }
    /// Whether it is the seed chosen in the running level.
    bool IsSelect() const;

    /// Unlocks a type that does not start locked. Throws MissingKeyError for an unknown type.
    void Init(const std::string& key) override;

    static void Describe(TypeBuilder<ProductInfo>& type);
};

}  // namespace Tavo::Game
