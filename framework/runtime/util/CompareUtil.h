#pragma once

#include <type_traits>

#include "framework/runtime/util/CommonComparer.h"
#include "framework/runtime/util/CommonEqualityComparer.h"

namespace Tavo::Util {

/// Makes comparers without naming the key's type: `CompareUtil<Row>::CreateComparer(&Row::Level)`. A comparer for the
/// keys may follow the selector.
template <class T>
struct CompareUtil {
    template <class TSelector>
    using KeyOf = std::remove_cvref_t<std::invoke_result_t<TSelector&, const T&>>;

    template <class TSelector>
    static auto CreateComparer(TSelector keySelector, auto... comparer) {
        return CommonComparer<T, KeyOf<TSelector>>(std::move(keySelector), std::move(comparer)...);
    }

    template <class TSelector>
    static auto CreateEqualityComparer(TSelector keySelector, auto... comparer) {
        return CommonEqualityComparer<T, KeyOf<TSelector>>(std::move(keySelector), std::move(comparer)...);
    }
};

}  // namespace Tavo::Util
