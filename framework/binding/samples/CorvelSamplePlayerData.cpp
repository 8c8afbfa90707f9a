/*
 * Names the data members for reflection. Lookups by name depend on these strings, so changing one
 * breaks them.
 */
#include "framework/binding/samples/CorvelSamplePlayerData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Sample {

void CorvelSamplePlayerData::Describe(TypeBuilder<CorvelSamplePlayerData>& type) {
    type.Field("Name", &CorvelSamplePlayerData::Name)
        .Field("Exp", &CorvelSamplePlayerData::Exp)
        .Field("Stat", &CorvelSamplePlayerData::Stat)
        .Field("PlayTime", &CorvelSamplePlayerData::PlayTime);
}

}  // namespace Tavo::Sample
