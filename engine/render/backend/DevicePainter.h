#pragma once

#include "engine/render/backend/GraphicsDevice.h"

namespace Tavo::inline Engine {

/// Paints into the device's current pass.
class DevicePainter final : public Painter {
public:
    DevicePainter(GraphicsDevice& device, bool testsDepth) : _device(device), _testsDepth(testsDepth) {}

    void Draw(const TriangleBatch& batch) override { _device.Draw(batch, _testsDepth); }

private:
    GraphicsDevice& _device;
    bool _testsDepth;
};

}  // namespace Tavo::inline Engine
