#pragma once

#include <string>

#include "engine/base/value/Value.h"

namespace Tavo::Sample {

/// Plain player data, published member by member by a type binder.
class CorvelSamplePlayerData : public Object {
public:
    std::string Name;
    int Exp = 0;
    float Stat = 0;
    float PlayTime = 0;  ///< Seconds.

    static void Describe(TypeBuilder<CorvelSamplePlayerData>& type);
};

}  // namespace Tavo::Sample
