#pragma once

#include <string_view>

#include "framework/data/json/JsonException.h"
#include "framework/data/json/nodes/JToken.h"

namespace Tavo::Data::Json {

/// A node was asked for what its kind does not have, or a value has no kind of node.
class JInvalidTypeException : public JsonException {
public:
    explicit JInvalidTypeException(const std::string& message) : JsonException(message) {}
    JInvalidTypeException(const JToken& node, std::string_view operation);
    JInvalidTypeException(const Value& value, const Type& target);
};

class JIndexOutOfRangeException : public JsonException {
public:
    explicit JIndexOutOfRangeException(const std::string& message) : JsonException(message) {}
    JIndexOutOfRangeException(const JArray& array, int index);
};

}  // namespace Tavo::Data::Json
