/*
 * Converts a boxed value to a requested type or throws. ChangeType settles what needs no
 * conversion, such as null, an equal type or an object of a fitting class, and unwraps handle and
 * optional targets by calling itself with their element type. The rest goes to Converted, which
 * picks a path by the kinds of source and target: text is parsed, floating-point numbers go
 * through FromFloating, and other numbers pass through Decimal. A null from Converted means that
 * the pair has no conversion.
 */
#include "engine/base/value/Convert.h"

#include <fmt/format.h>

#include "engine/base/Numeric.h"
#include "engine/base/text/Format.h"
#include "engine/base/text/NumberText.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "engine/base/time/DateTime.h"

namespace Tavo::inline Engine {
namespace {

[[noreturn]] void ThrowNoConversion(const Value& value, const Type& target) {
    // GetType throws for null, so null is named here without asking for its type.
    throw InvalidCastError(
        fmt::format("Cannot convert {} to {}.", value.IsNull() ? "null" : value.GetType().Name(), target.Name()));
}

[[noreturn]] void ThrowDoesNotFit(const Type& target) {
    throw OverflowError(fmt::format("The value is too large or too small for {}.", target.Name()));
}

/// The number of a boolean, a character, an integer, an enumeration or a decimal, all of which a decimal holds.
Decimal ExactNumber(const Value& value) {
    if (const auto* number = value.TryGet<Decimal>()) return *number;
    if (const auto* flag = value.TryGet<bool>()) return *flag ? 1 : 0;
    if (const auto* unit = value.TryGet<char16_t>()) return *unit;
    // The bits of an unsigned 64-bit integer may read as negative. Casting them back restores the
    // number: -1 becomes 18,446,744,073,709,551,615.
    const std::int64_t bits = value.GetType().ReadInteger(value.Address());
    return value.GetType().IsSigned() ? Decimal(bits) : Decimal(static_cast<std::uint64_t>(bits));
}

// Expects a number without a fraction, and a target of 1 to 8 bytes, as the shift below is
// undefined for other sizes.
Value ToInteger(const Decimal& whole, const Type& target) {
    // For one byte the shift by 56 leaves 255, so the range is 0 to 255, or -128 to 127 when
    // signed.
    const std::uint64_t allBits = ~std::uint64_t{0} >> (64 - 8 * target.Size());
    const Decimal max = target.IsSigned() ? allBits / 2 : allBits;
    if (whole > max || whole < (target.IsSigned() ? -max - 1 : Decimal())) ThrowDoesNotFit(target);
    if (target.Kind() == TypeKind::Char) return static_cast<char16_t>(whole);
    // Numbers above the signed 64-bit maximum must pass through the unsigned type, and negative
    // ones must not.
    return target.FromInteger(whole < 0 ? static_cast<std::int64_t>(whole)
                                        : static_cast<std::int64_t>(static_cast<std::uint64_t>(whole)));
}

Value FromFloating(const Value& value, const Type& target) {
    const auto number = value.As<double>();
    switch (target.Kind()) {
        // Not-a-number is unequal to zero and so becomes true.
        case TypeKind::Bool: return number != 0;
        // A float is read as itself, since widening turns 0.1f into about 0.100000001490116.
        case TypeKind::Decimal: return value.Is<float>() ? Decimal(value.As<float>()) : Decimal(number);
        case TypeKind::Float: {
            if (target == TypeOf<double>()) return number;
            const auto narrow = static_cast<float>(number);
            // Only a finite number that became infinite is an overflow, such as 1e39. Infinity and
            // not-a-number pass through.
            if (std::isinf(narrow) && std::isfinite(number)) ThrowDoesNotFit(target);
            return narrow;
        }
        default: {
            const double magnitude = std::abs(RoundHalfEven(number));
            // Written as a negation so that not-a-number, for which every comparison is false, is
            // rejected too. The cast below is defined only for magnitudes under 2^64.
            if (!(magnitude < 0x1p64)) ThrowDoesNotFit(target);
            const Decimal whole = static_cast<std::uint64_t>(magnitude);
            // The sign returns after rounding, which is symmetric: 2.5 gives 2 and -3.5 gives -4.
            // ToInteger then checks the range of the target itself.
            return ToInteger(number < 0 ? -whole : whole, target);
        }
    }
}

Value FromExact(const Decimal& number, const Type& target) {
    switch (target.Kind()) {
        case TypeKind::Bool: return number != 0;
        case TypeKind::Decimal: return number;
        case TypeKind::Float:
            return target == TypeOf<float>() ? Value(static_cast<float>(number)) : Value(static_cast<double>(number));
        default: return ToInteger(number.Round(), target);
    }
}

/// Null when text does not convert to the type.
Value FromText(const std::string& text, const Type& target, const Culture& culture) {
    switch (target.Kind()) {
        case TypeKind::Bool: return ParseBoolean(text);
        case TypeKind::Integer: return ToInteger(ParseNumber<Decimal>(text, culture, NumberStyle::For<int>()), target);
        case TypeKind::Decimal: return ParseNumber<Decimal>(text, culture);
        case TypeKind::Float:
            if (target == TypeOf<float>()) return ParseNumber<float>(text, culture);
            return ParseNumber<double>(text, culture);
        case TypeKind::Char:
            // Counted in UTF-16 units, so an emoji outside the basic plane, which takes two, is
            // rejected like empty text.
            if (Utf16Length(text) != 1) throw FormatError("The text must be exactly one character long.");
            return ToUtf16(text).front();
        // Other targets, enumerations among them, give null, which ChangeType reports as
        // InvalidCastError.
        default: return target == TypeOf<DateTime>() ? Value(DateTime::Parse(text, culture)) : Value();
    }
}

// Characters and enumerations are left out because they convert in fewer directions; Converted
// adds them where they are allowed.
bool IsArithmetic(const Type& type) { return type.IsNumber() || type.Kind() == TypeKind::Bool; }

/// Null for a pair that the table lacks.
Value Converted(const Value& value, const Type& target, const Culture& culture) {
    const Type& source = value.GetType();
    const TypeKind from = source.Kind();
    const TypeKind to = target.Kind();
    if (from == TypeKind::Text) return FromText(*value.TryGet<std::string>(), target, culture);

    // An enumeration counts as a number only as a source. As a target it fails IsArithmetic, so an
    // integer does not become one.
    const bool hasNumber = IsArithmetic(source) || from == TypeKind::Enum;
    if (to == TypeKind::Text && (hasNumber || from == TypeKind::Char || value.Is<DateTime>()))
        return FormatValue(value, {}, culture);
    if (hasNumber && IsArithmetic(target))
        return from == TypeKind::Float ? FromFloating(value, target) : FromExact(ExactNumber(value), target);
    // Characters pair with integers alone: to a boolean, a float or a decimal they fall through to
    // null.
    if ((from == TypeKind::Char && to == TypeKind::Integer) || (from == TypeKind::Integer && to == TypeKind::Char))
        return ToInteger(ExactNumber(value), target);
    return {};
}

}  // namespace

Value ChangeType(const Value& value, const Type& target, const Culture& culture) {
    // Must come first, since GetType throws for null.
    if (value.IsNull()) {
        if (!AcceptsNull(target)) ThrowNoConversion(value, target);
        return {};
    }
    if (target.Kind() == TypeKind::Any || value.GetType() == target) return value;
    // Null is already dealt with, so only the content matters: an int 5 for an optional float is
    // converted to a float.
    if (target.IsHandle() || target.Kind() == TypeKind::Optional)
        return ChangeType(value, *target.ElementType(), culture);
    // The value is returned as it is and keeps its own kind of handle, Ref or Shared.
    if (const Object* object = value.AsObject(); object && target.IsInstance(object)) return value;

    Value converted = Converted(value, target, culture);
    if (converted.IsNull()) ThrowNoConversion(value, target);
    return converted;
}

// ChangeType lets null through for these types and raises InvalidCastError for others.
bool AcceptsNull(const Type& type) {
    return type.IsNullable() || type.Kind() == TypeKind::Text || type.Kind() == TypeKind::TypeToken || type.IsList() ||
           type.IsDictionary();
}

bool ParseBoolean(std::string_view text) {
    if (const std::optional<bool> flag = TryParseBoolean(text)) return *flag;
    // Quotes the text as given, with its white space; empty text and "1" end up here too.
    throw FormatError(fmt::format("'{}' is not a valid boolean.", text));
}

std::optional<bool> TryParseBoolean(std::string_view text) {
    text = Strings::Trim(text);
    if (Strings::EqualsIgnoreCase(text, "true")) return true;
    if (Strings::EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

}  // namespace Tavo::inline Engine
