/*
 * Implements the comparing, hashing, printing and reflection of scrambled values. Most of it
 * decodes the word into a short-lived plain value and works on that, while equality of integers,
 * bools, characters and text compares the words themselves. Describe gives the reflection system
 * each type's name, its conversions and its stored properties, which AntiCheatExtension and
 * serialization then work through. The template's members are defined here rather than in the
 * header, so the instantiations at the end supply their code to the rest of the program.
 */
#include "framework/security/scrambled/Scrambled.h"

#include <fmt/format.h>

#include "engine/base/text/CultureText.h"
#include "engine/base/text/Format.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "engine/reflect/ImplicitConversionAttribute.h"

namespace Tavo::Security {
namespace {

// The alias under which Describe registers a type, such as "cInt" for int. The table's rows
// specialize it, and a type without a row keeps null.
template <class T>
constexpr const char* NameOf = nullptr;
#define TAVO_NAME_SCRAMBLED(name, TPlain) \
    template <>                           \
    constexpr const char* NameOf<TPlain> = #name;
TAVO_SCRAMBLED_TYPES(TAVO_NAME_SCRAMBLED)

bool AreNear(float a, float b) { return std::abs(a - b) < 1e-6; }
// A NaN on either side makes this false, so a NaN is not near even itself. The same goes for two
// equal infinities, whose difference is NaN.
bool AreNear(double a, double b) { return std::abs(a - b) < 1e-8; }
bool AreNear(const Decimal& a, const Decimal& b) {
    // Far apart, their difference might overflow.
    if (a.Sign() != b.Sign() && (a.Abs() > 1 || b.Abs() > 1)) return false;
    // This subtraction cannot overflow. With like signs the result is no larger than the larger
    // operand, and with unlike signs both are at most 1, so it is at most 2.
    return (a - b).Abs() < Decimal(1) / 1'000'000;
}

template <class T>
constexpr bool IsFraction = std::floating_point<T> || std::same_as<T, Decimal>;

/// A float's bits, with both zeros alike.
std::int32_t HashOfComponent(float component) { return std::bit_cast<std::int32_t>(component + 0.0f); }

}  // namespace

template <class T>
bool Scrambled<T>::IsNear(const Scrambled& other) const {
    if constexpr (FloatComponents<T>) {
        const T a = Value(), b = other.Value();
        for (int i = 0; i < Scrambling<T>::Count; ++i)
            if (!AreNear(a[i], b[i])) return false;
        return true;
    } else if constexpr (IsFraction<T>) {
        return AreNear(Value(), other.Value());
    } else {
        // Comparing words is enough, as the keys stay the same for the whole run and equal plain
        // values therefore encode alike. It also means that text is compared without being
        // decrypted, so an unassigned cString does not throw here.
        return _value == other._value;
    }
}

template <class T>
int Scrambled<T>::CompareToPlain(const T& other) const requires(!FloatComponents<T>) {
    const T plain = Value();
    if constexpr (IsText) return CultureText::Compare(plain, other, StringComparison::Ordinal);
    // Without this case a NaN would tie with every number, since both comparisons below would be
    // false. A NaN held here against 1 gives 0 - 1 = -1, and two NaNs give 0.
    if constexpr (std::floating_point<T>)
        if (std::isnan(plain) || std::isnan(other)) return std::isnan(other) - std::isnan(plain);  // NaN comes first.
    // The order is exact, with no tolerance: 1.0f and the next float above it are `==`, yet
    // compare as -1.
    return (plain > other) - (plain < other);
}

template <class T>
int Scrambled<T>::CompareToBoxed(const Engine::Value& other) const requires(!FloatComponents<T>) {
    if (other.IsNull()) return 1;
    const T* plain = other.TryGet<T>();
    if (!plain) throw ArgumentError(fmt::format("The value must be a {}.", TypeOf<T>().Name()));
    if constexpr (IsText) return CultureText::Compare(Value(), *plain);
    return CompareToPlain(*plain);
}

template <class T>
std::size_t Scrambled<T>::Hash() const {
    if constexpr (FloatComponents<T>) {
        const T plain = Value();
        const auto hashAt = [&](int i) { return i < Scrambling<T>::Count ? HashOfComponent(plain[i]) : 0; };
        // Shifts bind tighter than `^`, and components that the type lacks count as 0. The cast
        // through 32 bits keeps a negative result from being sign-extended: the Vector2 (0, 1)
        // gives 0x3F800000 << 2, which is 0xFE000000 and not 0xFFFFFFFFFE000000.
        return static_cast<std::uint32_t>(hashAt(0) ^ hashAt(1) << 2 ^ hashAt(2) >> 2 ^ hashAt(3) >> 1);
    } else {
        return Hasher{}(Value());
    }
}

template <class T>
std::string Scrambled<T>::ToString() const {
    return FormatValue(Value(), {}, IsFraction<T> ? Culture::Invariant() : Culture::Current());
}

template <class T>
std::string Scrambled<T>::ToString(std::string_view format, const Culture& culture) const {
    if constexpr (FloatComponents<T>) {
        // Commas part the components, so no culture may bring its own.
        List<std::string> parts;
        for (int i = 0; i < Scrambling<T>::Count; ++i) parts.Add(FormatValue(Value()[i], format));
        // With components printed as 1, 0, 0 and 1, a colour reads "RGBA(1, 0, 0, 1)" and a
        // Vector4 "(1, 0, 0, 1)".
        return fmt::format("{}({})", std::same_as<T, Color> ? "RGBA" : "", Strings::Join(parts, ", "));
    } else {
        return FormatValue(Value(), format, culture);
    }
}

template <class T>
std::u16string Scrambled<T>::Characters() const requires IsText {
    return ToUtf16(Value());
}

// AntiCheatExtension finds the two static methods by these exact names, so changing one here
// breaks conversion at run time and not at compile time.
template <class T>
void Scrambled<T>::Describe(TypeBuilder<Scrambled>& type) {
    type.Named(NameOf<T>)
        .template Implements<IAntiCheatValue>()
        .StaticMethod("TryParseAntiCheat", &TryParseAntiCheat, ImplicitConversionAttribute{})
        .StaticMethod("TryParseSource", &TryParseSource);

    // What is stored is always the plain value: a word would mean nothing to the next run.
    if constexpr (FloatComponents<T>) {
        // Only a property here, not a stored one, because the components below are what is stored.
        type.Property("Value", &Scrambled::Value, &Scrambled::SetValue);
        const std::string_view names = std::same_as<T, Color> ? "RGBA" : "XYZW";
        // Count picks the names, so a Vector2 stores X and Y only. Each setter encodes into its
        // own word and leaves the others alone, so components can be loaded in any order.
        for (int i = 0; i < Scrambling<T>::Count; ++i)
            type.StoredProperty(
                names.substr(i, 1), [i](Scrambled& self) { return self.Value()[i]; },
                [i](Scrambled& self, float component) { self._value[i] = cFloat::Encode(component); },
                NonPublicAttribute{});
    } else {
        type.StoredProperty("Value", &Scrambled::Value, &Scrambled::SetValue);
    }
}

// A plain type needs a row in TAVO_SCRAMBLED_TYPES to be instantiated here. Without one, uses of
// the members defined in this file would not link.
#define TAVO_DEFINE_SCRAMBLED(name, TPlain) template class Scrambled<TPlain>;
TAVO_SCRAMBLED_TYPES(TAVO_DEFINE_SCRAMBLED)

}  // namespace Tavo::Security
