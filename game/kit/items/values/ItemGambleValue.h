/*
 * Masks a change value with question marks and lets hits lift the mask character by character.
 * OnTargetEffect counts the hits and leaves the check for a full reveal and the redraw to the next
 * frame, where Refresh rebuilds the text from GambleTextIndex. The text, the renders and the
 * effect on a target all depend on IsGambleTextShowComplete, which Init clears together with both
 * counters. A subclass supplies the typed GetValue and SetValue.
 */
#pragma once

#include <fmt/format.h>

#include "engine/base/text/Utf16.h"
#include "framework/extension/scene/ScriptExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "game/kit/items/values/ItemChangeValue.h"

namespace Tavo::Game {

/// A value that stays hidden until bullets have uncovered its text from the right, `BulletValue` hits a character.
/// Once it shows, a TTarget that touches it gets the change, and a further bullet switches on `ActiveList`.
template <class TTarget, class TBullet>
class ItemGambleValue : public ItemChangeValue<EntityBase> {
public:
    Ref<SceneObject> DefaultRender;  ///< Shown while the value is hidden.
    Ref<RichText> GambleText;
    int BulletValue = 1;
    bool DeSpawnAfterEffect = true;
    List<Ref<ItemBase>> ActiveList;  ///< Off until the value shows.

    int GambleTextIndex = 0;  ///< Characters uncovered.
    int BulletCounter = 0;
    std::string GambleStr;
    bool IsGambleTextShowComplete = false;

    void Init() override {
        ItemChangeValue::Init();
        GambleTextIndex = 0;
        BulletCounter = 0;
        IsGambleTextShowComplete = false;
        // Runs a frame late, so this call itself leaves the items in ActiveList as they were.
        Extension::ExecuteNextFrame(this, [this] { SetActives(false); });
        Refresh();
    }

    void Refresh() override {
        ItemChangeValue::Refresh();
        RefreshGamble();
    }

    /// Shows as many characters of the value as are uncovered, and "?" for each of the others.
    virtual void RefreshGamble() {
        if (IsGambleTextShowComplete) {
            GambleStr = CurrentStrValue;
        } else {
            // Works on UTF-16 units instead of bytes, so that "×", two bytes in UTF-8, takes one
            // place and one "?". OnTargetEffect measures the length in the same units.
            const std::u16string text = ToUtf16(CurrentStrValue);
            std::u16string shown(text.size(), u'?');
            const int length = static_cast<int>(text.size());
            // Copies back from the right: with "+50" and a GambleTextIndex of 2, positions 2 and 1
            // are restored and the result is "?50".
            for (int uncovered = 0; uncovered < GambleTextIndex; ++uncovered) {
                const int position = length - 1 - uncovered;
                // GambleTextIndex can pass the length before the reveal is marked, for instance
                // when Refresh runs between a hit and its deferred check. Indexing would then run
                // off the front of the string.
                if (position < 0) {
                    Log(fmt::format("{} reveals more than its text: length {}, position {}, text \"{}\"", Name(),
                                    length, position, CurrentStrValue));
                    continue;
                }
                shown[position] = text[position];
            }
            GambleStr = ToUtf8(shown);
        }
        if (GambleText) GambleText->SetContent(GambleStr);
    }

    void RefreshShowObj() override {
        if (IsGambleTextShowComplete) {
            if (DefaultRender) DefaultRender->SetActive(false);
            ItemChangeValue::RefreshShowObj();
            return;
        }
        if (DefaultRender) DefaultRender->SetActive(true);
        // The base's RefreshShowObj is not called while the value is hidden, so the choice between
        // these two waits for the reveal.
        if (NegativeRender) NegativeRender->SetActive(false);
        if (PositiveRender) PositiveRender->SetActive(false);
    }

    using ItemChangeValue::GetValue;
    // TTarget must be a type other than EntityBase, or these two would have the same signatures as
    // the overrides below.
    virtual float GetValue(Ref<TTarget> target) = 0;
    virtual void SetValue(Ref<TTarget> target, float value) = 0;
    float GetValue(Ref<EntityBase> target) override { return GetValue(target.As<TTarget>()); }
    void SetValue(Ref<EntityBase> target, float value) override { SetValue(target.As<TTarget>(), value); }

    static void Describe(TypeBuilder<ItemGambleValue>& type) {
        type.template Base<ItemChangeValue<EntityBase>>()
            .Field("DefaultRender", &ItemGambleValue::DefaultRender)
            .Field("GambleText", &ItemGambleValue::GambleText)
            .Field("BulletValue", &ItemGambleValue::BulletValue)
            .Field("DeSpawnAfterEffect", &ItemGambleValue::DeSpawnAfterEffect)
            .Field("ActiveList", &ItemGambleValue::ActiveList);
    }

protected:
    void OnTargetEffect(Ref<EntityBase> target) override {
        if (target.As<TTarget>() && IsGambleTextShowComplete) {
            OnTargetEffectValue(target);
            if (DeSpawnAfterEffect) {
                Complete();
                DeSpawn();
            }
        }
        if (!target.As<TBullet>()) return;
        // The bullet is used up in either state, before the code looks at whether the value shows.
        GamePool()->DeSpawn(target);
        if (IsGambleTextShowComplete) {
            SetActives(true);
            return;
        }
        // With a BulletValue of 3, the third and sixth hits each uncover a character. A value of 0
        // or less acts like 1.
        if (++BulletCounter >= BulletValue) {
            BulletCounter = 0;
            ++GambleTextIndex;
        }
        Extension::ExecuteNextFrame(this, [this] {
            // Tests for at least the length, since several bullets can land before this runs:
            // three hits in one frame on a two-character text, at one hit each, bring the index to
            // 3.
            if (GambleTextIndex >= Utf16Length(CurrentStrValue)) IsGambleTextShowComplete = true;
            Refresh();
        });
    }

private:
    void SetActives(bool active) {
        for (const auto& item : ActiveList)
            if (item) item->Active = active;
    }
};

}  // namespace Tavo::Game
