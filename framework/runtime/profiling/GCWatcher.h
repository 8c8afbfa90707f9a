#pragma once

#include "engine/base/object/Delegate.h"
#include "engine/base/object/Ref.h"

/// Calls back once a watched object has been destroyed: at the start of the next frame after its handles expired.
namespace Tavo::Test::GCWatcher {

/// Watching an object twice throws ArgumentError, as a duplicate key does; a null callback does nothing.
void Watch(Ref<Object> object, Action callback);

/// Returns the object, so that it can be watched where it is made.
template <class THandle>
THandle GCWatch(THandle object, Action callback) {
    Watch(Ref<Object>(object), std::move(callback));
    return object;
}

}  // namespace Tavo::Test::GCWatcher
