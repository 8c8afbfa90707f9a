/*
 * Fills composite formats and turns single values into text. FormatArguments copies plain text and
 * passes each opening brace to AppendItem, which reads the index, width and format, and gets the
 * text from FormatValue. That function picks the formatter by the value's type and falls back to
 * ToString.
 */
#include "engine/base/text/Format.h"

#include <fmt/format.h>

#include "engine/base/numbers/Guid.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Scanner.h"
#include "engine/base/text/Utf16.h"
#include "engine/base/time/DateTime.h"

namespace Tavo::inline Engine {
namespace {

std::string IntegerText(const Value& value, std::string_view format, const Culture& culture) {
    const Type& type = value.GetType();
    // The bits travel as unsigned, with the sign and size beside them, so that FormatInteger can
    // restore a negative value and cut hexadecimal to the type's own width.
    return Detail::FormatInteger(static_cast<std::uint64_t>(type.ReadInteger(value.Address())), type.IsSigned(),
                                 static_cast<int>(type.Size()), format, culture);
}

std::string EnumText(const Value& value, std::string_view format, const Culture& culture) {
    if (format == "D" || format == "d") return IntegerText(value, {}, culture);
    if (format == "X" || format == "x")
        return IntegerText(value, fmt::format("X{}", 2 * value.GetType().Size()), culture);
    return value.ToString();
}

[[noreturn]] void ThrowMalformed() { throw FormatError("The format has a malformed item."); }

/// Reads an item from after its opening brace, and writes its text.
void AppendItem(std::string& text, Scanner& scanner, Arguments arguments, const Culture& culture) {
    // Keeps the numbers well inside an int. A seventh digit makes the item malformed.
    constexpr int mostDigits = 6;
    const std::optional<int> index = scanner.TakeNumber(1, mostDigits);
    // Zero stands for no width given. It turns empty only when a comma has no number after it.
    std::optional<int> width = 0;
    bool alignLeft = false;
    scanner.TakeWhile(" ");
    if (scanner.Take(',')) {
        scanner.TakeWhile(" ");
        alignLeft = scanner.Take('-');
        width = scanner.TakeNumber(1, mostDigits);
        scanner.TakeWhile(" ");
    }
    // The format ends at the first brace of either kind, so it can't hold one. An opening brace
    // there makes the item malformed.
    const std::string_view format = scanner.Take(':') ? scanner.TakeUntil("{}") : std::string_view();
    if (!index || !width || !scanner.Take('}')) ThrowMalformed();
    if (*index >= std::ssize(arguments)) throw FormatError(fmt::format("The format has no argument {}.", *index));

    const std::string item = FormatValue(arguments[*index], format, culture);
    // Text wider than the item is not cut. "{0,5}" puts three spaces before 42, and "{0,-5}" puts
    // them after it.
    const std::string padding(std::max(*width - Utf16Length(item), 0), ' ');
    text += alignLeft ? item + padding : padding + item;
}

}  // namespace

std::string FormatValue(const Value& value, std::string_view format, const Culture& culture) {
    // Comes first, as the lines below ask the value for its type. In an item with a width, null
    // still gives the padding.
    if (value.IsNull()) return {};
    if (value.GetType().Kind() == TypeKind::Integer) return IntegerText(value, format, culture);
    if (value.GetType().Kind() == TypeKind::Enum) return EnumText(value, format, culture);
    if (const auto* number = value.TryGet<float>()) return FormatNumber(*number, format, culture);
    if (const auto* number = value.TryGet<double>()) return FormatNumber(*number, format, culture);
    if (const auto* number = value.TryGet<Decimal>()) return FormatNumber(*number, format, culture);
    if (const auto* time = value.TryGet<DateTime>()) return time->ToString(format, culture);
    if (const auto* span = value.TryGet<TimeSpan>()) return span->ToString(format);
    if (const auto* guid = value.TryGet<Guid>()) return guid->ToString(format);
    return value.ToString();
}

std::string FormatArguments(std::string_view format, Arguments arguments, const Culture& culture) {
    std::string text;
    for (Scanner scanner(format); !scanner.AtEnd();) {
        // Double braces are tried before single ones, or "{{" would open an item. "{{0}}" gives
        // "{0}".
        if (scanner.Take("{{"))
            text += '{';
        else if (scanner.Take("}}"))
            text += '}';
        else if (scanner.Take('{'))
            AppendItem(text, scanner, arguments, culture);
        else if (scanner.Take('}'))
            ThrowMalformed();
        else
            text += scanner.TakeUntil("{}");
    }
    return text;
}

}  // namespace Tavo::inline Engine
