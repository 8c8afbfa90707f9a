/*
 * Runs one placement over several interchangeable sources. Init makes a source for each unit
 * identifier, in the order given, and that order decides which ready source is picked. Requests go
 * down to the sources, and their events come back through relays.
 */
#include "game/ads/adverts/ADLocationBase.h"

#include "game/ads/adverts/ADSetting.h"

namespace Tavo::AD {

bool ADLocationBase::IsShowing() const {
    return std::ranges::any_of(Sources, [](const auto& source) { return source->IsShowing.load(); });
}

Shared<ADSourceBase> ADLocationBase::CurrentSource() const {
    const auto ready = std::ranges::find_if(Sources, &ADSourceBase::IsReady);
    return ready != Sources.end() ? *ready : nullptr;
}

void ADLocationBase::Init(Arguments args) {
    const ADLocationParam* param = args.empty() ? nullptr : args.front().TryGet<ADLocationParam>();
    if (!param) return;

    Key = param->Key;
    Sources.Clear();
    for (const std::string& unitId : param->IdList) {
        const Shared<ADSourceBase> source = NewSource();
        source->Location = this;
        // Read before Add, so the first source gets 0 + 1 = 1.
        source->Index = Sources.Count() + 1;
        source->Key = Key;
        // Attached before Init because a source may raise OnInited inside that call, as the
        // simulated one does.
        source->OnInited += RelayTo(*this, OnInited);
        source->OnLoaded += RelayTo(*this, OnLoaded);
        source->OnShowed += RelayTo(*this, OnShowed);
        source->OnCloseed += RelayTo(*this, OnClosed);
        source->OnResult += RelayTo(*this, OnResult);
        source->Init(std::array{Value(unitId)});
        Sources.Add(source);
    }
}

void ADLocationBase::Load(Completion onDone) {
    for (const auto& source : Sources) source->Load(onDone);
}

void ADLocationBase::Show(Completion onDone) {
    if (const auto source = CurrentSource()) return source->Show(std::move(onDone));

    // The copies given to the sources share one flag. If three units answer failed, loaded,
    // loaded, the first leaves the flag alone, the second sets it and shows, and the third finds
    // it set.
    const auto showOnce = [this, onDone, isShown = std::make_shared<std::atomic<bool>>(false)](bool isLoaded) {
        const auto source = CurrentSource();
        if (isLoaded && source && !isShown->exchange(true)) source->Show(onDone);
    };
    Load({this, showOnce});
}

void ADLocationBase::Close() {
    if (const auto source = CurrentSource()) source->Close();
}

}  // namespace Tavo::AD
