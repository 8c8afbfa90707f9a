#pragma once

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {
class Sprite;
}  // namespace Tavo::inline Engine

namespace Tavo::Game {

class ItemBase;

/// How the buff page presents one rewarded buff.
class BuffItemData : public Object {
public:
    const Engine::Type* Type = nullptr;  ///< The buff's class, which the general settings read from the template.
    Ref<ItemBase> Template;              ///< Carries an ItemRvBuff.
    Shared<Sprite> Icon;
    std::string Description;

    static void Describe(TypeBuilder<BuffItemData>& type);
};

}  // namespace Tavo::Game
