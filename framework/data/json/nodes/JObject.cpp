/*
 * Looks up, adds, lists and writes an object's named members, all in the order that Dict keeps.
 */
#include "framework/data/json/nodes/JObject.h"

#include "framework/data/json/text/JsonWriter.h"

namespace Tavo::Data::Json {

JNode JObject::operator[](std::string_view name) const {
    if (const JNode* member = Dict.Find(name)) return *member;
    // A missing name gives a JNone that bears it, not an empty handle, so a caller can go on
    // asking.
    return MakeShared<JNone>(name);
}

void JObject::Add(std::string_view name, JNode node) {
    node = OrNull(std::move(node));
    // The node and its entry share one text. A node added under two names bears the later one, but
    // Write takes names from the entries, so each place keeps its own.
    node->Name = JName(name);
    Dict.Set(node->Name, node);
}

List<std::string> JObject::Keys() const {
    List<std::string> keys;
    for (const auto& member : Dict) keys.Add(std::string(member.Name.Text()));
    return keys;
}

List<JNode> JObject::Children() const {
    List<JNode> children;
    for (const auto& member : Dict) children.Add(member.Node);
    return children;
}

void JObject::Write(JsonWriter& writer) const {
    writer.WriteObjectStart();
    for (const auto& [name, member] : Dict) {
        writer.WritePropertyName(name.Text());
        member->Write(writer);
    }
    writer.WriteObjectEnd();
}

}  // namespace Tavo::Data::Json
