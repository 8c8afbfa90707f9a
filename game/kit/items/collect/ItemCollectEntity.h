/*
 * Turns a touch into a change of the target's crowd. `OnTargetEffect` leads to `Collect`, which
 * picks `Add`, `Reduce` or `SetValue` by `ValueMode`, and these pass the change to the handler
 * that the subclass finds for the target. In `SubInstance` mode the entities to give are copied
 * from the scene models at `Init` and wait in `EntityInstance` until an `Add` hands them over.
 */
#pragma once

#include "engine/base/text/NumberText.h"
#include "engine/ui/text/RichText.h"
#include "framework/extension/scene/TransformExtension.h"
#include "game/kit/items/ItemBaseOf.h"
#include "game/kit/items/collect/CollectEntityHandler.h"

namespace Tavo::Game {

enum class CollectEntityValueMode { None = 0, SetValue = 1, Add = 2, Reduce = 3 };
TAVO_ENUM(CollectEntityValueMode, None, SetValue, Add, Reduce)

enum class CollectEntityAddMode {
    DefaultTemplate = 0,  ///< The handler's own.
    CustomTemplate = 1,   ///< `EntityTemplate`.
    SubInstance = 2,      ///< Copies of the models placed in the scene under the item, all at once.
};
TAVO_ENUM(CollectEntityAddMode, DefaultTemplate, CustomTemplate, SubInstance)

/// Adds entities to the touching target's crowd, takes some away, or sets how many it has. A subclass finds the
/// target's handler.
template <class TEntity, class TTarget>
class ItemCollectEntity : public ItemBaseOf<TTarget> {
public:
    using Handler = Ref<CollectEntityHandler<TEntity>>;

    CollectEntityValueMode ValueMode = CollectEntityValueMode::Add;
    // How many to add, to take away or to end up with, depending on `ValueMode`.
    int Value = 1;
    Ref<RichText> TextValue;
    CollectEntityAddMode AddMode = CollectEntityAddMode::DefaultTemplate;
    Ref<TEntity> EntityTemplate;
    bool Immediately = false;
    List<Ref<TEntity>> EntityInstanceTemplate;  ///< Models in the scene, switched off once copied.
    List<Ref<TEntity>> EntityInstance;          ///< The copies, waiting for a target.

    bool EnableCustomTemplate() const { return AddMode == CollectEntityAddMode::CustomTemplate && EntityTemplate; }
    bool EnableSubInstance() const {
        return AddMode == CollectEntityAddMode::SubInstance && !EntityInstanceTemplate.IsEmpty();
    }

    void Init() override {
        ItemBaseOf<TTarget>::Init();
        Refresh();
        RefreshSubEntityInstance();
    }

    void Refresh() override {
        // With `None` there is no number to show, so the text stays as it was authored.
        if (TextValue && ValueMode != CollectEntityValueMode::None) TextValue->SetContent(FormatNumber(Value));
    }

    virtual void RefreshSubEntityInstance() {
        EntityInstance.Clear();
        if (!EnableSubInstance()) return;
        for (const Ref<TEntity>& model : EntityInstanceTemplate) {
            // An earlier pass left the model switched off. It is switched on for the copying and
            // off again afterwards, so that only the copy shows.
            model->GetSceneObject()->SetActive(true);
            const Ref<TEntity> copy = EntityBase::GamePool()->Spawn(model, model->Parent());
            copy->GetSceneObject()->SetActive(true);
            Extension::TransformExtension::CopyTrans(copy->Trans, model->Trans, true);
            // Called last, so an override finds the copy active and already given the model's
            // transform.
            OnEntitySpawn(copy);
            EntityInstance.Add(copy);
            model->GetSceneObject()->SetActive(false);
        }
    }

    virtual void OnEntitySpawn([[maybe_unused]] Ref<TEntity> entity) {}

    virtual void Collect(Ref<TTarget> target) {
        switch (ValueMode) {
            case CollectEntityValueMode::SetValue: SetValue(target, Value, Immediately); break;
            case CollectEntityValueMode::Add: Add(target, Value, Immediately); break;
            case CollectEntityValueMode::Reduce: Reduce(target, Value, Immediately); break;
            case CollectEntityValueMode::None: break;
        }
    }

    virtual Handler GetCollectEntityHandler(Ref<TTarget> target) = 0;

    virtual void Add(Ref<TTarget> target, int value, bool immediately) {
        const Handler handler = GetCollectEntityHandler(target);
        if (EnableSubInstance()) {
            // The list is emptied before the first copy is handed over, so no copy can be given
            // twice. `value` plays no part here: with 3 models and a value of 5, 3 entities are
            // added. A later touch finds the list empty and adds nothing until `Init` makes new
            // copies, because `EnableSubInstance` looks at the models and not at the copies.
            for (const Ref<TEntity>& entity : std::exchange(EntityInstance, {}))
                handler->AddWithInstance(entity, immediately);
        } else if (EnableCustomTemplate()) {
            handler->AddWithTemplate(EntityTemplate, value, immediately);
        } else {
            // Also reached when `CustomTemplate` is chosen but no template is set, or
            // `SubInstance` with no models listed.
            handler->Add(value, immediately);
        }
    }

    virtual void Reduce(Ref<TTarget> target, int value, bool immediately) {
        GetCollectEntityHandler(target)->Remove(value, immediately);
    }

    virtual void SetValue(Ref<TTarget> target, int value, bool immediately) {
        // Read once, before either change, so at most one branch runs. For a value of 10, a crowd
        // of 4 calls `Add` with 6, a crowd of 13 calls `Reduce` with 3, and a crowd of 10 is left
        // alone.
        const int count = GetCollectEntityHandler(target)->Count();
        if (count < value) Add(target, value - count, immediately);
        if (count > value) Reduce(target, count - value, immediately);
    }

    // `EntityInstance` is not registered, as `Init` rebuilds it from the models.
    static void Describe(TypeBuilder<ItemCollectEntity>& type) {
        type.template Base<ItemBaseOf<TTarget>>()
            .Field("ValueMode", &ItemCollectEntity::ValueMode)
            .Field("Value", &ItemCollectEntity::Value)
            .Field("TextValue", &ItemCollectEntity::TextValue)
            .Field("AddMode", &ItemCollectEntity::AddMode)
            .Field("EntityTemplate", &ItemCollectEntity::EntityTemplate)
            .Field("Immediately", &ItemCollectEntity::Immediately)
            .Field("EntityInstanceTemplate", &ItemCollectEntity::EntityInstanceTemplate);
    }

protected:
    void OnTargetEffect(Ref<TTarget> target) override { Collect(target); }
};

}  // namespace Tavo::Game
