/*
 * Holds the single analytics channel and supplies the user, launch and time fields for events.
 * Without a channel set beforehand, first use creates one that records nothing. The launch fields
 * are written to the key-value store once and read back from then on.
 */
#include "game/ads/analysis/AnalysisManager.h"

#include "engine/base/time/DateTime.h"
#include "engine/platform/store/KeyValueStore.h"
#include "engine/platform/system/Device.h"
#include "engine/platform/system/Product.h"
#include "game/ads/analysis/AnalysisDebug.h"

namespace Tavo::Analysis::AnalysisManager {

namespace {

constexpr std::string_view MomentFormat = "yyyyMMdd-HHmmss";

Shared<AnalysisBase> Channel;

/// Reports are read in the studio's zone.
DateTime StudioNow() { return DateTime::UtcNow().AddHours(8); }

std::string FirstStored(std::string_view key, std::string_view present) {
    // The first value wins: with "a" stored and "b" present, "a" is returned.
    if (KeyValueStore::GetString(key).empty()) KeyValueStore::SetString(key, present);
    return KeyValueStore::GetString(key);
}

}  // namespace

Shared<AnalysisBase> Instance() {
    if (!Channel) {
        AnalysisDebug::Log("Analysis Init.");
        CreateSdkInstance();
    }
    return Channel;
}

// Does not call Init, and Instance returns a channel set here as it is; CreateSdkInstance is what
// initialises it.
void SetInstance(Shared<AnalysisBase> channel) { Channel = std::move(channel); }

void CreateSdkInstance() {
    if (!Channel) {
        AnalysisDebug::Log("Analysis not use.");
        Channel = MakeShared<AnalysisBase>();
    }
    Channel->Init();
}

const std::string& UserID() {
    static const std::string userID = Device::UniqueIdentifier();
    return userID;
}

// With the eight hours added, a first launch at 20:00 UTC is stored under the next day's date.
std::string RegisterTime() { return FirstStored("FirstLaunchTime", StudioNow().ToString("yyyyMMdd")); }
std::string RegisterVersion() { return FirstStored("FirstLaunchVersion", Product::Version()); }
std::string EventTime() { return StudioNow().ToString(MomentFormat); }
std::string AnalysisUserID() {
    // The last part is the present UTC moment, so the result changes from one second to the next.
    return UserID() + "_" + RegisterTime() + "+" + DateTime::UtcNow().ToString(MomentFormat);
}

}  // namespace Tavo::Analysis::AnalysisManager
