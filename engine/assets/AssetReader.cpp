/*
 * Fills values from asset nodes by the type of the target. Read tries the forms added for that
 * type, then ReadByKind picks a way by the type's kind, and members, items and entries lead back
 * into Read until scalars are reached. Attempt surrounds the single members, items and entries,
 * which is where a fault stops; whatever is thrown outside it reaches the caller. References and
 * asset paths are resolved on the way, so the objects that they name must already be there to
 * find.
 */
#include "engine/assets/AssetReader.h"

#include <unordered_map>

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/value/Convert.h"
#include "engine/reflect/Registry.h"

namespace Tavo::inline Engine {
namespace {

constexpr std::string_view ClassKey = "Class";

// Keyed by the type's address. In each vector the form that was added last stands first.
std::unordered_map<const Type*, std::vector<AssetReader::Form>> forms;

Value ReadScalar(const AssetNode& node, const Type& type) {
    const std::string& text = node.AsText();
    try {
        // A comma would pass for a group separator, and "1,5" is surely not meant as 15.
        if (!type.IsNumber() || text.find(',') == std::string::npos) return ChangeType(text, type);
    } catch (const Error&) {
        // Reported below, with the place.
    }
    // Reached both by a number with a comma and by a conversion that threw.
    node.Fail(fmt::format("\"{}\" cannot be read as {}.", text, type.Name()));
}

/// A name, a number, or a list of them for flags.
std::int64_t ReadEnumNumber(const AssetNode& node, const Type& type) {
    if (node.IsList()) {
        std::int64_t flags = 0;
        // Flags are joined bit by bit: members with the numbers 1 and 4 give 5, and an empty list
        // gives 0.
        for (const AssetNode& item : node.Items) flags |= ReadEnumNumber(item, type);
        return flags;
    }
    // Names go before numbers. A number is taken even if no member has it, which lets combined
    // flags be written as one number.
    if (const Enumerator* named = type.FindEnumerator(node.AsText())) return named->Number;
    if (const auto number = TryParseNumber<std::int64_t>(node.Text)) return *number;
    node.Fail(fmt::format("{} has no member \"{}\".", type.Name(), node.Text));
}

/// What a node looks like, where no type says what it is.
Value Guess(const AssetNode& node) {
    if (node.IsEmpty()) return {};
    if (node.IsList()) {
        List<Value> items;
        for (const AssetNode& item : node.Items) items.Add(Guess(item));
        return items;
    }
    // The order decides the type: quoted text stays text, then a boolean, an int and a float are
    // tried, so 7 becomes an int and 7.5 a float. A map has no guess and fails in AsText.
    if (node.IsQuoted) return node.Text;
    if (const auto flag = TryParseBoolean(node.AsText())) return *flag;
    if (const auto integer = TryParseNumber<int>(node.Text)) return *integer;
    if (const auto real = TryParseNumber<float>(node.Text)) return *real;
    return node.Text;
}

Value LoadResource(const AssetNode& node, std::string_view path, const Type& type) {
    Value resource = Resources::Load(path, type);
    if (resource.IsNull()) node.Fail(fmt::format("There is no {} at \"{}\".", type.Name(), path));
    return resource;
}

}  // namespace

std::pair<std::string_view, int> SplitComponentName(std::string_view name) {
    const auto mark = name.find('#');
    if (mark == std::string_view::npos) return {name, 0};
    // The written number counts from 1 and the result from 0: "BoxCollider#2" gives 1, while "#1",
    // "#0" and no mark at all give 0.
    return {name.substr(0, mark), std::max(ParseNumber<int>(name.substr(mark + 1)), 1) - 1};
}

void AssetReader::AddForm(const Type& type, Form form) { forms[&type].insert(forms[&type].begin(), std::move(form)); }

// What `work` changed before it threw stays changed. An AssetError already names its place; for
// other exceptions the node's place is added.
void AssetReader::Attempt(const AssetNode& node, const std::function<void()>& work) {
    try {
        work();
    } catch (const AssetError& error) {
        Logger::Error(error.what());
    } catch (const std::exception& error) {
        Logger::Exception(error, node.Where());
    }
}

const Type& AssetReader::ClassNamed(const AssetNode& at, std::string_view name, const Type& base) {
    if (const Type* type = Registry::Find(name, &base)) return *type;
    const Type* other = Registry::Find(name);
    if (!other) at.Fail(fmt::format("There is no class named \"{}\".", name));
    // A base class that describes nothing is not on the chain that the registry knows.
    if (other->Kind() == TypeKind::Class && other->CanCreate() && base.IsInstance(other->CreateObject().get()))
        return *other;
    at.Fail(fmt::format("{} is not a {}.", name, base.Name()));
}

void AssetReader::Read(const AssetNode& node, ValueRef target) const {
    if (const auto known = forms.find(&target.GetType()); known != forms.end()) {
        // The first form that answers true ends the search. Whatever a form wrote before it
        // answered false is still there for the next one.
        for (const Form& form : known->second)
            if (form(*this, node, target)) return;
    }
    ReadByKind(node, target);
}

void AssetReader::ReadByKind(const AssetNode& node, ValueRef target) const {
    const Type& type = target.GetType();
    switch (type.Kind()) {
        case TypeKind::Enum: return target.Set(type.FromInteger(ReadEnumNumber(node, type)));
        case TypeKind::Any: return target.Set(Guess(node));
        case TypeKind::Ref: return target.Set(ReadReference(node, *type.ElementType()));
        case TypeKind::Shared: return ReadShared(node, target);
        case TypeKind::Struct:
        case TypeKind::Class: return ReadMembers(node, target);
        case TypeKind::TypeToken:
            return target.Set(node.IsEmpty() ? Value() : Value(ClassNamed(node, node.AsText(), TypeOf<Object>())));
        case TypeKind::Optional:
            // Cleared first, so an empty node leaves the optional without a value.
            target.Clear();
            if (!node.IsEmpty()) Read(node, target.Append());
            return;
        case TypeKind::List:
            target.Clear();
            // The old items are replaced. The new item is appended before it is read, so one that
            // fails keeps its place with its default value and those after it keep their index.
            for (const AssetNode& item : node.AsList()) Attempt(item, [&] { Read(item, target.Append()); });
            return;
        case TypeKind::Dictionary:
            target.Clear();
            for (const AssetNode& entry : node.AsMap()) {
                Attempt(entry, [&] {
                    // The key is dressed up as a scalar node with the entry's file and line, so
                    // that keys of any readable type go through Read. It is read before AddEntry,
                    // and a key that fails adds nothing.
                    AssetNode keyNode = entry;
                    keyNode.Shape = AssetNode::Form::Scalar;
                    keyNode.Text = entry.Key;
                    const Value key = type.KeyType()->Create();
                    Read(keyNode, ValueRef::Into(key));
                    Read(entry, target.AddEntry(key));
                });
            }
            return;
        default: return target.Set(ReadScalar(node, type));
    }
}

void AssetReader::ReadMembers(const AssetNode& node, ValueRef target) const {
    const Type& type = target.GetType();
    const auto members = type.StoredMembers();
    if (node.IsEmpty()) return;
    if (node.IsMap()) {
        for (const AssetNode& entry : node.Items)
            if (entry.Key != ClassKey || type.FindDataMember(ClassKey))
                Attempt(entry, [&] { ReadMember(entry, target); });
    } else if (members.size() == 1) {
        // Comes before the test for a list, so that a type whose one member is a list takes the
        // whole node as that list.
        ReadInto(*members[0], node, target);
    } else if (node.IsList() && node.Items.size() <= members.size()) {
        // Values go to the members in their stored order; a list of two for three members leaves
        // the third as it is. Unlike in a map, the first fault ends the reading.
        for (std::size_t i = 0; i < node.Items.size(); ++i) ReadInto(*members[i], node.Items[i], target);
    } else if (members.empty() && node.IsScalar()) {
        // A type with no stored members can still be written as text that ChangeType understands.
        target.Set(ReadScalar(node, type));
    } else {
        node.Fail(fmt::format("This is not a {}.", type.Name()));
    }
}

void AssetReader::ReadMember(const AssetNode& entry, ValueRef instance) const {
    const auto members = instance.GetType().StoredMembers();
    const auto member = std::ranges::find(members, entry.Key, &DataMember::Name);
    if (member == members.end())
        entry.Fail(fmt::format("{} has no field \"{}\".", instance.GetType().Name(), entry.Key));
    ReadInto(**member, entry, instance);
}

// A field is read in place. A property is read into temporary storage that starts with its current
// value, so parts that the node does not name survive and the setter runs once with the finished
// value. When Read throws, the setter is not called.
void AssetReader::ReadInto(const DataMember& member, const AssetNode& node, ValueRef instance) const {
    if (member.Kind() == MemberKind::Field) return Read(node, static_cast<const FieldInfo&>(member).In(instance));
    const Value storage = Value::Storage(member.GetType());
    const ValueRef value(member.GetType(), const_cast<void*>(storage.Address()));
    value.Set(member.Get(instance));
    Read(node, value);
    member.Set(instance, value.Get());
}

void AssetReader::ReadShared(const AssetNode& node, ValueRef target) const {
    const Type& declared = *target.GetType().ElementType();
    const bool isAsset = declared.IsA(TypeOf<Asset>());
    if (node.IsEmpty()) return target.Set({});
    if (node.IsScalar() && isAsset) return target.Set(LoadResource(node, node.Text, declared));

    // For a type that is not an asset, a lone scalar is a class name: the object is created and
    // nothing more is read into it.
    const AssetNode* className = node.IsScalar() ? &node : node.Find(ClassKey);
    // An object that is already there is changed in place, unless a class is named. An asset is
    // made anew, since the one in the target may be shared with others.
    Value object = isAsset || className ? Value() : target.Get();
    if (object.IsNull())
        object = (className ? ClassNamed(*className, className->AsText(), declared) : declared).Create();
    if (!node.IsScalar()) Read(node, ValueRef::Into(object));
    // Must follow the reading, because OnLoaded expects the stored members to be set.
    if (isAsset) object.As<Asset*>()->OnLoaded();
    target.Set(object);
}

// Takes a path, then optionally a colon and a class. "../Door:BoxCollider#2" goes from `_self` to
// its parent, finds "Door" there and returns its second BoxCollider. A path that begins with
// neither "." nor "/" names a SceneObject among the resources.
Value AssetReader::ReadReference(const AssetNode& node, const Type& wanted) const {
    const std::string_view text = node.AsText();
    if (text.empty()) return {};
    const auto colon = text.find(':');
    std::string_view path = text.substr(0, colon);

    Ref<Transform> at;
    if (path.starts_with('.') || path.starts_with('/')) {
        at = path.starts_with('/') ? _root : _self;
        // Walks the leading ".", ".." and empty steps; the rest is left to Find. Going above the
        // topmost object makes `at` null, which ends the loop and fails below.
        while (at && !path.empty()) {
            const std::string_view step = path.substr(0, path.find('/'));
            if (step != "." && step != ".." && !step.empty()) break;
            if (step == "..") at = at->Parent();
            // The last step has no slash after it, so the cut is limited to what is left.
            path.remove_prefix(std::min(step.size() + 1, path.size()));
        }
        if (at && !path.empty()) at = at->Find(path);
        if (!at) node.Fail(fmt::format("There is no object at \"{}\".", text));
    } else {
        at = LoadResource(node, path, TypeOf<SceneObject>()).As<Ref<SceneObject>>()->GetTransform();
    }

    const Type* type = &wanted;
    int index = 0;
    if (colon != std::string_view::npos) {
        const auto [name, ordinal] = SplitComponentName(text.substr(colon + 1));
        // A class named after the colon must fit the wanted type, so it can narrow the search but
        // not widen it.
        type = &ClassNamed(node, name, wanted);
        index = ordinal;
    }
    // When the scene object itself fits the type, it is the answer, and the index plays no part.
    if (type->IsInstance(at->GetSceneObject().Get())) return at->GetSceneObject();
    const auto components = at->GetComponents(*type);
    if (!components.HasIndex(index)) node.Fail(fmt::format("\"{}\" has no {}.", text, type->Name()));
    return components[index];
}

}  // namespace Tavo::inline Engine
