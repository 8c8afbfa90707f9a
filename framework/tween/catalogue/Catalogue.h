#pragma once

// Each family's table of tweeners stands in its own source file. RegisterTweenTypes calls them all.

namespace Tavo::Velora {

void RegisterMaterialTweeners();
void RegisterRendererTweeners();
void RegisterPathTweeners();
void RegisterGravityTweener();
void RegisterTransformTweeners();
void RegisterShakeTweener();
void RegisterControlTweeners();
void RegisterGraphicTweeners();
void RegisterRectTransformTweeners();
void RegisterTextTweeners();

}  // namespace Tavo::Velora
