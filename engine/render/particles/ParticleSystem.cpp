/*
 * Runs a particle system from its settings to its draw instances. Each frame's time is cut into
 * short steps; a step moves the live particles, drops the dead and then emits new ones, already
 * aged to the end of the step. Begin resets the clocks, the random source and the owed fractions,
 * so a run starts there. Particles live in the simulation space, and Submit and Bounds take them
 * to the world.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ActiveList.h"
#include "engine/scene/Transform.h"
#include "engine/scene/frame/Time.h"

namespace Tavo::inline Engine {

namespace {

constexpr float Gravity = 9.81f;
constexpr float LongestStep = 0.05f;
/// Bounds on what absurd settings can cost.
constexpr float LongestAdvance = 600;
// Keeps progress from dividing by zero, and the cycle loop in EmitOver from running without end
// when Duration is 0.
constexpr float ShortestDuration = 0.01f;

// The test also turns NaN into 0, as it does for negative time.
float Bounded(float seconds) { return seconds > 0 ? std::min(seconds, LongestAdvance) : 0; }

/// Takes the whole particles out of what is owed.
int Collect(float& owed, float earned, int limit) {
    // With 0.4 owed and 1.8 earned, 2 are handed out and about 0.2 stays for the next call.
    owed += earned > 0 ? std::min(earned, static_cast<float>(limit)) : 0;
    // The small addition stops rounding from holding back a particle that is due. What is owed can
    // therefore end up slightly below zero.
    const int count = FloorTo(owed + 1e-4f);
    owed -= static_cast<float>(count);
    return count;
}

}  // namespace

template <class TWork>
void ParticleSystem::ForEach(bool withChildren, TWork work) {
    if (!withChildren) return work(*this);
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) work(*system);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // A paused system only loses its pause, because the first test fails and Begin is not
        // reached. A system that has finished emitting begins again, and its live particles stay.
        if (!std::exchange(system._isPaused, false) && !system._isEmitting) system.Begin();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    // A stopped system is not marked as paused, or the next Play would lift the pause without
    // beginning.
    ForEach(withChildren, [](ParticleSystem& system) { system._isPaused = !system.IsStopped(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& system) {
        // Lifting the pause lets the remaining particles live out their time.
        system._isEmitting = system._isPaused = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) system._particles.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    ForEach(withChildren, [=](ParticleSystem& system) {
        // Begin leaves live particles alone, so a restart has to clear them here.
        if (restart) system._particles.clear();
        if (restart || system.IsStopped()) system.Begin();
        if (fixedTimeStep) {
            // `_unsimulated` counts steps, not seconds. With a fixed step of 0.02, a call for 0.05
            // seconds runs 2 steps and keeps 0.5 of one, unless Begin resets it first.
            const int steps = Collect(system._unsimulated, Bounded(seconds) / Engine::Time::FixedDeltaTime,
                                      std::numeric_limits<int>::max());
            for (int step = 0; step < steps; ++step) system.Step(Engine::Time::FixedDeltaTime);
        } else {
            system.AdvanceEvenly(seconds);
        }
        // The pause also keeps IsStopped false, so a later call without `restart` carries on even
        // when no particles are left.
        system._isPaused = true;
    });
}

void ParticleSystem::Emit(int count) {
    // The cap bounds the loop for a huge count; Spawn itself refuses particles once the system is
    // full.
    for (int i = 0; i < std::min(count, Main.MaxParticles); ++i) Spawn(0);
}

Bounds ParticleSystem::Bounds() {
    if (_particles.empty()) return EmptyBounds();
    Vector3 min = _particles.front().Position;
    Vector3 max = min;
    float largest = 0;
    for (const LiveParticle& particle : _particles) {
        min = Vector3::Min(min, particle.Position);
        max = Vector3::Max(max, particle.Position);
        largest = std::max(largest, SizeOf(particle));
    }
    const Engine::Bounds& shape = (Mesh ? Mesh : Mesh::Quad())->Bounds();
    Engine::Bounds bounds = Engine::Bounds::MinMax(min, max);
    // No point of the mesh lies farther from a particle's position than this sum of lengths times
    // its size, so the box holds at every rotation.
    bounds.Expand(2 * largest * (shape.Center.Magnitude() + shape.Extents.Magnitude()));
    return bounds.Transformed(ToWorld());
}

void ParticleSystem::Submit(DrawList& list) {
    const Matrix4x4 toWorld = ToWorld();
    // In world space this is 1, as Spawn has already put the object's scale into the size. In
    // local space the scale is applied here, taken from the up axis alone.
    const float scale = toWorld.MultiplyVector(Vector3::Up()).Magnitude();
    const bool isFlat = Alignment == ParticleAlignment::Flat;
    const Quaternion facing = Mesh ? Quaternion() : isFlat ? Quaternion::Euler(90, 0, 0) : list.ViewRotation();
    _instances.clear();
    for (const LiveParticle& particle : _particles) {
        const Vector3 axis = !Mesh ? Vector3::Forward() : isFlat ? Vector3::Up() : particle.Axis;
        // The spin applies before the facing, so a square turns about its own normal and stays
        // turned to the view or the ground.
        const Quaternion rotation = facing * Quaternion::AngleAxis(particle.Rotation, axis);
        const Vector3 size = Vector3::One() * (SizeOf(particle) * scale);
        _instances.push_back({Matrix4x4::TRS(toWorld.MultiplyPoint3x4(particle.Position), rotation, size),
                              particle.Color * OverLifetime.Color.Evaluate(particle.Age / particle.Lifetime)});
    }
    SubmitMesh(list, Mesh ? *Mesh : *Mesh::Quad(), _instances, GetTransform()->Position());
}

void ParticleSystem::OnEnabled() {
    Renderer::OnEnabled();
    ActiveList<ParticleSystem>::Add(this);
    ActiveList<ParticleSystem>::StepEachFrame(&ParticleSystem::AdvanceFrame);
    // Children are left out, as each system has its own OnEnabled and its own PlayOnEnable.
    if (Main.PlayOnEnable) Play(false);
}

void ParticleSystem::OnDisabled() {
    // Clearing the pause and the particles means that playing after the next enable begins a new
    // run instead of resuming this one.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    ActiveList<ParticleSystem>::Remove(this);
    Renderer::OnDisabled();
}

void ParticleSystem::Begin() {
    if (UseAutoRandomSeed) RandomSeed = static_cast<std::uint32_t>(RandomSource().Next());
    // Seeding comes before the delay is drawn, so that the same seed also gives the same delay.
    _random = RandomSource(RandomSeed);
    _delay = Bounded(Main.StartDelay.Evaluate(0, _random.NextFloat()));
    _time = _owedByTime = _owedByDistance = _unsimulated = 0;
    // Without a last position, the first step counts no distance, and a move between runs emits
    // nothing.
    _lastPosition.reset();
    _isEmitting = true;
}

void ParticleSystem::AdvanceFrame() {
    // SimulationSpeed is applied only here, which is why Simulate ignores it.
    if (IsPlaying())
        AdvanceEvenly((Main.UseUnscaledTime ? Engine::Time::UnscaledDeltaTime() : Engine::Time::DeltaTime()) *
                      Main.SimulationSpeed);
}

void ParticleSystem::AdvanceEvenly(float seconds) {
    // 0.12 seconds become 3 steps of 0.04. Zero seconds give no steps, so the division below is
    // not reached.
    const int steps = CeilTo(Bounded(seconds) / LongestStep);
    for (int step = 0; step < steps; ++step) Step(Bounded(seconds) / static_cast<float>(steps));
}

void ParticleSystem::Step(float seconds) {
    const auto isDead = [](const LiveParticle& particle) { return particle.Age >= particle.Lifetime; };
    const Vector3 acceleration = Acceleration();
    // Moving comes before emitting because Spawn has already moved the newborn to the end of this
    // step; the other order would move them twice.
    for (LiveParticle& particle : _particles) Move(particle, seconds, acceleration);
    std::erase_if(_particles, isDead);
    if (_isEmitting) EmitOver(seconds);
}

void ParticleSystem::EmitOver(float seconds) {
    const Vector3 position = GetTransform()->Position();
    // The position is stored during the delay too, so distance covered in steps spent wholly
    // waiting is not paid out later.
    const Vector3 back = std::exchange(_lastPosition, position).value_or(position) - position;
    const float waited = std::min(_delay, seconds);
    _delay -= waited;
    seconds -= waited;

    const float duration = std::max(Main.Duration, ShortestDuration);
    if (Emission.Enabled && seconds > 0) {
        const int count =
            Collect(_owedByDistance, Emission.RateOverDistance.Evaluate(_time / duration, 0.5f) * back.Magnitude(),
                    Main.MaxParticles);
        // The births are spread back along the path: 4 particles start at 3/4, 2/4, 1/4 and 0 of
        // the way back to the last position.
        for (int i = count - 1; i >= 0; --i) Spawn(0, back * (static_cast<float>(i) / static_cast<float>(count)));
    }
    // A step is cut where a cycle ends. With a Duration of 5, a time of 4.98 and a step of 0.05,
    // the first stretch is 0.02 with 0.03 still to come, and a looping system then emits 0.03 from
    // time 0.
    while (seconds > 0 && _isEmitting) {
        const bool endsCycle = _time + seconds >= duration;
        // The clamp covers a Duration that was shortened below the current time while running.
        const float stretch = endsCycle ? Mathf::Clamp(duration - _time, 0.0f, seconds) : seconds;
        seconds -= stretch;
        if (Emission.Enabled) EmitStretch(stretch, seconds);
        _time = !endsCycle ? _time + stretch : Main.Loop ? 0 : duration;
        _isEmitting = !endsCycle || Main.Loop;
    }
}

void ParticleSystem::EmitStretch(float seconds, float age) {
    const float progress = _time / std::max(Main.Duration, ShortestDuration);
    const float end = _time + seconds;
    for (const ParticleBurst& burst : Emission.Bursts) {
        // The start counts and the end does not, so a burst on the border of two stretches fires
        // once.
        if (burst.Time < _time || burst.Time >= end) continue;
        const int count = std::min(RoundTo(burst.Count.Evaluate(progress, _random.NextFloat())), Main.MaxParticles);
        for (int i = 0; i < count; ++i) Spawn(age + end - burst.Time);
    }
    // Each particle is as old as it would be had it come at its exact moment, so a stream looks the same at any
    // frame rate.
    const float rate = Emission.RateOverTime.Evaluate(progress, 0.5f);
    // Collect runs first and leaves the fraction that the ages need. At a rate of 50 over 0.05
    // seconds with nothing owed, it gives 2 and keeps 0.5, so the ages are 1.5 / 50 = 0.03 and 0.5
    // / 50 = 0.01.
    for (int i = Collect(_owedByTime, rate * seconds, Main.MaxParticles) - 1; i >= 0; --i)
        Spawn(age + Mathf::Clamp((static_cast<float>(i) + _owedByTime) / rate, 0.0f, seconds));
}

void ParticleSystem::Spawn(float age, const Vector3& offset) {
    if (ParticleCount() >= Main.MaxParticles) return;
    const float progress = _time / std::max(Main.Duration, ShortestDuration);
    const auto draw = [&](const MinMaxCurve& value) { return value.Evaluate(progress, _random.NextFloat()); };
    // The initialisers below run in the order written, so moving a draw changes what each seed
    // looks like.
    const Ray start = Shape.Sample(_random);
    LiveParticle particle{
        .Position = start.Origin,
        .Velocity = start.Direction * draw(Main.StartSpeed),
        .Axis = ParticleShape{.Kind = ParticleShapeKind::Sphere}.Sample(_random).Direction,
        .Color = Main.StartColors.IsEmpty() ? Color::White() : Main.StartColors[_random.Next(Main.StartColors.Count())],
        .Size = draw(Main.StartSize),
        .Rotation = draw(Main.StartRotation),
        .Lifetime = draw(Main.StartLifetime),
        .Pick = _random.NextFloat()};
    // World particles take the object's place, turn and scale once, at birth, and later moves of
    // the object leave them behind. `offset` is used only here.
    if (Main.SimulationSpace == ParticleSimulationSpace::World) {
        const Transform& transform = *GetTransform();
        particle.Position = transform.TransformPoint(particle.Position) + offset;
        particle.Velocity = transform.TransformVector(particle.Velocity);
        particle.Size *= transform.TransformVector(Vector3::Up()).Magnitude();
    }
    // Written as a negation so that NaN is turned away too. What passes has a Lifetime above zero,
    // on which the divisions by it rely.
    if (!(age < particle.Lifetime)) return;
    Move(particle, age, Acceleration());
    _particles.push_back(particle);
}

void ParticleSystem::Move(LiveParticle& particle, float seconds, const Vector3& acceleration) const {
    const Vector3 before = particle.Velocity;
    // Exponential drag alone slows a particle equally however the time is cut: two half steps
    // multiply to one whole.
    particle.Velocity = (before + acceleration * seconds) * std::exp(-OverLifetime.Drag * seconds);
    // The mean of the old and new velocity is exact for steady acceleration without drag: from
    // rest at 10 for 0.1 seconds, it moves 0.05.
    particle.Position += (before + particle.Velocity) * (seconds / 2);
    particle.Rotation += OverLifetime.Spin.Evaluate(particle.Age / particle.Lifetime, particle.Pick) * seconds;
    particle.Age += seconds;
}

Vector3 ParticleSystem::Acceleration() const {
    const Vector3 inWorld = OverLifetime.Force + Vector3::Down() * (Gravity * Main.GravityModifier);
    // Local particles need the force in the object's axes, so that gravity still pulls down in the
    // world when the object is tilted.
    return Main.SimulationSpace == ParticleSimulationSpace::World ? inWorld
                                                                  : GetTransform()->InverseTransformDirection(inWorld);
}

Matrix4x4 ParticleSystem::ToWorld() const {
    return Main.SimulationSpace == ParticleSimulationSpace::World ? Matrix4x4::Identity()
                                                                  : GetTransform()->LocalToWorldMatrix();
}

float ParticleSystem::SizeOf(const LiveParticle& particle) const {
    // Pick stays the same for life, so the size does not flicker between two curves. A curve below
    // zero gives size 0, not a mirrored mesh.
    return std::max(particle.Size * OverLifetime.Size.Evaluate(particle.Age / particle.Lifetime, particle.Pick), 0.0f);
}

// Only settings are listed; live particles, clocks and flags are left out.
void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Field("Main", &ParticleSystem::Main)
        .Field("Emission", &ParticleSystem::Emission)
        .Field("Shape", &ParticleSystem::Shape)
        .Field("OverLifetime", &ParticleSystem::OverLifetime)
        .Field("Mesh", &ParticleSystem::Mesh)
        .Field("Alignment", &ParticleSystem::Alignment)
        .Field("UseAutoRandomSeed", &ParticleSystem::UseAutoRandomSeed)
        .Field("RandomSeed", &ParticleSystem::RandomSeed)
        .Method("Play", &ParticleSystem::Play)
        .Method("Emit", &ParticleSystem::Emit);
}

}  // namespace Tavo::inline Engine
