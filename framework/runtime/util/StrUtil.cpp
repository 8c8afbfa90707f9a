#include "framework/runtime/util/StrUtil.h"

#include "engine/base/text/NumberText.h"
#include "engine/base/text/Strings.h"
#include "engine/base/text/Utf16.h"
#include "framework/extension/text/StringExtension.h"

namespace Tavo::Util::StrUtil {
namespace {

constexpr char16_t FullWidthSpace = 0x3000;
constexpr char16_t FullWidthShift = 0xFEE0;

template <class T>
List<T> SplitTo(std::string_view str, char split) {
    List<T> numbers;
    for (const std::string& piece : Strings::Split(str, split)) numbers.Add(ParseNumber<T>(piece, Culture::Current()));
    return numbers;
}

}  // namespace

bool IsValid(std::string_view str) { return !Strings::IsBlank(str); }

List<int> SplitToInt(std::string_view str, char split) { return SplitTo<int>(str, split); }

List<float> SplitToFloat(std::string_view str, char split) { return SplitTo<float>(str, split); }

std::string ArrayToString(const List<Value>& array, std::string_view split) {
    return Extension::StringExtension::Join(split, array);
}

std::string ToSBC(std::string_view input) {
    std::u16string units = ToUtf16(input);
    for (char16_t& unit : units) {
        if (unit == u' ')
            unit = FullWidthSpace;
        else if (unit <= u'~')
            unit += FullWidthShift;
    }
    return ToUtf8(units);
}

std::string ToDBC(std::string_view input) {
    std::u16string units = ToUtf16(input);
    for (char16_t& unit : units) {
        if (unit == FullWidthSpace)
            unit = u' ';
        else if (unit >= u'!' + FullWidthShift && unit <= u'~' + FullWidthShift)
            unit -= FullWidthShift;
    }
    return ToUtf8(units);
}

}  // namespace Tavo::Util::StrUtil
