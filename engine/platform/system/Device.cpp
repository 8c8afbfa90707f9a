/*
 * Answers questions about the machine from system files, system calls and SDL. Texts come through
 * one small file reader that falls back to a fixed word, so a missing file costs no exception. Two
 * optional overrides stand in front of the platform and network queries, and whatever is derived
 * from the platform follows its override.
 */
#include "engine/platform/system/Device.h"

#include <fstream>
#include <memory>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/platform/system/Product.h"

namespace Tavo::inline Engine::Device {

namespace {

constexpr const char* Unknown = "Unknown";

// Empty means that the real answer is given, so passing an empty optional to the override
// functions lifts an override.
std::optional<PlatformKind> platformOverride;
std::optional<bool> reachableOverride;

/// The rest of the first line that starts with `label`, without the punctuation around it.
std::string ReadFact(const char* file, std::string_view label = {}) {
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(label)) continue;
        const auto first = line.find_first_not_of(" \t:=\"", label.size());
        // With the label PRETTY_NAME and the line PRETTY_NAME="My OS", the text starts at 13 and
        // ends at 17, so 5 characters are taken. A line with nothing but punctuation after the
        // label is passed over and the search goes on.
        if (first != std::string::npos) return line.substr(first, line.find_last_not_of(" \"") + 1 - first);
    }
    return Unknown;
}

utsname SystemNames() {
    // Zeroed first, so that the names read as empty texts if the call fails.
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

PlatformKind CurrentPlatform() {
#ifdef __ANDROID__
    return platformOverride.value_or(PlatformKind::Android);
#else
    return platformOverride.value_or(PlatformKind::Linux);
#endif
}

std::string OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {} ({})", names.sysname, names.release, ReadFact("/etc/os-release", "PRETTY_NAME"));
}

int MemoryMegabytes() { return SDL_GetSystemRAM(); }
std::string ProcessorType() { return ReadFact("/proc/cpuinfo", "model name"); }
int ProcessorCount() { return SDL_GetCPUCount(); }
std::string Model() { return ReadFact("/sys/devices/virtual/dmi/id/product_name"); }
std::string Name() { return SystemNames().nodename; }

std::string Kind() {
    return CurrentPlatform() == PlatformKind::Android || CurrentPlatform() == PlatformKind::IOS ? "Handheld"
                                                                                                : "Desktop";
}

std::string UniqueIdentifier() {
    // The machine's own identifier must not leave it, so only a digest that is special to the product does.
    const std::string machine = ReadFact("/etc/machine-id");
    // Where no machine identifier can be read, the host name takes its place; otherwise all such
    // machines would share one seed.
    const std::string seed = Product::Name + (machine == Unknown ? Name() : machine);
    return fmt::format("{:016x}", std::hash<std::string>()(seed));
}

bool IsNetworkReachable() {
    // Tests whether an override is set, not its value, so an override of false is also returned
    // here.
    if (reachableOverride) return *reachableOverride;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An entry may come without an address, and AF_UNSPEC then matches neither family below.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        const bool isUp = (link->ifa_flags & IFF_RUNNING) && !(link->ifa_flags & IFF_LOOPBACK);
        if (isUp && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

void OverridePlatform(std::optional<PlatformKind> platform) { platformOverride = platform; }
void OverrideNetworkReachable(std::optional<bool> reachable) { reachableOverride = reachable; }

}  // namespace Tavo::inline Engine::Device
