#pragma once

#include <functional>
#include <type_traits>

#include "framework/data/json/nodes/JCollection.h"

namespace Tavo::Data::Json {

/// Elements by position. A name stands for the position that it spells; a bad one throws JIndexOutOfRangeException.
class JArray final : public JCollectionOf<JArray> {
public:
    Engine::List<JNode> List;

    JArray() : JCollectionOf(JType::Array) {}
    template <class TSequence, class = typename TSequence::value_type>
    explicit JArray(const TSequence& items) : JArray() {
        AddRange(items);
    }

    /// A new array of the nodes that `func` makes of the items.
    template <class TSequence, class TFunc>
    static Shared<JArray> From(const TSequence& items, TFunc func) {
        auto array = MakeShared<JArray>();
        for (const auto& item : items) array->Add(func(item));
        return array;
    }

    JNode operator[](int index) const override { return List[Checked(index)]; }
    JNode operator[](std::string_view name) const override;
    void Set(int index, JNode node) override { List[Checked(index)] = OrNull(std::move(node)); }
    void Set(std::string_view name, JNode node) override;
    int Count() const override { return List.Count(); }
    /// Null when the array is empty.
    JNode First() const { return List.IsEmpty() ? nullptr : List.Front(); }
    JNode Last() const { return List.IsEmpty() ? nullptr : List.Back(); }

    void Add(JNode node) { List.Add(OrNull(std::move(node))); }
    /// Adds what JToken::Create makes of each item.
    template <class TSequence>
    void AddRange(const TSequence& items) {
        for (const auto& item : items) {
            if constexpr (IsShared<typename TSequence::value_type>)
                Add(item);
            else
                Add(Create(item));
        }
    }
    void Insert(int index, JNode node) { List.Insert(index, OrNull(std::move(node))); }
    bool Remove(const JNode& node) { return List.Remove(node); }
    void RemoveAt(int index) { List.RemoveAt(index); }
    void Clear() { List.Clear(); }
    int IndexOf(const JNode& node) const { return List.IndexOf(node); }
    bool Contains(const JNode& node) const { return List.Contains(node); }
    Engine::List<JNode> Children() const override { return List; }

    /// What `func` makes of each element. With an empty `func`, ToList gives no items and ToArray default ones.
    template <class T>
    Engine::List<T> ToList(const std::function<T(const JNode&)>& func) const {
        Engine::List<T> items;
        if (func)
            for (const JNode& node : List) items.Add(func(node));
        return items;
    }
    template <class T>
    Engine::List<T> ToArray(const std::function<T(const JNode&)>& func) const {
        return func ? ToList(func) : Engine::List<T>::Filled(Count());
    }

    void Write(JsonWriter& writer) const override;

private:
    int Checked(int index) const;
};

}  // namespace Tavo::Data::Json
