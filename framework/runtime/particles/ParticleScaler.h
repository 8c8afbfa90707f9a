#pragma once

#include "engine/base/maths/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Script.h"

namespace Tavo::Particle {

/// Notes a scale on an effect for whoever spawns it. It does nothing by itself.
class ParticleScaler : public Script {
public:
    Vector3 ScaleVector;
    float ScaleValue = 0;

    static void Describe(TypeBuilder<ParticleScaler>& type) {
        type.Base<Script>()
            .Field("ScaleVector", &ParticleScaler::ScaleVector)
            .Field("ScaleValue", &ParticleScaler::ScaleValue);
    }
};

}  // namespace Tavo::Particle
