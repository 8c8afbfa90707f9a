/*
 * Converts boxed values between plain and scrambled types that are known only at run time. Two
 * maps, built on first use, pair the types in each direction, and the second is the first
 * reversed. A converter looks up the value's type, then calls by name one of the static methods
 * that Scrambled::Describe registers. A value whose type has no entry passes through unchanged.
 */
#include "framework/security/scrambled/AntiCheatExtension.h"

#include "framework/security/scrambled/Scrambled.h"

namespace Tavo::Security::inline AntiCheatExtension {
namespace {

using TypeMap = Dictionary<const Type*, const Type*>;

const Type* LookUp(const TypeMap& map, const Type& type) {
    // Keys are type addresses, so a lookup relies on there being one Type object for each type,
    // the one that TypeOf gives.
    const auto* found = map.Find(&type);
    return found ? *found : nullptr;
}

Value Call(const Type& scrambled, std::string_view method, const Value& argument) {
    // The result of FindMethod is used unchecked, so `method` must match a name registered in
    // Scrambled::Describe. Rename the two together.
    return scrambled.FindMethod(method)->Invoke({}, {&argument, 1});
}

}  // namespace

const TypeMap& AntiCheatTypeDic() {
#define TAVO_PAIR_SCRAMBLED(name, TPlain) {&TypeOf<TPlain>(), &TypeOf<name>()},
    static const TypeMap map = {TAVO_SCRAMBLED_TYPES(TAVO_PAIR_SCRAMBLED)};
    return map;
}

const TypeMap& SourceTypeDic() {
    static const TypeMap map = [] {
        TypeMap reversed;
        for (const auto& [plain, scrambled] : AntiCheatTypeDic()) reversed.Add(scrambled, plain);
        return reversed;
    }();
    return map;
}

bool IsAntiCheatValue(const Type& type) { return type.IsA(TypeOf<IAntiCheatValue>()); }
const Type* SourceType(const Type& type) { return LookUp(SourceTypeDic(), type); }
const Type* AntiCheatType(const Type& type) { return LookUp(AntiCheatTypeDic(), type); }

Value DefaultSourceValue(const Type& type) {
    const Type* plain = SourceType(type);
    return plain ? plain->Create() : Value();
}

Value DefaultAntiCheatValue(const Type& type) { return TryParseAntiCheatValue(DefaultSourceValue(type)); }

Value TryParseSourceValue(const Value& obj) {
    return !obj.IsNull() && SourceType(obj) ? Call(obj.GetType(), "TryParseSource", obj) : obj;
}

Value TryParseAntiCheatValue(const Value& obj) {
    const Type* scrambled = obj.IsNull() ? nullptr : AntiCheatType(obj);
    return scrambled ? Call(*scrambled, "TryParseAntiCheat", obj) : obj;
}

Value TryParseAntiCheatValue(const Value& obj, const Type& targetType) {
    const Type* plain = SourceType(targetType);
    // Unscrambling comes first because ChangeType works on plain values. A cInt of 5 with cFloat
    // as target becomes the int 5, then the float 5, then a cFloat.
    return plain ? TryParseAntiCheatValue(ChangeType(TryParseSourceValue(obj), *plain)) : obj;
}

}  // namespace Tavo::Security::inline AntiCheatExtension
