#pragma once

#include "engine/ui/graphics/MeshEffect.h"

namespace Tavo::UI {

/// Spreads the characters of the Text on its object, away from where it is aligned. It knows only the lines that line
/// feeds make, and needs the label's own quads, so it goes before other effects.
class TextSpacing : public MeshEffect {
public:
    enum class HorizontalAligmentType { Left, Center, Right };

    /// Its vertices in the triangle stream, both ends included.
    struct Line {
        Line(int startVertexIndex, int length)
            : StartVertexIndex(startVertexIndex),
              EndVertexIndex(startVertexIndex + 6 * length - 1),
              VertexCount(6 * length) {}

        int StartVertexIndex;
        int EndVertexIndex;
        int VertexCount;
    };

    float Spacing = 0;  ///< For each character, in the label's units.

    void ModifyMesh(VertexBuilder& mesh) override;

    static void Describe(TypeBuilder<TextSpacing>& type);
};

}  // namespace Tavo::UI
