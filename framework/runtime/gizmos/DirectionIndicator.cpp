/*
 * Describes the settings of the handle and its axes to reflection.
 */
#include "framework/runtime/gizmos/DirectionIndicator.h"

namespace Tavo::Render {

void DirectionIndicator::Describe(TypeBuilder<DirectionIndicator>& type) {
    // IndicatorSize is absent, as it is worked out from HandleSize on each call and stores
    // nothing.
    type.Base<Script>()
        .Field("ShowAxis", &DirectionIndicator::ShowAxis)
        .Field("HandleSize", &DirectionIndicator::HandleSize)
        .Field("HandleColor", &DirectionIndicator::HandleColor)
        .Field("AxisXColor", &DirectionIndicator::AxisXColor)
        .Field("AxisYColor", &DirectionIndicator::AxisYColor)
        .Field("AxisZColor", &DirectionIndicator::AxisZColor);
}

}  // namespace Tavo::Render
