#pragma once

#include <functional>

#include "engine/base/Hash.h"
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

/// When two keys count as the same. Equal keys must have equal hashes.
template <class TV>
struct KeyEquality {
    std::function<bool(const TV&, const TV&)> Equals;
    std::function<std::size_t(const TV&)> GetHashCode;
};

/// Matches values by a key taken from each. It also serves as the hash and the equality of a standard hashed container.
template <class T, class TV>
class CommonEqualityComparer {
public:
    using KeySelector = std::function<TV(const T&)>;

    explicit CommonEqualityComparer(KeySelector keySelector, KeyEquality<TV> comparer = {std::equal_to(), Hasher()})
        : _keySelector(std::move(keySelector)), _comparer(std::move(comparer)) {}
    virtual ~CommonEqualityComparer() = default;

    virtual bool Equals(const T& x, const T& y) const { return _comparer.Equals(_keySelector(x), _keySelector(y)); }
    virtual std::size_t GetHashCode(const T& obj) const { return _comparer.GetHashCode(_keySelector(obj)); }
    bool operator()(const T& x, const T& y) const { return Equals(x, y); }
    std::size_t operator()(const T& obj) const { return GetHashCode(obj); }

private:
    KeySelector _keySelector;
    KeyEquality<TV> _comparer;
};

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
