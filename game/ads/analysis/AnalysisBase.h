#pragma once

#include "engine/base/containers/Dictionary.h"
#include "engine/base/value/Value.h"

namespace Tavo::Analysis {

enum class MissionType {
    Unknown = -1,
    Guide = 0,
    Daily = 1,
    Weekly = 2,
    Monthly = 3,
    Activity = 4,
    Story = 5,
    Challenge = 6,
    Other = 100
};
enum class GenderType { Unknown = -1, Male = 0, Female = 1 };
enum class AccountType { Default = 0, QQ = 1, WeChat = 2, Google = 3, Other = 999 };

/// An analytics channel; by itself, one that records nothing.
class AnalysisBase {
public:
    virtual ~AnalysisBase() = default;

    virtual void Init() {}
    virtual void End() {}

    virtual void SetAccount(const std::string& /*uid*/, const std::string& /*nickName*/, AccountType /*type*/) {}
    virtual void SetServer(const std::string& /*server*/) {}
    virtual void SetLevel(int /*level*/) {}
    virtual void SetGender(GenderType /*gender*/) {}
    virtual void SetAge(int /*age*/) {}

    virtual void Reward(double /*amount*/, const std::string& /*reason*/) {}
    virtual void Use(const std::string& /*itemName*/, int /*amount*/) {}

    virtual void LevelStart(const std::string& /*level*/) {}
    virtual void LevelCompleted(const std::string& /*level*/) {}
    virtual void LevelFailed(const std::string& /*level*/) {}
    virtual void LevelSkipped(const std::string& /*level*/) {}
    virtual void LevelRevived(const std::string& /*level*/) {}

    virtual void MissionStart(const std::string& /*mission*/, MissionType /*type*/) {}
    virtual void MissionCompleted(const std::string& /*mission*/) {}
    virtual void MissionFailed(const std::string& /*mission*/, const std::string& /*reason*/) {}

    virtual void Event(const std::string& /*eventID*/, const Dictionary<std::string, Value>& /*args*/) {}
    /// Puts the common fields before the names and values of `args`, which stores the first launch's date and version,
    /// and returns them all. It sends nothing.
    List<Value> Event(const std::string& eventID, const List<Value>& args = {});
};

}  // namespace Tavo::Analysis
