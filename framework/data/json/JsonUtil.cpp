/*
 * Wraps JsonMapper so that its exceptions end in the log and the caller gets an empty optional or
 * its default. ToJson goes through ToJsonView and copies the text out of the thread's shared
 * buffer before it returns. Format and MergeOneLine work on the text alone, with a StringTracker
 * to leave the contents of strings as they are.
 */
#include "framework/data/json/JsonUtil.h"

#include <utility>

#include <fmt/format.h>

#include "engine/base/Logger.h"
#include "engine/base/value/Convert.h"
#include "framework/data/json/JsonMapper.h"

namespace Tavo::Data::Json::JsonUtil {
namespace {

/// Follows JSON text character by character, to tell what stands outside its strings.
class StringTracker {
public:
    /// An opening quote counts as outside, and a closing one as inside.
    bool IsOutside(char next) {
        const bool outside = !_inString;
        // The character after a backslash is passed over before the quote test, so the middle
        // quote of "a\"b" does not end the string.
        if (std::exchange(_escaped, false)) return outside;
        _escaped = _inString && next == '\\';
        _inString ^= next == '"';
        return outside;
    }

private:
    bool _inString = false;
    bool _escaped = false;
};

}  // namespace

std::optional<std::string> ToJson(const Value& obj, bool format, std::optional<std::string> defaultJson) {
    const std::optional<std::string_view> json = ToJsonView(obj);
    if (!json) return defaultJson;
    return format ? Format(*json) : std::string(*json);
}

std::optional<std::string_view> ToJsonView(const Value& obj) {
    try {
        return JsonMapper::ToJsonView(obj);
    } catch (const std::exception& error) {
        Logger::Exception(error);
        return std::nullopt;
    }
}

std::optional<Value> TryToObject(const Type& type, const std::string& jsonString) {
    try {
        Value read = JsonMapper::ToObject(type, jsonString);
        // Thrown inside the try, so that it is logged and gives nothing, like a failed read.
        if (read.IsNull() && !AcceptsNull(type)) ThrowNullReference();
        return read;
    } catch (const std::exception& error) {
        Logger::Error(fmt::format("{}\n<color=white>{}</color>", ToString(error), jsonString));
        return std::nullopt;
    }
}

std::string Format(std::string_view jsonString) {
    std::string text;
    std::size_t depth = 0;
    StringTracker strings;
    char previous = 0;
    for (const char c : jsonString) {
        if (strings.IsOutside(c)) {
            // For {"a":1,"b":2} the first quote raises the depth to 1, each name gets a line with
            // one tab, and the brace returns to depth 0 on its own line. An empty {} never raises
            // the depth and stays together. The test for depth > 0 keeps the unsigned depth from
            // wrapping at a surplus brace.
            const bool startsLine = c == '"' && (previous == '{' || previous == ',');
            const bool closesObject = c == '}' && previous != '{' && depth > 0;
            if (startsLine && previous == '{') ++depth;
            if (closesObject) --depth;
            if (startsLine || closesObject) text.append("\n").append(depth, '\t');
        }
        text += previous = c;
    }
    return text;
}

std::string MergeOneLine(std::string_view jsonString) {
    std::string text;
    StringTracker strings;
    for (const char c : jsonString)
        if (!strings.IsOutside(c) || (c != ' ' && c != '\t' && c != '\n' && c != '\r')) text += c;
    return text;
}

}  // namespace Tavo::Data::Json::JsonUtil
