/*
 * Lays out a label's text and turns it into one quad for each character of the visible lines.
 * CurrentLayout keeps the layout for the present rectangle size, and line counting, alignment and
 * meshing all read it. SettingsFor gathers the options, with ApplyMetrics adding those of the
 * concrete label. The mesh also depends on places in the glyph atlas, so it remembers the atlas
 * generation it was built with.
 */
#include "engine/ui/text/TextGraphic.h"

#include "engine/ui/text/GlyphAtlas.h"

namespace Tavo::inline Engine {

namespace {

constexpr float ItalicSlant = 0.2f;
constexpr float FitTolerance = 0.01f;
// Each step halves the range of sizes: between 10 and 40, seven steps narrow it to 30 / 128, about
// a quarter of a unit.
constexpr int BestFitSteps = 7;

void AddCharacter(VertexBuilder& mesh, const TextLayout::Character& character, Vector2 pen, const Color& labelColor) {
    const CharacterStyle& style = character.Style;
    const Rect& box = character.Glyph->Box;
    // A blank has no place in the atlas but still gets a quad without area, which keeps four
    // vertices to a character.
    const Rect place = box.Width > 0 ? GlyphAtlas::PlaceOf(*character.Glyph) : Rect();
    // A colour from the markup replaces the label's, but its alpha is multiplied by the label's,
    // so fading the label fades all its text.
    const Color32 color(style.Color ? style.Color->WithAlpha(style.Color->A * labelColor.A) : labelColor);
    const auto corner = [&](float x, float y) {
        UIEdge edge;
        edge.Point = (box.Min() + Vector2::Scale(box.Size(), {x, y})) * style.Size;
        // The field runs from one margin outside the edge to one margin inside, hence twice the
        // margin, scaled to the font size.
        edge.GlyphRange = 2 * Font::FieldMargin * style.Size;
        // Shifts a corner by its height above the baseline: 20 up moves it 4 to the right, and
        // parts below the baseline move left.
        const Vector2 slant(style.IsItalic ? edge.Point.Y * ItalicSlant : 0, 0);
        return UIVertex{Vector3(pen + edge.Point + slant), color, place.Min() + Vector2::Scale(place.Size(), {x, y}),
                        edge};
    };
    mesh.AddQuad({corner(0, 1), corner(1, 1), corner(1, 0), corner(0, 0)});
}

}  // namespace

const TextLayout& TextGraphic::CurrentLayout() {
    const Vector2 room = GetRectTransform()->Rect().Size();
    if (_layoutSize != room) _layout = LayOut(room);
    _layoutSize = room;
    return _layout;
}

Vector2 TextGraphic::OriginOf(const TextLayout::Line& line) {
    const Rect rect = GetRectTransform()->Rect();
    const Vector2 point = PointOf(_alignment);
    const float height = CurrentLayout().Lines()[VisibleLineCount() - 1].Bottom;
    // Line positions count down from the top of the text, while the rectangle's Y goes up. In a
    // rectangle 100 high at Y 0, text 60 high and aligned to the top puts a baseline of 15 at 40 +
    // 60 - 15 = 85.
    return {rect.X + (rect.Width - line.Width) * point.X,
            rect.Y + (rect.Height - height) * point.Y + height - line.Baseline};
}

// Measures without a wrapping width, so the advances do not depend on the label's rectangle.
std::vector<float> TextGraphic::AdvancesOf(std::string_view text) const {
    const TextLayout layout(text, SettingsFor(Mathf::Infinity));
    std::vector<float> advances;
    for (const TextLayout::Character& character : layout.Characters()) advances.push_back(character.Advance);
    return advances;
}

LayoutSize TextGraphic::Measure(RectAxis axis) {
    // The height depends on where lines wrap, so the rectangle's width must be settled before the
    // vertical axis is measured.
    const float width = axis == RectAxis::Horizontal ? Mathf::Infinity : GetRectTransform()->Rect().Width;
    return {0, TextLayout(_content, SettingsFor(width)).Size()[static_cast<int>(axis)], 0};
}

void TextGraphic::PopulateMesh(VertexBuilder& mesh) {
    // Noted before any place is asked for. If the atlas starts afresh halfway through, the places
    // already used are void, and the older number makes IsMeshOutdated report it.
    _atlasGeneration = GlyphAtlas::Generation();
    const TextLayout& layout = CurrentLayout();
    for (const TextLayout::Line& line : std::span(layout.Lines()).first(VisibleLineCount())) {
        const Vector2 origin = OriginOf(line);
        for (int index = line.First; index < line.End; ++index) {
            const TextLayout::Character& character = layout.Characters()[index];
            AddCharacter(mesh, character, origin + Vector2(character.X, 0), Color());
        }
    }
}

bool TextGraphic::IsMeshOutdated() const {
    return Graphic::IsMeshOutdated() || _atlasGeneration != GlyphAtlas::Generation();
}

TextSettings TextGraphic::SettingsFor(float width) const {
    TextSettings settings{
        .Style = {0, _isBold, _isItalic, {}}, .HasMarkup = _hasMarkup, .WrapWidth = _wraps ? width : Mathf::Infinity};
    ApplyMetrics(settings);
    // Must follow ApplyMetrics, which is what sets the size.
    settings.Style.Size = std::max(settings.Style.Size, 0.0f);
    return settings;
}

// Tries the full size first and searches for a smaller one only if shrinking is on and the text
// does not fit. A layout that has to split a word counts as not fitting, even if its size does.
TextLayout TextGraphic::LayOut(Vector2 room) const {
    const auto fits = [&](const TextLayout& layout) {
        return !layout.SplitsWords() && layout.Size().X <= room.X + FitTolerance &&
               layout.Size().Y <= room.Y + FitTolerance;
    };
    TextSettings settings = SettingsFor(room.X);
    TextLayout layout(_content, settings);
    if (!_shrinksToFit || fits(layout)) return layout;

    float tooLarge = settings.Style.Size;
    // The min keeps a minimum above the set size from enlarging the text. This lower bound is
    // never tested itself, so text that fits at no tried size ends up at the minimum and
    // overflows.
    float smallEnough = std::min(_minFontSize, tooLarge);
    for (int step = 0; step < BestFitSteps; ++step) {
        settings.Style.Size = (smallEnough + tooLarge) / 2;
        (fits(TextLayout(_content, settings)) ? smallEnough : tooLarge) = settings.Style.Size;
    }
    // The last size tried may have failed, so the largest one known to fit is put back.
    settings.Style.Size = smallEnough;
    return {_content, settings};
}

int TextGraphic::VisibleLineCount() {
    const auto& lines = CurrentLayout().Lines();
    // Without truncation the limit is infinite and all lines stay. Otherwise lines are dropped
    // from the end while they reach below the rectangle, but the first one stays even if it is too
    // tall.
    const float height = _truncates ? GetRectTransform()->Rect().Height + FitTolerance : Mathf::Infinity;
    int count = static_cast<int>(lines.size());
    while (count > 1 && lines[count - 1].Bottom > height) --count;
    return count;
}

void TextGraphic::Describe(TypeBuilder<TextGraphic>& type) {
    type.Base<MaskableGraphic>()
        .StoredProperty("Content", &TextGraphic::Content, &TextGraphic::SetContent)
        .StoredProperty("Bold", &TextGraphic::Bold, &TextGraphic::SetBold)
        .StoredProperty("Italic", &TextGraphic::Italic, &TextGraphic::SetItalic)
        .StoredProperty("Alignment", &TextGraphic::Alignment, &TextGraphic::SetAlignment)
        .StoredProperty("SupportRichText", &TextGraphic::SupportRichText, &TextGraphic::SetSupportRichText)
        .StoredProperty("Wrap", &TextGraphic::Wrap, &TextGraphic::SetWrap)
        .StoredProperty("Truncate", &TextGraphic::Truncate, &TextGraphic::SetTruncate)
        .StoredProperty("BestFit", &TextGraphic::BestFit, &TextGraphic::SetBestFit)
        .StoredProperty("MinFontSize", &TextGraphic::MinFontSize, &TextGraphic::SetMinFontSize);
}

}  // namespace Tavo::inline Engine
