/*
 * Builds the messages of the node exceptions from the node, value or array at fault, so that
 * callers pass objects and not text.
 */
#include "framework/data/json/nodes/JNodeErrors.h"

#include <fmt/format.h>

#include "framework/data/json/nodes/JArray.h"

namespace Tavo::Data::Json {

// The format adds the parentheses, so an operation is passed bare: "Count" reads as Count().
JInvalidTypeException::JInvalidTypeException(const JToken& node, std::string_view operation)
    : JsonException(fmt::format("Try to do {}() on {} token! (name=\"{}\")", operation, Value(node.Type).ToString(),
                                node.Name.Text())) {}

// A null has no type to ask for a name, so it is tested first.
JInvalidTypeException::JInvalidTypeException(const Value& value, const Type& target)
    : JsonException(fmt::format("Can not cast from {} to {}!", value.IsNull() ? "null" : value.GetType().FullName(),
                                target.FullName())) {}

JIndexOutOfRangeException::JIndexOutOfRangeException(const JArray& array, int index)
    : JsonException(fmt::format("Index {} out of array range! (count={},name=\"{}\")", index, array.Count(),
                                array.Name.Text())) {}

}  // namespace Tavo::Data::Json
