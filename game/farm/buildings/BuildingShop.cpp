/*
 * Opens the seed page, then loads the chosen seed onto the train through a routine that
 * StartGetSeed starts. The rate comes from MoveAtRate.
 */
#include "game/farm/buildings/BuildingShop.h"

#include "framework/runtime/util/RandUtil.h"
#include "game/farm/pages/UIShop.h"
#include "game/farm/products/Product.h"
#include "game/farm/products/ProductInfo.h"
#include "game/farm/products/ProductManager.h"
#include "game/farm/products/ProductTypeData.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/player/PlayerMove.h"
#include "game/kit/stack/StackList.h"
#include "game/ui/pages/UIController.h"

namespace Tavo::Game {

void BuildingShop::OnEnter(Ref<Game::Player>) { UI()->Show<UIShop>(Ref(this)); }

Routine BuildingShop::GetSeedCo() {
    if (const Shared<ProductInfo> seed = ProductManager::Ins()->GetSelectedShopInfo()) {
        const Delegate<bool()> hasRoom = [] { return !Player()->Train()->IsCapacityFull(); };
        // The template is copied when loading starts, so a later change of selection does not mix
        // the load. This always answers true, which leaves hasRoom alone to end the loop.
        const Delegate<bool()> loadOne = [this, seedTemplate = seed->TypeData->Template] {
            LoadSeed(seedTemplate);
            return true;
        };
        co_await MoveAtRate(hasRoom, loadOne);
    }
    // Reached both after loading and when no seed is chosen, so the player is not left unable to
    // move.
    Player()->Move->EnableMove();
}

void BuildingShop::LoadSeed(Ref<Product> seedTemplate) {
    const Ref<Product> seed = Product::Spawn(seedTemplate);
    seed->SetPosition(GetPos->Position());
    Player()->Train()->ProductList->AddParabola(seed, 2, Util::RandFloat(0.3f, 0.5f));
}

void BuildingShop::StartGetSeed() { StartRoutine(GetSeedCo()); }

}  // namespace Tavo::Game
