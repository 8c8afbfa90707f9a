/*
 * Rebuilds a RichText label's mesh late in the frame, runs the collected modifiers over one
 * character after another, and writes back only the kind of data that changed. SyncModifiers must
 * come first, as it gathers the modifiers from the animation. OnLateFrame then does its work only
 * while the mesh has as many quads as CharacterIndexList has entries.
 */
#include "framework/tween/richtext/VeloraRichTextPerCharEffectHandler.h"

#include "framework/tween/core/manager/VeloraCallback.h"

namespace Tavo::Velora {

Ref<RichText> VeloraRichTextPerCharEffectHandler::Text() {
    if (!_text) _text = GetComponent<RichText>();
    return _text;
}

// A character takes four vertices, so 48 vertices give 12. Without a label the answer is 0.
int VeloraRichTextPerCharEffectHandler::Length() { return Text() ? Text()->Mesh().Vertices.Count() / 4 : 0; }

void VeloraRichTextPerCharEffectHandler::SyncModifiers(Ref<Velora::TweenAnimation> tweenAnimation) {
    TweenAnimation = tweenAnimation;
    CollectModifiers(*tweenAnimation, Text());
}

void VeloraRichTextPerCharEffectHandler::OnLateFrame() {
    const Ref<RichText> text = Text();
    if (!text || Length() != CharacterIndexList.Count()) return;
    // Starts from a fresh mesh, so that changes do not pile up on those of the frame before.
    text->ForceMeshUpdate();
    ChangeGeometry = ChangeColor = false;

    List<Vector3> positions = text->VertexPositions();
    List<Color32> colors = text->VertexColors();
    const int count = positions.Count() / 4;
    for (int character = 0; character < count; ++character) {
        // Stays below 1: four characters get 0, 0.25, 0.5 and 0.75.
        const float progress = static_cast<float>(character) / static_cast<float>(count);
        const auto apply = [&](IRichTextCharacterModifier& modifier) {
            if (modifier.ChangeGeometry()) {
                modifier.ModifyGeometry(character, positions, progress);
                ChangeGeometry = true;
            }
            if (modifier.ChangeColor()) {
                modifier.ModifyColor(character, colors, progress);
                ChangeColor = true;
            }
        };
        VeloraCallback::Attempt([&] { ForEachModifier(text, apply); });
    }

    // The exchange reads the flag and clears it in one step, so nothing is left set after the
    // pass.
    if (std::exchange(ChangeGeometry, false)) text->SetVertexPositions(positions);
    if (std::exchange(ChangeColor, false)) text->SetVertexColors(colors);
}

}  // namespace Tavo::Velora
