#pragma once

#include "engine/render/texture/Texture2D.h"

namespace Tavo::Util::CaptureUtil {

/// The screen, or the active render texture, in a new texture of the screen's size.
Shared<Texture2D> GetCapture(bool compress = false, bool highQuality = true);
/// Also writes it as a PNG into the data folder. Throws IOError when that fails.
Shared<Texture2D> GetCaptureAndSave(const std::string& fileName);

}  // namespace Tavo::Util::CaptureUtil
