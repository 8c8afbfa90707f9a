/*
 * Looks up time zones in ICU and answers what their offset from UTC is at a given time. A zone is
 * a name with shared, constant rules, and null rules stand for UTC, which needs no lookup. The
 * local zone is one value for the whole process, detected at the first call of Local unless
 * SetLocal came before, and both reach it under one mutex.
 */
#include "engine/base/time/TimeZone.h"

#include <mutex>

#include <fmt/format.h>
#include <unicode/basictz.h>

#include "engine/base/Error.h"

namespace Tavo::inline Engine {
namespace {

// Initialized at compile time, so constructors of other statics can already lock it.
constinit std::mutex localMutex;

std::optional<TimeZone>& LocalZone() {
    // Never destroyed, as destructors of other statics may still ask the time.
    static auto& zone = *new std::optional<TimeZone>;
    return zone;
}

}  // namespace

struct TimeZone::Rules {
    /// Takes ownership. Every zone that ICU makes is a BasicTimeZone.
    explicit Rules(icu::TimeZone* zone) : Zone(static_cast<icu::BasicTimeZone*>(zone)) {}

    std::string Name() const {
        icu::UnicodeString id;
        std::string name;
        return Zone->getID(id).toUTF8String(name);
    }

    std::unique_ptr<icu::BasicTimeZone> Zone;
};

TimeZone::TimeZone(std::string name, std::shared_ptr<const Rules> rules)
    : _name(std::move(name)), _rules(std::move(rules)) {}

TimeZone TimeZone::Utc() { return {"UTC", nullptr}; }

TimeZone TimeZone::Find(std::string_view name) {
    if (name == "UTC") return Utc();
    const auto rules = std::make_shared<Rules>(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    // ICU answers an unknown name with a placeholder zone instead of null, so only the ID reveals
    // the failure.
    if (rules->Name() == UCAL_UNKNOWN_ZONE_ID) throw ArgumentError(fmt::format("There is no time zone '{}'.", name));
    return {rules->Name(), rules};
}

TimeZone TimeZone::Local() {
    const std::scoped_lock lock(localMutex);
    std::optional<TimeZone>& local = LocalZone();
    if (!local) {
        const auto rules = std::make_shared<Rules>(icu::TimeZone::detectHostTimeZone());
        local = TimeZone(rules->Name(), rules);
    }
    // The caller gets a copy, made while the lock is still held, so a later SetLocal does not
    // change it.
    return *local;
}

void TimeZone::SetLocal(std::string_view name) {
    const std::scoped_lock lock(localMutex);
    // Find runs first and may throw, which leaves the former zone in place. It must not call
    // Local, as this mutex cannot be locked twice by one thread.
    LocalZone() = Find(name);
}

TimeSpan TimeZone::UtcOffset(DateTime time) const {
    if (!_rules) return {};
    // Each count is divided before the subtraction. Half a millisecond before 1970 thus gives -1
    // and not 0, as long as the ticks themselves are not negative.
    const std::int64_t milliseconds =
        time.Ticks() / TimeSpan::TicksPerMillisecond - DateTime::UnixEpoch().Ticks() / TimeSpan::TicksPerMillisecond;
    const auto date = static_cast<UDate>(milliseconds);
    std::int32_t standard = 0;
    std::int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    // A UTC time has exactly one offset. A clock reading may have none or two, and the two options
    // choose standard time for both cases.
    if (time.Kind() == DateTimeKind::Utc)
        _rules->Zone->getOffset(date, false, standard, daylight, status);
    else
        _rules->Zone->getOffsetFromLocal(date, UCAL_TZ_LOCAL_STANDARD_FORMER, UCAL_TZ_LOCAL_STANDARD_LATTER, standard,
                                         daylight, status);
    return TimeSpan::FromMilliseconds(standard + daylight);
}

bool TimeZone::IsSkipped(DateTime reading) const {
    // Takes the reading to UTC and asks for the offset there. In Berlin a skipped 02:30 counts as
    // standard time, +1, which is 01:30 UTC, when the clocks are already at +2: the offsets
    // differ. A repeated 02:30 in autumn gets +1 both times. The kind is reset because a UTC kind
    // would not be taken as a clock reading.
    const TimeSpan offset = UtcOffset(reading.WithKind(DateTimeKind::Unspecified));
    return UtcOffset((reading - offset).WithKind(DateTimeKind::Utc)) != offset;
}

}  // namespace Tavo::inline Engine
