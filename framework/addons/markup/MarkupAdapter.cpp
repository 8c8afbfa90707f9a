#include "framework/addons/markup/MarkupAdapter.h"

#include <fmt/format.h>

namespace Tavo::UI::Markup {

std::string MarkupAdapter::ToString(std::string_view text) const {
    return _singleMark.empty() ? fmt::format("{}{}{}", _leftMark, text, _rightMark) : _singleMark;
}

}  // namespace Tavo::UI::Markup
