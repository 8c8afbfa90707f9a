/*
 * Copies a value by walking its stored members, items and entries, with CopyMembers, Copy and
 * Copied calling each other until they reach plain values or handles. The map _copies, keyed by
 * object identity, is the state they share: a handle to an object found there leads to the known
 * copy. Redirect must therefore come before the copying that it is to affect.
 */
#include "engine/reflect/Cloner.h"

namespace Tavo::inline Engine {
namespace {

bool IsSharedByCopies(const Type& type) {
    for (const Type* level = &type; level; level = level->Base())
        if (level->HasAttribute<SharedByCopiesAttribute>()) return true;
    return false;
}

/// Whether its parts are copied one by one, since they may hold handles.
bool HasParts(const Type& type) {
    return type.Kind() == TypeKind::Class || type.Operations().Count || !type.StoredMembers().empty();
}

}  // namespace

void Cloner::Redirect(const Object& original, Object& copy) { _copies[original.Identity()] = &copy; }

void Cloner::CopyMembers(ValueRef source, ValueRef target) {
    const Type& type = source.GetType();
    for (const DataMember* member : type.StoredMembers()) {
        if (member->Kind() == MemberKind::Field) {
            const auto* field = static_cast<const FieldInfo*>(member);
            Copy(field->In(source), field->In(target));
        } else {
            // A property has no address to copy into, so its value is read, copied whole and
            // handed to the setter.
            member->Set(target, Copied(member->Get(source)));
        }
    }
    if (!type.Operations().Count) return;
    // The target may already hold items, for instance from its constructor, and the copies would
    // be added behind them.
    target.Clear();
    if (type.IsDictionary())
        source.ForEachEntry([&](ValueRef key, ValueRef value) { Copy(value, target.AddEntry(Copied(key.Get()))); });
    else
        for (int i = 0; i < source.Count(); ++i) Copy(source.At(i), target.Append());
}

Shared<Object> Cloner::Clone(const Object& source) {
    const Value copy = source.GetType().Create();
    // Entered before the members are walked, so that a cycle leading back to the source finds this
    // copy instead of recursing without end.
    _copies[source.Identity()] = copy;
    CopyMembers(source, ValueRef::Into(copy));
    return copy.As<Shared<Object>>();
}

void Cloner::Copy(ValueRef source, ValueRef target) {
    if (HasParts(source.GetType()))
        CopyMembers(source, target);
    else
        target.Set(Copied(source.Get()));
}

Value Cloner::Copied(const Value& source) {
    if (source.IsNull()) return {};
    if (const Object* object = source.AsObject()) {
        if (const auto known = _copies.find(object->Identity()); known != _copies.end()) return known->second;
        return source.OwnsObject() && !IsSharedByCopies(object->GetType()) ? Value(Clone(*object)) : source;
    }
    if (!HasParts(source.GetType())) return source;
    Value copy = source.GetType().Create();
    CopyMembers(ValueRef::Into(source), ValueRef::Into(copy));
    return copy;
}

}  // namespace Tavo::inline Engine
