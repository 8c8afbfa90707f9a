#pragma once

#include <filesystem>

#include "engine/render/texture/Texture2D.h"

/// A file that cannot be read or written throws IOError.
namespace Tavo::Extension::inline Texture2DExtension {

/// From a PNG or a JPG; false for a file that is neither.
bool LoadFromFile(Shared<Texture2D> texture, const std::filesystem::path& path);

void SaveToFilePng(Shared<Texture2D> texture, const std::filesystem::path& path);
void SaveToFileExr(Shared<Texture2D> texture, const std::filesystem::path& path);
void SaveToFileTga(Shared<Texture2D> texture, const std::filesystem::path& path);
void SaveToFileJpg(Shared<Texture2D> texture, const std::filesystem::path& path);
inline void SaveToFile(Shared<Texture2D> texture, const std::filesystem::path& path) { SaveToFilePng(texture, path); }

/// A copy, turned by a quarter.
Shared<Texture2D> Rotate(Shared<Texture2D> texture, bool clockwise = true);

}  // namespace Tavo::Extension::inline Texture2DExtension
