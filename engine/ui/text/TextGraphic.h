#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutController.h"
#include "engine/ui/text/TextLayout.h"

namespace Tavo::inline Engine {

/// What Text and RichText have in common. Their mesh has one quad for each character in order, spaces and line feeds
/// included, tags not. The pointer passes through text unless `RaycastTarget` is set.
class TextGraphic : public MaskableGraphic, public ILayoutContent {
public:
    const std::string& Content() const { return _content; }
    void SetContent(std::string content) { Change(_content, std::move(content)); }
    bool Bold() const { return _isBold; }
    void SetBold(bool value) { Change(_isBold, value); }
    bool Italic() const { return _isItalic; }
    void SetItalic(bool value) { Change(_isItalic, value); }
    Engine::Alignment Alignment() const { return _alignment; }
    void SetAlignment(Engine::Alignment value) { ChangeLook(_alignment, value); }
    /// Whether tags such as `<b>` and `<color=red>` are read. See ParseMarkup.
    bool SupportRichText() const { return _hasMarkup; }
    void SetSupportRichText(bool value) { Change(_hasMarkup, value); }
    /// Whether lines break at the rectangle's width.
    bool Wrap() const { return _wraps; }
    void SetWrap(bool value) { Change(_wraps, value); }
    /// Whether lines after the first are left out when they do not fit the rectangle's height.
    bool Truncate() const { return _truncates; }
    void SetTruncate(bool value) { ChangeLook(_truncates, value); }
    /// Shrinks the text until it fits, but not below the smallest size.
    bool BestFit() const { return _shrinksToFit; }
    void SetBestFit(bool value) { Change(_shrinksToFit, value); }
    float MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(float value) { Change(_minFontSize, value); }

    /// The lines as they are drawn.
    const TextLayout& CurrentLayout();
    /// Where the pen starts a line of that layout, in local space.
    Vector2 OriginOf(const TextLayout::Line& line);

    /// How far each character of another text would move the pen, in this one's style.
    std::vector<float> AdvancesOf(std::string_view text) const;

    LayoutSize Measure(RectAxis axis) override;

    static void Describe(TypeBuilder<TextGraphic>& type);

protected:
    TextGraphic() { RaycastTarget = false; }

    /// Fills in the size and the spacings.
    virtual void ApplyMetrics(TextSettings& settings) const = 0;

    void PopulateMesh(VertexBuilder& mesh) override;
    bool IsMeshOutdated() const override;

    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (!Assign(field, std::move(value))) return;
        _layoutSize.reset();
        SetAllDirty();
    }

private:
    TextSettings SettingsFor(float width) const;
    TextLayout LayOut(Vector2 room) const;
    int VisibleLineCount();

    std::string _content;
    bool _isBold = false;
    bool _isItalic = false;
    Engine::Alignment _alignment = Engine::Alignment::Center;
    bool _hasMarkup = true;
    bool _wraps = true;
    bool _truncates = false;
    bool _shrinksToFit = false;
    float _minFontSize = 10;

    TextLayout _layout;
    std::optional<Vector2> _layoutSize;  ///< The rectangle that `_layout` was made for.
    int _atlasGeneration = 0;
};

}  // namespace Tavo::inline Engine
