/*
 * Holds one end of a tween as a value plus the mode that tells how to get it: stored, drawn at
 * random or asked of a getter. SetValue, SetRandom and SetGetter store their data and switch the
 * mode in one step, and GetValue then goes by the mode. For assets there is a short form, where a
 * bare value or the word Current stands for the whole end; AddEndValueForms has to run before such
 * assets are read.
 */
#include "framework/tween/core/tweener/TweenValue.h"

#include "engine/assets/AssetReader.h"
#include "framework/tween/core/util/RandomUtil.h"

namespace Tavo::Velora {
namespace {

bool ReadBareEndValue(const AssetReader& reader, const AssetNode& node, ValueRef target) {
    const Type& type = target.GetType();
    const auto isOwnField = [&](const AssetNode& entry) { return type.FindField(entry.Key) != nullptr; };
    // A map with even one key that names a field of the end value, such as Mode, is the long form
    // and is refused before anything is written. A map with other keys is taken as the value
    // itself.
    if (node.IsMap() && std::ranges::any_of(node.Items, isOwnField)) return false;

    // Only the unquoted word counts, so a string tween can still end in the text Current by
    // quoting it.
    const bool isCurrent = node.IsScalar() && !node.IsQuoted && node.Text == "Current";
    type.FindField("Mode")->In(target).As<TweenValueMode>() =
        isCurrent ? TweenValueMode::Current : TweenValueMode::Value;
    if (!isCurrent) reader.Read(node, type.FindField("Value")->In(target));
    return true;
}

}  // namespace

template <class TValue>
bool TweenValue<TValue>::SupportRandom() {
    return RandomUtil::Drawable<TValue>;
}

template <class TValue>
TValue TweenValue<TValue>::Random([[maybe_unused]] const TValue& from, [[maybe_unused]] const TValue& to) {
    if constexpr (RandomUtil::Drawable<TValue>)
        return RandomUtil::Draw(from, to);
    else
        return {};
}

template <class TValue>
TValue TweenValue<TValue>::GetValue() const {
    switch (Mode) {
        case TweenValueMode::Value:
        case TweenValueMode::Current: return Value;
        case TweenValueMode::Random:
        case TweenValueMode::RandomEachLoop: return GetRandomValue();
        case TweenValueMode::Func: return ValueGetter();
    }
    // Reached only when Mode holds a number outside the enum, as each case above returns.
    return ZeroValue<TValue>();
}

template <class TValue>
TweenValue<TValue>& TweenValue<TValue>::SetMode(TweenValueMode mode) {
    Mode = mode;
    return *this;
}

template <class TValue>
TweenValue<TValue>& TweenValue<TValue>::SetValue(const TValue& value) {
    Value = value;
    return SetMode(TweenValueMode::Value);
}

template <class TValue>
TweenValue<TValue>& TweenValue<TValue>::SetRandom(TweenValueMode mode, const TValue& from, const TValue& to) {
    RandomFrom = from;
    RandomTo = to;
    return SetMode(mode);
}

template <class TValue>
TweenValue<TValue>& TweenValue<TValue>::SetGetter(Delegate<TValue()> getter) {
    ValueGetter = std::move(getter);
    return SetMode(TweenValueMode::Func);
}

template <class TValue>
void TweenValue<TValue>::Reset() {
    Reset(ZeroValue<TValue>());
}

template <class TValue>
void TweenValue<TValue>::Reset(const TValue& defaultValue) {
    ValueGetter = nullptr;
    // SetValue also puts the mode back to Value. With a default of 5, the random range becomes 0
    // to 5.
    SetValue(defaultValue);
    RandomTo = defaultValue;
    RandomFrom = ZeroValue<TValue>();
}

template <class TValue>
void TweenValue<TValue>::Describe(TypeBuilder<TweenValue>& type) {
    type.Field("Mode", &TweenValue::Mode)
        .Field("Value", &TweenValue::Value)
        .Field("RandomFrom", &TweenValue::RandomFrom)
        .Field("RandomTo", &TweenValue::RandomTo);
}

// The member templates are defined in this source, so other sources can link only against the
// types instantiated here.
#define TAVO_INSTANTIATE(TValue, EndValue, Kind) template class TweenValue<TValue>;
TAVO_TWEEN_VALUE_TYPES(TAVO_INSTANTIATE)

void AddEndValueForms() {
#define TAVO_TYPE_OF(TValue, EndValue, Kind) &TypeOf<EndValue>(),
    // One reader serves all the types, because it finds Mode and Value by name through the
    // reflected type.
    for (const Type* type : {TAVO_TWEEN_VALUE_TYPES(TAVO_TYPE_OF)}) AssetReader::AddForm(*type, ReadBareEndValue);
}

}  // namespace Tavo::Velora
