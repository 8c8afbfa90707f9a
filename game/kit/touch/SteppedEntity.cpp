/*
 * Describes UpdateMode to reflection once, for the subclasses that name SteppedEntity as their
 * Base.
 */
#include "game/kit/touch/SteppedEntity.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void SteppedEntity::Describe(TypeBuilder<SteppedEntity>& type) {
    type.Base<EntityBase>().Field("UpdateMode", &SteppedEntity::UpdateMode);
}

}  // namespace Tavo::Game
