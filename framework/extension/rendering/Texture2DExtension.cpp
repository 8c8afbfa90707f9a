#include "framework/extension/rendering/Texture2DExtension.h"

#include "engine/base/value/Value.h"
#include "engine/platform/system/Files.h"

namespace Tavo::Extension::inline Texture2DExtension {

bool LoadFromFile(Shared<Texture2D> texture, const std::filesystem::path& path) {
    return texture->LoadImage(BytesOf(Files::ReadAll(path)));
}

void SaveToFilePng(Shared<Texture2D> texture, const std::filesystem::path& path) {
    Files::WriteAll(path, TextOf(texture->EncodeToPng()));
}

void SaveToFileExr(Shared<Texture2D> texture, const std::filesystem::path& path) {
    Files::WriteAll(path, TextOf(texture->EncodeToExr()));
}

void SaveToFileTga(Shared<Texture2D> texture, const std::filesystem::path& path) {
    Files::WriteAll(path, TextOf(texture->EncodeToTga()));
}

void SaveToFileJpg(Shared<Texture2D> texture, const std::filesystem::path& path) {
    Files::WriteAll(path, TextOf(texture->EncodeToJpg()));
}

Shared<Texture2D> Rotate(Shared<Texture2D> texture, bool clockwise) {
    const int width = texture->Width();
    const int height = texture->Height();
    const List<Color32> source = texture->GetPixels32();
    List<Color32> turned = source;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int column = clockwise ? y : height - 1 - y;
            const int row = clockwise ? width - 1 - x : x;
            turned[row * height + column] = source[y * width + x];
        }
    }

    auto result = MakeShared<Texture2D>(height, width);
    result->SetPixels32(turned);
    result->Apply();
    return result;
}

}  // namespace Tavo::Extension::inline Texture2DExtension
