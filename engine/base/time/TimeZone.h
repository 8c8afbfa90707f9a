#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/time/DateTime.h"

namespace Tavo::inline Engine {

/// A region's offsets from UTC, past and present. Cheap to copy.
class TimeZone {
public:
    static TimeZone Utc();
    /// Takes a name such as "Europe/Berlin". An unknown one raises ArgumentError.
    static TimeZone Find(std::string_view name);

    /// The system's zone, unless SetLocal has chosen another.
    static TimeZone Local();
    static void SetLocal(std::string_view name);

    /// The offset at a UTC time or, for the other kinds, at a reading of this zone's clocks. A reading that a change
    /// of the clocks skips or repeats counts as standard time.
    TimeSpan UtcOffset(DateTime time) const;

    /// Whether this zone's clocks skip the reading, as they do when summer time begins.
    bool IsSkipped(DateTime reading) const;

    const std::string& Name() const { return _name; }
    std::string ToString() const { return _name; }
    bool operator==(const TimeZone& other) const { return _name == other._name; }
    std::size_t Hash() const { return std::hash<std::string>{}(_name); }

private:
    struct Rules;

    TimeZone(std::string name, std::shared_ptr<const Rules> rules);

    std::string _name;
    std::shared_ptr<const Rules> _rules;  ///< Null for UTC.
};

}  // namespace Tavo::inline Engine
