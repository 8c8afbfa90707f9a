/*
 * Keeps advert sources loaded by queueing those that are due and loading them in turn. OnInit
 * wraps the sources in loaders and makes a hidden object whose listener calls Frame. Frame adds
 * due loaders to _waiting, moves the front one into _currentSources and starts its load, whose
 * completion gives up the turn. The sources' own events set the timers that decide when a loader
 * is due again.
 */
#include "game/ads/adverts/ADChannelAutoLoadAble.h"

#include "engine/platform/system/Device.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/frame/Tasks.h"
#include "engine/scene/frame/Time.h"
#include "game/ads/adverts/UpdateListener.h"

namespace Tavo::AD {

namespace {

// Seconds until a source is loaded again.
constexpr float AfterLoadRequest = 20;
constexpr float AfterShowRequest = 10;
constexpr float AfterFailedLoad = 5;

}  // namespace

AutoLoadingChannel::AutoLoaderSource::AutoLoaderSource(Shared<ADSource> source) : Source(std::move(source)) {
    Source->OnLoadRequest += {this, [this] { SetTimer(AfterLoadRequest); }};
    Source->OnShowRequest += {this, [this] { SetTimer(AfterShowRequest); }};
    Source->OnLoaded += {this, &AutoLoaderSource::OnLoaded};
}

bool AutoLoadingChannel::AutoLoaderSource::NeedLoad() const {
    const SourceState state = Source->GetState();
    if (state == SourceState::Ready) return false;
    // A load that fails at 100 seconds sets the timer to 105, and the source is due once the clock
    // has passed that. In states other than Ready and Unload, the timer alone decides.
    return (state == SourceState::Unload && !_hasFailed) || OverTime();
}

bool AutoLoadingChannel::AutoLoaderSource::OverTime() const { return Time::Elapsed() > _timer; }

void AutoLoadingChannel::AutoLoaderSource::SetTimer(float time) {
    if (Tasks::IsMainThread()) {
        _timer = Time::Elapsed() + time;
        return;
    }
    // The loader may be gone when the posted call runs, so the reference is tested first.
    Tasks::Post([self = Ref(this), time] {  // The game's clock belongs to the main thread.
        if (self) self->SetTimer(time);
    });
}

void AutoLoadingChannel::AutoLoaderSource::OnLoaded(bool isLoaded) {
    // The flag makes an unloaded source wait for its timer; a success clears it.
    _hasFailed = !isLoaded;
    if (!isLoaded) SetTimer(AfterFailedLoad);
}

void AutoLoadingChannel::OnInit(Arguments args) {
    ADChannelBase::OnInit(args);
    // The sources are gathered only here, so the location lists must be filled by this point.
    AddAutoLoadSources();

    const auto host = SceneObject::Create("ADChannelAutoLoadAble");
    host->SetHideFlags(HideFlags::HideInHierarchy);
    host->KeepAcrossScenes();
    host->AddComponent<UpdateListener>()->action = {this, &AutoLoadingChannel::Frame};
}

void AutoLoadingChannel::AddAutoLoadSources() {
    for (const LocationList* locations : {&RewardedVideoList, &InterstitialList}) {
        for (const auto& location : *locations) {
            for (const auto& candidate : location->Sources) {
                const auto source = candidate.As<ADSource>();
                // Candidates that are not an ADSource are left out of both the loading and the
                // lookup by identifier.
                if (!source) continue;
                _autoLoadSources.Add(MakeShared<AutoLoaderSource>(source));
                _allSource.Set(source->UnitId, source);
            }
        }
    }
}

void AutoLoadingChannel::Load() {
    for (const auto& location : BannerList) location->Load();
}

void AutoLoadingChannel::Frame() {
    if (!Device::IsNetworkReachable()) return;

    AutoLoaderSource* current = _currentSources;
    // Skips the loader that has the turn and those already queued, so none is queued twice.
    for (const auto& loader : _autoLoadSources)
        if (loader.Get() != current && loader->NeedLoad() && std::ranges::count(_waiting, loader.Get()) == 0)
            _waiting.push_back(loader.Get());

    // Someone else's load replaces our completion, so a source can be ready without having given up its turn.
    if (current && current->Source->IsReady()) _currentSources = current = nullptr;
    if (!current) {
        if (_waiting.empty()) return;
        _currentSources = current = _waiting.front();
        _waiting.pop_front();
    }

    // While a load is under way its timer still runs and nothing happens here. If no answer has
    // come after 20 seconds, the same loader asks again.
    if (!current->NeedLoad()) return;
    const auto endTurn = [this, current](bool) {
        AutoLoaderSource* expected = current;
        // Clears the turn only if this loader still has it, so a late answer cannot end another's.
        // The exchange overwrites `expected` when it fails, hence the local copy.
        _currentSources.compare_exchange_strong(expected, nullptr);
    };
    current->Load({this, endTurn});
}

Shared<ADSource> AutoLoadingChannel::GetSource(const std::string& id) const {
    const auto* source = _allSource.Find(id);
    return source ? *source : nullptr;
}

}  // namespace Tavo::AD
