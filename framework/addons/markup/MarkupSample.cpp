#include "framework/addons/markup/MarkupSample.h"

#include "engine/base/Logger.h"
#include "framework/addons/markup/MarkupExtension.h"

namespace Tavo::Sample {

void MarkupSample::OnStarted() {
    using namespace UI::Markup;
    using MarkupExtension::Bold, MarkupExtension::Italic, MarkupExtension::ToMarkup;

    Logger::Info("[Markup Test 1] " + Italic(Bold(MarkupExtension::Color("Furrow", {0, 1, 0, 1}))));
    Logger::Info("[Markup Test 2] " + ToMarkup("Furrow", {Tindle::Green, Tindle::Bold, Tindle::Italic}));
    Logger::Info("[Markup Test 3] " + Tindle::Create("Furrow", {Tindle::Green, Tindle::Bold, Tindle::Italic}));
}

}  // namespace Tavo::Sample
