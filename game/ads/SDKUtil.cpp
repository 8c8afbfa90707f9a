/*
 * Passes the game's advert and identifier requests on to the advert channel and to Android's Java
 * classes, and turns exceptions from them into plain results. RewardVideo checks that a video is
 * ready, sets EntityBase::GlobalScale to 0 and shows it; the outcome then goes through FinishWith,
 * which sets the scale back to 1.
 */
#include "game/ads/SDKUtil.h"

#include "engine/base/Logger.h"
#include "engine/platform/java/JavaObject.h"
#include "framework/addons/markup/MarkupExtension.h"
#include "game/ads/adverts/ADManager.h"
#include "game/core/app/AppManager.h"

namespace Tavo::Game::SDKUtil {

namespace {

/// The Java class through which the engine's Android host gives out its activity.
constexpr std::string_view AndroidPlayerClass = "com.tavo.engine.Player";

void LogSdkError(const std::exception& error) { Logger::Error("SDK Error \n" + ToString(error)); }

// Turns an exception into a logged "no", so callers need no handling of their own.
bool AskChannel(auto question) {
    try {
        return question(*AD::ADManager::Instance);
    } catch (const std::exception& error) {
        LogSdkError(error);
        return false;
    }
}

/// Lets the game run again, however the action ends.
void FinishWith(const Action& action) {
    // A destructor does the reset, so it happens even when the action throws. It runs after the
    // action, which therefore still sees the scale at 0 when a video was shown.
    struct Resumption {
        ~Resumption() { EntityBase::GlobalScale = 1; }
    } resumption;
    if (action && !action.IsExpired()) action();
}

}  // namespace

void Init() { AppManager::Ins()->Log({"IDFA", GetAdvertisingId()}); }

std::string GetAdvertisingId() {
    try {
        const Value activity = JavaObject::Class(AndroidPlayerClass)->Get("currentActivity");
        const auto client = JavaObject::Class("com.google.android.gms.ads.identifier.AdvertisingIdClient");
        const auto info = client->CallStatic<Shared<JavaObject>>("getAdvertisingIdInfo", activity);
        if (!info) return "DEFAULT";
        // A null identifier becomes an empty string here, and so ends as "none" too.
        const std::string id = info->Call<std::optional<std::string>>("getId").value_or("");
        return id.empty() ? "none" : id;
    } catch (const std::exception&) {
        return "NULL";
    }
}

bool IsRewardVideoReady() {
    return AskChannel([](const AD::ADChannelBase& channel) { return channel.IsRewardedVideoReady(); });
}

bool IsRewardVideoReady(const std::string& key) {
    return AskChannel([&](const AD::ADChannelBase& channel) { return channel.IsRewardedVideoReady(key); });
}

void RewardVideo(const std::string& key, Action onSuccess, Action onFail, Action onNoAds) {
    try {
        const auto channel = AD::ADManager::Instance;
        // Asked before the scale is touched, so the game does not stop for a video that is not
        // there.
        if (!channel->IsRewardedVideoReady(key)) return FinishWith(onNoAds);

        EntityBase::GlobalScale = 0;
        // The actions are captured by copy, because the callback may run after this function has
        // returned.
        channel->ShowRewardedVideo(
            key, [onSuccess, onFail](bool isRewarded) { FinishWith(isRewarded ? onSuccess : onFail); });
    } catch (const std::exception& error) {
        FinishWith(onFail);
        LogSdkError(error);
    }
}

void Log(std::string_view message) {
    Logger::Info(UI::Markup::MarkupExtension::ToMarkup("[SDK]\t", Color::Yellow()).append(message));
}

}  // namespace Tavo::Game::SDKUtil
