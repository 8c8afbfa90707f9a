#pragma once

#include <source_location>
#include <string>

#include "engine/base/object/Delegate.h"

namespace Tavo::Data::Json {
class JObject;
}

namespace Tavo::SDK {

/// A channel's answer: a JSON object whose members are all strings.
class SDKResult {
public:
    int Code = 0;
    std::string Reason;  ///< Of a failure, if it gives one.

    /// Throws JInvalidTypeException unless the text is an object with a string "code".
    explicit SDKResult(const std::string& json);

    static SDKResult Success() { return SDKResult("{\"code\":\"0\"}"); }
    static SDKResult Fail() { return SDKResult("{\"code\":\"-1\"}"); }

    bool IsSuccess() const { return Code == 0; }
    /// Throws JInvalidTypeException for a member that is missing or no string.
    std::string Get(std::string_view key) const;
    std::string operator[](std::string_view key) const { return Get(key); }
    std::string ToString() const;

    /// Logs the answer under the name of the calling entry point, and calls one of the two. An error, theirs included,
    /// is logged and goes no further.
    static void OnResult(const std::string& result, const Delegate<void(const SDKResult&)>& onSuccess = {},
                         const Delegate<void(int code, const std::string& reason)>& onFail = {},
                         std::source_location caller = std::source_location::current());

private:
    Shared<Data::Json::JObject> _json;
};

}  // namespace Tavo::SDK
