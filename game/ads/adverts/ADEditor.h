#pragma once

#include "game/ads/adverts/ADChannelBase.h"

namespace Tavo::AD {

/// A simulated unit that is always ready, and succeeds inside each call.
class ADEditorSourceBase : public ADSourceBase {
public:
    ADLocationType Type() const override { return ADLocationType::None; }
    bool IsReady() const override { return true; }
    void Init(Arguments args) override;
    void Load(Completion onDone = {}) override;
    void Show(Completion onDone = {}) override;
    void Close() override { OnCloseed(); }
};

template <ADLocationType Kind>
struct ADEditorSourceOf : ADEditorSourceBase {
    ADLocationType Type() const override { return Kind; }
};

using ADEditorSourceBanner = ADEditorSourceOf<ADLocationType::Banner>;
using ADEditorSourceInterstitial = ADEditorSourceOf<ADLocationType::Interstitial>;
using ADEditorSourceRewardedVideo = ADEditorSourceOf<ADLocationType::RewardedVideo>;
using ADEditorLocationBanner = ADLocationBaseOf<ADEditorSourceBanner>;
using ADEditorLocationInterstitial = ADLocationBaseOf<ADEditorSourceInterstitial>;
using ADEditorLocationRewardedVideo = ADLocationBaseOf<ADEditorSourceRewardedVideo>;

/// A simulated channel. Without a key, interstitials and videos are always ready and succeed at once. `Init` builds no
/// locations, so with a key nothing is ready.
class ADEditor
    : public ADChannelBaseOf<ADEditorLocationBanner, ADEditorLocationInterstitial, ADEditorLocationRewardedVideo> {
public:
    using ADChannelBase::IsInterstitialReady;
    using ADChannelBase::IsRewardedVideoReady;
    using ADChannelBase::ShowBanner;
    using ADChannelBase::ShowInterstitial;
    using ADChannelBase::ShowRewardedVideo;

    void Init(Arguments) override {}
    void ShowBanner() override {}
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial(Completion onDone) override { Complete(onDone, true); }
    bool IsRewardedVideoReady() const override { return true; }
    void ShowRewardedVideo(Completion onDone) override { Complete(onDone, true); }
};

}  // namespace Tavo::AD
