#include "framework/runtime/profiling/GCWatcher.h"

#include <mutex>

#include "engine/base/containers/Dictionary.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo::Test::GCWatcher {
namespace {

/// Holds the callback for as long as its object lives.
struct Notifier {
    Ref<Object> Target;
    Action Callback;
};

std::mutex WatcherLock;
/// By identity, which is never reused, so it holds nothing alive.
Dictionary<ObjectId, Notifier> WatcherDic;

void NotifyDestroyed() {
    List<Action> due;
    {
        const std::lock_guard guard(WatcherLock);
        for (const auto& [identity, notifier] : WatcherDic)
            if (!notifier.Target) due.Add(notifier.Callback);
        if (due.IsEmpty()) return;
        for (const ObjectId identity : WatcherDic.Keys())
            if (!WatcherDic[identity].Target) WatcherDic.Remove(identity);
    }
    for (const Action& callback : due)
        if (callback) callback();
}

}  // namespace

void Watch(Ref<Object> object, Action callback) {
    static const bool isHooked = [] {
        Frame::Subscribe(FrameStage::PointerEvents, NotifyDestroyed);
        return true;
    }();
    static_cast<void>(isHooked);
    const std::lock_guard guard(WatcherLock);
    WatcherDic.Add(object.Identity(), {object, std::move(callback)});
}

}  // namespace Tavo::Test::GCWatcher
