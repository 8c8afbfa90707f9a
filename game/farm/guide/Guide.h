#pragma once

#include <optional>
#include <string>

#include "engine/scene/events/AuthoredEvent.h"
#include "game/core/entity/EntityBase.h"

namespace Tavo::Game {

class GuideCondition;

/// One step of the tutorial. It shows while its conditions hold, until it is completed once and for all.
class Guide : public EntityBase {
public:
    std::string Key;             ///< Saved with "Guide_" in front, unless it begins with "Guide".
    Ref<Transform> ArrowTarget;  ///< Where the train's arrow points. Of the steps that show, the last to refresh wins.
    List<Ref<SceneObject>> GuideList;  ///< Active exactly while it shows.

    List<Shared<GuideCondition>> ShowConditionList;      ///< All must hold; with none, it shows.
    List<Shared<GuideCondition>> CompleteConditionList;  ///< All must hold; with none, only an event completes it.
    List<GameEvent> CompleteEventList;  ///< Any of them completes it, as the conditions do, even while it is hidden.

    AuthoredEvent<> ShowCallback;  ///< In every frame in which it shows.
    AuthoredEvent<> CompleteCallback;

    // The analytics event for its completion; the parameter is optional.
    std::string EventKey;
    std::string EventParam;
    std::string EventValue;

    /// The enabled steps, by `Key` as it is written.
    static inline Dictionary<std::string, Ref<Guide>> GuideDic;
    /// The saved flags that have been read.
    static inline Dictionary<std::string, bool> GuideStateDic;
    /// The guide key of each number in GuideKeyDefine.
    static const Dictionary<int, std::string>& GuideKeyDefineDic();

    static std::string GetGuideKey(const std::string& key);
    static std::optional<std::string> GetGuideKey(int keyDefine);
    static bool IsGuideComplete(const std::string& key);
    static bool IsGuideComplete(int keyDefine);
    /// Finds only steps whose `Key` begins with "Guide".
    static bool IsGuideShow(const std::string& key);
    static bool IsGuideShow(int keyDefine);
    static List<DropdownItem> GetDefineKeys();

    const std::string& SaveKey() const;
    bool SaveGuideState() const;
    /// Reaches the device with the store's next flush.
    void SetSaveGuideState(bool isComplete);
    bool IsComplete() const { return SaveGuideState(); }

    const MethodInfo* RefreshMethod() const;
    const MethodInfo* CompleteMethod() const;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    virtual void Refresh();
    virtual bool CheckShow() const;
    virtual bool CheckComplete() const;
    /// Announces `GameEvent::CompleteGuide` with the key. Does nothing the second time.
    virtual void Complete();

    static void Describe(TypeBuilder<Guide>& type);

private:
    mutable std::string _saveKey;
};

}  // namespace Tavo::Game
