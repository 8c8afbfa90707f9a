/*
 * Describes the handler by its base alone, without its events.
 */
#include "framework/addons/dragdrop/UIDragEventHandler.h"

namespace Tavo::DragDrop {

void UIDragEventHandler::Describe(TypeBuilder<UIDragEventHandler>& type) { type.Base<Script>(); }

}  // namespace Tavo::DragDrop
