#pragma once

#include <string_view>

#include "engine/base/maths/AnimationCurve.h"
#include "engine/base/maths/Gradient.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/object/Ref.h"

namespace Tavo::inline Engine {
class AudioMixer;
class Material;
class Renderer;
class Shader;
}  // namespace Tavo::inline Engine

namespace Tavo::Velora::InternalExtension {

/// The shared one; null for an index that is no material's.
Shared<Material> GetMaterial(Ref<Renderer> renderer, int materialIndex);
/// A texture's "_ST" vector counts as the texture.
bool ContainsProperty(const Shader& shader, std::string_view propertyName);

/// Both turn time round, in place.
void Reverse(Engine::Gradient& gradient);
AnimationCurve& Reverse(AnimationCurve& curve);

/// By Euler angles.
Vector3 Rotate(const Vector3& point, const Vector3& center, const Vector3& rotation);
/// On every side.
Engine::Rect Reduce(const Engine::Rect& rect, float reduceSize);
Engine::Rect Expand(const Engine::Rect& rect, float expandSize);

inline constexpr float AudioMixerMinVolume = -80;
inline constexpr float AudioMixerMaxVolume = 0;

/// A group's volume from 0 to 1, which is linear in decibels between those two.
Shared<AudioMixer> SetVolume(Shared<AudioMixer> mixer, const std::string& groupName, float volume);
/// 1 when the mixer does not expose the group's volume.
float GetVolume(const Shared<AudioMixer>& mixer, const std::string& groupName);

}  // namespace Tavo::Velora::InternalExtension
