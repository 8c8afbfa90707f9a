// Lets the leak checker tell our leaks from what other people's runtimes keep for good. The asan preset links this into
// every test program.

#ifdef __SANITIZE_ADDRESS__

#include "engine/platform/java/JavaObject.h"

/// The Java machine cannot be shut down, and holds its memory in ways that the checker cannot follow. The few tests
/// that start it are still checked for everything but leaks.
extern "C" int __lsan_is_turned_off() { return Tavo::Java::IsRunning(); }

/// The checker misreads the thread-local blocks of libraries that are loaded late, and can crash on them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

/// The graphics driver keeps its caches in its own globals, which would look lost if it were unloaded.
extern "C" int dlclose(void*) { return 0; }

#endif
