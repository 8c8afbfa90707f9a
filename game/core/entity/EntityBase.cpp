/*
 * Carries an entity through its life: creation wires the described members and caches components,
 * enabling, disabling and teardown run the wiring attributes of their own moment, and disabling
 * also hands marked members back to the game pool. Wiring and pooling work from reflection results
 * that are looked up once per class and kept in static maps, so entities of one class share them.
 * The same reflection feeds the drop-down lists for tools and the search for stored values. Scaled
 * time steps and coloured log lines stand apart from all this.
 */
#include "game/core/entity/EntityBase.h"

#include <array>
#include <map>

#include "engine/animation/animator/Animator.h"
#include "engine/base/Logger.h"
#include "engine/base/text/Strings.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Rigidbody.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/addons/markup/MarkupExtension.h"
#include "framework/extension/reflection/MemberInfoExtension.h"
#include "framework/extension/reflection/TypeExtension.h"
#include "framework/runtime/pool/EntityPool.h"

namespace Tavo::Game {

namespace {

using UI::Markup::MarkupExtension::ToMarkup;

const std::array<Color, 9> LogTextColor{{{1, 0.25f, 0.25f, 1},
                                         {1, 0.6f, 0.3f, 1},
                                         {1, 0.9f, 0.3f, 1},
                                         {0.3f, 1, 0.4f, 1},
                                         {0.3f, 1, 1, 1},
                                         {0.1f, 0.6f, 1, 1},
                                         {0.3f, 0.4f, 1, 1},
                                         {1, 0.3f, 0.8f, 1},
                                         {1, 0.6f, 1, 1}}};

/// There is one cache for fields and one for properties. Their entries never move.
template <class TMember>
const EntityBase::WiredMembers<TMember>* WiredMembersOf(const Type& type, EntityPropertyMode mode) {
    // Callers get pointers into this map. A std::map leaves its nodes in place when others are
    // added, so those pointers stay good; a container that moves its entries would break them.
    static std::map<std::pair<const Type*, EntityPropertyMode>, EntityBase::WiredMembers<TMember>> cache;
    const auto [entry, isNew] = cache.try_emplace({&type, mode});
    // An empty result is kept as well, so a class without wiring attributes is searched once per
    // mode and not on every enable and disable.
    if (isNew) {
        const auto isDue = [mode](const EntityPropertyAttribute& attribute) { return attribute.Mode == mode; };
        if constexpr (std::is_same_v<TMember, FieldInfo>)
            entry->second = Extension::TypeExtension::GetFieldsWithAttribute<EntityPropertyAttribute>(type, isDue);
        else
            entry->second = Extension::TypeExtension::GetPropertiesWithAttribute<EntityPropertyAttribute>(type, isDue);
    }
    // Null stands for "nothing to do", so callers must test the pointer before they loop.
    return entry->second.IsEmpty() ? nullptr : &entry->second;
}

/// Properties first.
const List<const DataMember*>& SubPoolMembersOf(const Type& type) {
    static std::map<const Type*, List<const DataMember*>> cache;
    const auto [entry, isNew] = cache.try_emplace(&type);
    if (isNew) {
        entry->second.AddRange(type.Properties());
        entry->second.AddRange(type.Fields());
        // Both kinds of member are gathered first and filtered together, which keeps properties
        // ahead of fields in what remains.
        entry->second.RemoveAll(
            [](const DataMember* member) { return !member->HasAttribute<SubPoolInstanceAttribute>(); });
    }
    return entry->second;
}

// A field Speed gives the label "Field / Speed" and the value "Speed"; "<None>" has an empty
// value. Types are compared by address, so a member of a derived type does not match its base in
// the filter. No filter lets every public member through, while an empty list lets none through
// and leaves just "<None>".
template <class TMember>
List<DropdownItem> DropdownOf(std::span<const TMember* const> members, const std::string& label,
                              const EntityBase::TypeFilter& filterTypes) {
    List<DropdownItem> items{{"<None>", ""}};
    for (const TMember* member : members)
        if (member->IsPublic() && (!filterTypes || filterTypes->Contains(&member->GetType())))
            items.Add({label + member->Name(), member->Name()});
    return items;
}

}  // namespace

// The order matters. Trans is set before the wiring attributes run, as they are handed this
// entity. The fallback for RendererTrans comes last, so that both the wiring and an override of
// CacheComponent have had their chance to set it.
void EntityBase::OnCreated() {
    ScriptListener::OnCreated();
    SelfScale = 1;
    Trans = GetTransform();
    if (EnableCreatedProcessEntityProperty()) ProcessEntityPropertyAttribute(EntityPropertyMode::Created);
    CacheComponent();
    if (!RendererTrans) RendererTrans = Trans;
}

void EntityBase::OnEnabled() {
    ScriptListener::OnEnabled();
    if (EnableEnableProcessEntityProperty()) ProcessEntityPropertyAttribute(EntityPropertyMode::Enable);
}

void EntityBase::OnDisabled() {
    ScriptListener::OnDisabled();
    // The attributes run while the pooled members are still set; the next call clears those.
    if (EnableDisableProcessEntityProperty()) ProcessEntityPropertyAttribute(EntityPropertyMode::Disable);
    DeSpawnSubPoolInstance();
}

void EntityBase::OnTeardown() {
    ScriptListener::OnTeardown();
    if (EnableDestroyProcessEntityProperty()) ProcessEntityPropertyAttribute(EntityPropertyMode::Destroy);
}

void EntityBase::CacheComponent() {
    CacheRendererComponent();
    CacheSubPoolInstance();
}

void EntityBase::CacheRendererComponent() {
    Renderer = GetComponentInChildren<Engine::Renderer>();
    SkinnedMeshRenderer = GetComponentInChildren<Engine::SkinnedMeshRenderer>();
}

// The result is dropped on purpose: the call fills the cache at creation, so that the first
// disabling need not search the class.
void EntityBase::CacheSubPoolInstance() {
    if (SupportSubPoolInstance()) SubPoolMembersOf(GetType());
}

// Each marked member that is not null ends up null, whether or not its value went to a pool.
// Otherwise an entity that is enabled again would still hold an object that the pool may have
// given to someone else. Only scene objects and scripts are handed back, and only while the pool
// exists.
void EntityBase::DeSpawnSubPoolInstance() {
    if (!SupportSubPoolInstance()) return;
    for (const DataMember* member : SubPoolMembersOf(GetType())) {
        const Value instance = member->Get(*this);
        if (instance.IsNull()) continue;
        const bool isPooled = instance.Is<Ref<SceneObject>>() || instance.Is<Ref<Script>>();
        if (const auto pool = GamePool(); pool && isPooled) pool->DeSpawn(instance.As<Ref<SceneNode>>());
        Extension::MemberInfoExtension::SetValue(member, this, nullptr);
    }
}

Ref<Component> EntityBase::FindOrCreate(const Type& type) {
    if (const Ref<Component> found = Scene::FindOfType(type)) return found;
    // Before the object is made, or each attempt would leave one behind.
    if (!type.CanCreate()) throw InvalidOperationError("There is no " + type.Name() + ", and none can be made.");

    // Outside play mode the object is named, say, LevelManager (Editor), and is not kept across
    // scenes.
    const bool isPlaying = Application::IsPlaying();
    const Ref<SceneObject> host = SceneObject::Create(isPlaying ? type.Name() : type.Name() + " (Editor)");
    if (isPlaying) host->KeepAcrossScenes();
    return host->AddComponent(type);
}

// With an engine step of 0.02, a SelfScale of 0.5 and a GlobalScale of 0.5, the entity sees 0.005.
float EntityBase::DeltaTime() const { return Time::DeltaTime() * SelfScale * GlobalScale; }

// Unscaled refers to the engine's time scale alone. A GlobalScale of 0 makes this step 0 too.
float EntityBase::UnscaledDeltaTime() const { return Time::UnscaledDeltaTime() * SelfScale * GlobalScale; }

float EntityBase::FixedDeltaTime() const { return Time::FixedDeltaTime * SelfScale * GlobalScale; }

std::string EntityBase::LogPrefix() const { return "[" + Name() + "]\t"; }

Color EntityBase::LogColor() const { return Color::White(); }

Color EntityBase::WarningColor() const { return Color::Yellow(); }

Color EntityBase::ErrorColor() const { return Color::Red(); }

// Only the prefix is coloured here. The text is appended as it comes, so markup that it already
// carries, as from the list form below, is kept.
void EntityBase::Log(std::string_view text) const { Logger::Info(ToMarkup(LogPrefix(), LogColor()).append(text)); }

void EntityBase::Warning(std::string_view text) const {
    Logger::Warning(ToMarkup(LogPrefix(), WarningColor()).append(text));
}

void EntityBase::Error(std::string_view text) const { Logger::Error(ToMarkup(LogPrefix(), ErrorColor()).append(text)); }

void EntityBase::Log(std::initializer_list<Value> items) const {
    List<std::string> texts;
    // The count of texts so far is the index of the item, and it wraps around: with nine colours,
    // the tenth item has index 9 and takes colour 0 again.
    for (const Value& item : items)
        texts.Add(ToMarkup(item.IsNull() ? "NULL" : item, LogTextColor[texts.size() % LogTextColor.size()]));
    Log(Strings::Join(texts, " "));
}

// Catches what derives from std::exception; a throw of another type passes on to the caller.
void EntityBase::TryCatch(const Action& action, std::string_view message) const {
    try {
        action();
    } catch (const std::exception& error) {
        Error(std::string(message) + "\n" + Engine::ToString(error));
    }
}

void EntityBase::Test(std::string_view key, const Action& action) const {
    const double start = Time::RealtimeSinceStartup();
    if (action) action();
    // The times are subtracted as doubles and only the difference becomes a float, since a float
    // of a long running time would lose short spans. If the action throws, nothing is logged. An
    // empty action is skipped, and its line still appears.
    Log({key, static_cast<float>(Time::RealtimeSinceStartup() - start)});
}

const EntityBase::WiredMembers<PropertyInfo>* EntityBase::GetPropertyAttributeList(const Type& type,
                                                                                   EntityPropertyMode mode) {
    return WiredMembersOf<PropertyInfo>(type, mode);
}

const EntityBase::WiredMembers<FieldInfo>* EntityBase::GetFieldAttributeList(const Type& type,
                                                                             EntityPropertyMode mode) {
    return WiredMembersOf<FieldInfo>(type, mode);
}

void EntityBase::ProcessEntityPropertyAttribute(EntityPropertyMode mode) {
    // Generic, because the property and field tables are different types. The attribute objects
    // belong to the class and not to one entity, so each gets the entity to work on as an
    // argument.
    const auto process = [this](const auto* members) {
        if (!members) return;
        for (const auto& [member, attributes] : *members)
            for (const EntityPropertyAttribute* attribute : attributes) attribute->Process(*this, *member);
    };
    process(GetPropertyAttributeList(GetType(), mode));
    process(GetFieldAttributeList(GetType(), mode));
}

// The declared type decides, not the object held. For a base Shape, a handle declared as Circle
// counts, but one declared as Shape does not, even while it holds a Circle. Values come in field
// order, and an object held by two fields comes twice. Null single fields are left out, whereas
// list items are added as they are.
List<Value> EntityBase::StoredValuesDerivedFrom(const Type& base) {
    const auto holdsDerived = [&](const Type& type) {
        return type.IsHandle() && *type.ElementType() != base && type.ElementType()->IsA(base);
    };
    List<Value> values;
    for (const FieldInfo* field : GetType().Fields()) {
        if (field->HasAttribute<NonSerializedAttribute>()) continue;
        const Type& type = field->GetType();
        if (type.IsList() && holdsDerived(*type.ElementType())) {
            const ValueRef list = field->In(*this);
            for (int i = 0; i < list.Count(); ++i) values.Add(list.At(i).Get());
        } else if (holdsDerived(type)) {
            if (const Value value = field->Get(*this); !value.IsNull()) values.Add(value);
        }
    }
    return values;
}

// A null type counts as one without members, so the list is just "<None>".
List<DropdownItem> EntityBase::GetFiledDropdownListByType(const Type* type, const TypeFilter& filterTypes) {
    return DropdownOf(type ? type->Fields() : std::span<const FieldInfo* const>(), "Field / ", filterTypes);
}

List<DropdownItem> EntityBase::GetPropertyDropdownListByType(const Type* type, const TypeFilter& filterTypes) {
    return DropdownOf(type ? type->Properties() : std::span<const PropertyInfo* const>(), "Property / ", filterTypes);
}

List<DropdownItem> EntityBase::GetFiledAndPropertyDropdownListByType(const Type* type, const TypeFilter& filterTypes) {
    // Unlike the two lists it is built from, this one is wholly empty for a null type.
    if (!type) return {};
    List<DropdownItem> items = GetFiledDropdownListByType(type, filterTypes);
    items.AddRange(GetPropertyDropdownListByType(type, filterTypes));
    return items;
}

List<DropdownItem> EntityBase::GetFiledDropdownList(const TypeFilter& filterTypes) const {
    return GetFiledDropdownListByType(&GetType(), filterTypes);
}

List<DropdownItem> EntityBase::GetPropertyDropdownList(const TypeFilter& filterTypes) const {
    return GetPropertyDropdownListByType(&GetType(), filterTypes);
}

List<DropdownItem> EntityBase::GetFiledAndPropertyDropdownList(const TypeFilter& filterTypes) const {
    return GetFiledAndPropertyDropdownListByType(&GetType(), filterTypes);
}

// Reflection knows the members listed here, so a new one needs a line of its own to be wired or
// stored. CurrentAnimationClip is the one field without the run-time mark, which is why it can be
// authored. The own and below attributes fill a member from the object itself or from its
// hierarchy.
void EntityBase::Describe(TypeBuilder<EntityBase>& type) {
    const NonSerializedAttribute runTime;
    const GetComponentAttribute own;
    const GetComponentInChildrenAttribute below;
    type.Base<Events::ScriptListener>()
        .Field("RendererTrans", &EntityBase::RendererTrans, runTime, FindInAllChildFuzzyAttribute{"Renderer"})
        .Field("Rigidbody", &EntityBase::Rigidbody, runTime, below)
        .Field("Collider", &EntityBase::Collider, runTime, below)
        .Field("NavMeshAgent", &EntityBase::NavMeshAgent, runTime, below)
        .Field("Animator", &EntityBase::Animator, runTime, below)
        .Field("CurrentAnimationClip", &EntityBase::CurrentAnimationClip)
        .Field("SelfScale", &EntityBase::SelfScale, runTime)
        .Field("Renderer", &EntityBase::Renderer, runTime, below)
        .Field("SkinnedMeshRenderer", &EntityBase::SkinnedMeshRenderer, runTime, below)
        .Field("Rect", &EntityBase::Rect, runTime, own)
        .Field("Canvas", &EntityBase::Canvas, runTime, own)
        .Field("CanvasGroup", &EntityBase::CanvasGroup, runTime, own);
}

}  // namespace Tavo::Game
