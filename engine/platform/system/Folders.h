#pragma once

#include <filesystem>

namespace Tavo::inline Engine::Folders {

/// Where the player's files go: the user's preference folder for the product, unless another was set.
std::filesystem::path Data();
void SetData(const std::filesystem::path& folder);

/// The folder that holds the running program.
std::filesystem::path Program();

}  // namespace Tavo::inline Engine::Folders
