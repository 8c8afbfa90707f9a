#pragma once

#include "game/ads/adverts/ADChannelAutoLoadAble.h"
#include "game/ads/adverts/ADEditor.h"
#include "game/ads/adverts/ADManager.h"
#include "game/ads/adverts/ADSetting.h"

namespace Tavo::Testing {

/// A unit whose network is the test: it counts its requests, and the test answers through `OnLoad`, `OnReward` and
/// the other entry points.
template <class TSource>
struct Scripted : TSource {
    int LoadRequests = 0;
    int ShowRequests = 0;

    Scripted() {
        this->OnLoadRequest += [this] { ++LoadRequests; };
        this->OnShowRequest += [this] { ++ShowRequests; };
    }
};

using ScriptedVideo = Scripted<AD::ADRewardSource>;
using ScriptedInterstitial = Scripted<AD::ADInterstitialSource>;

/// With AD::AutoLoadingChannel as its base, it asks for loads by itself.
template <class TChannel = AD::ADChannelBase>
struct ScriptedChannel : AD::ADChannelBaseOf<AD::ADEditorLocationBanner, AD::ADLocationBaseOf<ScriptedInterstitial>,
                                             AD::ADLocationBaseOf<ScriptedVideo>, TChannel> {
    /// Becomes the channel in use, with these locations.
    static Shared<ScriptedChannel> Start(List<AD::ADLocationParam> videos, List<AD::ADLocationParam> interstitials = {},
                                         List<AD::ADLocationParam> banners = {}) {
        const auto setting = AD::ADSetting::Instance = MakeShared<AD::ADSetting>();
        setting->RewardedVideoList = std::move(videos);
        setting->InterstitialList = std::move(interstitials);
        setting->BannerList = std::move(banners);

        const auto channel = MakeShared<ScriptedChannel>();
        AD::ADManager::Instance = channel;
        AD::ADManager::Init();
        return channel;
    }

    ScriptedVideo& Video(const std::string& key, int index = 0) {
        return *this->RewardedVideosDic[key]->Sources[index].template As<ScriptedVideo>();
    }

    void Init(Arguments args) override { this->OnInit(args); }
};

/// Starts a channel with one loaded video under that key.
inline ScriptedVideo& OfferVideo(const std::string& key) {
    ScriptedVideo& video = ScriptedChannel<>::Start({{key, {"unit"}}})->Video(key);
    video.OnLoad(true);
    return video;
}

/// The reward reaches the game in the next frame.
inline void WatchToTheEnd(ScriptedVideo& video) {
    video.OnShow(true);
    video.OnReward();
    video.OnClose();
}

}  // namespace Tavo::Testing
