#include "framework/runtime/ui/effects/TextSpacing.h"

#include "engine/base/Logger.h"
#include "engine/base/text/Utf16.h"
#include "engine/ui/text/Text.h"

namespace Tavo::UI {
namespace {

using Side = TextSpacing::HorizontalAligmentType;

Side SideOf(Alignment alignment) {
    const float x = PointOf(alignment).X;
    return x == 0 ? Side::Left : x == 0.5f ? Side::Center : Side::Right;
}

/// Each counts its line feed, and so does a lone line that has none.
List<TextSpacing::Line> LinesOf(std::string_view text) {
    List<TextSpacing::Line> lines;
    int start = 0;
    int length = 0;
    for (std::size_t position = 0; position < text.size();) {
        ++length;
        if (NextCodePoint(text, position) == '\n')
            start = lines.Add({start, std::exchange(length, 0)}).EndVertexIndex + 1;
    }
    lines.Add({start, lines.IsEmpty() ? length + 1 : length});
    return lines;
}

/// How many spacings a vertex moves, by its place in a line that spans `extent` vertices.
float SpacingsFor(Side side, int place, int extent) {
    // Six vertices make a glyph, and spacing moves whole glyphs.
    const int glyph = place / 6;
    if (side == Side::Left) return static_cast<float>(glyph);
    if (side == Side::Center) {
        const int fromMiddle = glyph - extent / 12;
        const bool evenGlyphs = extent / 6 % 2 == 0;
        return static_cast<float>(fromMiddle) + (evenGlyphs ? 0.5f : 0);
    }
    const int fromEnd = (place - extent) / 6 + 1;
    return static_cast<float>(fromEnd);
}

}  // namespace

void TextSpacing::ModifyMesh(VertexBuilder& mesh) {
    if (!IsActiveAndEnabled() || mesh.Vertices.IsEmpty()) return;
    const Ref<Text> text = GetComponent<Text>();
    if (!text) return Logger::Error("Missing Text component");

    const Side side = SideOf(text->Alignment());
    List<UIVertex> stream = mesh.TriangleStream();
    const List<Line> lines = LinesOf(text->Content());
    for (const Line& line : lines) {
        const int extent = line.EndVertexIndex - line.StartVertexIndex + (&line == &lines.Back() ? 6 : 0);
        for (int index = line.StartVertexIndex; index <= line.EndVertexIndex && index < stream.Count(); ++index) {
            stream[index].Position.X += Spacing * SpacingsFor(side, index - line.StartVertexIndex, extent);
            // The stream's fourth and sixth vertex of a quad repeat corners.
            if (const int place = index % 6; place != 3 && place != 5)
                mesh.Vertices[index / 6 * 4 + std::min(place, 3)] = stream[index];
        }
    }
}

void TextSpacing::Describe(TypeBuilder<TextSpacing>& type) {
    type.Base<MeshEffect>().Field("Spacing", &TextSpacing::Spacing);
}

}  // namespace Tavo::UI
