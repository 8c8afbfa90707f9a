/*
 * Moves a row of slots along a straight line and carries entities in them. Init lays the slots
 * out, Transfer puts an entity into a free one, and OnFrame advances them all while there are
 * riders. A slot that has gone the full length wraps to the start, calls its rider's callback and
 * lets the rider go. EntityList decides whether the conveyor runs, so it has to agree with what
 * the slots hold.
 */
#include "game/kit/transport/Transporter.h"

#include "engine/base/Numeric.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/DebugDraw.h"
#include "framework/extension/collections/IListExtension.h"
#include "framework/tween/core/players/VeloraPlayer.h"

namespace Tavo::Game {

namespace {

constexpr float GuideEdge = 0.5f;

bool IsFree(const Shared<TransporterPoint>& point) { return point->IsEmpty(); }

}  // namespace

void TransporterPoint::Init(Ref<Game::Transporter> transporter, Vector3 position) {
    Transporter = transporter;
    Position = position;
    Set(nullptr, false, nullptr);
}

void TransporterPoint::Set(Ref<EntityBase> entity, bool isSync, Action onDone) {
    Entity = entity;
    IsSyncPos = isSync;
    OnDone = std::move(onDone);
}

void TransporterPoint::OnFrame(float deltaTime) {
    Position += Transporter->Direction * Transporter->MoveSpeed * deltaTime;
    const Vector3 start = Transporter->StartPos->Position();
    const float travelled = Vector3::Distance(Position, start);
    if (travelled >= Transporter->Distance) {
        // Carries the overshoot across the wrap, which keeps the slots' spacing: with a length of
        // 10, a slot at 10.2 lands 0.2 past the start.
        Position = start + Transporter->Direction * (travelled - Transporter->Distance);
        End();
    }
    // Comes after the wrap, when End has already emptied the slot, so a released rider is not
    // pulled back to the start.
    if (Entity && IsSyncPos) Entity->SetPosition(Position);
}

void TransporterPoint::End() {
    if (IsEmpty()) return;
    // The slot still counts as taken during the callback, so a search for free slots made from
    // there passes it over.
    if (OnDone) OnDone();
    if (Transporter) Transporter->RemoveEntity(Entity);
    Entity = nullptr;
}

void Transporter::OnFrame() {
    // Entities destroyed on the way would otherwise keep the conveyor running with nothing on it.
    EntityList.RemoveAll([](const Ref<EntityBase>& entity) { return !entity; });
    if (EntityList.IsEmpty())
        StopTransfer();
    else
        StartTransfer();
    if (!IsRunning) return;

    // A rider's callback may rebuild the slots.
    for (int i = 0; i < PointList.Count(); ++i) {
        // The copy keeps the slot alive through its own step, even if the callback clears
        // PointList.
        const Shared<TransporterPoint> point = PointList[i];
        point->OnFrame(DeltaTime());
    }
}

void Transporter::Init() {
    InitPoint();
    // IsRunning is left alone here; the next OnFrame finds no riders and turns it off.
    TweenTransfer.Stop();
    EntityList.Clear();
}

void Transporter::InitPoint() {
    const Vector3 span = To->Position() - From->Position();
    Direction = span.Normalized();
    Distance = span.Magnitude();
    PointList.Clear();
    // Rounds down: a length of 10 at intervals of 1.5 gives 6 slots, from 0 to 7.5. An interval of
    // zero or less gives none and avoids the division.
    const int count = PointInterval > 0 ? FloorTo(Distance / PointInterval) : 0;
    for (int i = 0; i < count; ++i)
        PointList.Add(MakeShared<TransporterPoint>())
            ->Init(this, From->Position() + Direction * (static_cast<float>(i) * PointInterval));
}

bool Transporter::HasEmptyPoint(int count) const {
    return std::count_if(PointList.begin(), PointList.end(), IsFree) >= count;
}

List<Shared<TransporterPoint>> Transporter::GetEmptyPoint(int count) const {
    const Vector3 end = To->Position();
    const float startToEnd = Vector3::Distance(StartPos->Position(), end);
    List<Shared<TransporterPoint>> candidates;
    // Being at least as far from the end as StartPos is what counts as at or behind it.
    for (const auto& point : PointList)
        if (Vector3::Distance(point->Position, end) >= startToEnd) candidates.Add(point);
    // On a conveyor that runs towards positive x, this puts the slot furthest along first. Slots
    // with equal x keep their list order.
    std::ranges::stable_sort(candidates.Span(), std::greater{}, [](const auto& point) { return point->Position.X; });
    return Extension::IListExtension::First(candidates, count, IsFree);
}

Shared<TransporterPoint> Transporter::GetEmptyPoint() const {
    return Extension::IListExtension::First(GetEmptyPoint(1));
}

void Transporter::Transfer(Ref<EntityBase> entity, Action onDone) {
    if (const auto point = GetEmptyPoint()) Transfer(entity, point, std::move(onDone));
}

void Transporter::Transfer(Ref<EntityBase> entity, const Shared<TransporterPoint>& point, Action onDone) {
    // Joining the list is what sets the conveyor moving, at the next OnFrame. The chosen slot is
    // not checked here, so a caller that passes one must pick a free one.
    AddEntity(entity);
    point->Set(entity, true, std::move(onDone));
}

void Transporter::StartTransfer() {
    if (EntityList.IsEmpty()) return;
    TweenTransfer.Play();
    IsRunning = true;
}

void Transporter::StopTransfer() {
    if (!EntityList.IsEmpty()) return;
    TweenTransfer.Pause();
    IsRunning = false;
}

void Transporter::OnDrawGuides() const {
    for (const auto& point : PointList) DebugDraw::SolidCube(point->Position, Vector3::One() * GuideEdge, Color::Red());
}

void Transporter::Describe(TypeBuilder<Transporter>& type) {
    type.Base<EntityBase>()
        .Field("From", &Transporter::From)
        .Field("To", &Transporter::To)
        .Field("StartPos", &Transporter::StartPos)
        .Field("MoveSpeed", &Transporter::MoveSpeed)
        .Field("PointInterval", &Transporter::PointInterval)
        .Field("TweenTransfer", &Transporter::TweenTransfer);
}

}  // namespace Tavo::Game
