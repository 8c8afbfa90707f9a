#include "framework/binding/members/TypeCaches.h"

#include <unordered_map>

#include "engine/base/maths/Color.h"
#include "engine/base/maths/Matrix4x4.h"
#include "engine/base/maths/Quaternion.h"
#include "engine/base/maths/Rect.h"
#include "engine/base/maths/Vector2Int.h"
#include "engine/base/maths/Vector3Int.h"
#include "engine/base/maths/Vector4.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Scrollbar.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/text/Text.h"

namespace Tavo::DataBinding::TypeCaches {
namespace {

// Node maps, because callers hold one type's list while asking for another's.
std::unordered_map<const Assembly*, List<const Type*>> AssemblyTypeDic;
std::unordered_map<const Type*, List<const PropertyInfo*>> TypePropertyDic;
std::unordered_map<const Type*, List<const FieldInfo*>> TypeFieldDic;
std::unordered_map<const Type*, std::unordered_map<std::string, const PropertyInfo*>> TypeNamePropertyDic;
std::unordered_map<const Type*, std::unordered_map<std::string, const FieldInfo*>> TypeNameFiledDic;

template <class TKey, class TList, class TMake>
const TList& Cached(std::unordered_map<TKey, TList>& cache, TKey key, TMake make) {
    auto found = cache.find(key);
    if (found == cache.end()) found = cache.emplace(key, make()).first;
    return found->second;
}

template <class TMember>
List<const TMember*> AllMembers(std::span<const TMember* const> members) {
    return Extension::SelectMembers(members, DefaultBindingFlags, [](const MemberInfo&) { return true; });
}

/// Only members that exist are remembered, so a name looked up before its type is described is looked up again.
template <class TMember, class TFind>
const TMember* ByName(std::unordered_map<const Type*, std::unordered_map<std::string, const TMember*>>& cache,
                      const Type& type, const std::string& name, TFind find) {
    if (name.empty()) return nullptr;
    auto& byName = cache[&type];
    if (const auto found = byName.find(name); found != byName.end()) return found->second;
    const TMember* member = find(name);
    if (!member || !Extension::IsBoundBy(*member, DefaultBindingFlags)) return nullptr;
    return byName.emplace(name, member).first->second;
}

}  // namespace

const List<const Assembly*>& Assemblies() {
    static const List<const Assembly*> assemblies = [] {
        List<const Assembly*> loaded;
        for (const Assembly& assembly : Assembly::Loaded()) loaded.Add(&assembly);
        return loaded;
    }();
    return assemblies;
}

const Assembly* GetAssemblyByName(std::string_view name) {
    if (name.empty()) return nullptr;
    for (const Assembly* assembly : Assemblies())
        if (assembly->Name() == name) return assembly;
    return nullptr;
}

const Type* GetTypeByName(std::string_view assemblyName, std::string_view typeName) {
    const Assembly* assembly = GetAssemblyByName(assemblyName);
    if (!assembly || typeName.empty()) return nullptr;
    return assembly->FindType(typeName);
}

const List<const Type*>& GetAssemblyTypes(const Assembly& assembly) {
    return Cached(AssemblyTypeDic, &assembly, [&] { return assembly.Types(); });
}

const List<const PropertyInfo*>& GetTypeProperties(const Type& type) {
    return Cached(TypePropertyDic, &type, [&] { return AllMembers(type.Properties()); });
}

const List<const FieldInfo*>& GetTypeFields(const Type& type) {
    return Cached(TypeFieldDic, &type, [&] { return AllMembers(type.Fields()); });
}

std::pair<const List<const PropertyInfo*>&, const List<const FieldInfo*>&> GetTypePropertiesAndFields(
    const Type& type) {
    const auto& properties = GetTypeProperties(type);
    return {properties, GetTypeFields(type)};
}

const PropertyInfo* GetTypePropertyByName(const Type& type, const std::string& name) {
    return ByName(TypeNamePropertyDic, type, name, [&](const std::string& key) { return type.FindProperty(key); });
}

const FieldInfo* GetTypeFieldByName(const Type& type, const std::string& name) {
    return ByName(TypeNameFiledDic, type, name, [&](const std::string& key) { return type.FindField(key); });
}

PropertyAndField GetTypePropertyOrFieldByName(const Type& type, const std::string& name) {
    return {GetTypePropertyByName(type, name), GetTypeFieldByName(type, name)};
}

bool CheckTypeHasPropertyOrFieldByName(const Type& type, const std::string& name) {
    const auto [property, field] = GetTypePropertyOrFieldByName(type, name);
    return property || field;
}

const List<const Type*>& BaseTypes() {
    static const List<const Type*> types{&TypeOf<std::uint16_t>(), &TypeOf<std::int16_t>(),  &TypeOf<std::uint32_t>(),
                                         &TypeOf<std::int32_t>(),  &TypeOf<std::uint64_t>(), &TypeOf<std::int64_t>(),
                                         &TypeOf<float>(),         &TypeOf<double>(),        &TypeOf<Decimal>(),
                                         &TypeOf<char16_t>(),      &TypeOf<std::string>(),   &TypeOf<bool>(),
                                         &TypeOf<std::uint8_t>(),  &TypeOf<Value>()};
    return types;
}

const List<const Type*>& BindableTypes() {
    static const List<const Type*> types = [] {
        List<const Type*> all = BaseTypes();
        all.AddRange(List<const Type*>{&TypeOf<Vector2>(), &TypeOf<Vector2Int>(), &TypeOf<Vector3>(),
                                       &TypeOf<Vector3Int>(), &TypeOf<Vector4>(), &TypeOf<Quaternion>(),
                                       &TypeOf<Color>(), &TypeOf<Rect>(), &TypeOf<Matrix4x4>(), &TypeOf<Object>()});
        return all;
    }();
    return types;
}

const Dictionary<const Type*, std::string>& AutoBindComponentTypeDic() {
    static const Dictionary<const Type*, std::string> members{
        {&TypeOf<Text>(), "Content"},      {&TypeOf<InputField>(), "Content"}, {&TypeOf<Dropdown>(), "Value"},
        {&TypeOf<Slider>(), "Value"},      {&TypeOf<Scrollbar>(), "Value"},    {&TypeOf<Toggle>(), "IsOn"},
        {&TypeOf<CanvasGroup>(), "Alpha"}, {&TypeOf<Image>(), "Sprite"},       {&TypeOf<RawImage>(), "Texture"}};
    return members;
}

}  // namespace Tavo::DataBinding::TypeCaches
