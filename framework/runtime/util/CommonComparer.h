#pragma once

#include <functional>

#include "framework/extension/collections/sorting/IComparableExtension.h"

namespace Tavo::Util {

/// Orders values by a key taken from each. It also serves as the `less` of the standard algorithms.
template <class T, class TV>
class CommonComparer {
public:
    using KeySelector = std::function<TV(const T&)>;
    using KeyComparer = std::function<int(const TV&, const TV&)>;

    CommonComparer(KeySelector keySelector, KeyComparer comparer)
        : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}
    /// By the keys' own order, with null first.
    explicit CommonComparer(KeySelector keySelector)
        : CommonComparer(std::move(keySelector), [](const TV& a, const TV& b) {
              return Extension::IsNullReference(a) ? -!Extension::IsNullReference(b) : Extension::CompareKeys(a, b);
          }) {}
    virtual ~CommonComparer() = default;

    virtual int Compare(const T& x, const T& y) const {
        const TV key = _keySelector(x);
        return _comparer(key, _keySelector(y));
    }
    bool operator()(const T& x, const T& y) const { return Compare(x, y) < 0; }

private:
    KeySelector _keySelector;
    KeyComparer _comparer;
};

}  // namespace Tavo::Util
