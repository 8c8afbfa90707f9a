/*
 * Keeps one engine on a temporary data folder, whose presence doubles as the flag that the engine
 * runs.
 */
#include "benchmarks/support/RunningEngine.h"

#include <optional>

#include "engine/Startup.h"
#include "tests/support/TempFolder.h"

namespace Tavo::Bench {
namespace {

std::optional<Testing::TempFolder> dataFolder;

}  // namespace

void EnsureEngine() {
    if (dataFolder) return;
    StartupOptions options;
    options.DataFolder = dataFolder.emplace().Path();
    options.Seed = 1;
    StartEngine(options);
}

void ReleaseEngine() {
    if (dataFolder) StopEngine();
    // The folder goes only after the engine has closed its store.
    dataFolder.reset();
}

}  // namespace Tavo::Bench
