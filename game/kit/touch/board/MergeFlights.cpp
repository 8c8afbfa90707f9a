/*
 * Starts a tween from 0 to 1 for each movement and returns a routine that waits for it. The
 * callbacks own copies of all they need, since they run after the function has returned. Each
 * checks its transform on every step and does nothing once it is gone.
 */
#include "game/kit/touch/board/MergeFlights.h"

#include "framework/tween/catalogue/paths/TweenParabola.h"
#include "framework/tween/catalogue/plain/PlainNumbers.h"
#include "framework/tween/core/waits/TweenYieldInstruction.h"

namespace Tavo::Game {

namespace {

using Velora::TweenParabola;

/// Where a flight began. A tween outlives the routine that waits for it, so the item may be gone.
struct Departure {
    // Must stay the first member: the two below are initialized from it in order of declaration.
    // It must not be null at that point.
    Ref<Transform> Item;
    Vector3 Position = Item->Position();
    Vector3 Angles = Item->EulerAngles();

    void Present(Vector3 to, float height, float factor) const {
        if (!Item) return;
        Item->SetPosition(TweenParabola::GetPositionByFactor(Position, to, height, factor));
        Item->SetEulerAngles(Vector3::Lerp(Angles, {}, factor));
        // Starts from the current scale, not a recorded one, so the easing compounds over the
        // steps; a factor of 1 still gives exactly 1.
        Item->SetLocalScale(Vector3::Lerp(Item->LocalScale(), Vector3::One(), factor));
    }
    void Approach(Vector3 to, float factor) const {
        // Unclamped, so that a curve which leaves the range 0 to 1 can pull the item back or carry
        // it past the target.
        if (Item) Item->SetPosition(Vector3::LerpUnclamped(Position, to, factor));
    }
};

Routine Finish(Ref<Velora::TweenFloat> tween) {
    Velora::WaitForComplete wait(tween);
    co_await wait;
}

}  // namespace

Routine MergeFlights::Fly(Ref<Transform> item, Vector3 from, Vector3 to, float height, float duration) {
    return Finish(Velora::Value01(duration, [=](float factor) {
        if (item) item->SetPosition(TweenParabola::GetPositionByFactor(from, to, height, factor));
    }));
}

Routine MergeFlights::Present(Ref<Transform> left, Ref<Transform> right, Vector3 center, float distance, float height,
                              float duration) {
    // Both starts are recorded before the tween begins; reading positions inside the callback
    // would measure each step from an already moved item.
    const Departure first{left}, second{right};
    return Finish(Velora::Value01(duration, [=](float factor) {
        first.Present(center + Vector3::Left() * distance, height, factor);
        second.Present(center + Vector3::Right() * distance, height, factor);
    }));
}

Routine MergeFlights::Collide(Ref<Transform> left, Ref<Transform> right, Vector3 center, AnimationCurve curve,
                              float duration) {
    const Departure first{left}, second{right};
    const auto tween = Velora::Value01(duration, [=](float factor) {
        first.Approach(center, factor);
        second.Approach(center, factor);
    });
    // The curve reshapes the factor that the callback receives, so the path stays straight and
    // only the timing changes.
    return Finish(SetCurve(tween, curve));
}

}  // namespace Tavo::Game
