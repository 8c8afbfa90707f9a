#pragma once

#include "engine/base/containers/Dictionary.h"
#include "game/ads/adverts/ADLocationBase.h"

namespace Tavo::AD {

class ADSetting;
struct ADLocationParam;

/// One advertising network. Derive from ADChannelBaseOf or ADChannelAutoLoadAble: `Init` starts the network's SDK, and
/// calls `OnInit` with the same arguments once that is ready.
///
/// The forms without a key mean the first location of the kind, and show it only if it is ready. Before `OnInit`, and
/// for an unknown key, nothing is ready, nothing is shown and no completion is called.
class ADChannelBase : public Object {
public:
    using LocationList = List<Shared<ADLocationBase>>;
    using LocationDic = Dictionary<std::string, Shared<ADLocationBase>>;

    bool IsInit = false;
    LocationList BannerList;
    LocationList InterstitialList;
    LocationList RewardedVideoList;
    LocationDic BannerDic;
    LocationDic InterstitialDic;
    LocationDic RewardedVideosDic;

    Multicast<void(bool)> OnInited;
    Multicast<void()> OnBannerShowed;
    Multicast<void()> OnInterstitialShowed;
    Multicast<void()> OnInterstitialClosed;
    Multicast<void(bool)> OnRewardedVideoLoaded;
    Multicast<void()> OnRewardedVideoShowed;
    Multicast<void()> OnRewardedVideoClosed;
    Multicast<void(bool)> OnRewardedVideoResult;

    // The first location of each kind, or null.
    Shared<ADLocationBase> Banner() const { return FirstOf(BannerList); }
    Shared<ADLocationBase> Interstitial() const { return FirstOf(InterstitialList); }
    Shared<ADLocationBase> RewardedVideo() const { return FirstOf(RewardedVideoList); }

    /// The first argument, here and in the other `Init…` operations, is the ADSetting.
    virtual void Init(Arguments args) = 0;
    /// Builds the locations. Throws for a key that two of one kind share.
    virtual void OnInit(Arguments args);
    virtual void Load();

    virtual void InitBanner(Arguments args);
    virtual bool IsBannerReady() const { return IsReady(Banner()); }
    virtual void ShowBanner(const std::string& key) { Show(BannerDic, key, {}); }
    virtual void ShowBanner() { ShowIfReady(Banner(), {}); }
    virtual void CloseBanner();

    virtual void InitInterstitial(Arguments args);
    virtual bool IsInterstitialReady() const { return IsReady(Interstitial()); }
    virtual bool IsInterstitialReady(const std::string& key) const { return IsReady(Find(InterstitialDic, key)); }
    virtual void ShowInterstitial(const std::string& key, Completion onDone = {}) {
        Show(InterstitialDic, key, onDone);
    }
    virtual void ShowInterstitial(Completion onDone = {}) { ShowIfReady(Interstitial(), onDone); }

    virtual void InitRewardedVideo(Arguments args);
    virtual bool IsRewardedVideoReady() const { return IsReady(RewardedVideo()); }
    virtual bool IsRewardedVideoReady(const std::string& key) const { return IsReady(Find(RewardedVideosDic, key)); }
    virtual void ShowRewardedVideo(const std::string& key, Completion onDone = {}) {
        Show(RewardedVideosDic, key, onDone);
    }
    virtual void ShowRewardedVideo(Completion onDone = {}) { ShowIfReady(RewardedVideo(), onDone); }
    virtual bool IsRewardedVideoShowing() const;

protected:
    virtual Shared<ADLocationBase> NewLocation(ADLocationType kind) const = 0;

private:
    static Shared<ADLocationBase> FirstOf(const LocationList& locations);
    static Shared<ADLocationBase> Find(const LocationDic& locations, const std::string& key);

    /// Raises `OnInited` with false when the arguments hold none.
    Shared<ADSetting> SettingIn(Arguments args);
    void Build(ADLocationType kind, const List<ADLocationParam>& params, LocationList& list, LocationDic& byKey);
    void RelayEvents(ADLocationType kind, ADLocationBase& location);
    bool IsReady(const Shared<ADLocationBase>& location) const { return IsInit && location && location->IsReady(); }
    void Show(const LocationDic& locations, const std::string& key, const Completion& onDone) const;
    void ShowIfReady(const Shared<ADLocationBase>& location, const Completion& onDone) const;
};

/// Gives a channel its three classes of location.
template <class TLocationBanner, class TLocationInterstitial, class TLocationRewardedVideo,
          class TChannel = ADChannelBase>
class ADChannelBaseOf : public TChannel {
protected:
    Shared<ADLocationBase> NewLocation(ADLocationType kind) const override {
        if (kind == ADLocationType::Banner) return MakeShared<TLocationBanner>();
        if (kind == ADLocationType::Interstitial) return MakeShared<TLocationInterstitial>();
        return MakeShared<TLocationRewardedVideo>();
    }
};

}  // namespace Tavo::AD
