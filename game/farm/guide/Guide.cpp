/*
 * Takes a tutorial step from its conditions to a saved flag. In each frame an unfinished step
 * first tests whether it is complete, and then shows or hides its markers and points the train's
 * arrow. Completing it saves the flag, runs the callback, hides the markers and announces the key.
 * The static functions answer for a step by name or number: completion comes from the saved flags,
 * which are cached in GuideStateDic, but showing can be answered only for a step that is enabled.
 */
#include "game/farm/guide/Guide.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"
#include "framework/data/store/SaveData.h"
#include "game/ads/SDKUtil.h"
#include "game/farm/guide/GuideCondition.h"
#include "game/farm/guide/GuideKeyDefine.h"
#include "game/farm/train/Train.h"

namespace Tavo::Game {

namespace {

namespace SaveData = Data::Persistent::SaveData;

// True for an empty list. A caller for which no conditions must not mean yes has to test for that
// first, as CheckComplete does. The entries must not be null.
bool AllHold(const List<Shared<GuideCondition>>& conditions) {
    return std::ranges::all_of(conditions, &GuideCondition::Check);
}

/// The level's steps are enabled before it has a player.
void PointArrowAt(Ref<Transform> target) {
    if (const Ref<Train> train = GuideCondition::PlayerTrain()) train->ArrowTarget = target;
}

}  // namespace

const Dictionary<int, std::string>& Guide::GuideKeyDefineDic() {
    static const auto keys = [] {
        Dictionary<int, std::string> byNumber;
        // Two names for one number: the first keeps it.
        for (const auto& [name, number] : GuideKeyDefine::Names)
            if (!byNumber.ContainsKey(number)) byNumber.Add(number, GetGuideKey(std::string(name)));
        return byNumber;
    }();
    return keys;
}

// "Sow" becomes "Guide_Sow", while "GuideSow" stays as it is. A key that has been through here
// comes out unchanged, so the functions below may convert it again.
std::string Guide::GetGuideKey(const std::string& key) { return key.starts_with("Guide") ? key : "Guide_" + key; }

std::optional<std::string> Guide::GetGuideKey(int keyDefine) {
    const std::string* key = GuideKeyDefineDic().Find(keyDefine);
    return key ? std::optional(*key) : std::nullopt;
}

bool Guide::IsGuideComplete(const std::string& key) {
    const std::string saveKey = GetGuideKey(key);
    if (const bool* cached = GuideStateDic.Find(saveKey)) return *cached;
    // A flag that is not set is cached as false too. Later changes therefore have to go through
    // SetSaveGuideState, which updates the store and the cache together.
    return GuideStateDic.Add(saveKey, SaveData::GetValue(saveKey, false));
}

bool Guide::IsGuideComplete(int keyDefine) {
    const auto key = GetGuideKey(keyDefine);
    // A number without a name counts as not complete.
    return key && IsGuideComplete(*key);
}

bool Guide::IsGuideShow(const std::string& key) {
    const Ref<Guide>* step = GuideDic.Find(GetGuideKey(key));
    // CheckShow evaluates the conditions now, rather than telling what the last refresh showed.
    return step && (*step)->CheckShow();
}

bool Guide::IsGuideShow(int keyDefine) {
    const auto key = GetGuideKey(keyDefine);
    return key && IsGuideShow(*key);
}

List<DropdownItem> Guide::GetDefineKeys() { return GuideKeyDefine::GetDefineKeys(); }

const std::string& Guide::SaveKey() const {
    // Converted once and then kept, so Key must not change after the first use.
    if (_saveKey.empty()) _saveKey = GetGuideKey(Key);
    return _saveKey;
}

bool Guide::SaveGuideState() const {
    // Asked in every frame, so a flag that has been read costs no copy of its key.
    const bool* cached = GuideStateDic.Find(SaveKey());
    return cached ? *cached : IsGuideComplete(SaveKey());
}

void Guide::SetSaveGuideState(bool isComplete) {
    // Only a flag that has been read can be skipped; otherwise the value is written even if the
    // store holds the same.
    if (const bool* cached = GuideStateDic.Find(SaveKey()); cached && *cached == isComplete) return;
    SaveData::SetValue(SaveKey(), isComplete);
    GuideStateDic.Set(SaveKey(), isComplete);
}

// The name has to match the one that Describe registers, and so does the one in CompleteMethod.
const MethodInfo* Guide::RefreshMethod() const { return GetType().FindMethod("Refresh"); }

const MethodInfo* Guide::CompleteMethod() const { return GetType().FindMethod("Complete"); }

void Guide::OnEnabled() {
    EntityBase::OnEnabled();
    if (!GuideDic.ContainsKey(Key)) GuideDic.Add(Key, this);
    // Comes before the return, so that a step completed earlier still gets its markers switched
    // off.
    Refresh();
    if (IsComplete()) return;
    for (const GameEvent event : CompleteEventList) {
        Events::Sirrel::Listen(event, Ref(this), CompleteMethod());
        Events::Sirrel::Listen(event, Ref(this), RefreshMethod());
    }
}

void Guide::OnDisabled() {
    EntityBase::OnDisabled();
    GuideDic.Remove(Key);
    for (const GameEvent event : CompleteEventList) {
        Events::Sirrel::Remove(event, Ref(this), CompleteMethod());
        Events::Sirrel::Remove(event, Ref(this), RefreshMethod());
    }
}

void Guide::OnFrame() {
    if (IsComplete()) return;
    // Complete sets the flag, so the refresh after it already finds the step finished.
    if (CheckComplete()) Complete();
    Refresh();
}

void Guide::Refresh() {
    const bool show = CheckShow();
    // A step that doesn't show leaves the arrow alone, since another step may have pointed it.
    if (show) {
        ShowCallback.Invoke();
        PointArrowAt(ArrowTarget);
    }
    for (const auto& marker : GuideList)
        if (marker) marker->SetActive(show);
}

bool Guide::CheckShow() const { return !IsComplete() && AllHold(ShowConditionList); }

bool Guide::CheckComplete() const {
    return IsComplete() || (!CompleteConditionList.IsEmpty() && AllHold(CompleteConditionList));
}

void Guide::Complete() {
    if (IsComplete()) return;
    // The flag comes first. If the callback or a listener calls Complete again, that call returns
    // at once, and the refresh below hides the markers.
    SetSaveGuideState(true);
    CompleteCallback.Invoke();
    Refresh();
    Dispatch(GameEvent::CompleteGuide, Key);
    // A step that has just begun to show points it again in its next frame.
    PointArrowAt(nullptr);

    if (EventParam.empty())
        SDKUtil::Event(EventKey);
    else
        SDKUtil::Event(EventKey, {EventParam, EventValue});
}

void Guide::Describe(TypeBuilder<Guide>& type) {
    type.Base<EntityBase>()
        .Field("Key", &Guide::Key)
        .Field("ArrowTarget", &Guide::ArrowTarget)
        .Field("GuideList", &Guide::GuideList)
        .Field("ShowConditionList", &Guide::ShowConditionList)
        .Field("CompleteConditionList", &Guide::CompleteConditionList)
        .Field("CompleteEventList", &Guide::CompleteEventList)
        .Field("ShowCallback", &Guide::ShowCallback)
        .Field("CompleteCallback", &Guide::CompleteCallback)
        .Field("EventKey", &Guide::EventKey)
        .Field("EventParam", &Guide::EventParam)
        .Field("EventValue", &Guide::EventValue)
        .Method("Refresh", &Guide::Refresh, ListenAttribute{GameEvent::CompleteGuide})
        .Method("Complete", &Guide::Complete);
}

}  // namespace Tavo::Game
