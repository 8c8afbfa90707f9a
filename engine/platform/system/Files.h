#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files as bytes. Every failure throws an IOError that names the file and the reason.
namespace Tavo::inline Engine::Files {

std::string ReadAll(const std::filesystem::path& file);

/// Replaces the file in one step, so that a crash or a full disk leaves the old content or the new and never a mix.
/// The folder must exist.
void WriteAll(const std::filesystem::path& file, std::string_view content);

}  // namespace Tavo::inline Engine::Files
