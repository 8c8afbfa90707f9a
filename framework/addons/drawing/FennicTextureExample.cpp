/*
 * Shows the drawing primitives at work on one texture, which is created first, drawn on at start
 * and then handed to the image as a sprite. Image has to be set before OnStarted runs.
 */
#include "framework/addons/drawing/FennicTextureExample.h"

#include "engine/render/texture/Sprite.h"
#include "framework/addons/drawing/Texture2DExtension.h"

namespace Tavo::Render::Draw::Samples {

void FennicTextureExample::OnCreated() { _texture = MakeShared<Texture2D>(1280, 720); }

void FennicTextureExample::OnStarted() {
    using namespace Texture2DExtension;
    constexpr Color Red = Color::Red();
    // Opening the batch first makes all the calls below collect in memory, so that EndDraw uploads
    // once.
    Clear(BeginDraw(_texture));

    DrawPoint(_texture, 60, 560, Red);
    DrawLine(_texture, 120, 480, 240, 640, Red);
    DrawTriangle(_texture, {280, 480}, {440, 480, 0}, {360, 640, 0}, Red);
    DrawRectangle(_texture, 480, 480, 160, 160, Red);
    DrawCircle(_texture, 760, 560, 80, Red);

    DrawPoint(_texture, 60, 160, Red, 5);
    DrawLine(_texture, 120, 80, 240, 240, Red, 5);
    FillTriangle(_texture, {280, 80}, {440, 80}, {360, 240}, Red);
    FillRectangle(_texture, 480, 80, 160, 160, Red);
    FillCircle(_texture, 760, 160, 80, Red);

    FillPolygon(_texture, {{1060, 520}, {1212, 409}, {1154, 231}, {966, 231}, {908, 409}}, Red);
    // Runs after the red shapes, since they are its walls: it colours the background and stays out
    // of the outlined shapes.
    FillWithBorder(_texture, 0, 400, Color::Green(), Red);
    Image->SetSprite(Sprite::Create(EndDraw(_texture)));
}

void FennicTextureExample::Describe(TypeBuilder<FennicTextureExample>& type) {
    type.Base<Script>()
        .Field("Image", &FennicTextureExample::Image)
        .Property("Texture", &FennicTextureExample::Texture);
}

}  // namespace Tavo::Render::Draw::Samples
