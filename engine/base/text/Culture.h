#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Tavo::inline Engine {

/// How a culture writes numbers. In the patterns `n` is the number, `-` the negative sign, `%` the percent symbol
/// and `$` the currency symbol.
struct NumberSymbols {
    std::string DecimalSeparator = ".";
    std::string GroupSeparator = ",";
    int FirstGroupSize = 3;  ///< The group next to the decimal separator.
    int GroupSize = 3;
    std::string NegativeSign = "-";
    std::string NotANumber = "NaN";
    std::string Infinity = "Infinity";
    std::string PercentSymbol = "%";
    std::string PositivePercentPattern = "n %";
    std::string NegativePercentPattern = "-n %";
    std::string CurrencySymbol = "¤";
    int CurrencyDigits = 2;
    std::string PositiveCurrencyPattern = "$n";
    std::string NegativeCurrencyPattern = "($n)";
};

/// How a culture writes dates. The patterns are custom date formats.
struct DateSymbols {
    std::array<std::string, 12> Months{"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> ShortMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::array<std::string, 7> Days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> ShortDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 2> HalfDays{"AM", "PM"};
    std::string Era = "A.D.";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string ShortDate = "MM/dd/yyyy";
    std::string LongDate = "dddd, dd MMMM yyyy";
    std::string ShortTime = "HH:mm";
    std::string LongTime = "HH:mm:ss";
    std::string MonthDay = "MMMM dd";
    std::string YearMonth = "yyyy MMMM";
    int FirstDayOfWeek = 0;         ///< 0 is Sunday.
    int FewestDaysInFirstWeek = 1;  ///< A shorter week at the start of a year belongs to the year before.
};

/// The conventions of a language and region. The cultures handed out here live for good and never change, so any
/// thread may keep a reference to one.
struct Culture {
    std::string Name;  ///< "de-DE"; empty for the invariant culture.
    NumberSymbols Numbers;
    DateSymbols Dates;

    /// The same on every machine: the culture of everything that is stored or sent.
    static const Culture& Invariant();

    /// Takes a name such as "de-DE". An unknown language raises ArgumentError.
    static const Culture& Find(std::string_view name);

    /// The device's culture, unless SetCurrent has chosen another.
    static const Culture& Current();
    static void SetCurrent(std::string_view name);
};

}  // namespace Tavo::inline Engine
