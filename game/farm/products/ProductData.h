#pragma once

#include <string>

#include "engine/base/maths/Vector3.h"
#include "engine/base/object/Object.h"

namespace Tavo::Game {

/// The saved form of one product, on the ground or in the train.
class ProductData : public Object {
public:
    std::string Type;
    Vector3 Position;  ///< In the world; unused in the train.

    ProductData() = default;
    explicit ProductData(std::string type, Vector3 position = {}) : Type(std::move(type)), Position(position) {}

    /// Its JSON, as the mapper writes the members, made again only when they have changed: every moment that the
    /// game saves writes each product on the ground.
    const std::string& Json() const;

    static void Describe(TypeBuilder<ProductData>& type);

private:
    mutable std::string _json;
    mutable std::string _jsonType;
    mutable Vector3 _jsonPosition;
};

}  // namespace Tavo::Game
