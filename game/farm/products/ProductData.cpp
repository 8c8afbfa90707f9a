#include "game/farm/products/ProductData.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavo::Game {

void ProductData::Describe(TypeBuilder<ProductData>& type) {
    type.Field("Type", &ProductData::Type).Field("Position", &ProductData::Position);
}

}  // namespace Tavo::Game
