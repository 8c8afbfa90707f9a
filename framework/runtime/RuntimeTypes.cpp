#include "framework/runtime/RuntimeTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Application.h"
#include "framework/runtime/async/AsyncTask.h"
#include "framework/runtime/async/Delay.h"
#include "framework/runtime/async/EngineThread.h"
#include "framework/runtime/events/EventManager.h"
#include "framework/runtime/events/ScriptListener.h"
#include "framework/runtime/pool/PoolManager.h"
#include "framework/runtime/samples/AwaterTest.h"
#include "framework/runtime/samples/EventSample.h"
#include "framework/runtime/timers/Timer.h"

namespace Tavo {

void RegisterRuntimeTypes() {
    Registry::Register<Async::AsyncTaskManager, Async::Delay, Async::EngineThread>();
    Registry::Register<Events::EventManager, Events::ScriptListener>();
    Registry::Register<Pool::PoolManager, Timers::Timer>();
    Registry::Register<Sample::AwaterTest, Sample::EventSample>();

    Application::BeforeFirstScene += Events::EventManager::Init;
    Application::BeforeFirstScene += Async::EngineThread::Init;
}

}  // namespace Tavo
