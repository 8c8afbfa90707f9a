#pragma once

#include "engine/base/containers/Set.h"
#include "engine/scene/Script.h"
#include "framework/addons/notify/NotifyNode.h"

namespace Tavo::Notify {

/// Collects nodes to look at again, leaving out a node whose key lies inside the key of one already listed. Nothing
/// reads the list yet.
class PellumManager : public Script {
public:
    Set<Shared<NotifyNode>> UpdateNodeList;

    void AddUpdateNode(Shared<NotifyNode> node);
};

}  // namespace Tavo::Notify
