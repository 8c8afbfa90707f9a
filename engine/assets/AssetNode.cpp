/*
 * Turns YAML text into a tree of AssetNode that no longer depends on yaml-cpp. Parse first runs
 * ProgressCheck over the whole text, then loads the documents and lets one Converter copy them,
 * with aliases and merge keys written out in full. Faults of the parser and of the conversion both
 * leave Parse as AssetError with file and line. The accessors at the end check a node's form for
 * its readers.
 */
#include "engine/assets/AssetNode.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>
#include <yaml-cpp/emitterstyle.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace Tavo::inline Engine {
namespace {

/// The parser never consumes a stray comma between documents, and finds empty documents before it until memory runs
/// out. This throws when a document begins where the last one did.
class ProgressCheck final : public YAML::EventHandler {
public:
    static void Run(const std::string& text) {
        std::istringstream stream(text);
        YAML::Parser parser(stream);
        ProgressCheck check;
        while (parser.HandleNextDocument(check)) continue;
    }

private:
    void OnDocumentStart(const YAML::Mark& mark) override {
        // Positions must grow from document to document; the start value of -1 lets the first one
        // begin at 0.
        if (mark.pos <= _lastStart) throw YAML::ParserException(mark, "This character belongs to no value.");
        _lastStart = mark.pos;
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
    void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t, const std::string&) override {}
    void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnSequenceEnd() override {}
    void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {}
    void OnMapEnd() override {}

    int _lastStart = -1;
};

class Converter {
public:
    explicit Converter(const std::string& fileName) : _file(std::make_shared<const std::string>(fileName)) {}

    AssetNode Convert(const YAML::Node& source, int line, int depth = 0) {
        AssetNode node;
        node.File = _file;
        node.Line = line;
        // An alias is copied out at each use, so a short text can grow enormously: ten aliases to
        // a level, six levels deep, make a million nodes. A node that contains itself is stopped
        // by the depth. The count runs on over all documents of the text.
        if (depth > MaxDepth || ++_count > MaxNodes) node.Fail("The aliases expand without end.");

        if (source.IsScalar()) {
            node.Shape = AssetNode::Form::Scalar;
            node.Text = source.Scalar();
            // yaml-cpp gives the tag "!" to scalars that are not plain and carry no tag of their
            // own. This keeps a quoted "12" apart from the number 12.
            node.IsQuoted = source.Tag() == "!";
        } else if (source.IsSequence()) {
            node.Shape = AssetNode::Form::List;
            for (const YAML::Node& item : source) node.Items.push_back(Convert(item, LineOf(item), depth + 1));
        } else if (source.IsMap()) {
            // The form must be set before AddEntries, whose calls to Find see nothing in a node
            // that is not a map.
            node.Shape = AssetNode::Form::Map;
            AddEntries(node, source, depth);
        }
        return node;
    }

    // Marks count lines from 0, and a node without a place has line -1, which gives 0 here.
    static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

private:
    static constexpr int MaxDepth = 100;
    static constexpr int MaxNodes = 1'000'000;

    // Entries under "<<" are held back until the map's own are known, and those that the map gives
    // itself are dropped. Merging {A: 1, B: 2} into a map with B: 3 gives A: 1, B: 3, the merged
    // entries first. The value of "<<" has to be a single map; a list of maps fails in AsMap.
    void AddEntries(AssetNode& map, const YAML::Node& source, int depth) {
        std::vector<AssetNode> merged;
        for (const auto& pair : source) {
            // The line is that of the key, since a nested value may begin further down.
            AssetNode entry = Convert(pair.second, LineOf(pair.first), depth + 1);
            entry.Key = pair.first.Scalar();
            if (map.Find(entry.Key)) entry.Fail(fmt::format("\"{}\" is given twice.", entry.Key));
            if (entry.Key == "<<")
                merged = entry.AsMap();
            else
                map.Items.push_back(std::move(entry));
        }
        std::erase_if(merged, [&](const AssetNode& entry) { return map.Find(entry.Key) != nullptr; });
        map.Items.insert(map.Items.begin(), merged.begin(), merged.end());
    }

    std::shared_ptr<const std::string> _file;
    int _count = 0;
};

}  // namespace

std::vector<AssetNode> AssetNode::Parse(std::string_view text, const std::string& fileName) {
    try {
        const std::string source(text);
        // Has to come before LoadAll, which would otherwise run into the endless documents itself.
        ProgressCheck::Run(source);
        Converter converter(fileName);
        std::vector<AssetNode> documents;
        for (const YAML::Node& document : YAML::LoadAll(source))
            documents.push_back(converter.Convert(document, std::max(Converter::LineOf(document), 1)));
        // A text without documents yields one empty node, so callers can count on a first element.
        if (documents.empty()) documents.push_back(converter.Convert(YAML::Node(), 1));
        return documents;
    } catch (const YAML::Exception& error) {
        throw AssetError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

// The form is tested because a list has Items too, whose keys are empty.
const AssetNode* AssetNode::Find(std::string_view key) const {
    const auto at = std::ranges::find(Items, key, &AssetNode::Key);
    return IsMap() && at != Items.end() ? &*at : nullptr;
}

// An empty node has an empty Text and no Items, so "Name:" with nothing after it reads as an empty
// string, and likewise as an empty list or map in the two methods below.
const std::string& AssetNode::AsText() const {
    if (!IsScalar() && !IsEmpty()) Fail("A single value is expected here.");
    return Text;
}

const std::vector<AssetNode>& AssetNode::AsList() const {
    if (!IsList() && !IsEmpty()) Fail("A list is expected here.");
    return Items;
}

const std::vector<AssetNode>& AssetNode::AsMap() const {
    if (!IsMap() && !IsEmpty()) Fail("Names with values are expected here.");
    return Items;
}

std::string AssetNode::Where() const { return fmt::format("{}:{}", File ? *File : "", Line); }

void AssetNode::Fail(std::string_view message) const { throw AssetError(fmt::format("{}: {}", Where(), message)); }

}  // namespace Tavo::inline Engine
