#pragma once

#include "game/ads/adverts/LockedCallbacks.h"

namespace Tavo::AD {

enum class SourceState { Unload = 0, Loading = 1, Ready = 2, Showing = 3 };

/// The base of a network's adapter. The adapter hears what to do from the two request events, and gives the network's
/// answers to the `On…` entry points, from any thread.
class ADSource : public ADSourceBase {
public:
    static constexpr int MaxFailLoadCount = 10;  ///< This and the count are for the adapter's own use.
    int LoadFailCount = 0;
    std::string UnitId;
    std::atomic<AD::SourceState> SourceState = AD::SourceState::Unload;

    LockedEvent OnShowRequest;
    LockedEvent OnLoadRequest;

    AD::SourceState GetState() const { return SourceState; }
    std::string ToString() const override { return Name() + "_" + UnitId; }

    bool IsReady() const override { return SourceState == AD::SourceState::Ready; }
    void Init(Arguments args) override;
    /// Replaces the completion of a load that is still under way.
    void Load(Completion onDone = {}) override;
    /// The completion is left to the derived classes.
    void Show(Completion onDone = {}) override;
    void Close() override { Log("Close request"); }

    virtual void OnInit(bool isInit, const std::string& msg = {});
    virtual void OnLoad(bool isLoaded, const std::string& msg = {});
    virtual void OnShow(bool isShow, const std::string& msg = {});
    virtual void OnClose();
    virtual void OnReward();

protected:
    /// A derived class sets it before it asks for the show, which may fail at once; it then runs with false.
    PendingCompletion _onShowedCallback;

private:
    void Log(const std::string& text) const;
    void LogAnswer(const std::string& entryPoint, bool isSuccess, const std::string& msg) const;

    PendingCompletion _onLoadedCallback;
};

/// A show completes with true, on the main thread, once it is both rewarded and closed, and with false when it closes
/// without a reward.
class ADRewardSource : public ADSource {
public:
    ADLocationType Type() const override { return ADLocationType::RewardedVideo; }
    void Show(Completion onDone = {}) override;
    void OnClose() override;
    void OnReward() override;

private:
    std::atomic<bool> _isReward = false;
    std::atomic<bool> _isClosed = false;
};

/// A show completes with true when it closes.
class ADInterstitialSource : public ADSource {
public:
    ADLocationType Type() const override { return ADLocationType::Interstitial; }
    void Show(Completion onDone = {}) override;
    void OnClose() override;
};

}  // namespace Tavo::AD
