#pragma once

#include "engine/base/text/NumberText.h"
#include "engine/reflect/Members.h"
#include "engine/ui/text/RichText.h"
#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/runtime/pool/EntityPool.h"
#include "framework/runtime/reflection/TypeReference.h"
#include "game/core/upgrade/UpgradeManager.h"
#include "game/kit/items/ItemBaseOf.h"

namespace Tavo::Game {

/// An item that levels up along a table of `UpgradeDataType` rows, each of which names its model and the experience
/// that it needs. A subclass raises `Exp` and calls `Refresh`.
template <class TTarget>
class ItemUpgradable : public ItemBaseOf<TTarget> {
public:
    Reflection::TypeReference UpgradeDataType;
    Ref<Transform> RenderPos;  ///< Where the level's model stands.
    Ref<RichText> TextLevel;
    Ref<RichText> TextExp;
    Ref<RichText> TextRequireExp;
    Ref<Transform> TransExpProgress;  ///< A bar, scaled along x.
    Ref<SceneObject> UpgradeFx;
    std::string TemplateProperty = "Template";  ///< The row's field that holds the model.
    std::string ExpProperty = "RequireExp";     ///< The row's int field that holds the experience needed.
    List<Ref<SceneObject>> LevelObjList;        ///< One for each level; the last stands for all above.

    Shared<Game::UpgradeData> UpgradeData;
    int DataLevel = 0;  ///< From 1.
    int DataMaxLevel = 0;
    int Exp = 0;
    int RequireExp = 0;
    Ref<EntityBase> RendererInstance;

    float UpgradeProgress() const {
        return std::clamp(static_cast<float>(Exp) / static_cast<float>(RequireExp), 0.0f, 1.0f);
    }

    void Init() override {
        ItemBaseOf<TTarget>::Init();
        DataLevel = GetDefaultDataLevel();
        if (!GetUpgradeDataType())
            throw ArgumentError("There is no upgrade row class \"" + UpgradeDataType.TypeName + "\".");
        DataMaxLevel = EntityBase::Upgrade()->GetDataList(*GetUpgradeDataType()).Count();
        RefreshData();
        // Forgotten without this, the old model would stay standing beside each new one.
        if (RendererInstance && RendererInstance->GetSceneObject()->ActiveSelf() &&
            RendererInstance->Parent() == RenderPos)
            EntityBase::GamePool()->DeSpawn(RendererInstance);
        RendererInstance = nullptr;
        RefreshUpgradeRender();
    }

    /// Raises the level when the experience is full. It shows the level that it leaves first, with a full bar.
    void Refresh() override {
        if (Exp < RequireExp) {
            RefreshUpgradeRender();
            return;
        }
        Exp = RequireExp;
        RefreshUpgradeRender();
        ++DataLevel;
        RefreshData();
        OnUpgrade();
    }

    virtual int GetDefaultDataLevel() { return 1; }
    virtual const Engine::Type* GetUpgradeDataType() { return UpgradeDataType.Type(); }
    virtual Shared<Game::UpgradeData> GetUpgradeData() {
        return EntityBase::Upgrade()->GetData(*GetUpgradeDataType(), DataLevel - 1);
    }

    /// Takes the row of `DataLevel`, the last if it lies beyond, and starts its experience at 0.
    virtual void RefreshData() {
        DataLevel = std::min(DataLevel, DataMaxLevel);
        UpgradeData = GetUpgradeData();
        Exp = 0;
        RequireExp = Extension::ObjectExtension::AsInt(RowField(ExpProperty));
    }

    /// The row's model; null when it names none.
    virtual Ref<EntityBase> GetTemplate() {
        const Engine::Value model = RowField(TemplateProperty);
        return model.IsNull() ? nullptr : model.template As<Ref<EntityBase>>();
    }

    virtual void RefreshUpgradeRender() {
        if (TextLevel) TextLevel->SetContent(FormatNumber(DataLevel));
        if (TextExp) TextExp->SetContent(FormatNumber(Exp));
        if (TextRequireExp) TextRequireExp->SetContent(FormatNumber(RequireExp));
        if (TransExpProgress) {
            const Vector3 scale = TransExpProgress->LocalScale();
            TransExpProgress->SetLocalScale({UpgradeProgress(), scale.Y, scale.Z});
        }
        if (RendererInstance) EntityBase::GamePool()->DeSpawn(RendererInstance);
        const Ref<EntityBase> model = GetTemplate();
        RendererInstance = model ? Ref<EntityBase>(EntityBase::GamePool()->Spawn(model, RenderPos)) : nullptr;
        if (LevelObjList.IsEmpty()) return;
        const int shown = std::clamp(DataLevel - 1, 0, LevelObjList.Count() - 1);
        for (int i = 0; i < LevelObjList.Count(); ++i) LevelObjList[i]->SetActive(i == shown);
    }

    virtual void OnUpgrade() { this->SpawnFx(UpgradeFx); }

    static void Describe(TypeBuilder<ItemUpgradable>& type) {
        type.template Base<ItemBaseOf<TTarget>>()
            .Field("UpgradeDataType", &ItemUpgradable::UpgradeDataType,
                   Reflection::TypeReferenceAttribute(TypeOf<Game::UpgradeData>()))
            .Field("RenderPos", &ItemUpgradable::RenderPos)
            .Field("TextLevel", &ItemUpgradable::TextLevel)
            .Field("TextExp", &ItemUpgradable::TextExp)
            .Field("TextRequireExp", &ItemUpgradable::TextRequireExp)
            .Field("TransExpProgress", &ItemUpgradable::TransExpProgress)
            .Field("UpgradeFx", &ItemUpgradable::UpgradeFx)
            .Field("TemplateProperty", &ItemUpgradable::TemplateProperty)
            .Field("ExpProperty", &ItemUpgradable::ExpProperty)
            .Field("LevelObjList", &ItemUpgradable::LevelObjList);
    }

private:
    Engine::Value RowField(const std::string& name) const {
        const FieldInfo* field = UpgradeData ? UpgradeData->GetType().FindField(name) : nullptr;
        return field ? field->Get(*UpgradeData) : Engine::Value();
    }
};

}  // namespace Tavo::Game
