/*
 * Tracks one unit through Unload, Loading, Ready and Showing, and back to Unload. Load and Show
 * record the state and raise a request for the adapter, whose answers arrive at OnLoad, OnShow,
 * OnClose and OnReward. Those move the state, raise the public events and run the pending
 * completions. The derived sources decide when a show counts as complete.
 */
#include "game/ads/adverts/ADSource.h"

#include "framework/runtime/async/EngineThread.h"
#include "game/ads/sdk/SDKDebug.h"

namespace Tavo::AD {

using enum SourceState;

void ADSource::Init(Arguments args) {
    const std::string* unitId = args.empty() ? nullptr : args.front().TryGet<std::string>();
    UnitId = unitId ? *unitId : "";
    SourceState = Unload;
    IsInited = true;
    Log("Init request");
}

void ADSource::Load(Completion onDone) {
    Log("Load request");
    SourceState = Loading;
    IsLoading = true;
    _onLoadedCallback.Set(std::move(onDone));
    // Raised last, since the adapter may answer inside this call and needs the state and
    // completion in place.
    OnLoadRequest();
}

void ADSource::Show(Completion) {
    Log("Show request");
    SourceState = Showing;
    OnShowRequest();
}

void ADSource::OnInit(bool isInit, const std::string& msg) {
    LogAnswer("OnInit", isInit, msg);
    OnInited(isInit);
}

void ADSource::OnLoad(bool isLoaded, const std::string& msg) {
    LogAnswer("OnLoad", isLoaded, msg);
    // Changed before the completion runs, because a location waiting to show then looks for a
    // source that is Ready.
    SourceState = isLoaded ? Ready : Unload;
    IsLoading = false;
    OnLoaded(isLoaded);
    _onLoadedCallback.Run(isLoaded);
}

void ADSource::OnShow(bool isShow, const std::string& msg) {
    LogAnswer("OnShow", isShow, msg);
    SourceState = isShow ? Showing : Unload;
    // Only a failure completes the show here; after a success the completion waits for the close.
    if (isShow)
        OnShowed();
    else
        _onShowedCallback.Run(false);
}

void ADSource::OnClose() {
    Log("OnClose");
    SourceState = Unload;
    OnCloseed();
}

void ADSource::OnReward() {
    Log("OnReward");
    SourceState = Unload;
    OnResult(true);
}

void ADSource::Log(const std::string& text) const { SDK::SDKDebug::Log("AD", ToString() + "\t " + text); }

void ADSource::LogAnswer(const std::string& entryPoint, bool isSuccess, const std::string& msg) const {
    Log(entryPoint + (isSuccess ? " Success!" : " Failed! " + msg));
}

void ADRewardSource::Show(Completion onDone) {
    _onShowedCallback.Set(std::move(onDone));
    // Both flags may remain from the last show; an old _isClosed would let a reward complete
    // before this one closes.
    _isReward = false;
    _isClosed = false;
    ADSource::Show();
}

void ADRewardSource::OnClose() {
    ADSource::OnClose();
    _isClosed = true;
    // After a reward the completion is left to the wait begun in OnReward.
    if (!_isReward) _onShowedCallback.Run(false);
}

void ADRewardSource::OnReward() {
    ADSource::OnReward();
    _isReward = true;
    const Ref<ADRewardSource> self = this;
    Async::EngineThread::ExecuteWhen({self, [this] { _onShowedCallback.Run(_isReward); }},
                                     [self] { return !self || self->_isClosed; });
}

void ADInterstitialSource::Show(Completion onDone) {
    _onShowedCallback.Set(std::move(onDone));
    ADSource::Show();
}

void ADInterstitialSource::OnClose() {
    // Runs before the state becomes Unload and before OnCloseed is raised.
    _onShowedCallback.Run(true);
    ADSource::OnClose();
}

}  // namespace Tavo::AD
