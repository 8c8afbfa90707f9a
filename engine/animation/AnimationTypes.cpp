/*
 * Registers the animation types and hooks their static updaters into the frame: animators and clip
 * players share the Animation stage, while camera brains have the Cameras stage. Each updater
 * walks the enabled components of its type.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/cameras/CameraBrain.h"
#include "engine/animation/clips/Animation.h"
#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Frame.h"

namespace Tavo::inline Engine {

void RegisterAnimationTypes() {
    Registry::Register<AnimationClip, Animation, AnimatorController, Animator, VirtualCamera, CameraBrain>();
}

void StartAnimation() {
    Frame::Subscribe(FrameStage::Animation, Animator::UpdateAll);
    Frame::Subscribe(FrameStage::Animation, Animation::AdvanceAll);
    Frame::Subscribe(FrameStage::Cameras, CameraBrain::UpdateAll);
}

}  // namespace Tavo::inline Engine
