#include "engine/platform/window/Screen.h"

#include "engine/base/Error.h"

namespace Tavo::inline Engine::Screen {

namespace {

int pixelWidth = 1080;
int pixelHeight = 1920;

}  // namespace

int Width() { return pixelWidth; }
int Height() { return pixelHeight; }
Vector2 Size() { return {static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)}; }

void SetSize(int width, int height) {
    if (width <= 0 || height <= 0) throw ArgumentError("The screen's width and height must be positive.");
    pixelWidth = width;
    pixelHeight = height;
}

}  // namespace Tavo::inline Engine::Screen
