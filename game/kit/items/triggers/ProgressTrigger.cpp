/*
 * Reads the progress once a frame and compares it with each armed threshold. One that matches
 * disarms itself and calls back, then stays quiet until it is armed again.
 */
#include "game/kit/items/triggers/ProgressTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void ProgressTriggerData::Invoke() {
    if (!Active) return;
    // Disarmed first, so that a callback that re-arms it is not undone.
    Active = false;
    Callback->Invoke();
}

void ProgressTriggerData::Describe(TypeBuilder<ProgressTriggerData>& type) {
    type.Field("Progress", &ProgressTriggerData::Progress)
        .Field("Compare", &ProgressTriggerData::Compare)
        .Field("Callback", &ProgressTriggerData::Callback)
        .Field("Active", &ProgressTriggerData::Active);
}

void ProgressTrigger::Frame(float) {
    if (!IsRunning) return;
    // The getter must be set before `IsRunning` is.
    const float progress = ProgressGetter();
    // The loop walks a copy, so a callback may change `DataList`; a threshold it adds is first
    // looked at next frame.
    for (const Shared<ProgressTriggerData>& data : List(DataList))
        if (data->Active && ConditionCompareUtil::Compare(progress, data->Progress, data->Compare)) data->Invoke();
}

void ProgressTrigger::Describe(TypeBuilder<ProgressTrigger>& type) {
    type.Base<CustomTrigger>().Field("DataList", &ProgressTrigger::DataList);
}

}  // namespace Tavo::Game
