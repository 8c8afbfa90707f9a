#pragma once

#include "engine/scene/Script.h"

namespace Tavo::Test {

/// Burns time each frame on a sum of `Count` numbers, to see how the game copes with a slow machine.
class LowPerformace : public Script {
public:
    int Count = 5000000;

    /// The last sum, wrapped to 32 bits.
    int Sum() const { return _sum; }
    void OnFrame() override;

    static void Describe(TypeBuilder<LowPerformace>& type);

private:
    int _sum = 0;
};

}  // namespace Tavo::Test
