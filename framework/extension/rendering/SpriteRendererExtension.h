#pragma once

#include "engine/render/renderers/SpriteRenderer.h"

namespace Tavo::Extension::inline SpriteRendererExtension {

inline void SetColorR(Ref<SpriteRenderer> sprite, float value) { sprite->Color.R = value; }
inline void SetColorG(Ref<SpriteRenderer> sprite, float value) { sprite->Color.G = value; }
inline void SetColorB(Ref<SpriteRenderer> sprite, float value) { sprite->Color.B = value; }
inline void SetColorA(Ref<SpriteRenderer> sprite, float value) { sprite->Color.A = value; }

}  // namespace Tavo::Extension::inline SpriteRendererExtension
