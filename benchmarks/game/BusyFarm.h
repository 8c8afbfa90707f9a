#pragma once

#include "tests/playtest/Session.h"

namespace Tavo::Bench {

/// Turns the session's new farm into a late game that is busier than any real one: all land open,
/// and for each unit of `scale` 200 products stacked, 2,000 on the ground and 150 blocks growing. The crowd is laid
/// from one seed, so that each time it is the same.
void CrowdTheFarm(Playtest::Session& session, int scale);

/// Steers the train through the first field's grass for that many frames, calling `afterFrame` after each.
void Mow(Playtest::Session& session, int frames, const std::function<void()>& afterFrame);

}  // namespace Tavo::Bench
