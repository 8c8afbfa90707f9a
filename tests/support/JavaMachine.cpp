/*
 * Starts the Java bridge where the build defines TAVO_JAVA_MACHINE, and reports whether a machine
 * is running.
 */
#include "tests/support/JavaMachine.h"

#include "engine/platform/java/JavaObject.h"
#include "engine/platform/system/Folders.h"

namespace Tavo::Testing {

bool StartJava() {
#ifdef TAVO_JAVA_MACHINE
    Java::Start(TAVO_JAVA_MACHINE, Folders::Program() / "../tests/java-fixtures.jar");
#endif
    return Java::IsRunning();
}

}  // namespace Tavo::Testing
