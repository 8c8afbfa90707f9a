#pragma once

#include "engine/base/Numeric.h"
#include "engine/base/containers/List.h"

namespace Tavo::Data {

/// A window onto a list, which must outlive it. An index is checked against the list, not against `Length`.
template <class T>
class ListSection {
public:
    int StartIndex;
    int Length;

    ListSection(Engine::List<T>& list, int startIndex, int length)
        : StartIndex(startIndex), Length(length), _list(&list) {}
    static ListSection GetSection(Engine::List<T>& list, int startIndex, int length) {
        return {list, startIndex, length};
    }

    Engine::List<T>& List() const { return *_list; }
    int Count() const { return Length; }
    T& operator[](int index) const { return (*_list)[WrappingAdd(StartIndex, index)]; }

private:
    Engine::List<T>* _list;
};

inline namespace ListSectionExtension {

template <class T>
ListSection<T> GetSection(List<T>& list, int startIndex, int length) {
    return {list, startIndex, length};
}

}  // namespace ListSectionExtension

}  // namespace Tavo::Data
