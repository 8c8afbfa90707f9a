#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/base/time/DateTime.h"

namespace Tavo::inline Engine {

/// What a test or a tool may decide for the engine. What is left empty comes from the machine.
struct StartupOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder;
    /// Makes every random source of the run repeat.
    std::optional<std::uint64_t> Seed;
    /// Answers the time in UTC.
    std::function<DateTime()> WallClock;
    /// A name such as "Europe/Paris".
    std::string TimeZone;
    /// A name such as "de-DE", or "" for the invariant culture.
    std::optional<std::string> Culture;
};

/// Registers the engine's types, opens the key-value store and sets each system to work in the frame. Once for a run.
/// Throws when another running copy of the program has the data folder.
void StartEngine(const StartupOptions& options = {});

/// Sends the quit notification, destroys everything, and closes the store.
void StopEngine();

}  // namespace Tavo::inline Engine
