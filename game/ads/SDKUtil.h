#pragma once

#include "engine/base/object/Delegate.h"
#include "engine/base/value/Value.h"

/// The game's one door to outside services. An error behind it, such as the lack of an advert channel, is logged and
/// counts as a failure.
namespace Tavo::Game::SDKUtil {

/// Logs the advertising identifier.
void Init();
/// "DEFAULT" when the provider has no record, "none" when its identifier is empty, and "NULL" when it cannot be asked.
std::string GetAdvertisingId();
/// Android has nothing to ask.
inline void RequestTrackingPermission() {}

/// Marks where the game has something to report. No service takes these events.
inline void Event([[maybe_unused]] std::string_view eventName, [[maybe_unused]] const List<Value>& args = {}) {}

bool IsRewardVideoReady();
bool IsRewardVideoReady(const std::string& key);

/// Shows the video of that location, with EntityBase::GlobalScale at 0 until it is over and at 1 afterwards. The
/// outcome arrives through one of the actions, perhaps inside the call.
void RewardVideo(const std::string& key, Action onSuccess = {}, Action onFail = {}, Action onNoAds = {});

void Log(std::string_view message);

}  // namespace Tavo::Game::SDKUtil
