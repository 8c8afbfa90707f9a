#include "framework/data/json/mapper/ObjectMetadata.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <type_traits>

#include "framework/data/json/JsonIgnoreAttribute.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/json/mapper/ConversionTables.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {
namespace {

template <class T>
void AppendTextOf(std::string& text, const void* value) {
    const T& each = *static_cast<const T*>(value);
    if constexpr (std::is_same_v<T, bool>)
        text.append(each ? "true" : "false");
    else if constexpr (std::is_same_v<T, int>)
        JsonWriter::AppendText(text, std::int64_t{each});
    else
        JsonWriter::AppendText(text, each);
}

template <class T>
void AppendOptionalTextOf(std::string& text, const void* value) {
    const auto& optional = *static_cast<const std::optional<T>*>(value);
    optional ? AppendTextOf<T>(text, &*optional) : void(text.append("null"));
}

/// How a value of this exact type is written straight to text; null when it takes the general walk. These are the
/// types that the walk writes before it looks for an exporter, and optionals of them.
template <class... T>
AppendTextFunc AppendTextFor(const Type& type) {
    const bool isOptional = type.Kind() == TypeKind::Optional;
    const Type& held = isOptional ? *type.ElementType() : type;
    AppendTextFunc append = nullptr;
    (void)((held == TypeOf<T>() && (append = isOptional ? &AppendOptionalTextOf<T> : &AppendTextOf<T>, true)) || ...);
    return append;
}

/// The scalar members in the order of `metadata.Members`, or none when one of them is something else. An
/// enumeration counts unless a built-in exporter writes it; a custom one is looked for at each write.
std::vector<ScalarMember> ScalarsOf(const ObjectMetadata& metadata) {
    std::vector<ScalarMember> scalars;
    for (std::size_t i = 0; i < metadata.Members.size(); ++i) {
        const DataMember* member = metadata.Members[i];
        if (!member->CanRead()) continue;
        const Type& type = member->GetType();
        const AppendTextFunc append = AppendTextFor<std::string, float, double, int, bool, std::int64_t>(type);
        const bool isEnum = type.Kind() == TypeKind::Enum && !ConversionTables::Base().Exporters.Find(&type);
        if (!append && !isEnum) return {};
        const auto* field = member->Kind() == MemberKind::Field ? static_cast<const FieldInfo*>(member) : nullptr;
        // A property's Value holds what its getter gave, so only a field's optional can be read in place.
        if (!field && type.Kind() == TypeKind::Optional) return {};
        scalars.push_back({.Member = member,
                           .Field = field,
                           .Lead = (scalars.empty() ? "{" : ",") + metadata.QuotedNames[i] + ":",
                           .Append = append});
    }
    return scalars;
}

ObjectMetadata Discover(const Type& type) {
    ObjectMetadata metadata;
    const auto add = [&](const DataMember* member) {
        const auto ignores = [](const Shared<Attribute>& attribute) {
            return JsonMapper::CheckIgnore(attribute->GetType());
        };
        if (!member->IsPublic() || std::ranges::any_of(member->Attributes(), ignores)) return;
        metadata.Members.push_back(member);
        metadata.QuotedNames.push_back(JsonWriter::Quote(member->Name()));
        metadata.Properties.emplace(member->Name(), member);
    };
    for (const PropertyInfo* property : type.Properties())
        if (property->Name() != "Item") add(property);
    for (const FieldInfo* field : type.Fields()) add(field);
    metadata.Scalars = ScalarsOf(metadata);
    return metadata;
}

}  // namespace

const ObjectMetadata& ObjectMetadata::Of(const Type& type) {
    static std::mutex lock;
    static std::unordered_map<const Type*, ObjectMetadata> cache;
    // Each object written asks, so each thread remembers what it was told and takes the lock once for each type.
    thread_local std::unordered_map<const Type*, const ObjectMetadata*> seen;

    if (const auto known = seen.find(&type); known != seen.end()) return *known->second;
    const std::lock_guard guard(lock);
    auto known = cache.find(&type);
    if (known == cache.end()) known = cache.emplace(&type, Discover(type)).first;
    return *seen.emplace(&type, &known->second).first->second;
}

bool JsonMapper::CheckIgnore(const Type& attribute) {
    return attribute == TypeOf<JsonIgnoreAttribute>() || attribute == TypeOf<NonSerializedAttribute>();
}

}  // namespace Tavo::Data::Json
