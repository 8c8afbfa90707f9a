/*
 * Turns characters into metrics and distance fields with FreeType. GlyphOf measures a character
 * once and keeps the result; RenderField later loads the same outline again, fills it at a higher
 * resolution and hands the coverage to DistanceField. The main face is tried first, then the
 * fallback, and a hollow box stands in when neither has the character. Metrics are in ems with Y
 * upward from the baseline. The caches are plain statics without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/ui/text/Font.h"

#include <deque>
#include <unordered_map>

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"
#include "engine/base/Numeric.h"
#include "engine/ui/text/DistanceField.h"

namespace Tavo::inline Engine::Font {

namespace {

/// Outlines are filled at this multiple of the field's resolution, so that big lettering has smooth curves.
constexpr int Oversampling = 2;
constexpr int FilledPixelsPerEm = FieldPixelsPerEm * Oversampling;
constexpr int OutlineUnitsPerPixel = 64;
// FreeType gives outline coordinates in 64ths of a pixel, so one em is 128 * 64 = 8192 units.
constexpr float OutlineUnitsPerEm = FilledPixelsPerEm * OutlineUnitsPerPixel;
constexpr Rect StandInBox(0.08f, 0, 0.44f, 0.7f);
constexpr float StandInStroke = 0.07f;

FT_Library Library() {
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

FT_Face OpenFace(std::string_view name) {
    // A deque, because growing it at the end leaves earlier strings where they are; a vector could
    // move them away from the faces that read them.
    static std::deque<std::string> contents;  // A face reads from its bytes for as long as it lives.
    auto file = Resources::ReadFile(name);
    // A missing file becomes empty bytes, which FreeType refuses, so it takes the same error path
    // as a damaged one.
    const std::string& bytes = contents.emplace_back(file ? std::move(file->Content) : std::string());
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(Library(), reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0, &face) !=
        0) {
        Logger::Error(fmt::format("The font {} is missing or damaged.", name));
        return nullptr;
    }
    FT_Set_Pixel_Sizes(face, 0, FilledPixelsPerEm);
    return face;
}

FT_Face MainFace(bool isBold) {
    if (isBold) {
        static const FT_Face bold = OpenFace("Font/Quicksand-Bold.ttf");
        return bold;
    }
    static const FT_Face medium = OpenFace("Font/Quicksand-Medium.ttf");
    return medium;
}

FT_GlyphSlot LoadFrom(FT_Face face, char32_t code) {
    // Index 0 is FreeType's answer for a character that the face lacks. A face that failed to open
    // is treated alike, which lets the caller go on to the fallback.
    const FT_UInt index = face ? FT_Get_Char_Index(face, code) : 0;
    return index != 0 && FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 ? face->glyph
                                                                                                 : nullptr;
}

/// Valid until the next call; null when neither face has the character.
FT_GlyphSlot Load(char32_t code, bool isBold) {
    if (const FT_GlyphSlot slot = LoadFrom(MainFace(isBold), code)) return slot;
    static const FT_Face fallback = OpenFace("Font/DroidSansFallbackFull.ttf");
    const FT_GlyphSlot slot = LoadFrom(fallback, code);
    // The fallback has no bold face here, so its outline is thickened by 8192 / 32 = 256 units, or
    // 4 filled pixels. The slot's advance stays as it was.
    if (slot && isBold) FT_Outline_Embolden(&slot->outline, TruncateTo(OutlineUnitsPerEm / 32));
    return slot;
}

/// Grown to whole pixels of the field, and by its margin.
Rect FieldBox(const Rect& ink) {
    if (ink.Width <= 0 || ink.Height <= 0) return {};
    // Upper edges use the same function with the sign turned, which makes it round up. At 6.4
    // field pixels, a lower edge goes to 6 and then, by the margin of 14, to -8; an upper edge
    // goes to 7 and then to 21.
    const auto below = [](float ems) { return std::floor(ems * FieldPixelsPerEm) / FieldPixelsPerEm - FieldMargin; };
    return Rect::MinMaxRect(below(ink.XMin()), below(ink.YMin()), -below(-ink.XMax()), -below(-ink.YMax()));
}

Glyph Measure(char32_t code, bool isBold) {
    // This calls GlyphOf while GlyphOf is still working on the tab. The tab's own entry is made
    // only after Measure returns.
    if (code == '\t') return {code, isBold, 4 * GlyphOf(' ', isBold).Advance, {}};
    if (code < ' ') return {code, isBold, 0, {}};
    if (const FT_GlyphSlot slot = Load(code, isBold)) {
        FT_BBox ink;
        // The control box also takes in the curves' control points, so it may exceed the ink but
        // never cuts it off.
        FT_Outline_Get_CBox(&slot->outline, &ink);
        const auto ems = [](FT_Pos units) { return units / OutlineUnitsPerEm; };
        return {code, isBold, ems(slot->advance.x),
                FieldBox(Rect::MinMaxRect(ems(ink.xMin), ems(ink.yMin), ems(ink.xMax), ems(ink.yMax)))};
    }
    // Silent when the main face did not open, since OpenFace has logged that already and every
    // character would repeat it.
    if (MainFace(isBold))
        Logger::Error(fmt::format("No font has the character U+{:04X}.", static_cast<std::uint32_t>(code)));
    // Leaves the same gap on both sides of the box: 0.52 + 0.08 = 0.6 em.
    return {code, isBold, StandInBox.XMax() + StandInBox.X, code == ' ' ? Rect() : FieldBox(StandInBox)};
}

void FillOutline(FT_Outline& outline, const Rect& box, Coverage& coverage) {
    FT_Bitmap bitmap{};
    bitmap.width = coverage.Width;
    bitmap.rows = coverage.Height;
    bitmap.pitch = -coverage.Width;  // Rows run upward.
    bitmap.buffer = coverage.Pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Moves the box's lower left corner to the bitmap's origin. This changes the outline in the
    // face's slot, so the slot has to be loaded anew for each rendering.
    FT_Outline_Translate(&outline, RoundTo(-box.X * OutlineUnitsPerEm), RoundTo(-box.Y * OutlineUnitsPerEm));
    FT_Outline_Get_Bitmap(Library(), &outline, &bitmap);
}

void FillStandIn(const Rect& box, Coverage& coverage) {
    const Vector2 stroke(StandInStroke, StandInStroke);
    const Rect hole(StandInBox.Min() + stroke, StandInBox.Size() - stroke * 2);
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            // Tests the centre of each pixel, hence the half.
            const Vector2 point = box.Min() + Vector2(x + 0.5f, y + 0.5f) / FilledPixelsPerEm;
            coverage.Pixels[y * coverage.Width + x] = StandInBox.Contains(point) && !hole.Contains(point) ? 255 : 0;
        }
    }
}

}  // namespace

const Glyph& GlyphOf(char32_t code, bool isBold) {
    // One table for each weight. Entries are never erased, and references into an unordered_map
    // survive its growth, so callers may keep a glyph's address.
    static std::unordered_map<char32_t, Glyph> glyphs[2];
    const auto known = glyphs[isBold].find(code);
    return known != glyphs[isBold].end() ? known->second : glyphs[isBold][code] = Measure(code, isBold);
}

GlyphField RenderField(const Glyph& glyph) {
    // The box already spans whole field pixels, so rounding only removes floating-point error.
    const int width = RoundTo(glyph.Box.Width * FieldPixelsPerEm);
    const int height = RoundTo(glyph.Box.Height * FieldPixelsPerEm);
    Coverage coverage{width * Oversampling, height * Oversampling, {}};
    coverage.Pixels.resize(static_cast<std::size_t>(coverage.Width) * coverage.Height);
    if (const FT_GlyphSlot slot = Load(glyph.Code, glyph.IsBold))
        FillOutline(slot->outline, glyph.Box, coverage);
    else
        FillStandIn(glyph.Box, coverage);
    return {width, height, DistanceField(coverage, Oversampling, FieldMarginPixels)};
}

}  // namespace Tavo::inline Engine::Font
