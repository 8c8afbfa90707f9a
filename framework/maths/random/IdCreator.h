#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "engine/base/random/RandomSource.h"

namespace Tavo::Maths {

/// Makes 63-bit identifiers from the time, an instance number and a running index: bits 0 to L - 1 hold the index,
/// the next ten the instance, and the rest the count of thousands of seconds since 1970 began in the device's zone.
/// Any thread may call Create.
///
/// Identifiers of one creator never repeat: when the clock goes back, or the index of one timestamp is used up, the
/// creator goes on from its own timestamp.
class IdCreator {
public:
    /// A negative `instanceID` picks one at random; otherwise its low ten bits are used. The index takes
    /// `indexBitLength` bits, 1 to 32.
    IdCreator(std::int64_t instanceID, int indexBitLength, std::optional<std::int64_t> initTimestamp = {});
    explicit IdCreator(std::int64_t instanceID) : IdCreator(instanceID, 16) {}
    IdCreator() : IdCreator(-1, 16) {}

    std::int64_t Create();
    std::int64_t CurrentTimestamp() const;

    /// Shared by the whole run, with a random instance and 16 index bits.
    static IdCreator& Default();
    /// Made on first use, from the run's seed sequence.
    static RandomSource& Rand();

private:
    std::int64_t _instanceID;
    int _indexBitLength;
    std::int64_t _tsMax;
    std::int64_t _indexMax;

    mutable std::mutex _lock;
    std::int64_t _timestamp = 0;
    std::int64_t _index = 0;
};

}  // namespace Tavo::Maths
