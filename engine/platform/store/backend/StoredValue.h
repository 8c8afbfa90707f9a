#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace Tavo::inline Engine {

/// No value stands for a key that was deleted while the file still holds its row.
using StoredValue = std::variant<std::monostate, int, float, std::string>;

/// A key's value in memory, and what is known of its row in the file.
struct StoredEntry {
    StoredValue Value;
    std::int64_t Row = 0;       ///< The file's rowid for the key, or 0 when unknown. Checked with the key before use.
    std::int64_t RowText = -1;  ///< The length of the text in that row, or -1 when it holds none or is unknown.
    std::uint32_t Order = 0;    ///< Ranks the entries as their keys sort, so that changes reach the file in that order.
    bool IsChanged = false;     ///< Listed among the changes that the file has yet to take.
};

struct StoredKeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>()(key); }
};

/// Found by any text, without making a std::string of it. Entries stay where they are until erased.
using StoredEntries = std::unordered_map<std::string, StoredEntry, StoredKeyHash, std::equal_to<>>;
using StoredRecord = StoredEntries::value_type;
/// The entries to write, in the order of their keys.
using StoredChanges = std::vector<StoredRecord*>;

}  // namespace Tavo::inline Engine
