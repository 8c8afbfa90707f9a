/*
 * Attaches values to any target from outside, in one shared table keyed by target and then by key.
 * Entries stay until they are removed.
 */
#include "game/core/data/ObjectParam.h"

#include "engine/base/containers/Dictionary.h"

namespace Tavo::Game {

namespace ObjectParam {

namespace {

Engine::Dictionary<Value, Engine::Dictionary<Value, Value>> paramsByTarget;

}  // namespace

void SetParam(const Value& target, const Value& key, Value value) {
    // The first value makes the target's table; a later one under the same key replaces the
    // earlier.
    paramsByTarget.FindOrAdd(target).Set(key, std::move(value));
}

Value GetParam(const Value& target, const Value& key) {
    const auto* params = paramsByTarget.Find(target);
    const Value* value = params ? params->Find(key) : nullptr;
    // A stored null therefore reads the same as a missing key.
    return value ? *value : nullptr;
}

void RemoveParam(const Value& target, const Value& key) {
    auto* params = paramsByTarget.Find(target);
    // Removing the last key drops the target's empty table as well; `params` must not be used
    // after that.
    if (params && params->Remove(key) && params->IsEmpty()) RemoveParam(target);
}

void RemoveParam(const Value& target) { paramsByTarget.Remove(target); }

}  // namespace ObjectParam

}  // namespace Tavo::Game
