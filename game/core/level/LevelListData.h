#pragma once

#include "engine/base/value/Value.h"

namespace Tavo::Game {

class Level;

/// The levels that are drawn at random once the numbered ones run out.
struct LevelListData {
    /// The first level number that comes from the list; 0 or less for none.
    int StartRandIndex = -1;
    List<Ref<Level>> RandList;

    bool EnableRandLevel() const { return StartRandIndex > 0; }
    int Count() const { return RandList.Count(); }
    bool Covers(int levelIndex) const { return EnableRandLevel() && levelIndex >= StartRandIndex; }

    static void Describe(TypeBuilder<LevelListData>& type);
};

}  // namespace Tavo::Game
