#pragma once

#include <string>

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/text/Text.h"

namespace Tavo::UI {

/// Thickens the Text on its object by drawing its glyphs several times: all of them, or the spans that `SetText`
/// marked.
class TextBold : public MeshEffect {
public:
    float Alpha = 0;       ///< Of the copies, from 0 to 1.
    int Strength = 0;      ///< Passes, from 1 to 5. Without spans, each doubles the mesh.
    std::string RichText;  ///< As last given to `SetText`.

    /// Marks what stands between "<b>" and "</b>". The label gets the text without those tags, if it has been looked
    /// up, as it is for the first mesh.
    void SetText(std::string text);
    /// The label's colour; black without one.
    Color EffectColor();
    /// Appends copies of a range of vertices, cut to the list, and then moves and tints the range itself.
    void ApplyShadowZeroAlloc(List<UIVertex>& vertices, Color32 color, int start, int end, float x, float y) const;

    void ModifyMesh(VertexBuilder& mesh) override;

    static void Describe(TypeBuilder<TextBold>& type);

private:
    Ref<Text> TextComp();

    Ref<Text> _text;
    bool _hasTagLists = false;
    List<int> _begin;  ///< This and the next are where the tags stand in `RichText`, in characters.
    List<int> _end;
};

}  // namespace Tavo::UI
