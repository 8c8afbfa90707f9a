#pragma once

#include <string>

#include "engine/base/Numeric.h"
#include "engine/base/value/Value.h"

namespace Tavo::Game {

/// Numbers a table's standard columns, for tools. The loader goes by the header line.
class DataFieldOrderAttribute : public Attribute {
public:
    int Order;

    explicit DataFieldOrderAttribute(int order) : Order(order) {}
};

/// One row of a table. A column can be any field that the row's class describes.
class UpgradeData : public Object {
public:
    int ID = 0;  ///< From 1.
    float Value = 0;
    std::string Description;
    /// That of the first record that loaded the table.
    std::string PrefixKey;
    bool IsMaxLevel = false;

    int Index() const { return ID - 1; }
    int IntValue() const { return RoundTo(Value); }

    // Asked of the row that an upgrade leaves.
    virtual bool CanUpgrade() const { return true; }
    virtual void Upgrade() {}
    virtual void ForceUpgrade() {}

    static void Describe(TypeBuilder<UpgradeData>& type);
};

/// A row with the price of leaving it, so the last row's price is never charged.
class CostUpgradeData : public UpgradeData {
public:
    int CostCoin = 0;
    int CostDiamond = 0;

    bool CanUpgrade() const override { return Enough(); }
    /// Pays, without checking that there is enough.
    void Upgrade() override;
    virtual bool Enough() const;

    static void Describe(TypeBuilder<CostUpgradeData>& type);
};

}  // namespace Tavo::Game
