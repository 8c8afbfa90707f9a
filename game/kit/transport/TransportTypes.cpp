/*
 * Registers the kit's entity types in one call; TrackPointData and TransporterPoint, the plain
 * objects that tracks and conveyors create for themselves, are not among them.
 */
#include "game/kit/transport/TransportTypes.h"

#include "engine/reflect/Registry.h"
#include "game/kit/transport/TireTrackGenerator.h"
#include "game/kit/transport/TrackMover.h"
#include "game/kit/transport/TransPointGroup.h"
#include "game/kit/transport/Transporter.h"
#include "game/kit/transport/WheelManager.h"

namespace Tavo::Game {

void RegisterTransportTypes() {
    Registry::Register<TireTrack, TireTrackGenerator, TrackLine, TrackManager, TrackMover, TrackPoint, TransPointGroup,
                       Transporter, WheelManager>();
}

}  // namespace Tavo::Game
