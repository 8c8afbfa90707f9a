#include "framework/data/json/mapper/ObjectMetadata.h"

#include <algorithm>
#include <mutex>

#include "framework/data/json/JsonIgnoreAttribute.h"
#include "framework/data/json/JsonMapper.h"
#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {
namespace {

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
