#pragma once

#include "framework/data/json/nodes/JCollection.h"
#include "framework/data/json/nodes/JMembers.h"

namespace Tavo::Data::Json {

/// Named members, in the order in which they were first set. A position stands for its decimal text.
class JObject final : public JCollectionOf<JObject> {
public:
    JMembers Dict;

    JObject() : JCollectionOf(JType::Object) {}

    JNode operator[](int index) const override { return (*this)[std::to_string(index)]; }
    JNode operator[](std::string_view name) const override;
    void Set(int index, JNode node) override { Add(std::to_string(index), std::move(node)); }
    void Set(std::string_view name, JNode node) override { Add(name, std::move(node)); }
    int Count() const override { return Dict.Count(); }

    /// Adds or replaces, and gives the node its name.
    void Add(std::string_view name, JNode node);
    void Remove(std::string_view name) { Dict.Remove(name); }
    List<std::string> Keys() const;
    List<JNode> Children() const override;

    void Write(JsonWriter& writer) const override;
};

}  // namespace Tavo::Data::Json
