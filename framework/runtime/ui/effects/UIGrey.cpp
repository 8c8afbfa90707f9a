#include "framework/runtime/ui/effects/UIGrey.h"

#include "engine/base/Logger.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/Shader.h"

namespace Tavo::UI::UIGrey {

const Shared<Material>& GrayMaterial() {
    static const Shared<Material> material = [] {
        const Shared<Shader> shader = Shader::Find("UI/Default-Grey");
        if (!shader) Logger::Error("Can't find UI/Default-Grey!");
        return MakeShared<Material>(shader);
    }();
    return material;
}

void SetGreyMaterial(Ref<Graphic> graphic, bool grey, Shared<Material> originMaterial) {
    graphic->Material = grey ? GrayMaterial() : originMaterial;
}

bool IsGrey(Ref<Graphic> graphic) { return graphic->Material == GrayMaterial(); }

}  // namespace Tavo::UI::UIGrey
