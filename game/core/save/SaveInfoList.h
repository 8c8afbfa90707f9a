#pragma once

#include "game/core/save/SaveInfoBase.h"

namespace Tavo::Game {

/// The base of a saved record TInfo that is keyed by a number: "OrderInfo_2".
template <class TInfo>
class SaveInfoList : public SaveInfoBase {
public:
    /// The records that have been asked for.
    static inline Dictionary<int, Shared<TInfo>> InfoDic;

    int Index = 0;

    static std::string GetSaveKey(int index, bool saveByLevel = false) {
        return JoinSaveKey(TypeOf<TInfo>(), std::to_string(index), saveByLevel);
    }
    /// The same object for the whole run, unless it is asked for by level.
    static Shared<TInfo> GetInfo(int index, bool saveByLevel = false) { return GetCached(InfoDic, index, saveByLevel); }
    static void SaveAll() { SaveEach(InfoDic); }
    /// Forgets the cached records; the stored ones stay.
    static void Clear() {
        InfoDic.Clear();
        SaveAll();
    }

    /// Null at index 0 and below.
    virtual Shared<TInfo> PreviousInfo() const { return Index > 0 ? GetInfo(Index - 1) : nullptr; }
    virtual Shared<TInfo> NextInfo() const { return GetInfo(Index + 1); }

    /// Runs on every record that is loaded or made. An override calls the base first.
    virtual void Init(int index) {
        Index = index;
        SaveKey = OwnSaveKey();
    }

    static void Describe(TypeBuilder<SaveInfoList>& type) {
        type.template Base<SaveInfoBase>().Field("Index", &SaveInfoList::Index);
    }

protected:
    SaveInfoList() = default;

private:
    std::string OwnSaveKey() const final { return GetSaveKey(Index, SaveByLevel()); }
};

}  // namespace Tavo::Game
