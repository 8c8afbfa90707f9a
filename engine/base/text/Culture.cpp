/*
 * Builds cultures from ICU's locale data and keeps each one for the life of the process. Find
 * loads a name on first use into a map guarded by a mutex, where Load checks the language and then
 * fills in the number and date symbols. Current reads an atomic pointer that SetCurrent stores,
 * and falls back to the device's culture while that pointer is null.
 */
#include "engine/base/text/Culture.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>

#include <fmt/format.h>
#include <unicode/calendar.h>
#include <unicode/decimfmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>

#include "engine/base/text/Scanner.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/backend/Icu.h"

namespace Tavo::inline Engine {
namespace {

// Null until SetCurrent succeeds. It points at the invariant culture or at an entry of Find's map,
// neither of which is ever freed, so a reader needs no lock.
constinit std::atomic<const Culture*> current = nullptr;

std::unique_ptr<icu::DecimalFormat> NumberFormatOf(const icu::Locale& locale, UNumberFormatStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, style, status));
    Icu::Check(status);
    // The cast is to a reference, so a format of another class throws std::bad_cast instead of
    // giving a null pointer.
    return std::unique_ptr<icu::DecimalFormat>(&dynamic_cast<icu::DecimalFormat&>(*format.release()));
}

/// What stands around a positive or negative number, with the format's `symbol` written as `mark`.
std::string PatternOf(const icu::DecimalFormat& format, bool negative, std::string_view symbol, std::string_view mark) {
    icu::UnicodeString prefix;
    icu::UnicodeString suffix;
    const auto affix = [&](const icu::UnicodeString& text) {
        // Only `symbol` is swapped for its mark. A minus sign other than "-" stays in the pattern
        // as it is. A negative prefix of "-€" with an empty suffix gives "-$n".
        return Strings::Replace(Icu::ToText(text), symbol, mark);
    };
    return affix(negative ? format.getNegativePrefix(prefix) : format.getPositivePrefix(prefix)) + 'n' +
           affix(negative ? format.getNegativeSuffix(suffix) : format.getPositiveSuffix(suffix));
}

NumberSymbols LoadNumbers(const icu::Locale& locale) {
    using Symbols = icu::DecimalFormatSymbols;
    const auto plain = NumberFormatOf(locale, UNUM_DECIMAL);
    const auto percent = NumberFormatOf(locale, UNUM_PERCENT);
    const auto currency = NumberFormatOf(locale, UNUM_CURRENCY);
    const auto symbol = [&](Symbols::ENumberFormatSymbol which) {
        return Icu::ToText(plain->getDecimalFormatSymbols()->getSymbol(which));
    };

    NumberSymbols numbers;
    numbers.DecimalSeparator = symbol(Symbols::kDecimalSeparatorSymbol);
    numbers.GroupSeparator = symbol(Symbols::kGroupingSeparatorSymbol);
    // The first size serves for both until a secondary size replaces the second one. Sizes of 3
    // and 2 write 12,34,567. Without a positive size the defaults of 3 stay.
    if (plain->getGroupingSize() > 0) numbers.FirstGroupSize = numbers.GroupSize = plain->getGroupingSize();
    if (plain->getSecondaryGroupingSize() > 0) numbers.GroupSize = plain->getSecondaryGroupingSize();
    numbers.NegativeSign = symbol(Symbols::kMinusSignSymbol);
    numbers.NotANumber = symbol(Symbols::kNaNSymbol);
    numbers.Infinity = symbol(Symbols::kInfinitySymbol);
    // Read before the two patterns below, which search for this symbol. The currency symbol
    // further down has to precede its patterns in the same way.
    numbers.PercentSymbol = symbol(Symbols::kPercentSymbol);
    numbers.PositivePercentPattern = PatternOf(*percent, false, numbers.PercentSymbol, "%");
    numbers.NegativePercentPattern = PatternOf(*percent, true, numbers.PercentSymbol, "%");
    numbers.CurrencySymbol = symbol(Symbols::kCurrencySymbol);
    numbers.CurrencyDigits = currency->getMaximumFractionDigits();
    numbers.PositiveCurrencyPattern = PatternOf(*currency, false, numbers.CurrencySymbol, "$");
    numbers.NegativeCurrencyPattern = PatternOf(*currency, true, numbers.CurrencySymbol, "$");
    return numbers;
}

/// Rewrites one of the library's date patterns with our letters.
std::string AsCustomFormat(std::string_view pattern) {
    std::string format;
    for (Scanner scanner(pattern); !scanner.AtEnd();) {
        // Peeked before anything is taken, as the switch needs the letter after the scanner has
        // moved past its run.
        const char letter = scanner.Peek();
        if (const auto literal = scanner.TakeLiteral()) {
            format += fmt::format("'{}'", *literal);
            continue;
        }
        const int count = scanner.TakeRun();
        switch (letter) {
            // The length of the run is dropped for years, weekdays and half days, so "M/d/y"
            // becomes "M/d/yyyy".
            case 'y': format += "yyyy"; break;
            case 'E':
            case 'c': format += "dddd"; break;
            case 'a':
            case 'B': format += "tt"; break;
            case 'G': format += 'g'; break;
            case 'L': format.append(count, 'M'); break;
            case 'K': format.append(count, 'h'); break;
            default: format.append(count, letter);
        }
    }
    return format;
}

