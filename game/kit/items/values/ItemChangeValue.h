#pragma once

#include "engine/base/Numeric.h"
#include "engine/base/text/NumberText.h"
#include "engine/ui/text/RichText.h"
#include "framework/runtime/util/RandUtil.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

enum class ItemValueChangeMode { Add = 0, Reduce = 1, Multiply = 2, Divide = 3 };
TAVO_ENUM(ItemValueChangeMode, Add, Reduce, Multiply, Divide)

enum class ItemValueMode {
    Value = 0,   ///< `Value` itself.
    Random = 1,  ///< Drawn from `RandomValue` at each `Init`.
};
TAVO_ENUM(ItemValueMode, Value, Random)

/// Adds to, takes from, multiplies or divides a number of the target, and shows the change as a signed text. A
/// subclass reads and writes the number.
///
/// Dividing by 0 leaves the target's number as it is.
template <class TTarget>
class ItemChangeValue : public ItemBaseOf<TTarget> {
public:
    ItemValueChangeMode ChangeMode = ItemValueChangeMode::Add;
    /// The signs of a raising sum, a lowering sum, a product and a quotient.
    List<std::string> ChangePrefix{"+", "-", "x", "÷"};
    ItemValueMode ValueMode = ItemValueMode::Value;
    float Value = 1;
    Vector2 RandomValue{0, 1};
    bool ClampMin = true;
    float MinValue = 0;  ///< Also where `OnNotEnough` draws the line, clamped or not.
    bool ClampMax = false;
    float MaxValue = 1;
    bool RoundToInt = true;  ///< Halves go to the even neighbour.
    Ref<SceneObject> NegativeRender;
    Ref<SceneObject> PositiveRender;
    Ref<RichText> TextValue;
    float ShowFactor = 1;  ///< Applied to the number shown only.
    bool ShowToInt = false;
    int ShowDecimalPlaces = 2;  ///< 0 or less shows as many as the number needs.

    float CurrentValue = 0;
    float CurrentRandomValue = 0;
    std::string CurrentStrValue;

    void Init() override {
        ItemBaseOf<TTarget>::Init();
        if (ValueMode == ItemValueMode::Random) {
            Value = 0;
            CurrentRandomValue = Util::RandFloat(RandomValue);
        }
        Refresh();
    }

    void Refresh() override {
        CurrentValue = GetValue();
        CurrentStrValue = GetStrValue();
        if (TextValue) TextValue->SetContent(CurrentStrValue);
        RefreshShowObj();
    }

    virtual float GetValue(Ref<TTarget> target) = 0;
    virtual void SetValue(Ref<TTarget> target, float value) = 0;

    /// The operand in force.
    virtual float GetValue() { return ValueMode == ItemValueMode::Random ? CurrentRandomValue + Value : Value; }

    /// Clamps and rounds a result.
    virtual float ProcessValue(float value) {
        if (ClampMin) value = std::max(value, MinValue);
        if (ClampMax) value = std::min(value, MaxValue);
        return RoundToInt ? RoundHalfEven(value) : value;
    }

    virtual std::string GetStrValue() {
        const float shown = std::abs(CurrentValue * ShowFactor);
        std::string number;
        if (ShowToInt)
            number = FormatNumber(RoundTo<std::int64_t>(shown));
        else if (ShowDecimalPlaces > 0)
            number = FormatNumber(shown, "F" + std::to_string(ShowDecimalPlaces));
        else
            number = FormatNumber(shown);
        return ChangePrefix[SignIndex()] + number;
    }

    /// Shows the look of a lowering change or of a raising one.
    virtual void RefreshShowObj() {
        const bool lowers = IsLowering();
        if (NegativeRender) NegativeRender->SetActive(lowers);
        if (PositiveRender) PositiveRender->SetActive(!lowers);
    }

    virtual void OnTargetEffectValue(Ref<TTarget> target) {
        if (!target) return;
        // A quotient by 0 is no number, and would spoil the target's for good.
        if (ChangeMode == ItemValueChangeMode::Divide && CurrentValue == 0) return;

        const float value = GetValue(target);
        const float result = Apply(value);
        if (value > result && result < MinValue) OnNotEnough(target);
        const float processed = ProcessValue(result);
        SetValue(target, processed);
        if (value > processed) OnReduce(target);
        if (value < processed) OnAdd(target);
    }

    virtual void OnAdd([[maybe_unused]] Ref<TTarget> target) {}
    virtual void OnReduce([[maybe_unused]] Ref<TTarget> target) {}
    /// The change would take the number below `MinValue`.
    virtual void OnNotEnough([[maybe_unused]] Ref<TTarget> target) {}

    static void Describe(TypeBuilder<ItemChangeValue>& type) {
        type.template Base<ItemBaseOf<TTarget>>()
            .Field("ChangeMode", &ItemChangeValue::ChangeMode)
            .Field("ChangePrefix", &ItemChangeValue::ChangePrefix)
            .Field("ValueMode", &ItemChangeValue::ValueMode)
            .Field("Value", &ItemChangeValue::Value)
            .Field("RandomValue", &ItemChangeValue::RandomValue)
            .Field("ClampMin", &ItemChangeValue::ClampMin)
            .Field("MinValue", &ItemChangeValue::MinValue)
            .Field("ClampMax", &ItemChangeValue::ClampMax)
            .Field("MaxValue", &ItemChangeValue::MaxValue)
            .Field("RoundToInt", &ItemChangeValue::RoundToInt)
            .Field("NegativeRender", &ItemChangeValue::NegativeRender)
            .Field("PositiveRender", &ItemChangeValue::PositiveRender)
            .Field("TextValue", &ItemChangeValue::TextValue)
            .Field("ShowFactor", &ItemChangeValue::ShowFactor)
            .Field("ShowToInt", &ItemChangeValue::ShowToInt)
            .Field("ShowDecimalPlaces", &ItemChangeValue::ShowDecimalPlaces);
    }

protected:
    void OnTargetEffect(Ref<TTarget> target) override { OnTargetEffectValue(target); }

    bool IsLowering() const {
        return CurrentValue < 0 || (CurrentValue > 0 && (ChangeMode == ItemValueChangeMode::Reduce ||
                                                         ChangeMode == ItemValueChangeMode::Divide));
    }

private:
    int SignIndex() const {
        switch (ChangeMode) {
            case ItemValueChangeMode::Add: return CurrentValue >= 0 ? 0 : 1;
            case ItemValueChangeMode::Reduce: return CurrentValue >= 0 ? 1 : 0;
            case ItemValueChangeMode::Multiply: return 2;
            case ItemValueChangeMode::Divide: return 3;
        }
        return 0;
    }

    float Apply(float value) const {
        switch (ChangeMode) {
            case ItemValueChangeMode::Add: return value + CurrentValue;
            case ItemValueChangeMode::Reduce: return value - CurrentValue;
            case ItemValueChangeMode::Multiply: return value * CurrentValue;
            case ItemValueChangeMode::Divide: return value / CurrentValue;
        }
        return value;
    }
};

}  // namespace Tavo::Game
