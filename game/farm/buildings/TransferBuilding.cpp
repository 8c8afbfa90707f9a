/*
 * Moves products one at a time at a set rate, with the stepping in MoveAtRate and the choice of
 * product left to derived classes. For unloading, OnEnter starts a routine that repeatedly asks
 * NextProduct, takes the answer off the train and hands it to Receive, until OnExit stops it.
 */
#include "game/farm/buildings/TransferBuilding.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/farm/products/Product.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Game {

// The delegates are taken by value because the coroutine outlives the call in TransferCo that
// creates them. TransferSpeed must be above zero, and is read once at the start.
Routine TransferBuilding::MoveAtRate(Delegate<bool()> canMove, Delegate<bool()> moveOne) {
    const float interval = 1 / TransferSpeed;
    float timer = 0;
    while (canMove()) {
        timer += DeltaTime();
        // Time left over is carried on: at 10 a second the interval is 0.1, so a first frame of
        // 0.25 moves two and keeps 0.05. canMove is asked again before each, since the last move
        // may have changed its answer.
        while (timer >= interval && canMove()) {
            timer -= interval;
            if (!moveOne()) co_return;
        }
        co_await NextFrame();
    }
}

void TransferBuilding::Describe(TypeBuilder<TransferBuilding>& type) {
    type.Base<BuildingBase>()
        .Field("TransferSpeed", &TransferBuilding::TransferSpeed)
        .Field("GetPos", &TransferBuilding::GetPos);
}

void UnloadingBuilding::OnEnter(Ref<Game::Player>) {
    // BuildingStorage enters a second time when the train stops, and two routines at once would
    // double the rate.
    StopRoutine(TransferCoCache);
    TransferCoCache = StartRoutine(TransferCo());
}

void UnloadingBuilding::OnExit(Ref<Game::Player>) { StopRoutine(std::exchange(TransferCoCache, nullptr)); }

Routine UnloadingBuilding::TransferCo() {
    return MoveAtRate([] { return !Player()->Train()->ProductList->IsEmpty(); }, {this, &UnloadingBuilding::UnloadOne});
}

bool UnloadingBuilding::UnloadOne() {
    const Ref<Train> train = Player()->Train();
    const Ref<Product> product = NextProduct(*train);
    if (!product) return false;
    // Off the train before Receive, so that the next NextProduct cannot pick it again.
    train->Unload(product);
    Receive(product);
    return true;
}

void UnloadingBuilding::FlyIn(Ref<Product> product, Action onLanded) {
    product->FlyTo(GetPos->Position(), 1, Util::RandFloat(0.2f, 0.5f), std::move(onLanded));
}

Ref<Product> BuildingTrash::NextProduct(const Train& train) const {
    return train.TopProduct([](const ProductTypeData&) { return true; });
}

// Nothing is paid or counted; the product despawns when it lands.
void BuildingTrash::Receive(Ref<Product> product) { FlyIn(product, {product, &Product::DeSpawn}); }

}  // namespace Tavo::Game
