/*
 * Holds two values that are read through const references and compared item by item; Create
 * deduces their types.
 */
#pragma once

#include <utility>

#include "engine/base/Hash.h"

namespace Tavo::Data {

/// A pair that does not change.
template <class T1, class T2>
class TupleOf {
public:
    TupleOf(T1 item1, T2 item2) : _item1(std::move(item1)), _item2(std::move(item2)) {}

    const T1& Item1() const { return _item1; }
    const T2& Item2() const { return _item2; }

    bool operator==(const TupleOf&) const = default;
    // Order does not count here: (1, 2) and (2, 1) hash alike though they are unequal, and two
    // equal items of one type give 0.
    std::size_t Hash() const {
        return Hasher{}(_item1) ^ Hasher {}(_item2);
    }

private:
    T1 _item1;
    T2 _item2;
};

namespace Tuple {

template <class T1, class T2>
TupleOf<T1, T2> Create(T1 t1, T2 t2) {
    return {std::move(t1), std::move(t2)};
}

}  // namespace Tuple

}  // namespace Tavo::Data
