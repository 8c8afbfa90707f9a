#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutController.h"

namespace Tavo::inline Engine {

class Sprite;
struct ImageShape;

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's border does not stretch.
    Filled,  ///< Only the share `FillAmount` shows.
};
TAVO_ENUM(ImageType, Simple, Sliced, Filled)

/// The radial fills start at the top.
enum class FillMethod { LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise };
TAVO_ENUM(FillMethod, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise, CounterClockwise)

/// A sprite or, without one, a panel of one colour.
class Image : public MaskableGraphic, public ILayoutContent {
public:
    Shared<Engine::Sprite> Sprite() const { return _sprite; }
    void SetSprite(Shared<Engine::Sprite> sprite);
    ImageType Type() const { return _type; }
    void SetType(ImageType value) { ChangeLook(_type, value); }
    /// Shrinks a sprite that is not sliced to its own proportions.
    bool PreserveAspect() const { return _preservesAspect; }
    void SetPreserveAspect(bool value) { ChangeLook(_preservesAspect, value); }
    /// Rounds the corners with a smooth edge at any size. Half the shorter side, or more, makes a pill or a disc.
    float CornerRadius() const { return _cornerRadius; }
    void SetCornerRadius(float value) { ChangeLook(_cornerRadius, value); }
    /// Above 0, only a rim of this width is drawn.
    float RingWidth() const { return _ringWidth; }
    void SetRingWidth(float value) { ChangeLook(_ringWidth, value); }
    Engine::FillMethod FillMethod() const { return _fillMethod; }
    void SetFillMethod(Engine::FillMethod value) { ChangeLook(_fillMethod, value); }
    float FillAmount() const { return _fillAmount; }
    /// Clamped from 0 to 1.
    void SetFillAmount(float amount) { ChangeLook(_fillAmount, amount > 0 ? std::min(amount, 1.0f) : 0); }

    Shared<Texture> MainTexture() const override;
    LayoutSize Measure(RectAxis axis) override;

    static void Describe(TypeBuilder<Image>& type);

protected:
    void PopulateMesh(VertexBuilder& mesh) override;

private:
    Rect DrawnArea() const;
    void AddFill(VertexBuilder& mesh, ImageShape shape) const;

    Shared<Engine::Sprite> _sprite;
    ImageType _type = ImageType::Simple;
    bool _preservesAspect = false;
    float _cornerRadius = 0;
    float _ringWidth = 0;
    Engine::FillMethod _fillMethod = Engine::FillMethod::LeftToRight;
    float _fillAmount = 1;
};

}  // namespace Tavo::inline Engine
