/*
 * Takes a product from the pool, lets it fly to its landing place, and hands it to the train when
 * the player touches its trigger. The trigger is off after Spawn, and whoever places the product
 * turns it on with EnableGetTrigger. `_flight` is set only while the product is in the air, and
 * decides which position SavedForm reports. Moving, enabling and disabling are noted to the map,
 * whose saved text depends on them.
 */
#include "game/farm/products/Product.h"

#include "engine/reflect/TypeBuilder.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/core/animation/TweenAnimationExtension.h"
#include "game/core/level/Level.h"
#include "game/core/view/LayerManager.h"
#include "game/farm/map/WorldMap.h"
#include "game/farm/products/ProductData.h"
#include "game/farm/products/ProductSetting.h"
#include "game/farm/train/Train.h"
#include "game/kit/player/Player.h"
#include "game/kit/stack/StackList.h"

namespace Tavo::Game {

Ref<Product> Product::Spawn(Ref<Product> productTemplate) {
    const Ref<Product> product = GamePool()->Spawn(productTemplate, CurrentLevel()->GetChildTrans("Product"));
    product->Init();
    return product;
}

// The saved position is not applied here: the caller has to place the product and turn its trigger
// on.
Ref<Product> Product::Restore(const Shared<ProductData>& saved) {
    const Shared<ProductTypeData> type = saved ? ProductSetting::Ins()->FindSaved(saved->Type) : nullptr;
    return type ? Spawn(type->Template) : nullptr;
}

void Product::Init() {
    // Taken from the pool, it may be of another run or level: the map makes its saved text afresh.
    WatchTransform(true);
    NoteChange();
    DisableGetTrigger();
    TypeData = ProductSetting::Ins()->DataDic[Type];
}

void Product::EnableGetTrigger() {
    Collider->SetEnabled(true);
    // Emptied first, so that enabling the trigger twice does not register Get twice.
    ColliderListenerEnter->Clear();
    ColliderListenerEnter->onOverlapEnter.Add<Game::Player>({this, &Product::Get}, Layer()->Player);
    ColliderListenerStay->Clear();
    ColliderListenerStay->onOverlapStay.Add<Game::Player>({this, &Product::Get}, Layer()->Player);
}

void Product::DisableGetTrigger() {
    Collider->SetEnabled(false);
    ColliderListenerEnter->Clear();
    ColliderListenerStay->Clear();
}

void Product::Get(Ref<Game::Player> player) {
    const Ref<Train> train = player->Train();
    // Nothing has changed at this point, so the product stays on the map and the stay listener can
    // try again.
    if (train->IsCapacityFull()) return;
    // The map switches on the triggers of all its products once, even of one that is still falling.
    CancelFlight();
    WorldMap::Ins()->ProductList.Remove(this);
    // Off before the train takes it, or the enter and the stay listener could both add the same
    // product.
    DisableGetTrigger();
    train->ProductList->AddParabola(this);
    OnGetEvent.Invoke();
}

Shared<ProductData> Product::SavedForm() {
    // One still in the air is kept where it lands, or a relaunch finds it hanging there.
    const Vector3 position = _flight ? _landing : Position();
    const bool isSame = _savedForm && _savedForm->Type == Type && _savedForm->Position.X == position.X &&
                        _savedForm->Position.Y == position.Y && _savedForm->Position.Z == position.Z;
    // A kept object brings its finished JSON along, while a new one has to write its text afresh.
    if (!isSame) _savedForm = MakeShared<ProductData>(Type, position);
    return _savedForm;
}

void Product::DeSpawn() {
    // Off the list first, or the map would go on holding an object that the pool may hand out for
    // something else.
    WorldMap::Ins()->ProductList.Remove(this);
    GamePool()->DeSpawn(Ref(this));
}

void Product::FlyTo(Vector3 target, float height, float duration, Action onLanded) {
    // An earlier flight ends without its callback. Left running, it would clear `_flight` on
    // landing, though that belongs to the new flight by then.
    CancelFlight();
    _landing = target;
    _flight = Velora::Parabola(Trans, Position(), target, height, duration)->Animation;
    const auto land = [this, onLanded = std::move(onLanded)] {
        // Cleared before the callback, which may itself call FlyTo: clearing afterwards would lose
        // track of that new flight.
        _flight = nullptr;
        if (onLanded) onLanded();
    };
    Velora::SetOnStop(_flight, {Ref(this), land});
}

void Product::CancelFlight() {
    // The stop callback is removed before the stop, because stopping would otherwise run the
    // landing code. A second call finds `_flight` empty and does nothing.
    if (const auto flight = std::exchange(_flight, nullptr)) Velora::SetOnStop(flight, nullptr)->Stop();
}

void Product::OnCreated() {
    EntityBase::OnCreated();
    WatchTransform(true);
}

void Product::OnEnabled() {
    EntityBase::OnEnabled();
    NoteChange();
}

void Product::OnDisabled() {
    EntityBase::OnDisabled();
    // A tween left running would go on moving the object after the pool has handed it out again.
    CancelFlight();
    NoteChange();
}

void Product::NoteChange() { WorldMap::NoteChanged(*this, _changeNotedIn); }

List<std::string> Product::GetProductTypeList() { return ProductTypeData::GetProductTypeList(); }

void Product::Describe(TypeBuilder<Product>& type) {
    type.Base<EntityBase>()
        .Field("Type", &Product::Type)
        .Field("OnGetEvent", &Product::OnGetEvent)
        .Field("ColliderListenerEnter", &Product::ColliderListenerEnter, GetComponentInChildrenAttribute{})
        .Field("ColliderListenerStay", &Product::ColliderListenerStay, GetComponentInChildrenAttribute{});
}

}  // namespace Tavo::Game
