#include "game/ads/services/LocalPublisherSdk.h"

#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"
#include "engine/base/text/Format.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/frame/Tasks.h"
#include "framework/runtime/async/EngineThread.h"

namespace Tavo::Game {

namespace {

// Objects that measure something at the end of the first frame count on loading not being over by then.
Routine ReportReadyCo(Multicast<void()> onReady) {
    co_await WaitForEndOfFrame{};
    Tasks::Run(onReady);
}

}  // namespace

Shared<IPublisherSdk>& PublisherSdk() {
    static Shared<IPublisherSdk> inUse = MakeShared<LocalPublisherSdk>();
    return inUse;
}

void RemoteValues::Describe(TypeBuilder<RemoteValues>& type) {
    type.Base<DataAsset>().Field("Values", &RemoteValues::Values);
}

void LocalPublisherSdk::Initialize() {
    if (!std::exchange(_isInitialized, true)) Async::EngineThread::ExecuteRoutine(ReportReadyCo(_onReady));
}

std::string LocalPublisherSdk::GetRemoteValue(const std::string& key, const std::string& defaultValue) {
    const auto remote = Resources::Load<RemoteValues>("Setting/RemoteValues");
    const std::string* value = remote ? remote->Values.Find(key) : nullptr;
    return value ? *value : defaultValue;
}

void LocalPublisherSdk::NotifyLevel(LevelNotice notice, std::int64_t level) {
    Logger::Info(Format("[Publisher]\tLevel {0} {1}", level, notice));
}

}  // namespace Tavo::Game
