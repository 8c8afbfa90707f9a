/*
 * Registers the tween system's types with reflection, so that assets can refer to them by name.
 * The manager, settings, players and value forms come first, then one call for each family adds
 * that family's table of tweeners. A new family needs both a declaration in a catalogue header and
 * a call here: without the call it still compiles, but assets cannot name its tweeners.
 */
#include "framework/tween/TweenTypes.h"

#include "engine/reflect/Registry.h"
#include "framework/tween/catalogue/Catalogue.h"
#include "framework/tween/catalogue/Families.h"
#include "framework/tween/core/manager/VeloraManager.h"
#include "framework/tween/core/manager/VeloraSetting.h"
#include "framework/tween/core/players/AnimationForm.h"
#include "framework/tween/core/players/TweenTrigger.h"
#include "framework/tween/core/tweener/TweenValue.h"
#include "framework/tween/timeline/VeloraPlayable.h"

namespace Tavo::Velora {

void RegisterTweenTypes() {
    Registry::Register<VeloraManager, VeloraSetting, VeloraPlayer, TweenTrigger, VeloraPlayable>();
    AddAnimationForm();
    AddEndValueForms();

    // The basic families, declared in Catalogue.h.
    RegisterMaterialTweeners();
    RegisterRendererTweeners();
    RegisterPathTweeners();
    RegisterGravityTweener();
    RegisterTransformTweeners();
    RegisterShakeTweener();
    RegisterControlTweeners();
    RegisterGraphicTweeners();
    RegisterRectTransformTweeners();
    RegisterTextTweeners();

    // The families that drive other engine systems, declared in Families.h.
    RegisterAnimatorTweeners();
    RegisterAudioTweeners();
    RegisterCameraTweeners();
    RegisterLightingTweeners();
    RegisterVisualTweeners();
    RegisterRigidbodyTweeners();
    RegisterObjectTweeners();
    RegisterEventTweeners();
    RegisterPropertyTweeners();
    RegisterEffectTweeners();
    RegisterLayoutTweeners();
    RegisterPerCharTweeners();
    RegisterRichTextTweeners();
}

}  // namespace Tavo::Velora
