#pragma once

#include <string>

#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class ProductInfo;

/// The storage. Its lists are made on each call, in the order of the product settings.
class ProductManager : public EntityBaseOf<ProductManager> {
public:
    int StorageCapacity = 0;

    void Init() { RefreshProperty(); }
    /// Reads the capacity from its upgrade table.
    void RefreshProperty();

    List<Shared<ProductInfo>> GetInfoList() const;
    /// The storage types of which there is some.
    List<Shared<ProductInfo>> GetStorageInfoList() const;
    /// Every storage type, with or without any: what the barn keeps.
    List<Shared<ProductInfo>> GetKeptInfoList() const;
    List<Shared<ProductInfo>> GetShopInfoList() const;
    /// Null unless the chosen seed is one of the shop's.
    Shared<ProductInfo> GetSelectedShopInfo() const;

    /// Leaves no more than the capacity, and saves the record.
    void AddProduct(const std::string& productType, int count);

    static void Describe(TypeBuilder<ProductManager>& type);
};

}  // namespace Tavo::Game
