#pragma once

#include "engine/ui/text/TextGraphic.h"

namespace Tavo::inline Engine {

/// The plain label.
class Text : public TextGraphic {
public:
    int FontSize() const { return _fontSize; }
    void SetFontSize(int value) { Change(_fontSize, value); }
    /// The distance between lines, as a multiple of the font's.
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { Change(_lineSpacing, value); }

    static void Describe(TypeBuilder<Text>& type);

private:
    void ApplyMetrics(TextSettings& settings) const override;

    int _fontSize = 40;
    float _lineSpacing = 1;
};

}  // namespace Tavo::inline Engine
