#pragma once

#include "game/ads/SDKUtil.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// An item whose reward waits for a rewarded video. It shows whether one is ready, once every `RefreshInterval`.
/// With `ActiveRv` off the reward comes at once; with no video ready it is refused at once.
template <class TTarget>
class ItemRvBase : public ItemBaseOf<TTarget> {
public:
    std::string RvKey;  ///< The video's placement.
    bool ActiveRv = true;
    Ref<SceneObject> RvActiveObj;   ///< Shown while a video is ready.
    Ref<SceneObject> RvDisableObj;  ///< And while none is.
    float RefreshTimer = 0;
    float RefreshInterval = 1;

    virtual void RefreshRv() {
        const bool ready = IsReady();
        if (RvActiveObj) RvActiveObj->SetActive(ready);
        if (RvDisableObj) RvDisableObj->SetActive(!ready);
    }
    virtual bool IsReady() { return SDKUtil::IsRewardVideoReady(RvKey); }

    void OnFrame() override {
        ItemBaseOf<TTarget>::OnFrame();
        RefreshTimer += this->DeltaTime();
        if (RefreshTimer < RefreshInterval) return;
        RefreshTimer -= RefreshInterval;
        RefreshRv();
    }

    virtual void OnBeforeRewardVideo(Ref<TTarget> target) = 0;
    virtual void OnRewardVideo(Ref<TTarget> target, bool success) = 0;

    static void Describe(TypeBuilder<ItemRvBase>& type) {
        type.template Base<ItemBaseOf<TTarget>>()
            .Field("RvKey", &ItemRvBase::RvKey)
            .Field("ActiveRv", &ItemRvBase::ActiveRv)
            .Field("RvActiveObj", &ItemRvBase::RvActiveObj)
            .Field("RvDisableObj", &ItemRvBase::RvDisableObj)
            .Field("RefreshInterval", &ItemRvBase::RefreshInterval);
    }

protected:
    void OnTargetEffect(Ref<TTarget> target) override {
        OnBeforeRewardVideo(target);
        if (ActiveRv && IsReady()) {
            const auto finish = [item = Ref<ItemRvBase>(this), target](bool success) {
                if (!item) return;
                item->OnRewardVideo(target, success);
                item->Refresh();
            };
            SDKUtil::RewardVideo(
                RvKey, [finish] { finish(true); }, [finish] { finish(false); });
            return;
        }
        OnRewardVideo(target, !ActiveRv);
        this->Refresh();
    }
};

}  // namespace Tavo::Game
