#pragma once

#include "engine/base/bytes/Bytes.h"
#include "engine/base/value/Value.h"

namespace Tavo::inline Engine {

/// Lets BinarySerializer write and create objects of this class and of those derived from it.
class SerializableAttribute : public Attribute {};

/// A value that cannot be written, or bytes that are not a value.
struct SerializationError : FormatError {
    using FormatError::FormatError;
};

/// Turns a value, with all that it holds, into tagged bytes and back.
///
/// It takes numbers, text, dates, identifiers, enumerations, containers, described structs, and objects marked
/// serializable. Stored members are written by name, so a class may gain, lose and reorder them. An object that is
/// held twice is written once and read back as one. Damaged or hostile bytes throw an Error, and do nothing worse.
namespace BinarySerializer {

Bytes Serialize(const Value& value);

/// Builds whichever registered types the bytes name. `likely` settles which type is meant where two share a name.
Value Deserialize(ByteSpan bytes, const Type* likely = nullptr);

/// Builds only `type` and the types that its members declare. Bytes that hold another type throw InvalidCastError.
Value DeserializeAs(ByteSpan bytes, const Type& type);

}  // namespace BinarySerializer
}  // namespace Tavo::inline Engine
