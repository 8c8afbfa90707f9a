#pragma once

#include "engine/base/Numeric.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/ColliderShapes.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "game/core/effects/GameEffect.h"
#include "game/kit/items/ItemBaseOf.h"
#include "game/kit/items/breakable/BreakableData.h"

namespace Tavo::Game {

enum class ItemBreakMode {
    All = 0,      ///< Every piece flies at the first touch.
    Partial = 1,  ///< Only the pieces within the toucher's size of it.
};
TAVO_ENUM(ItemBreakMode, All, Partial)

/// Something that bursts into pieces when touched: the whole model hides, and the pieces fly away from the item. It
/// stops taking effect once no piece is left; nothing breaks without `EnableBreak`.
template <class T>
class ItemBreakableOf : public ItemBaseOf<T> {
public:
    using Piece = Shared<BreakableData>;

    bool EnableBreak = false;
    ItemBreakMode BreakMode = ItemBreakMode::All;
    Shared<BreakableConfigData> Config = MakeShared<BreakableConfigData>();
    Ref<Transform> NormalTrans;    ///< The whole model; without one, the pieces are the look.
    Ref<Transform> BrokenTrans;    ///< Holds the pieces.
    Ref<GameEffect> BrokenEffect;  ///< Plays as the last piece goes.
    List<Ref<Transform>> BrokenList;

    List<Piece> CacheBrokenDataList;    ///< All, in `BrokenList` order.
    List<Piece> CurrentBrokenDataList;  ///< Those still in place.

    int Count() const { return CacheBrokenDataList.Count(); }
    int RemainCount() const { return CurrentBrokenDataList.Count(); }
    bool IsFull() const { return RemainCount() == Count(); }
    bool IsBroken() const { return RemainCount() == 0; }
    float BreakProgress() const { return 1 - static_cast<float>(RemainCount()) / static_cast<float>(Count()); }

    void OnCreated() override {
        ItemBaseOf<T>::OnCreated();
        CacheBreakableDataList();
    }

    void Init() override {
        ItemBaseOf<T>::Init();
        if (!EnableBreak) return;
        for (const Piece& piece : CacheBrokenDataList) piece->Reset();
        if (NormalTrans) {
            SetNormal(true);
            SetBroken(false);
        } else {
            SetBroken(true);
        }
        CurrentBrokenDataList = CacheBrokenDataList;
    }

    virtual void CacheBreakableDataList() {
        CacheBrokenDataList.Clear();
        for (const Ref<Transform>& transform : BrokenList)
            CacheBrokenDataList.Add(MakeShared<BreakableData>(this, transform, Config));
    }

    virtual void SetNormal(bool show) {
        if (NormalTrans) NormalTrans->GetSceneObject()->SetActive(show);
    }

    virtual void SetBroken(bool show) {
        if (BrokenTrans) BrokenTrans->GetSceneObject()->SetActive(show);
        for (const Piece& piece : CacheBrokenDataList) piece->Transform->GetSceneObject()->SetActive(show);
    }

    /// Every piece.
    virtual void Explode() {
        if (!CanExplode()) return;
        ShowPieces();
        for (const Piece& piece : std::exchange(CurrentBrokenDataList, {})) piece->Explode(this->Position());
        Broken();
    }

    /// That share of all pieces, to the nearest piece, halves to even; fewer when fewer are left.
    virtual void Explode(float progress) {
        if (!CanExplode()) return;
        ShowPieces();
        const int count = std::min(RoundTo(static_cast<float>(Count()) * progress), RemainCount());
        for (int i = 0; i < count; ++i) {
            const Piece piece = CurrentBrokenDataList.Front();
            CurrentBrokenDataList.RemoveAt(0);
            piece->Explode(this->Position());
        }
        Broken();
    }

    /// The pieces within `range` of the point; whether there were any. The whole model stays as it is.
    virtual bool Explode(Vector3 position, float range) {
        if (!CanExplode()) return false;
        List<Piece> near = CurrentBrokenDataList;
        near.RemoveAll(
            [&](const Piece& piece) { return Vector3::Distance(piece->Transform->Position(), position) > range; });
        CurrentBrokenDataList.RemoveAll([&](const Piece& piece) { return near.Contains(piece); });
        for (const Piece& piece : near) piece->Explode(this->Position());
        Broken();
        return !near.IsEmpty();
    }

    /// That piece, if it is still in place.
    virtual void Explode(Piece data) {
        if (!CanExplode() || !CurrentBrokenDataList.Contains(data)) return;
        CurrentBrokenDataList.Remove(data);
        data->Explode(this->Position());
        Broken();
    }

    /// Plays the effect once the last piece has gone.
    virtual void Broken() {
        if (IsBroken() && BrokenEffect) BrokenEffect->Play();
    }

    /// For authors: every mesh under `BrokenTrans` becomes a piece, with a body if the pieces use them and a convex
    /// collider if it has none.
    void AutoCache() {
        BrokenList.Clear();
        for (const auto& renderer : BrokenTrans->template GetComponentsInChildren<MeshRenderer>(true)) {
            const Ref<Transform> piece = renderer->GetTransform();
            BrokenList.Add(piece);
            if (Config->UseRigidbody) Extension::GetOrAddComponent<Engine::Rigidbody>(piece);
            if (!piece->template GetComponentInChildren<Engine::Collider>(true))
                piece->GetSceneObject()->template AddComponent<MeshCollider>()->SetConvex(true);
        }
    }

    static void Describe(TypeBuilder<ItemBreakableOf>& type) {
        type.template Base<ItemBaseOf<T>>()
            .Field("EnableBreak", &ItemBreakableOf::EnableBreak)
            .Field("BreakMode", &ItemBreakableOf::BreakMode)
            .Field("Config", &ItemBreakableOf::Config)
            .Field("NormalTrans", &ItemBreakableOf::NormalTrans)
            .Field("BrokenTrans", &ItemBreakableOf::BrokenTrans)
            .Field("BrokenEffect", &ItemBreakableOf::BrokenEffect)
            .Field("BrokenList", &ItemBreakableOf::BrokenList)
            .Method("AutoCache", &ItemBreakableOf::AutoCache);
    }

protected:
    void OnTargetEffect(Ref<T> target) override {
        if (BreakMode == ItemBreakMode::All) {
            Explode();
        } else {
            const Ref<Engine::Collider> body = target->Collider;
            Explode(target->Position(), body ? body->Bounds().Size().Magnitude() : 0);
        }
        if (IsBroken()) this->Active = false;
    }

private:
    bool CanExplode() const { return EnableBreak && !IsBroken(); }

    void ShowPieces() {
        SetNormal(false);
        SetBroken(true);
    }
};

/// Breaks when the player touches it.
class ItemBreakable : public ItemBreakableOf<Player> {};

extern template class ItemBreakableOf<Player>;

}  // namespace Tavo::Game
