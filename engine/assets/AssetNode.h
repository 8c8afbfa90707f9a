#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {

/// A fault in an authored file. Its message begins with the file and the line.
struct AssetError : FormatError {
    using FormatError::FormatError;
};

/// One value of a YAML file, which remembers where it was written. Aliases and merge keys (`<<`) are resolved.
struct AssetNode {
    enum class Form { Empty, Scalar, List, Map };

    /// The documents of a YAML text. Throws AssetError. Any thread may call this.
    static std::vector<AssetNode> Parse(std::string_view text, const std::string& fileName);

    bool IsEmpty() const { return Shape == Form::Empty; }
    bool IsScalar() const { return Shape == Form::Scalar; }
    bool IsList() const { return Shape == Form::List; }
    bool IsMap() const { return Shape == Form::Map; }

    /// A map's entry, or null.
    const AssetNode* Find(std::string_view key) const;

    // Each of these throws AssetError for a node of another form. An empty node passes for any.
    const std::string& AsText() const;
    const std::vector<AssetNode>& AsList() const;
    /// The entries in order, each with its `Key`.
    const std::vector<AssetNode>& AsMap() const;

    /// "UI/UIShop.template.yaml:12"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    Form Shape = Form::Empty;
    std::string Key;
    std::string Text;
    bool IsQuoted = false;
    std::vector<AssetNode> Items;
    std::shared_ptr<const std::string> File;
    int Line = 0;
};

}  // namespace Tavo::inline Engine
