#pragma once

#include <memory>

#include "framework/data/json/nodes/JToken.h"

namespace Tavo::Data::Json {

/// An object or an array.
class JCollection : public JToken, public std::enable_shared_from_this<JCollection> {
public:
    /// A snapshot of the members or elements, in order.
    virtual Engine::List<JNode> Children() const = 0;

    JNode Get(std::string_view path) const override;
    Shared<JCollection> GetCollection() override { return Shared<JCollection>(shared_from_this()); }

protected:
    using JToken::JToken;
};

/// The parsing that JObject and JArray share: text that holds another kind of node counts as holding none.
template <class TSelf>
class JCollectionOf : public JCollection {
public:
    /// Throws JsonException for malformed text.
    static Shared<TSelf> Parse(std::string_view json, NumberSpelling spelling = NumberSpelling::Normalized) {
        return JToken::Parse(json, spelling).template As<TSelf>();
    }
    static Shared<TSelf> OptParse(std::string_view json, Shared<TSelf> fallback = MakeShared<TSelf>()) {
        const Shared<TSelf> parsed = JToken::OptParse(json).template As<TSelf>();
        return parsed ? parsed : fallback;
    }

protected:
    using JCollection::JCollection;
};

}  // namespace Tavo::Data::Json
