#include "framework/tween/catalogue/characters/VeloraPerCharEffectHandler.h"

#include "framework/tween/core/manager/VeloraCallback.h"

namespace Tavo::Velora {

Ref<Text> VeloraPerCharEffectHandler::Text() {
    if (!_target) _target = GetComponent<Engine::Text>();
    return _target;
}

void VeloraPerCharEffectHandler::ModifyMesh(VertexBuilder& mesh) {
    if (mesh.Vertices.IsEmpty() || !IsActiveAndEnabled()) return mesh.Clear();
    _length = mesh.Vertices.Count() / 4;
    for (int character = 0; character < _length; ++character) {
        const auto vertices = mesh.Vertices.Span().subspan(4 * character).first<4>();
        VeloraCallback::Attempt([&] {
            ForEachModifier(Text(), [&](ITextCharacterModifier& modifier) { modifier.Modify(character, vertices); });
        });
    }
}

void VeloraPerCharEffectHandler::SetDirty() {
    if (Text()) Text()->SetAllDirty();
}

}  // namespace Tavo::Velora
