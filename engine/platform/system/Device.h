#pragma once

#include <optional>
#include <string>

namespace Tavo::inline Engine {

enum class PlatformKind { Linux, LinuxEditor, Windows, WindowsEditor, MacOS, MacOSEditor, Android, IOS, TvOS };

/// Facts about the machine. A text that the system will not tell is "Unknown".
namespace Device {

PlatformKind CurrentPlatform();
std::string OperatingSystem();
int MemoryMegabytes();
std::string ProcessorType();
int ProcessorCount();
std::string Model();
std::string Name();
/// "Desktop" or "Handheld".
std::string Kind();
/// Stays the same on one machine, and differs from what other products see there.
std::string UniqueIdentifier();

/// Whether a network interface other than the loopback is up and has an address.
bool IsNetworkReachable();

/// Make the queries above give these answers, for tests; nothing gives the real answer back.
void OverridePlatform(std::optional<PlatformKind> platform);
void OverrideNetworkReachable(std::optional<bool> reachable);

}  // namespace Device

}  // namespace Tavo::inline Engine
