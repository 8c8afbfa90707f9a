#pragma once

#include <string>

#include "engine/scene/Script.h"
#include "engine/ui/text/Text.h"

namespace Tavo::Sample {

/// Three values for property binders to write, shown in the first label below it, separated by tabs.
class PropertyBinderTestData : public Script {
public:
    Ref<Engine::Text> Text;
    std::string StrValue;
    int IntValue = 0;
    float FloatValue = 0;

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(TypeBuilder<PropertyBinderTestData>& type);
};

}  // namespace Tavo::Sample
