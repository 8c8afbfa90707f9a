/*
 * Simulated source whose requests raise their events before they return.
 */
#include "game/ads/adverts/ADEditor.h"

namespace Tavo::AD {

void ADEditorSourceBase::Init(Arguments) {
    IsInited = true;
    OnInited(true);
}

void ADEditorSourceBase::Load(Completion onDone) {
    OnLoaded(true);
    Complete(onDone, true);
}

// The completion runs between the two events, so it finishes before OnResult is heard.
void ADEditorSourceBase::Show(Completion onDone) {
    OnShowed();
    Complete(onDone, true);
    OnResult(true);
}

}  // namespace Tavo::AD
