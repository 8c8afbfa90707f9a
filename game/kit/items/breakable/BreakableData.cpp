/*
 * Prepares one piece of a breakable item, puts it back at rest and throws it. `Cache` must run
 * first, which the constructor sees to, since `Reset` and `Explode` use the collider, body and
 * rest pose it stores. `Explode` either hands the piece to the physics or moves it along a tweened
 * arc, depending on the shared config.
 */
#include "game/kit/items/breakable/BreakableData.h"

#include "engine/physics/3d/ColliderShapes.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/util/RandUtil.h"
#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "game/kit/items/ItemBase.h"

namespace Tavo::Game {

void BreakableConfigData::Describe(TypeBuilder<BreakableConfigData>& type) {
    type.Field("UseRigidbody", &BreakableConfigData::UseRigidbody)
        .Field("ExplodeForce", &BreakableConfigData::ExplodeForce)
        .Field("ExplodeCenter", &BreakableConfigData::ExplodeCenter)
        .Field("ExplodeRange", &BreakableConfigData::ExplodeRange)
        .Field("AutoDeActive", &BreakableConfigData::AutoDeActive)
        .Field("DeActiveDelay", &BreakableConfigData::DeActiveDelay);
}

BreakableData::BreakableData(Ref<ItemBase> item, Ref<Engine::Transform> transform, Shared<BreakableConfigData> config)
    : Item(item), Config(std::move(config)) {
    Cache(transform);
}

void BreakableData::Cache(Ref<Engine::Transform> transform) {
    // Fetched only when the config asks for bodies; otherwise `Rigidbody` stays as it was. Turning
    // `UseRigidbody` on later therefore needs another `Cache` before `Reset` or `Explode`.
    if (Config->UseRigidbody) Rigidbody = Extension::GetOrAddComponent<Engine::Rigidbody>(transform);
    Collider = transform->GetComponent<Engine::Collider>();
    if (!Collider) Collider = transform->GetSceneObject()->AddComponent<BoxCollider>();
    Transform = transform;
    // The rest pose is local, so a reset piece returns to its place in the item wherever the item
    // now stands.
    LocalPosition = transform->LocalPosition();
    LocalEulerAngles = transform->LocalEulerAngles();
}

void BreakableData::Reset() {
    if (Config->UseRigidbody) {
        // Clears what is left of the last throw before the body turns kinematic, so the next one
        // starts from rest.
        Rigidbody->SetVelocity({});
        Rigidbody->SetAngularVelocity({});
        Rigidbody->SetIsKinematic(true);
    }
    Collider->SetEnabled(true);
    Transform->GetSceneObject()->SetActive(false);
    Transform->SetLocalPosition(LocalPosition);
    Transform->SetLocalEulerAngles(LocalEulerAngles);
}

void BreakableData::Explode(Vector3 center) {
    const Ref<SceneObject> piece = Transform->GetSceneObject();
    piece->SetActive(true);
    if (Config->UseRigidbody) {
        // Undoes what `Reset` set: the body must stop being kinematic before the force, because a
        // kinematic body ignores forces.
        Collider->SetEnabled(true);
        Rigidbody->SetIsKinematic(false);
        Rigidbody->AddExplosionForce(Config->ExplodeForce, center + Config->ExplodeCenter, Config->ExplodeRange);
        const auto spin = [] { return Util::RandFloat(0, 360); };
        Rigidbody->SetAngularVelocity({spin(), spin(), spin()});
        if (Config->AutoDeActive)
            Extension::ExecuteDelay(
                Item,
                [piece] {
                    // The piece may be gone when the delay ends, hence the check.
                    if (piece) piece->SetActive(false);
                },
                Util::RandFloat(Config->DeActiveDelay));
        return;
    }

    // On an arc the piece passes through everything, and `Reset` turns the collider on again.
    Collider->SetEnabled(false);
    const Vector3 start = Transform->Position();
    const Vector3 away = start - center;
    // A piece right at the centre has no direction to normalise, so it gets zero and comes down
    // where it started. Otherwise, with the centre at the origin, a start of (3, 0, 4) gives (0.6,
    // 0, 0.8), and a range of 5 ends the arc at (6, 0, 8).
    const Vector3 direction = away.Magnitude() < 0.00001f ? Vector3() : away.Normalized();
    const Vector3 end = start + direction * Config->ExplodeRange;
    const float height = Config->ExplodeForce;
    const Ref<Engine::Transform> transform = Transform;
    // Captures copies of the arc's values, so later changes to the config do not bend a flight
    // under way.
    const auto flight = Velora::Value01(Util::RandFloat(0.5f, 1.5f), [=](float factor) {
        if (transform) transform->SetPosition(Velora::TweenParabola::GetPositionByFactor(start, end, height, factor));
    });
    SetUpdateMode(flight, Velora::UpdateMode::LateFrame);
    // Here the end of the flight hides the piece; `DeActiveDelay` plays no part.
    if (Config->AutoDeActive)
        SetOnStop(flight, [piece] {
            if (piece) piece->SetActive(false);
        });
}

}  // namespace Tavo::Game
