/*
 * Builds a channel's locations from an ADSetting and passes load, show and close requests on to
 * them. OnInit checks the argument, builds the three kinds in turn, then sets IsInit, which
 * loading and showing both require. A kind is held as an ordered list for the keyless calls and as
 * a dictionary for the keyed ones, and both share the same location objects. Events travel the
 * other way, from a location through relays to the channel's own events.
 */
#include "game/ads/adverts/ADChannelBase.h"

#include "framework/extension/collections/IListExtension.h"
#include "game/ads/adverts/ADSetting.h"

namespace Tavo::AD {

void ADChannelBase::OnInit(Arguments args) {
    // Checked before anything is built, so a missing setting raises OnInited(false) once and
    // leaves the existing locations alone.
    if (!SettingIn(args)) return;
    InitBanner(args);
    InitInterstitial(args);
    InitRewardedVideo(args);
    // Set before the event, so that a handler of OnInited can already load or show.
    IsInit = true;
    OnInited(true);
}

void ADChannelBase::InitBanner(Arguments args) {
    if (const auto setting = SettingIn(args)) Build(ADLocationType::Banner, setting->BannerList, BannerList, BannerDic);
}

void ADChannelBase::InitInterstitial(Arguments args) {
    if (const auto setting = SettingIn(args))
        Build(ADLocationType::Interstitial, setting->InterstitialList, InterstitialList, InterstitialDic);
}

void ADChannelBase::InitRewardedVideo(Arguments args) {
    if (const auto setting = SettingIn(args))
        Build(ADLocationType::RewardedVideo, setting->RewardedVideoList, RewardedVideoList, RewardedVideosDic);
}

void ADChannelBase::Load() {
    if (!IsInit) return;
    // No completion is passed; the outcome comes back through the events, and of the three kinds
    // only rewarded videos relay OnLoaded.
    for (const LocationList* locations : {&BannerList, &InterstitialList, &RewardedVideoList})
        for (const auto& location : *locations) location->Load();
}

void ADChannelBase::CloseBanner() {
    if (IsReady(Banner())) Banner()->Close();
}

bool ADChannelBase::IsRewardedVideoShowing() const {
    return IsInit && std::ranges::any_of(RewardedVideoList, &ADLocationBase::IsShowing);
}

Shared<ADLocationBase> ADChannelBase::FirstOf(const LocationList& locations) {
    return locations.IsEmpty() ? nullptr : locations.Front();
}

Shared<ADLocationBase> ADChannelBase::Find(const LocationDic& locations, const std::string& key) {
    const auto* location = locations.Find(key);
    return location ? *location : nullptr;
}

Shared<ADSetting> ADChannelBase::SettingIn(Arguments args) {
    if (!args.empty() && args.front().Is<Shared<ADSetting>>()) return args.front().As<Shared<ADSetting>>();
    // Reached when the arguments are empty or begin with another type; listeners hear of the
    // failure before the caller gets null.
    OnInited(false);
    return nullptr;
}

void ADChannelBase::Build(ADLocationType kind, const List<ADLocationParam>& params, LocationList& list,
                          LocationDic& byKey) {
    list.Clear();
    for (const ADLocationParam& param : params) {
        const Shared<ADLocationBase> location = NewLocation(kind);
        // Relays are attached before Init, so an event raised while the location sets itself up is
        // not lost.
        RelayEvents(kind, *location);
        location->Init(std::array{Value(param)});
        list.Add(location);
    }
    // Done last because Init is what fills in Key. Two params with the key "Main" make this throw,
    // with the list already refilled and byKey still holding its former entries.
    byKey = Extension::IListExtension::ToDictionary(list, [](const auto& location) { return location->Key; });
}

void ADChannelBase::RelayEvents(ADLocationType kind, ADLocationBase& location) {
    if (kind == ADLocationType::Banner) {
        location.OnShowed += RelayTo(*this, OnBannerShowed);
    } else if (kind == ADLocationType::Interstitial) {
        location.OnShowed += RelayTo(*this, OnInterstitialShowed);
        location.OnClosed += RelayTo(*this, OnInterstitialClosed);
    } else {
        location.OnLoaded += RelayTo(*this, OnRewardedVideoLoaded);
        location.OnShowed += RelayTo(*this, OnRewardedVideoShowed);
        location.OnClosed += RelayTo(*this, OnRewardedVideoClosed);
        location.OnResult += RelayTo(*this, OnRewardedVideoResult);
    }
}

void ADChannelBase::Show(const LocationDic& locations, const std::string& key, const Completion& onDone) const {
    // Readiness is not asked for here: a location with no ready source loads first and shows
    // later. An unknown key drops the request, and onDone with it.
    if (const auto location = Find(locations, key); IsInit && location) location->Show(onDone);
}

void ADChannelBase::ShowIfReady(const Shared<ADLocationBase>& location, const Completion& onDone) const {
    if (IsReady(location)) location->Show(onDone);
}

}  // namespace Tavo::AD
