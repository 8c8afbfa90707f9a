#pragma once

// The tables of the families that drive the engine's other systems, as Catalogue.h has those of the basic ones.

namespace Tavo::Velora {

void RegisterAnimatorTweeners();
void RegisterAudioTweeners();
void RegisterCameraTweeners();
void RegisterLightingTweeners();
void RegisterVisualTweeners();
void RegisterRigidbodyTweeners();
void RegisterObjectTweeners();
void RegisterEventTweeners();
void RegisterPropertyTweeners();
void RegisterEffectTweeners();
void RegisterLayoutTweeners();
void RegisterPerCharTweeners();
void RegisterRichTextTweeners();

}  // namespace Tavo::Velora
