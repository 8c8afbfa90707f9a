#pragma once

#include "game/core/save/SaveInfoBase.h"

namespace Tavo::Game {

/// The base of a saved record TInfo that is keyed by a text: "ProductInfo_Hay".
template <class TInfo>
class SaveInfoDic : public SaveInfoBase {
public:
    /// The records that have been asked for.
    static inline Dictionary<std::string, Shared<TInfo>> InfoDic;

    std::string Key;

    static std::string GetSaveKey(const std::string& key, bool saveByLevel = false) {
        return JoinSaveKey(TypeOf<TInfo>(), key, saveByLevel);
    }
    /// The same object for the whole run, unless it is asked for by level.
    static Shared<TInfo> GetInfo(const std::string& key, bool saveByLevel = false) {
        return GetCached(InfoDic, key, saveByLevel);
    }
    static void SaveAll() { SaveEach(InfoDic); }

    /// Runs on every record that is loaded or made. An override calls the base first.
    virtual void Init(const std::string& key) {
        Key = key;
        SaveKey = OwnSaveKey();
    }

    static void Describe(TypeBuilder<SaveInfoDic>& type) {
        type.template Base<SaveInfoBase>().Field("Key", &SaveInfoDic::Key);
    }

protected:
    SaveInfoDic() = default;

private:
    std::string OwnSaveKey() const final { return GetSaveKey(Key, SaveByLevel()); }
};

}  // namespace Tavo::Game
