/*
 * Sets up a screen and a camera, fills the scene with plain quads and reads colours back by world
 * position. ColorAt reads the stored picture, so call TakePicture after each change to the scene.
 */
#include "tests/support/RenderTest.h"

#include "engine/base/Numeric.h"
#include "engine/platform/window/Screen.h"

namespace Tavo::Testing {

RenderTest::RenderTest() : View(Spawn<Camera>("Camera")) {
    Screen::SetSize(100, 100);
    View->Orthographic = true;
    View->BackgroundColor = Color::Black();
    View->GetTransform()->SetPosition({0, 0, -10});
}

Color RenderTest::ColorAt(float x, float y, float z) const {
    // Ten pixels cover one world unit: x = 1.26 falls at 62.6 and is read from column 62.
    const Vector3 pixel = View->WorldToScreenPoint({x, y, z});
    return Picture.At(FloorTo(pixel.X), FloorTo(pixel.Y));
}

Shared<Material> RenderTest::Unlit(const Color& color) {
    const auto material = MakeShared<Material>(Shader::Find("Unlit"));
    material->SetColor(color);
    return material;
}

Ref<MeshRenderer> RenderTest::AddQuad(Shared<Material> material, const Vector3& position, float size) {
    const auto renderer = Spawn<MeshRenderer>("Quad");
    renderer->GetSceneObject()->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Quad());
    renderer->SetSharedMaterial(std::move(material));
    renderer->GetTransform()->SetPosition(position);
    renderer->GetTransform()->SetLocalScale(Vector3::One() * size);
    return renderer;
}

}  // namespace Tavo::Testing
