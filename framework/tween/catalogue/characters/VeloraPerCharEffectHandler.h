#pragma once

#include "engine/ui/graphics/MeshEffect.h"
#include "engine/ui/text/Text.h"
#include "framework/tween/catalogue/characters/CharacterModifiers.h"

namespace Tavo::Velora {

class ITextCharacterModifier {
public:
    virtual ~ITextCharacterModifier() = default;
    virtual Ref<Text> GetTarget() const = 0;
    virtual void Modify(int characterIndex, std::span<UIVertex, 4> vertices) = 0;
};

/// Lets per-character tweeners change the mesh of the Text on its object. The first of them adds it.
///
/// Every quad counts as a character, the copies of an Outline or a Shadow that comes before it too.
class VeloraPerCharEffectHandler : public MeshEffect, public CharacterModifiers<Engine::Text, ITextCharacterModifier> {
public:
    Ref<Engine::Text> Text();
    /// The characters in the last mesh that it changed.
    int Length() const { return _length; }
    void SetLength(int length) { _length = length; }

    void SyncModifiers(Ref<TweenAnimation> tween) { CollectModifiers(*tween, Text()); }
    /// A modifier's error goes to `VeloraCallback::OnException`, and ends the work on that character only.
    void ModifyMesh(VertexBuilder& mesh) override;
    void SetDirty();

private:
    Ref<Engine::Text> _target;
    int _length = 0;
};

}  // namespace Tavo::Velora
