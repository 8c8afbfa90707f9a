/*
 * Keeps members in a vector that is scanned by name until it is large enough for an index from
 * name to position. Set and Remove keep the two in step.
 */
#include "framework/data/json/nodes/JMembers.h"

namespace Tavo::Data::Json {
namespace {

constexpr int MostWithoutIndex = 16;

}  // namespace

const JNode* JMembers::Find(std::string_view name) const {
    const int position = PositionOf(name);
    return position < 0 ? nullptr : &_members[position].Node;
}

void JMembers::Set(JName name, JNode node) {
    if (const int position = PositionOf(name.Text()); position >= 0) {
        _members[position].Node = std::move(node);
        return;
    }
    _members.push_back({std::move(name), std::move(node)});
    // The 17th member creates the index and the loop enters all 17; later calls enter just the new
    // one. Keys view text that the stored names own, which stays put when the vector grows.
    if (!_index && Count() > MostWithoutIndex) _index = std::make_unique<Index>();
    if (_index)
        for (int i = _index->Count(); i < Count(); ++i) _index->Add(_members[i].Name.Text(), i);
}

void JMembers::Remove(std::string_view name) {
    const int position = PositionOf(name);
    if (position < 0) return;
    if (_index) {
        // This comes before the erase, which may free the text that the key views.
        _index->Remove(name);
        // Later members move down one place: when 2 is removed, 5 becomes 4.
        for (auto& entry : *_index) entry.second -= entry.second > position;
    }
    _members.erase(_members.begin() + position);
}

int JMembers::PositionOf(std::string_view name) const {
    if (_index) {
        const int* position = _index->Find(name);
        return position ? *position : -1;
    }
    for (int i = 0; i < Count(); ++i)
        if (_members[i].Name == name) return i;
    return -1;
}

}  // namespace Tavo::Data::Json
