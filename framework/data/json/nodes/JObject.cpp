#include "framework/data/json/nodes/JObject.h"

#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {

JNode JObject::operator[](std::string_view name) const {
    if (const JNode* member = Dict.Find(std::string(name))) return *member;
    return MakeShared<JNone>(name);
}

void JObject::Add(std::string name, JNode node) {
    node = OrNull(std::move(node));
    node->Name = name;
    Dict.Set(std::move(name), std::move(node));
}

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    for (const auto& [name, member] : Dict) {
        writer.WritePropertyName(name);
        member->Write(writer);
    }
    writer.WriteObjectEnd();
}

}  // namespace Tavo::Data::Json
