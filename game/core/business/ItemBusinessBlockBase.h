#pragma once

#include "game/core/business/BusinessBlock.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// A trigger item that belongs to a business block.
class ItemBusinessBlockBase : public ItemBaseOf<Player> {
public:
    /// Set by the block, when that is created.
    Ref<BusinessBlock> Block;

    Shared<BusinessBlockData> Data() const { return Block->Data; }
    Shared<BusinessBlockInfo> Info() const { return Block->Info; }
    Shared<BusinessBlockInfo> NextInfo() const { return Block->NextInfo; }

    static void Describe(TypeBuilder<ItemBusinessBlockBase>& type) { type.Base<ItemBaseOf<Game::Player>>(); }

protected:
    void OnTargetEffect(Ref<Game::Player>) override {}
};

}  // namespace Tavo::Game
