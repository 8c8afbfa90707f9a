#pragma once

#include "engine/scene/Script.h"
#include "engine/ui/text/RichText.h"
#include "framework/tween/catalogue/characters/CharacterModifiers.h"

namespace Tavo::Velora {

class IRichTextCharacterModifier {
public:
    virtual ~IRichTextCharacterModifier() = default;
    virtual Ref<RichText> GetTarget() const = 0;
    virtual bool ChangeGeometry() const = 0;
    virtual bool ChangeColor() const = 0;
    // The lists are those of the whole label, four to a character. `progress` is the index as a share of their count.
    virtual void ModifyGeometry(int characterIndex, List<Vector3>& vertices, float progress) = 0;
    virtual void ModifyColor(int characterIndex, List<Color32>& colors, float progress) = 0;
};

/// Remakes the mesh of the RichText on its object in every frame, and lets per-character tweeners change it. The first
/// of them adds it. Once the number of characters changes, it rests until a tweener is prepared again.
class VeloraRichTextPerCharEffectHandler : public Script,
                                           public CharacterModifiers<RichText, IRichTextCharacterModifier> {
public:
    Ref<Velora::TweenAnimation> TweenAnimation;  ///< The one that it serves.
    // What the pass that is under way has changed.
    bool ChangeGeometry = false;
    bool ChangeColor = false;

    Ref<RichText> Text();
    /// The quads of the label's mesh.
    int Length();
    void SyncModifiers(Ref<Velora::TweenAnimation> tweenAnimation);

    /// Late, so that it shows what this frame sampled.
    void OnLateFrame() override;

private:
    Ref<RichText> _text;
};

}  // namespace Tavo::Velora
