/*
 * Converts a label's spacings from hundredths of the font size into the units of the layout
 * settings, and can rebuild its mesh on demand.
 */
#include "engine/ui/text/RichText.h"

namespace Tavo::inline Engine {

void RichText::ForceMeshUpdate() {
    SetVerticesDirty();
    Mesh();
}

void RichText::ApplyMetrics(TextSettings& settings) const {
    settings.Style.Size = _fontSize;
    settings.CharacterSpacing = _characterSpacing / 100;
    settings.WordSpacing = _wordSpacing / 100;
    // Line height is a multiple of the font's own 0.975 + 0.275 = 1.25 em, so the extra is divided
    // by that: a spacing of 25 gives 1 + 0.25 / 1.25 = 1.2.
    settings.LineHeight = 1 + _lineSpacing / 100 / (Font::Ascent + Font::Descent);
    settings.ParagraphSpacing = _paragraphSpacing / 100;
}

void RichText::Describe(TypeBuilder<RichText>& type) {
    type.Base<TextGraphic>()
        .StoredProperty("FontSize", &RichText::FontSize, &RichText::SetFontSize)
        .StoredProperty("CharacterSpacing", &RichText::CharacterSpacing, &RichText::SetCharacterSpacing)
        .StoredProperty("WordSpacing", &RichText::WordSpacing, &RichText::SetWordSpacing)
        .StoredProperty("LineSpacing", &RichText::LineSpacing, &RichText::SetLineSpacing)
        .StoredProperty("ParagraphSpacing", &RichText::ParagraphSpacing, &RichText::SetParagraphSpacing);
}

}  // namespace Tavo::inline Engine
