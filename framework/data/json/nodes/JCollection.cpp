/*
 * Walks a dotted path down through nested nodes.
 */
#include "framework/data/json/nodes/JCollection.h"

#include "engine/base/text/Strings.h"

namespace Tavo::Data::Json {

JNode JCollection::Get(std::string_view path) const {
    JNode node;
    const JToken* parent = this;
    for (const std::string& part : Strings::Split(path, '.')) {
        // Only a collection can be stepped into: with a number at "a", the path "a.b" gives a
        // JNone named b.
        if (!dynamic_cast<const JCollection*>(parent)) return MakeShared<JNone>(part);
        node = (*parent)[part];
        parent = node.Get();
    }
    return node;
}

}  // namespace Tavo::Data::Json
