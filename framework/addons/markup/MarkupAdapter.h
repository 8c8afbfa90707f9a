#pragma once

#include <string>
#include <string_view>

namespace Tavo::UI::Markup {

/// One rich-text markup: a pair of marks that wrap a text, or a single mark that stands in for it.
class MarkupAdapter {
public:
    explicit MarkupAdapter(std::string singleMark) : _singleMark(std::move(singleMark)) {}
    MarkupAdapter(std::string leftMark, std::string rightMark)
        : _leftMark(std::move(leftMark)), _rightMark(std::move(rightMark)) {}
    virtual ~MarkupAdapter() = default;

    const std::string& LeftMark() const { return _leftMark; }
    const std::string& RightMark() const { return _rightMark; }
    const std::string& SingleMark() const { return _singleMark; }

    virtual std::string ToString(std::string_view text) const;

private:
    std::string _leftMark;
    std::string _rightMark;
    std::string _singleMark;
};

}  // namespace Tavo::UI::Markup
