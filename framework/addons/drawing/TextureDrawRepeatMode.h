#pragma once

namespace Tavo::Render::Draw {

/// Along which axes a pixel outside the texture wraps round; along the others it is skipped.
enum class TextureDrawRepeatMode { InRange = 0, RepeatX = 1, RepeatY = 2, RepeatXY = 3 };

namespace TextureDraw {
/// One mode for all textures.
inline TextureDrawRepeatMode RepeatMode = TextureDrawRepeatMode::InRange;
}  // namespace TextureDraw

/// One axis of a texture under the current repeat mode.
struct DrawAxis {
    int Length;
    bool Repeats;

    static DrawAxis X(int width) { return {width, RepeatsAlong(TextureDrawRepeatMode::RepeatX)}; }
    static DrawAxis Y(int height) { return {height, RepeatsAlong(TextureDrawRepeatMode::RepeatY)}; }

    bool Contains(long long at) const { return at >= 0 && at < Length; }
    /// Where a coordinate lands. It is outside only if the pixel is to be skipped.
    long long Wrapped(long long at) const {
        return Contains(at) || !Repeats || Length <= 0 ? at : (at % Length + Length) % Length;
    }
    /// Wraps the coordinate, and answers whether the pixel is to be skipped.
    bool Skips(int& at) const { return !Contains(at = static_cast<int>(Wrapped(at))); }

private:
    static bool RepeatsAlong(TextureDrawRepeatMode axis) {
        return TextureDraw::RepeatMode == axis || TextureDraw::RepeatMode == TextureDrawRepeatMode::RepeatXY;
    }
};

}  // namespace Tavo::Render::Draw
