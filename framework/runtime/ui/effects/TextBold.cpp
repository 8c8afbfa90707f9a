#include "framework/runtime/ui/effects/TextBold.h"

#include <algorithm>

#include "engine/base/text/Utf16.h"

namespace Tavo::UI {
namespace {

constexpr std::string_view BeginTag = "<b>";
constexpr std::string_view EndTag = "</b>";
constexpr int BeginTagLength = BeginTag.size();
constexpr int TagPairLength = BeginTag.size() + EndTag.size();
constexpr int VerticesPerCharacter = 6;

}  // namespace

void TextBold::SetText(std::string text) {
    RichText = std::move(text);
    _hasTagLists = true;
    _begin.Clear();
    _end.Clear();

    std::string plain;
    int character = 0;
    for (std::size_t position = 0; position < RichText.size();) {
        const std::string_view rest = std::string_view(RichText).substr(position);
        if (const bool begins = rest.starts_with(BeginTag); begins || rest.starts_with(EndTag)) {
            (begins ? _begin : _end).Add(character);
            const std::size_t length = (begins ? BeginTag : EndTag).size();
            position += length;
            character += static_cast<int>(length);
        } else {
            AppendUtf8(plain, NextCodePoint(RichText, position));
            ++character;
        }
    }
    if (_text) _text->SetContent(std::move(plain));
    SetVerticesDirty();
}

Ref<Text> TextBold::TextComp() {
    if (!_text) _text = GetComponent<Text>();
    return _text;
}

Color TextBold::EffectColor() { return TextComp() ? TextComp()->Color() : Color::Black(); }

void TextBold::ApplyShadowZeroAlloc(List<UIVertex>& vertices, Color32 color, int start, int end, float x,
                                    float y) const {
    start = std::clamp(start, 0, vertices.Count());
    end = std::clamp(end, start, vertices.Count());
    vertices.Reserve(vertices.Count() + end - start);
    for (int index = start; index < end; ++index) {
        vertices.Add(vertices[index]);
        UIVertex& vertex = vertices[index];
        const int blended = color.A * vertex.Color.A / 255;
        const int alpha = static_cast<int>(Alpha * static_cast<float>(blended));
        vertex.Position += Vector3(x, y, 0);
        vertex.Color = {color.R, color.G, color.B, static_cast<std::uint8_t>(alpha)};
    }
}

void TextBold::ModifyMesh(VertexBuilder& mesh) {
    if (!IsActiveAndEnabled()) return;
    List<UIVertex> stream = mesh.TriangleStream();
    const Color32 color(EffectColor());
    if (RichText.empty() || !_hasTagLists) {
        for (int pass = 0; pass < Strength; ++pass) ApplyShadowZeroAlloc(stream, color, 0, stream.Count(), 0, 0);
    } else {
        const int glyphVertices = stream.Count();
        for (int span = 0; span < std::min(_begin.Count(), _end.Count()); ++span) {
            const int start = (_begin[span] - span * TagPairLength) * VerticesPerCharacter;
            const int end = (_end[span] - span * TagPairLength - BeginTagLength) * VerticesPerCharacter;
            for (int pass = 0; pass < Strength; ++pass)
                ApplyShadowZeroAlloc(stream, color, start, std::min(end, glyphVertices), 0, 0);
        }
    }
    mesh.SetTriangleStream(std::move(stream));
}

void TextBold::Describe(TypeBuilder<TextBold>& type) {
    type.Base<MeshEffect>()
        .Field("Alpha", &TextBold::Alpha)
        .Field("Strength", &TextBold::Strength)
        .Field("RichText", &TextBold::RichText);
}

}  // namespace Tavo::UI
