#pragma once

#include <unordered_map>

#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// Marks a class, with all that derive from it, whose objects are referred to and never copied along: the assets.
class SharedByCopiesAttribute : public Attribute {};

/// Deep copies through the stored members. One cloner serves one copying: what was shared within the source is
/// shared within the copy.
class Cloner {
public:
    /// Makes every handle to `original` that is copied from now on lead to `copy`.
    void Redirect(const Object& original, Object& copy);

    /// Copies the stored members of `source` into `target`, which is of the same type or a derived one.
    void CopyMembers(ValueRef source, ValueRef target);

    /// A new object of the same class with copies of its stored members.
    Shared<Object> Clone(const Object& source);

private:
    void Copy(ValueRef source, ValueRef target);
    Value Copied(const Value& source);

    std::unordered_map<ObjectId, Value> _copies;
};

}  // namespace Tavo::inline Engine
