#pragma once

#include <deque>

#include "game/ads/adverts/ADChannelBase.h"
#include "game/ads/adverts/ADSource.h"

namespace Tavo::AD {

/// Keeps its rewarded and interstitial sources loaded while the device is online, one load at a time.
class AutoLoadingChannel : public ADChannelBase {
public:
    /// Decides when one source is due for a load.
    class AutoLoaderSource : public Object {
    public:
        const Shared<ADSource> Source;

        explicit AutoLoaderSource(Shared<ADSource> source);

        /// An unloaded source is due at once. One whose load failed, went unanswered or was shown waits for its timer.
        bool NeedLoad() const;
        bool OverTime() const;
        /// In seconds of game time from now.
        void SetTimer(float time);
        void Load(Completion callBack) { Source->Load(std::move(callBack)); }

    private:
        void OnLoaded(bool isLoaded);

        double _timer = 0;
        std::atomic<bool> _hasFailed = false;
    };

    /// Also makes the hidden object that calls `Frame`.
    void OnInit(Arguments args) override;
    /// Only the banners, which are not loaded otherwise.
    void Load() override;
    virtual void Frame();

    /// By its unit's identifier; null for a banner's or an unknown one.
    Shared<ADSource> GetSource(const std::string& id) const;

protected:
    void AddAutoLoadSources();

private:
    Dictionary<std::string, Shared<ADSource>> _allSource;
    List<Shared<AutoLoaderSource>> _autoLoadSources;
    // Both point into the list above, which only grows.
    std::deque<AutoLoaderSource*> _waiting;
    std::atomic<AutoLoaderSource*> _currentSources = nullptr;
};

template <class TLocationBanner, class TLocationInterstitial, class TLocationRewardedVideo>
using ADChannelAutoLoadAble =
    ADChannelBaseOf<TLocationBanner, TLocationInterstitial, TLocationRewardedVideo, AutoLoadingChannel>;

}  // namespace Tavo::AD
