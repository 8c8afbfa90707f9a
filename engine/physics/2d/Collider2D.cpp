/*
 * Enters a collider in the 2D world while it is enabled; the world reads its fields afresh at each
 * sync.
 */
#include "engine/physics/2d/Collider2D.h"

#include "engine/physics/2d/backend/World2D.h"

namespace Tavo::inline Engine {

void Collider2D::OnEnabled() { World2D::Get().Add(*this); }

void Collider2D::OnDisabled() { World2D::Get().Remove(*this); }

void Collider2D::Describe(TypeBuilder<Collider2D>& type) {
    type.Base<Component>().Field("IsTrigger", &Collider2D::IsTrigger).Field("Offset", &Collider2D::Offset);
}

}  // namespace Tavo::inline Engine
