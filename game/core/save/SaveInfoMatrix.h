#pragma once

#include "game/core/save/SaveInfoBase.h"

namespace Tavo::Game {

/// The base of a saved record TInfo that is keyed by a grid cell: "CellInfo_3_4".
template <class TInfo>
class SaveInfoMatrix : public SaveInfoBase {
public:
    int X = 0;
    int Y = 0;

    static std::string GetSaveKey(int x, int y, bool saveByLevel = false) {
        return JoinSaveKey(TypeOf<TInfo>(), std::to_string(x) + "_" + std::to_string(y), saveByLevel);
    }
    /// There is no cache: each call gives another object, and the last to be saved wins.
    static Shared<TInfo> GetInfo(int x, int y, bool saveByLevel = false) {
        return LoadOrCreate<TInfo>(GetSaveKey(x, y, saveByLevel), x, y);
    }

    /// Runs on every record that is loaded or made. An override calls the base first.
    virtual void Init(int x, int y) {
        X = x;
        Y = y;
        SaveKey = OwnSaveKey();
    }

    static void Describe(TypeBuilder<SaveInfoMatrix>& type) {
        type.template Base<SaveInfoBase>().Field("X", &SaveInfoMatrix::X).Field("Y", &SaveInfoMatrix::Y);
    }

protected:
    SaveInfoMatrix() = default;

private:
    std::string OwnSaveKey() const final { return GetSaveKey(X, Y, SaveByLevel()); }
};

}  // namespace Tavo::Game
