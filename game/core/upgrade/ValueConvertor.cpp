/*
 * Turns the text of a table cell into a Value by comparing the wanted type with a fixed list, from
 * numbers to assets. The first match parses the text, and a type that matches nothing gives null.
 */
#include "game/core/upgrade/ValueConvertor.h"

#include "engine/assets/Resources.h"
#include "engine/base/maths/Color.h"
#include "engine/base/text/Strings.h"
#include "framework/extension/reflection/ObjectExtension.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Game {

namespace {

// Brackets go and commas become spaces before the split, so "(1,2,3)" and "(1 2 3)" both give the
// pieces 1, 2 and 3. Pieces after the third are ignored.
Vector3 ParseVector3(std::string_view text) {
    std::string plain(text);
    std::erase_if(plain, [](char c) { return c == '(' || c == ')'; });
    const List<std::string> pieces = Strings::Split(Strings::Replace(plain, ",", " "), ' ');
    if (pieces.Count() < 3) throw FormatError("A vector needs three numbers.");

    using Extension::ObjectExtension::CastType;
    return {CastType<float>(pieces[0]), CastType<float>(pieces[1]), CastType<float>(pieces[2])};
}

}  // namespace

Value ValueConvertor::Convert(std::string_view value, const Type* type) {
    namespace Text = Extension::StringExtension;
    if (!type || value.empty()) return nullptr;
    // One wrapper is taken off, so an optional int parses as an int and a handle to an asset loads
    // that asset.
    if (type->Kind() == TypeKind::Optional || type->IsHandle()) type = type->ElementType();

    if (*type == TypeOf<int>()) return Text::AsInt(value);
    if (*type == TypeOf<std::int64_t>()) return Text::AsLong(value);
    if (*type == TypeOf<float>()) return Text::AsFloat(value);
    if (*type == TypeOf<double>()) return Text::AsDouble(value);
    if (*type == TypeOf<Decimal>()) return Text::AsDecimal(value);
    if (*type == TypeOf<std::string>()) return value;
    // Any text but "true", in whatever case, is false, and so is "1".
    if (*type == TypeOf<bool>()) return Strings::EqualsIgnoreCase(value, "true");
    if (type->Kind() == TypeKind::Enum) return type->FromInteger(Text::AsInt(value));
    // A colour that does not parse becomes transparent black instead of throwing.
    if (*type == TypeOf<Color>()) return Color::ParseHtml(value).value_or(Color(0, 0, 0, 0));
    if (*type == TypeOf<Vector3>()) return ParseVector3(value);
    if (type->IsA(TypeOf<Asset>()) || type->IsA(TypeOf<SceneNode>())) return Resources::Load(value, *type);
    return nullptr;
}

}  // namespace Tavo::Game
