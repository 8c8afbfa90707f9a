/*
 * Packs a timestamp, an instance number and a running index into one integer. The constructor
 * fixes the field widths and their limits; Create then moves the timestamp and index on under the
 * lock, which CurrentTimestamp takes too.
 */
#include "framework/maths/random/IdCreator.h"

#include <algorithm>

#include "engine/base/Numeric.h"
#include "engine/base/time/DateTime.h"

namespace Tavo::Maths {
namespace {

constexpr int InstanceBits = 10;
constexpr int IdBits = 53 + InstanceBits;

/// Whole thousands of seconds since 1970 began in the device's zone: part of the identifier format.
std::int64_t ClockTimestamp() {
    const DateTime epoch = DateTime(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Local).ToUniversalTime();
    const double seconds = (DateTime::UtcNow() - epoch).TotalSeconds();
    // The integer division holds one value for 1000 seconds, so within that time the index alone
    // tells identifiers of a creator apart.
    return TruncateTo<std::int64_t>(seconds) / 1000;
}

}  // namespace

RandomSource& IdCreator::Rand() {
    static RandomSource random;
    return random;
}

// Members are initialised in the order of their declaration, and both limits read the clamped
// `_indexBitLength`, so it must stay declared before them. With 16 index bits, 63 - 10 - 16 = 37
// are left for the timestamp and the index ends at 65535.
IdCreator::IdCreator(std::int64_t instanceID, int indexBitLength, std::optional<std::int64_t> initTimestamp)
    : _instanceID(instanceID < 0 ? Rand().Next(0, 1 << InstanceBits) : instanceID & ((1 << InstanceBits) - 1)),
      _indexBitLength(std::clamp(indexBitLength, 1, 32)),
      _tsMax((std::int64_t{1} << (IdBits - InstanceBits - _indexBitLength)) - 1),
      _indexMax((std::int64_t{1} << _indexBitLength) - 1),
      _timestamp(initTimestamp.value_or(0)) {}

std::int64_t IdCreator::Create() {
    const std::scoped_lock hold(_lock);
    const std::int64_t ts = ClockTimestamp() % _tsMax;
    std::int64_t index = 0;
    if (_timestamp < ts) {
        _timestamp = ts;
    } else if (_index <= _indexMax) {
        index = _index;
    } else {
        ++_timestamp;
    }
    // The next index to hand out, so it may stand one past `_indexMax`; the following call then
    // moves the timestamp on and starts again at 0.
    _index = index + 1;
    // The creator's own timestamp, not the clock's: it never goes back, so neither do the identifiers.
    const std::int64_t timestamp = _timestamp % _tsMax;
    // Timestamp 5, instance 3 and index 7 with 16 index bits give 335544320 + 196608 + 7 =
    // 335740935.
    return timestamp << (_indexBitLength + InstanceBits) | _instanceID << _indexBitLength | index;
}

std::int64_t IdCreator::CurrentTimestamp() const {
    const std::scoped_lock hold(_lock);
    return _timestamp;
}

IdCreator& IdCreator::Default() {
    static IdCreator creator(-1, 16);
    return creator;
}

}  // namespace Tavo::Maths
