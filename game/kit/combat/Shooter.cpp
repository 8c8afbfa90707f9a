/*
 * Fires bullets from a routine that turns frame time into shots. RefreshShootParam derives the
 * interval from the rate, StartShoot starts ShootCo, and this adds each frame's time to
 * _shootTimer and pays one interval per shot. FireShot makes a shot out of one or more calls of
 * Shoot, each of which spawns a bullet and starts its flight. The timers and the magazine count
 * are fields, so they outlast StopShoot, and a gun started again goes on with a partly used
 * magazine.
 */
#include "game/kit/combat/Shooter.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/routines/Waits.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/tween/core/players/VeloraPlayer.h"
#include "game/core/level/Level.h"
#include "game/kit/combat/ShootBullet.h"
#include "game/kit/transport/TransPointGroup.h"

namespace Tavo::Game {

void Shooter::Init() {
    ActiveShooting = false;
    _shootWaitTimer = 0;
    _magCounter = 0;
    _changeMagTimer = 0;
    _shootTimer = ShootInterval;
    BulletFormationIndex = -1;
    RefreshShootParam();
}

void Shooter::RefreshShootParam(float shootCountPerSecond, float bulletLifeTime) {
    ShootCountPerSecond = shootCountPerSecond;
    BulletLifeTime = bulletLifeTime;
    // A rate of 4 gives 0.25 seconds. Setting the timer to the same value is what makes the next
    // shot due at once.
    ShootInterval = _shootTimer = 1 / shootCountPerSecond;
    _shootWaitTimer = 0;
    if (Animator) Animator->Speed = shootCountPerSecond;
    if (!TweenShoot.IsEmpty() && TweenShoot.Value->Animation)
        TweenShoot.Value->Animation->SelfScale = shootCountPerSecond;
}

void Shooter::StartShoot() {
    ActiveShooting = true;
    TweenShoot.Stop();
    // Two routines running together would both advance the same timers and magazine count.
    if (ShootRoutine) StopRoutine(ShootRoutine);
    ShootRoutine = StartRoutine(ShootCo());
}

void Shooter::StopShoot() {
    if (!ActiveShooting) return;
    ActiveShooting = false;
    if (Animator) Animator->Speed = 1;
    TweenShoot.Stop();
    if (ShootRoutine) StopRoutine(ShootRoutine);
    ShootRoutine = {};
}

Vector3 Shooter::GetShootDirection() const {
    switch (DirectionMode) {
        case ShootDirectionMode::Direction: return Direction;
        case ShootDirectionMode::ShootPointForward: return ShootPoint->Forward();
        case ShootDirectionMode::TransForward: return ForwardTrans->Forward();
    }
    // Reached only by a value outside the enum, since each named mode returns above.
    return Vector3::Forward();
}

Ref<ShootBullet> Shooter::Shoot() {
    if (!ShootClipName.empty()) Play(ShootClipName, true);
    // Stopped first, so that a recoil still playing begins anew.
    TweenShoot.Stop();
    TweenShoot.Play();
    for (const Ref<SceneObject>& fx : ShootFxList) SpawnFx(fx, ShootPoint);

    const Ref<ShootBullet> bullet = GamePool()->Spawn<ShootBullet>(BulletTemplate, CurrentLevel()->Trans);
    bullet->Shooter = this;
    bullet->SetPosition(ShootPoint->Position());
    // A formation turns its bullets afterwards; any other shot flies along the gun.
    bullet->Direction = GetShootDirection();
    // A zero direction gives no facing, so the bullet keeps the one it has, and it stays in place
    // until its lifetime ends.
    if (const Vector3 forward = bullet->Direction.Normalized(); forward != Vector3::Zero()) bullet->SetForward(forward);

    bullet->StartRoutine(bullet->ShootCo(BulletSpeed, BulletLifeTime));
    OnShoot.Invoke();
    // For a formation this runs before FireShot places the bullet, so a position or direction set
    // by the listener is overwritten there.
    OnShootBulletAction(bullet);
    return bullet;
}

void Shooter::FireShot() {
    // BulletNum merely switches formations on; the number of bullets is that of the group's
    // points. A BulletNum of 2 with five points fires five bullets, which cost the magazine one
    // shot.
    if (BulletNum < 2 || BulletFormationIndex < 0) {
        Shoot();
        return;
    }
    for (const Ref<Transform>& point : ShootFormationList[BulletFormationIndex]->PointList) {
        const Ref<ShootBullet> bullet = Shoot();
        bullet->SetPosition(ShootPoint->Position() + RendererTrans->InverseTransformPoint(point->Position()));
        // The flight routine has been started by Shoot with the gun's direction; it reads position
        // and direction at each step, so it follows these new values.
        bullet->Direction = point->Forward();
        bullet->SetForward(point->Forward());
    }
}

Routine Shooter::ShootCo() {
    while (true) {
        while (!ActiveShooting) co_await NextFrame{};
        // The wait is over only once the timer has gone beyond it, so a wait of 0 still takes a frame.
        while (_shootWaitTimer <= ShootStartWait) {
            _shootWaitTimer += DeltaTime();
            co_await NextFrame{};
        }

        while (ActiveShooting) {
            // With no rate there is no interval to count toward, and an unlimited magazine would never let go.
            if (ShootCountPerSecond <= 0) {
                co_await NextFrame{};
                continue;
            }
            _shootTimer += DeltaTime();
            if (_shootTimer < ShootInterval) {
                co_await NextFrame{};
                continue;
            }

            bool fired = false;
            while (!IsMagEmpty() && !fired) {
                // Runs before the bullets exist, so a listener can still choose
                // BulletFormationIndex for this very shot.
                OnBeforeShootAction();
                // Subtracts instead of resetting, so no time is lost. With an interval of 0.1 and
                // a frame of 0.25 two shots are fired and 0.05 is carried over.
                _shootTimer -= ShootInterval;
                FireShot();
                OnShootAction();
                // Counted after OnShootAction, so MagRemain read in there still includes this
                // shot: 10 at the first of 10.
                ++_magCounter;
                // True once no further shot is due. If the magazine empties while shots are still
                // owed, it stays false and the reload follows in the same frame.
                fired = _shootTimer < ShootInterval;
            }
            // The reload begins when the shot after the magazine's last one would be due.
            if (fired) {
                co_await NextFrame{};
                continue;
            }

            OnChangeMagStart();
            // The timer outlives a stop, so a reload that was cut short goes on from where it was,
            // after OnChangeMagStart has been called again.
            while (_changeMagTimer < MagInterval) {
                _changeMagTimer += DeltaTime();
                co_await NextFrame{};
            }
            // Clearing _shootTimer drops the time saved up, so one more interval passes after the
            // reload. With an interval of 0.1 and a MagInterval of 1, the gap between magazines is
            // about 1.2 seconds.
            _changeMagTimer = _shootTimer = 0;
            _magCounter = 0;
            OnChangeMagComplete();
            co_await NextFrame{};
        }
    }
}

// The action callbacks, ActiveShooting and BulletFormationIndex are not described here, so they
// are set from code.
void Shooter::Describe(TypeBuilder<Shooter>& type) {
    type.Base<EntityBase>()
        .Field("ShootFxList", &Shooter::ShootFxList)
        .Field("BulletTemplate", &Shooter::BulletTemplate)
        .Field("ShootPoint", &Shooter::ShootPoint)
        .Field("DirectionMode", &Shooter::DirectionMode)
        .Field("Direction", &Shooter::Direction)
        .Field("ForwardTrans", &Shooter::ForwardTrans)
        .Field("TweenShoot", &Shooter::TweenShoot)
        .Field("ShootClipName", &Shooter::ShootClipName)
        .Field("BulletSpeed", &Shooter::BulletSpeed)
        .Field("ShootStartWait", &Shooter::ShootStartWait)
        .Field("BulletLifeTime", &Shooter::BulletLifeTime)
        .Field("ShootCountPerSecond", &Shooter::ShootCountPerSecond)
        .Field("BulletNum", &Shooter::BulletNum)
        .Field("MagCount", &Shooter::MagCount)
        .Field("MagInterval", &Shooter::MagInterval)
        .Field("OnShoot", &Shooter::OnShoot)
        .Field("ShootFormationList", &Shooter::ShootFormationList)
        .Method("StartShoot", &Shooter::StartShoot)
        .Method("StopShoot", &Shooter::StopShoot);
}

}  // namespace Tavo::Game