DateSymbols LoadDates(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DateFormatSymbols names(locale, status);
    const std::unique_ptr<icu::DateTimePatternGenerator> patterns(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(locale, status));
    // ICU calls do nothing once `status` holds a failure, so one check covers the three objects
    // above. It has to come before `patterns` and `calendar` are used, as they may be null after a
    // failure.
    Icu::Check(status);

    const auto copy = [](auto& target, const icu::UnicodeString* source) {
        // Reads as many names as `target` holds. The `count` that ICU reports is not looked at.
        for (std::string& name : target) name = Icu::ToText(*source++);
    };
    const auto pattern = [&](std::string_view fields) {
        return AsCustomFormat(Icu::ToText(patterns->getBestPattern(Icu::From(fields), status)));
    };

    DateSymbols dates;
    std::int32_t count = 0;
    copy(dates.Months, names.getMonths(count));
    copy(dates.ShortMonths, names.getShortMonths(count));
    // ICU numbers weekdays from 1 for Sunday and leaves entry 0 unused, hence the offset.
    copy(dates.Days, names.getWeekdays(count) + UCAL_SUNDAY);
    copy(dates.ShortDays, names.getShortWeekdays(count) + UCAL_SUNDAY);
    copy(dates.HalfDays, names.getAmPmStrings(count));
    // Entry 0 is the era before year 1 and entry 1 the present one. This holds for the Gregorian
    // calendar, which Load has put into the locale.
    dates.Era = Icu::ToText(names.getEras(count)[1]);
    dates.ShortDate = pattern("yMd");
    dates.LongDate = pattern("yMMMMEEEEd");
    // The "j" stands for the hour in the cycle that the locale prefers, of 12 or 24 hours.
    dates.ShortTime = pattern("jm");
    dates.LongTime = pattern("jms");
    dates.MonthDay = pattern("MMMMd");
    dates.YearMonth = pattern("yMMMM");
    // Taken from the finished pattern: "dd.MM.yyyy" gives ".". A pattern with none of the three
    // keeps the default "/".
    if (const std::size_t at = dates.ShortDate.find_first_of("/.-"); at != std::string::npos)
        dates.DateSeparator = dates.ShortDate[at];
    dates.FirstDayOfWeek = calendar->getFirstDayOfWeek(status) - UCAL_SUNDAY;
    dates.FewestDaysInFirstWeek = calendar->getMinimalDaysInFirstWeek();
    Icu::Check(status);
    return dates;
}

// ICU gives an empty three-letter code for a language that it does not know.
bool HasKnownLanguage(const icu::Locale& locale) { return *locale.getISO3Language() != '\0'; }

Culture Load(std::string_view name) {
    Culture culture;
    culture.Name = name;
    icu::Locale locale = Icu::LocaleOf(culture);
    if (!HasKnownLanguage(locale)) throw ArgumentError(fmt::format("There is no culture '{}'.", name));

    // Our dates are Gregorian and our digits Western, whatever the region prefers.
    UErrorCode status = U_ZERO_ERROR;
    locale.setKeywordValue("calendar", "gregorian", status);
    locale.setKeywordValue("numbers", "latn", status);
    Icu::Check(status);
    culture.Numbers = LoadNumbers(locale);
    culture.Dates = LoadDates(locale);
    return culture;
}

std::string DeviceCultureName() {
    const icu::Locale& locale = icu::Locale::getDefault();
    // The empty name makes Find return the invariant culture, so a device with no usable locale
    // still gets one.
    if (!HasKnownLanguage(locale) || std::string_view(locale.getVariant()) == "POSIX") return {};
    return Strings::Replace(locale.getBaseName(), "_", "-");
}

}  // namespace

// Cultures are never destroyed, as destructors of other statics may still write numbers.

const Culture& Culture::Invariant() {
    static const Culture& invariant = *new Culture;
    return invariant;
}

const Culture& Culture::Find(std::string_view name) {
    if (name.empty()) return Invariant();
    static std::mutex mutex;
    static auto& loaded = *new std::map<std::string, Culture, std::less<>>;
    // Held during the load too, so two threads that ask for one name load it once. Map entries do
    // not move when others are added, so references given out earlier stay good. If Load throws,
    // nothing is stored.
    const std::scoped_lock lock(mutex);
    const auto known = loaded.find(name);
    return known != loaded.end() ? known->second : loaded.emplace(name, Load(name)).first->second;
}

const Culture& Culture::Current() {
    if (const Culture* chosen = current) return *chosen;
    // Worked out once, on the first call that finds no chosen culture. A later change of the
    // device's locale has no effect here.
    static const Culture& device = Find(DeviceCultureName());
    return device;
}

// An unknown name throws in Find before the store, so the previous choice stays. An empty name
// chooses the invariant culture, not the device's.
void Culture::SetCurrent(std::string_view name) { current = &Find(name); }

}  // namespace Tavo::inline Engine
