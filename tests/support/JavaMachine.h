#pragma once

namespace Tavo::Testing {

/// Starts a desktop Java machine that knows the classes of tests/support/java. False in a build without the bridge.
bool StartJava();

}  // namespace Tavo::Testing
