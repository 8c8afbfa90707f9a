#pragma once

#include "engine/ui/text/TextGraphic.h"

namespace Tavo::inline Engine {

/// A label with finer control: a fractional size, four spacings, and characters that can be moved one by one.
class RichText : public TextGraphic {
public:
    float FontSize() const { return _fontSize; }
    void SetFontSize(float value) { Change(_fontSize, value); }

    // Extra room, in hundredths of the font size.
    float CharacterSpacing() const { return _characterSpacing; }
    void SetCharacterSpacing(float value) { Change(_characterSpacing, value); }
    float WordSpacing() const { return _wordSpacing; }
    void SetWordSpacing(float value) { Change(_wordSpacing, value); }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { Change(_lineSpacing, value); }
    float ParagraphSpacing() const { return _paragraphSpacing; }
    void SetParagraphSpacing(float value) { Change(_paragraphSpacing, value); }

    /// Makes the mesh afresh, now, even while inactive. That undoes what was written with the two setters below.
    void ForceMeshUpdate();

    /// Four to a character. What is set shows until the mesh is next made; a list of another length throws
    /// ArgumentError.
    List<Vector3> VertexPositions() { return Gather(&UIVertex::Position); }
    void SetVertexPositions(const List<Vector3>& positions) { Scatter(&UIVertex::Position, positions); }
    List<Color32> VertexColors() { return Gather(&UIVertex::Color); }
    void SetVertexColors(const List<Color32>& colors) { Scatter(&UIVertex::Color, colors); }

    static void Describe(TypeBuilder<RichText>& type);

private:
    void ApplyMetrics(TextSettings& settings) const override;

    template <class T>
    List<T> Gather(T UIVertex::*field) {
        List<T> values;
        for (const UIVertex& vertex : Mesh().Vertices.Span()) values.Add(vertex.*field);
        return values;
    }

    template <class T>
    void Scatter(T UIVertex::*field, const List<T>& values) {
        if (values.Count() != Mesh().Vertices.Count()) throw ArgumentError("There must be one value for each vertex.");
        for (int index = 0; index < values.Count(); ++index) MeshAsBuilt().Vertices[index].*field = values[index];
    }

    float _fontSize = 40;
    float _characterSpacing = 0;
    float _wordSpacing = 0;
    float _lineSpacing = 0;
    float _paragraphSpacing = 0;
};

}  // namespace Tavo::inline Engine
