#include "engine/reflect/BinarySerializer.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/base/bytes/ByteReader.h"
#include "engine/base/numbers/Decimal.h"
#include "engine/base/numbers/Guid.h"
#include "engine/base/time/DateTime.h"
#include "engine/reflect/Registry.h"

// The format: the signature, then one value. A value is a tag and what the tag calls for. Numbers are little-endian,
// a count takes 32 bits, and a text is a count and that many bytes.

namespace Tavo::inline Engine::BinarySerializer {
namespace {

constexpr std::string_view Signature = "TAVO\x01";
constexpr int MaxDepth = 256;

enum class Tag : std::uint8_t {
    Null,
    Leaf,      ///< A text: the bytes of a value that has no parts.
    Record,    ///< Counted pairs of a name and a value, then counted items; a dictionary's alternate key and value.
    Boxed,     ///< The name of a type, and a value of it.
    Object,    ///< The name of a class, and a record. Objects are numbered as they begin.
    Repeated,  ///< The number of an object.
};

template <class T>
void Append(Bytes& bytes, T number) {
    const auto raw = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(number);
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

/// How a type that has no parts becomes bytes and comes back.
struct LeafCodec {
    Bytes (*Write)(ValueRef value);
    Value (*Read)(ByteReader& bytes, const Type& type);
};

template <class... T>
Bytes BytesOfNumbers(T... numbers) {
    Bytes bytes;
    (Append(bytes, numbers), ...);
    return bytes;
}

template <class T>
constexpr LeafCodec NumberCodec{[](ValueRef value) { return BytesOfNumbers(value.As<T>()); },
                                [](ByteReader& bytes, const Type&) { return Value(bytes.Read<T>()); }};

template <class T>
constexpr LeafCodec RunCodec{[](ValueRef value) { return Bytes(value.As<T>().begin(), value.As<T>().end()); },
                             [](ByteReader& bytes, const Type&) {
                                 const ByteSpan run = bytes.Take(bytes.Remaining());
                                 return Value(T(run.begin(), run.end()));
                             }};

constexpr LeafCodec IntegerCodec{
    [](ValueRef value) { return BytesOfNumbers(value.GetType().ReadInteger(value.Address())); },
    [](ByteReader& bytes, const Type& type) {
        const auto number = bytes.Read<std::int64_t>();
        Value value = type.FromInteger(number);
        if (type.ReadInteger(value.Address()) != number) throw OverflowError();
        return value;
    }};

const LeafCodec* FindLeafCodec(const Type& type) {
    static const std::unordered_map<const Type*, LeafCodec> codecs = {
        {&TypeOf<char16_t>(), NumberCodec<char16_t>},
        {&TypeOf<float>(), NumberCodec<float>},
        {&TypeOf<double>(), NumberCodec<double>},
        {&TypeOf<std::string>(), RunCodec<std::string>},
        {&TypeOf<Bytes>(), RunCodec<Bytes>},
        {&TypeOf<bool>(),
         {[](ValueRef value) { return BytesOfNumbers(value.As<bool>()); },
          [](ByteReader& bytes, const Type&) { return Value(bytes.Read<std::uint8_t>() != 0); }}},
        {&TypeOf<Decimal>(),
         {[](ValueRef value) { return BytesOfNumbers(value.As<Decimal>().Bits()); },
          [](ByteReader& bytes, const Type&) {
              std::array<std::int32_t, 4> bits;
              for (std::int32_t& word : bits) word = bytes.Read<std::int32_t>();
              return Value(Decimal::FromBits(bits));
          }}},
        {&TypeOf<Guid>(),
         {[](ValueRef value) { return BytesOfNumbers(value.As<Guid>().ToBytes()); },
          [](ByteReader& bytes, const Type&) {
              Guid::ByteArray raw;
              std::ranges::copy(bytes.Take(raw.size()), raw.begin());
              return Value(Guid::FromBytes(raw));
          }}},
        {&TypeOf<TimeSpan>(),
         {[](ValueRef value) { return BytesOfNumbers(value.As<TimeSpan>().Ticks()); },
          [](ByteReader& bytes, const Type&) { return Value(TimeSpan(bytes.Read<std::int64_t>())); }}},
        {&TypeOf<DateTime>(),
         {[](ValueRef value) { return BytesOfNumbers(value.As<DateTime>().Ticks(), value.As<DateTime>().Kind()); },
          [](ByteReader& bytes, const Type&) {
              const auto ticks = bytes.Read<std::int64_t>();
              const auto kind = static_cast<DateTimeKind>(bytes.Read<std::uint8_t>());
              if (kind > DateTimeKind::Local) throw SerializationError("A date is of no known kind.");
              return Value(DateTime(ticks, kind));
          }}},
    };
    if (type.Kind() == TypeKind::Integer || type.Kind() == TypeKind::Enum) return &IntegerCodec;
    const auto at = codecs.find(&type);
    return at == codecs.end() ? nullptr : &at->second;
}

void RequireSerializable(const Type& type) {
    if (type.Kind() != TypeKind::Class && (type.IsList() || type.IsDictionary() || !type.StoredMembers().empty()))
        return;
    for (const Type* level = &type; level; level = level->Base())
        if (level->HasAttribute<SerializableAttribute>()) return;
    throw SerializationError(fmt::format("The type {} is not serializable.", type.FullName()));
}

/// Counts one level of recursion for as long as it lives.
class Nesting {
public:
    explicit Nesting(int& depth) : _depth(depth) {
        if (++_depth > MaxDepth) throw SerializationError("The value is nested too deeply.");
    }
    Nesting(const Nesting&) = delete;
    ~Nesting() { --_depth; }

private:
    int& _depth;
};

class Writer {
public:
    Bytes Output = BytesOf(Signature);

    /// Writes a value where the reader will expect a `declared`.
    void Write(const Value& value, const Type& declared) {
        if (value.IsNull()) return Append(Output, Tag::Null);
        if (const Object* object = value.AsObject()) return WriteObject(*object);
        if (declared.Kind() == TypeKind::Any) {
            Append(Output, Tag::Boxed);
            WriteRun(value.GetType().FullName());
        }
        WriteContent(ValueRef::Into(value));
    }

private:
    void WriteCount(std::size_t count) { Append(Output, static_cast<std::uint32_t>(count)); }

    void WriteRun(const auto& run) {
        WriteCount(run.size());
        Output.insert(Output.end(), run.begin(), run.end());
    }

    void WriteObject(const Object& object) {
        const auto [entry, isNew] = _numbers.emplace(object.Identity(), _numbers.size());
        Append(Output, isNew ? Tag::Object : Tag::Repeated);
        if (!isNew) return WriteCount(entry->second);
        WriteRun(object.GetType().FullName());
        WriteContent(object);
    }

    void WriteContent(ValueRef value) {
        const Nesting nesting(_depth);
        const Type& type = value.GetType();
        if (const LeafCodec* leaf = FindLeafCodec(type)) {
            Append(Output, Tag::Leaf);
            return WriteRun(leaf->Write(value));
        }

        RequireSerializable(type);
        Append(Output, Tag::Record);
        WriteCount(type.StoredMembers().size());
        for (const DataMember* member : type.StoredMembers()) {
            WriteRun(member->Name());
            Write(member->Get(value), member->GetType());
        }

        const auto writeItem = [this](ValueRef item) { Write(item.Get(), item.GetType()); };
        WriteCount(type.IsDictionary() ? 2 * value.Count() : type.IsList() ? value.Count() : 0);
        if (type.IsDictionary()) {
            value.ForEachEntry([&](ValueRef key, ValueRef item) {
                writeItem(key);
                writeItem(item);
            });
        } else if (type.IsList()) {
            for (int i = 0; i < value.Count(); ++i) writeItem(value.At(i));
        }
    }

    std::unordered_map<ObjectId, std::size_t> _numbers;
    int _depth = 0;
};

class Reader {
public:
    Reader(ByteSpan bytes, bool onlyDeclaredTypes) : _input(bytes), _onlyDeclaredTypes(onlyDeclaredTypes) {
        if (_input.Remaining() < Signature.size() || TextOf(_input.Take(Signature.size())) != Signature)
            throw SerializationError("The bytes are not a serialized value.");
    }

    /// Reads a value that names its own type, as the root does. That type is `expected`, or else a registered one.
    Value ReadNamed(const Type* expected) {
        while (expected && (expected->IsHandle() || expected->Kind() == TypeKind::Optional))
            expected = expected->ElementType();

        switch (const Tag tag = ReadTag()) {
            case Tag::Null: return {};
            case Tag::Repeated: {
                const std::size_t number = ReadCount();
                if (number >= _objects.size()) ThrowDamaged();
                return _objects[number];
            }
            case Tag::Boxed:
            case Tag::Object: {
                const Type& type = ReadType(expected);
                if ((tag == Tag::Object) != (type.Kind() == TypeKind::Class)) ThrowDamaged();
                return ReadContent(type, ReadTag());
            }
            default: ThrowDamaged();
        }
    }

private:
    [[noreturn]] static void ThrowDamaged() { throw SerializationError("The serialized value is damaged."); }

    Tag ReadTag() { return static_cast<Tag>(_input.Read<std::uint8_t>()); }
    std::uint32_t ReadCount() { return _input.Read<std::uint32_t>(); }
    ByteSpan ReadRun() { return _input.Take(ReadCount()); }

    const Type& ReadType(const Type* expected) {
        const std::string name = TextOf(ReadRun());
        if (expected && expected->FullName() == name) return *expected;
        if (_onlyDeclaredTypes) {
            // A member declared as Value may still hold what has no parts, since building that runs no code of a class.
            const Type* type = expected == &TypeOf<Value>() ? Registry::Find(name) : nullptr;
            if (type && FindLeafCodec(*type)) return *type;
            throw InvalidCastError(fmt::format("The bytes hold a {} where a {} is expected.", name, expected->Name()));
        }
        if (const Type* type = Registry::Find(name)) return *type;
        throw SerializationError(fmt::format("The type {} is not registered.", name));
    }

    Value Read(const Type& declared) {
        if (declared.Kind() == TypeKind::Optional) {
            if (ByteReader(_input).Read<std::uint8_t>() != static_cast<std::uint8_t>(Tag::Null))
                return Read(*declared.ElementType());
            return ReadNamed(&declared);
        }
        return declared.IsNullable() ? ReadNamed(&declared) : ReadContent(declared, ReadTag());
    }

    Value ReadContent(const Type& type, Tag tag) {
        const Nesting nesting(_depth);
        const LeafCodec* leaf = FindLeafCodec(type);
        if (tag != (leaf ? Tag::Leaf : Tag::Record)) ThrowDamaged();
        if (leaf) {
            ByteReader bytes(ReadRun());
            Value value = leaf->Read(bytes, type);
            if (bytes.Remaining() != 0) ThrowDamaged();
            return value;
        }

        RequireSerializable(type);
        Value value = type.Create();
        if (type.Kind() == TypeKind::Class) _objects.push_back(value);
        ReadMembers(ValueRef::Into(value));
        ReadItems(ValueRef::Into(value));
        return value;
    }

    void ReadMembers(ValueRef record) {
        const auto members = record.GetType().StoredMembers();
        for (auto left = ReadCount(); left > 0; --left) {
            const auto member = std::ranges::find(members, TextOf(ReadRun()), &MemberInfo::Name);
            if (member == members.end())
                Skip();
            else
                (*member)->Set(record, Read((*member)->GetType()));
        }
    }

    void ReadItems(ValueRef record) {
        const Type& type = record.GetType();
        std::uint32_t left = ReadCount();
        if (type.IsList() || type.IsDictionary()) record.Clear();
        for (; type.IsDictionary() && left >= 2; left -= 2) {
            const Value key = Read(*type.KeyType());
            const Value item = Read(*type.ElementType());
            record.AddEntry(key).Set(item);
        }
        for (; type.IsList() && left > 0; --left) {
            const Value item = Read(*type.ElementType());
            record.Append().Set(item);
        }
        if (left > 0) ThrowDamaged();
    }

    /// Passes over the value of a member that the class no longer has.
    void Skip() {
        const Nesting nesting(_depth);
        switch (ReadTag()) {
            case Tag::Null: return;
            case Tag::Repeated: ReadCount(); return;
            case Tag::Leaf: ReadRun(); return;
            case Tag::Object: _objects.emplace_back(); [[fallthrough]];
            case Tag::Boxed: ReadRun(); return Skip();
            case Tag::Record:
                for (auto members = ReadCount(); members > 0; --members) {
                    ReadRun();
                    Skip();
                }
                for (auto items = ReadCount(); items > 0; --items) Skip();
                return;
        }
        ThrowDamaged();
    }

    ByteReader _input;
    bool _onlyDeclaredTypes;
    std::vector<Value> _objects;
    int _depth = 0;
};

/// The bytes may name these before anything else in this run has met them.
void RegisterPlainTypes() {
    Registry::Register<bool, char16_t, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, int, std::uint32_t,
                       std::int64_t, std::uint64_t, float, double, Decimal, std::string, Guid, TimeSpan, DateTime>();
}

}  // namespace

Bytes Serialize(const Value& value) {
    Writer writer;
    writer.Write(value, TypeOf<Value>());
    return std::move(writer.Output);
}

Value Deserialize(ByteSpan bytes, const Type* likely) {
    RegisterPlainTypes();
    return Reader(bytes, false).ReadNamed(likely);
}

Value DeserializeAs(ByteSpan bytes, const Type& type) {
    RegisterPlainTypes();
    return Reader(bytes, true).ReadNamed(&type);
}

}  // namespace Tavo::inline Engine::BinarySerializer
