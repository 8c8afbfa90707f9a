/*
 * Makes the classes of the audio, drawing, markup, notification and drag-and-drop add-ons known to
 * the Registry, the samples among them. Apart from that it only hooks the audio start-up to the
 * application.
 */
#include "framework/addons/AddonsTypes.h"

#include "engine/reflect/Registry.h"
#include "engine/scene/frame/Application.h"
#include "framework/addons/audio/AudioManager.h"
#include "framework/addons/audio/AudioPlayer.h"
#include "framework/addons/audio/UIButtonAudio.h"
#include "framework/addons/audio/UIVolumeSlider.h"
#include "framework/addons/dragdrop/DragArea.h"
#include "framework/addons/dragdrop/DragArea2D.h"
#include "framework/addons/dragdrop/DragEventHandler.h"
#include "framework/addons/dragdrop/DragItem.h"
#include "framework/addons/dragdrop/DragItem2D.h"
#include "framework/addons/dragdrop/DragItemCallback.h"
#include "framework/addons/dragdrop/DropSlot.h"
#include "framework/addons/dragdrop/DropSlot2D.h"
#include "framework/addons/dragdrop/DropSlotCallback.h"
#include "framework/addons/dragdrop/UIDragArea.h"
#include "framework/addons/dragdrop/UIDragEventHandler.h"
#include "framework/addons/dragdrop/UIDragItem.h"
#include "framework/addons/dragdrop/UIDropSlot.h"
#include "framework/addons/drawing/FennicTextureExample.h"
#include "framework/addons/drawing/GizmosUtil.h"
#include "framework/addons/markup/MarkupSample.h"
#include "framework/addons/notify/PellumManager.h"
#include "framework/addons/notify/samples/BtnSwitchTab.h"
#include "framework/addons/notify/samples/BtnWithRedPoint.h"

namespace Tavo {

// Each class is named here by hand, so a new one is not picked up by this function until it joins
// a list. The using directives stay in force to the end of the body: an unqualified name further
// down must not be ambiguous among all the namespaces opened above it.
void RegisterAddonsTypes() {
    using namespace Media::Audio;
    Registry::Register<AudioManager, AudioPlayer, UIButtonAudio, UIVolumeSlider>();
    // Init is not called here, only added to what runs at AfterFirstScene. Until then, audio calls
    // cannot count on what it sets up.
    Application::AfterFirstScene += AudioManager::Init;

    Registry::Register<Render::Draw::GizmosUtil, Render::Draw::Samples::FennicTextureExample>();
    Registry::Register<Sample::MarkupSample>();

    Registry::Register<Notify::NotifyView, Notify::PellumManager>();
    using namespace Sample::Notify;
    Registry::Register<RedPoint, ItemRedPoint, BtnWithRedPoint, BtnItem, BtnMail, BtnSkill, BtnSwitchTab>();

    using namespace DragDrop;
    // DragDrop is opened just for this last list, which keeps its names out of the lookups above.
    Registry::Register<DragItemCallback, DropSlotCallback, DragEventHandler, DragItem, DropSlot, DragArea, DragItem2D,
                       DropSlot2D, DragArea2D, UIDragEventHandler, UIDragItem, UIDropSlot, UIDragArea>();
}

}  // namespace Tavo
