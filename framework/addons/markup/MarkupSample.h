#pragma once

#include "engine/scene/Script.h"
#include "framework/addons/markup/MarkupAdapter.h"

namespace Tavo::Sample {

/// Logs one style, built in each of the three ways, when it starts.
class MarkupSample : public Script {
public:
    void OnStarted() override;
};

/// How to define marks of one's own.
namespace MarkupCustomStyleSample {

inline const UI::Markup::MarkupAdapter Single("<singleMark>");
inline const UI::Markup::MarkupAdapter Pair("<leftMark>", "</rightMark>");

}  // namespace MarkupCustomStyleSample
}  // namespace Tavo::Sample
