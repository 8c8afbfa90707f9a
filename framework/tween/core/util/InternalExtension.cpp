/*
 * Looks up materials and shader properties, mirrors gradients and curves in time, and does small
 * sums on points, rectangles and mixer volumes. The functions keep no state between calls. Both
 * reversals go through one helper and change their argument in place, while the rectangle
 * functions return a new value.
 */
#include "framework/tween/core/util/InternalExtension.h"

#include "engine/audio/AudioMixer.h"
#include "engine/render/material/Material.h"
#include "engine/render/renderers/Renderer.h"

namespace Tavo::Velora::InternalExtension {
namespace {

// Mirrors times about the middle of 0 to 1. That alone would leave the keys in descending order,
// so the list is turned round too: 0, 0.3, 1 becomes 0, 0.7, 1.
template <class TKey>
void ReverseTimes(List<TKey>& keys) {
    std::ranges::reverse(keys.Span());
    for (TKey& key : keys) key.Time = 1 - key.Time;
}

}  // namespace

Shared<Material> GetMaterial(Ref<Renderer> renderer, int materialIndex) {
    return renderer->SharedMaterials.HasIndex(materialIndex) ? renderer->SharedMaterials[materialIndex] : nullptr;
}

bool ContainsProperty(const Shader& shader, std::string_view propertyName) {
    constexpr std::string_view suffix = "_ST";
    std::string name(propertyName);
    if (name.ends_with(suffix))
        for (auto at = name.find(suffix); at != std::string::npos; at = name.find(suffix, at))
            name.erase(at, suffix.size());
    return shader.FindProperty(name) != nullptr;
}

void Reverse(Engine::Gradient& gradient) {
    ReverseTimes(gradient.ColorKeys);
    ReverseTimes(gradient.AlphaKeys);
}

AnimationCurve& Reverse(AnimationCurve& curve) {
    ReverseTimes(curve.Keys);
    // Run backwards, the slope that left a key now arrives at it with the opposite sign, so the
    // tangents swap as well as negate.
    for (Keyframe& key : curve.Keys) key = {key.Time, key.Value, -key.OutTangent, -key.InTangent};
    return curve;
}

Vector3 Rotate(const Vector3& point, const Vector3& center, const Vector3& rotation) {
    return center + Quaternion::Euler(rotation) * (point - center);
}

Engine::Rect Reduce(const Engine::Rect& rect, float reduceSize) { return Expand(rect, -reduceSize); }

Engine::Rect Expand(const Engine::Rect& rect, float expandSize) {
    // The size counts twice to keep the centre: a width of 10 at 0, expanded by 2, becomes 14 at
    // -2.
    return {rect.X - expandSize, rect.Y - expandSize, rect.Width + 2 * expandSize, rect.Height + 2 * expandSize};
}

Shared<AudioMixer> SetVolume(Shared<AudioMixer> mixer, const std::string& groupName, float volume) {
    mixer->SetFloat(groupName + "Volume", Mathf::Lerp(AudioMixerMinVolume, AudioMixerMaxVolume, volume));
    return mixer;
}

float GetVolume(const Shared<AudioMixer>& mixer, const std::string& groupName) {
    const float decibels = mixer->GetFloat(groupName + "Volume").value_or(0);
    // The result is not clamped: -40 decibels gives 40 / 80 = 0.5, and a level above 0 gives more
    // than 1.
    return (decibels - AudioMixerMinVolume) / (AudioMixerMaxVolume - AudioMixerMinVolume);
}

}  // namespace Tavo::Velora::InternalExtension
