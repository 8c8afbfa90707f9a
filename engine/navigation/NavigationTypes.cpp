/*
 * Registers the navigation types for reflection and subscribes agent movement to the frame's
 * animation stage, where requested paths are worked out too.
 */
#include "engine/navigation/NavigationTypes.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/Spline.h"
#include "engine/navigation/Terrain.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine {

void RegisterNavigationTypes() { Registry::Register<NavMeshAgent, Spline, Terrain, TerrainData>(); }

void StartNavigation() { Frame::Subscribe(FrameStage::Animation, NavMeshAgent::MoveAll); }

}  // namespace Tavo::inline Engine
