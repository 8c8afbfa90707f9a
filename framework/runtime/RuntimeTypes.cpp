#include "framework/runtime/RuntimeTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Application.h"
#include "framework/runtime/animation/RealTimeAnimation.h"
#include "framework/runtime/async/AsyncTask.h"
#include "framework/runtime/async/Delay.h"
#include "framework/runtime/async/EngineThread.h"
#include "framework/runtime/camera/CameraFollow.h"
#include "framework/runtime/camera/CameraProjectionChange.h"
#include "framework/runtime/camera/FaceToCamera.h"
#include "framework/runtime/debug/Debugger.h"
#include "framework/runtime/events/EventManager.h"
#include "framework/runtime/events/ScriptListener.h"
#include "framework/runtime/gizmos/AutoGizmos.h"
#include "framework/runtime/gizmos/DirectionIndicator.h"
#include "framework/runtime/gizmos/GizmoShapes.h"
#include "framework/runtime/gizmos/GizmosCoordinate.h"
#include "framework/runtime/gizmos/GizmosGrid.h"
#include "framework/runtime/particles/ParticleScaler.h"
#include "framework/runtime/particles/ParticleSpawner.h"
#include "framework/runtime/particles/RealTimeParticle.h"
#include "framework/runtime/particles/RewindParticle.h"
#include "framework/runtime/physics/ContactListeners.h"
#include "framework/runtime/physics/Revolution.h"
#include "framework/runtime/pool/PoolManager.h"
#include "framework/runtime/profiling/LowPerformace.h"
#include "framework/runtime/profiling/ShowFPS.h"
#include "framework/runtime/profiling/TimeShift.h"
#include "framework/runtime/samples/AwaterTest.h"
#include "framework/runtime/samples/EventSample.h"
#include "framework/runtime/timers/Timer.h"
#include "framework/runtime/ui/Atlas.h"
#include "framework/runtime/ui/ClickOnListener.h"
#include "framework/runtime/ui/Empty4Raycast.h"
#include "framework/runtime/ui/UIEventListener.h"
#include "framework/runtime/ui/UIEventPass.h"
#include "framework/runtime/ui/effects/TextBold.h"
#include "framework/runtime/ui/effects/TextSpacing.h"
#include "framework/runtime/ui/effects/TypeWriterEffect.h"
#include "framework/runtime/ui/effects/UIGradient.h"
#include "framework/runtime/ui/effects/UIGrey.h"
#include "framework/runtime/util/StaticBatch.h"

namespace Tavo {

void RegisterRuntimeTypes() {
    Registry::Register<Async::AsyncTaskManager, Async::Delay, Async::EngineThread>();
    Registry::Register<Events::EventManager, Events::ScriptListener>();
    Registry::Register<Pool::PoolManager, Timers::Timer>();
    Registry::Register<Particle::ParticleScaler, Particle::ParticleSpawner, Particle::RealTimeParticle,
                       Particle::RewindParticle>();
    Physical::RegisterContactListeners();
    Registry::Register<UI::Atlas::Atlas, UI::ClickOnListener, UI::Empty4Raycast, UI::UIEventListener,
                       UI::UIEventPass>();
    Registry::Register<UI::TextBold, UI::TextSpacing, UI::TypeWriterEffect, UI::UIGradient>();
    Registry::Register<Util::StaticBatch>();
    Registry::Register<Util::CameraFollow, Util::FaceToCamera, Util::CameraProjectionChange, Util::RealTimeAnimation,
                       Physical::Revolution>();
    Registry::Register<DebugTool::Debugger, Test::ShowFPS, Test::TimeShift, Test::LowPerformace>();
    Registry::Register<Render::GizmoMarker, Render::GizmosCube, Render::GizmosCuboid, Render::GizmosSphere,
                       Render::AutoGizmos, Render::GizmosGrid, Render::GizmosCoordinate, Render::DirectionIndicator>();
    Registry::Register<Sample::AwaterTest, Sample::EventSample>();

    Application::BeforeFirstScene += Events::EventManager::Init;
    Application::BeforeFirstScene += Async::EngineThread::Init;
    Application::AfterFirstScene += [] { UI::UIGrey::GrayMaterial(); };
}

}  // namespace Tavo
