#pragma once

#include <optional>
#include <string>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/numbers/Decimal.h"

namespace Tavo::Playtest {

/// Notes when the player first does each of the things that the game's pace is judged by.
class Milestones {
public:
    /// The second of each that has happened: "sale", "upgrade", "area", "harvest", "order" and "everything".
    const Dictionary<std::string, double>& Times() const { return _times; }

    /// After every frame. What the save already held when it was first seen does not count.
    void Observe(double time);

private:
    void NoteRise(const std::string& name, int (*count)(), double time);
    void NoteSale(double time);

    Dictionary<std::string, double> _times;
    Dictionary<std::string, int> _lastCounts;
    Decimal _lastCoins;
    std::optional<double> _lastTimeAtStorage;
};

}  // namespace Tavo::Playtest
