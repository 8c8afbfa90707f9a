#include <cstdlib>

#include "engine/base/bytes/Bytes.h"
#include "framework/data/json/JsonException.h"
#include "framework/data/json/nodes/JToken.h"

using namespace Tavo::Data::Json;

/// Any text is read or refused, and what is read survives being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    JNode root;
    try {
        root = JToken::Parse(Tavo::TextOf({data, size}), NumberSpelling::Kept);
    } catch (const JsonException&) {
    }
    if (!root) return 0;

    // Names that differ only in malformed bytes become one when they are first written.
    const JNode second = JToken::Parse(root->ToFormatString(), NumberSpelling::Kept);
    if (JToken::Parse(second->ToString(), NumberSpelling::Kept)->ToString() != second->ToString()) std::abort();
    return 0;
}
