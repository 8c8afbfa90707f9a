/*
 * Finds the data and program folders through SDL. The data folder is looked up at the first
 * request and then kept under a mutex, which setting it also takes.
 */
#include "engine/platform/system/Folders.h"

#include <memory>
#include <mutex>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/Error.h"
#include "engine/platform/system/Product.h"

namespace Tavo::inline Engine::Folders {

namespace {

std::mutex dataMutex;
std::filesystem::path dataFolder;

/// Takes over a path from SDL, which ends it with a separator.
std::filesystem::path Adopt(char* path, std::string_view what) {
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    if (!path) throw IOError(fmt::format("Cannot find {}: {}", what, SDL_GetError()));
    // Drops only the closing separator: "/a/b/" becomes "/a/b".
    return std::filesystem::path(path).parent_path();
}

}  // namespace

std::filesystem::path Data() {
    const std::lock_guard lock(dataMutex);
    // A failed lookup throws and leaves the folder empty, so the next call asks again.
    if (dataFolder.empty()) dataFolder = Adopt(SDL_GetPrefPath(Product::Company, Product::Name), "the data folder");
    return dataFolder;
}

void SetData(const std::filesystem::path& folder) {
    const std::lock_guard lock(dataMutex);
    dataFolder = folder;
}

std::filesystem::path Program() { return Adopt(SDL_GetBasePath(), "the program's folder"); }

}  // namespace Tavo::inline Engine::Folders
