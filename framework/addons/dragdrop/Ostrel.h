#pragma once

#include <string>
#include <string_view>

#include "engine/base/containers/Dictionary.h"
#include "engine/base/containers/List.h"
#include "engine/base/object/Ref.h"
#include "engine/base/object/Shared.h"

namespace Tavo::inline Engine {
class Camera;
}

namespace Tavo::DragDrop {

class DragAreaBase;
class DragItemBase;
class DropSlotBase;

/// The members of one group, each list in the order in which they were enabled. Only members of one group meet.
struct DragGroupData {
    std::string GroupKey;
    List<Ref<DropSlotBase>> SlotList;
    List<Ref<DragItemBase>> ItemList;
    List<Ref<DragAreaBase>> AreaList;
};

/// The groups of drag and drop, and the cameras that it looks through. Main thread only.
namespace Ostrel {

inline constexpr const char* AddComponentMenuPath = "Ostrel";
inline constexpr const char* DefaultGroupKey = "Default";

/// Half the length of the ray that looks for a slot above and below a scene item.
inline float RayCheckDistance = 1000;
inline Ref<Camera> UICamera;
inline Ref<Camera> MainCamera;
/// Groups live for the rest of the run once they have been asked for.
inline Dictionary<std::string, Shared<DragGroupData>> GroupDataDic;

/// Made on the first request.
Shared<DragGroupData> GetGroupData(const std::string& groupKey);
/// Cached once found.
Ref<Camera> GetMainCamera();
/// The first enabled camera that draws the "UI" layer; cached once found.
Ref<Camera> GetUICamera();

}  // namespace Ostrel

}  // namespace Tavo::DragDrop
