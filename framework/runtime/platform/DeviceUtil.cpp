#include "framework/runtime/platform/DeviceUtil.h"

#include "engine/platform/system/Device.h"
#include "engine/platform/system/Haptics.h"
#include "engine/platform/window/Screen.h"

namespace Tavo::Util::DeviceUtil {
namespace {

bool RunsOn(std::initializer_list<PlatformKind> platforms) {
    return std::ranges::count(platforms, Device::CurrentPlatform()) > 0;
}

bool HasAspect(float nominal) {
    constexpr double tolerance = 0.05;
    const auto [width, height] = Screen::Size();
    const double ratio = std::max(width, height) / std::min(width, height);
    return nominal - tolerance < ratio && ratio < nominal + tolerance;
}

}  // namespace

List<int> IPhoneIDs{1, 2, 3, 8, 10, 11, 13, 17, 18, 21, 22, 25, 26, 29, 31, 32, 10001};
List<int> IPadIDs{7, 10, 12, 15, 16, 19, 20, 24, 25, 27, 28, 30, 10002};

void Vibrate() { Haptics::Play(HapticKind::Vibrate); }

bool IsAndroid() { return RunsOn({PlatformKind::Android}); }
bool IsApple() {
    return RunsOn({PlatformKind::IOS, PlatformKind::MacOS, PlatformKind::MacOSEditor, PlatformKind::TvOS});
}
bool IsEditor() { return RunsOn({PlatformKind::MacOSEditor, PlatformKind::WindowsEditor, PlatformKind::LinuxEditor}); }
int GetAppleDeviceGeneration() { return -100; }
bool IsIPhone() { return IPhoneIDs.Contains(GetAppleDeviceGeneration()); }
bool IsIPad() { return IPadIDs.Contains(GetAppleDeviceGeneration()); }

bool PadResolution() { return HasAspect(4.0f / 3); }
bool PhoneResolution() { return HasAspect(16.0f / 9); }
bool Phone167Resolution() { return HasAspect(5.0f / 3); }
bool Phone160Resolution() { return HasAspect(1.6f); }
bool Phone15Resolution() { return HasAspect(1.5f); }

}  // namespace Tavo::Util::DeviceUtil
