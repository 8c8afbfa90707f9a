#include "framework/runtime/util/CaptureUtil.h"

#include "engine/base/value/Value.h"
#include "engine/platform/system/Folders.h"
#include "engine/platform/window/Screen.h"
#include "framework/extension/rendering/Texture2DExtension.h"

namespace Tavo::Util::CaptureUtil {

Shared<Texture2D> GetCapture(bool compress, bool highQuality) {
    auto texture = MakeShared<Texture2D>(Screen::Width(), Screen::Height(), TextureFormat::RGBA32, false);
    texture->ReadPixels({{}, Screen::Size()}, 0, 0);
    if (compress) texture->Compress(highQuality);
    texture->Apply();
    return texture;
}

Shared<Texture2D> GetCaptureAndSave(const std::string& fileName) {
    auto texture = GetCapture();
    Extension::SaveToFilePng(texture, Folders::Data().string() + "/" + fileName);
    return texture;
}

}  // namespace Tavo::Util::CaptureUtil
