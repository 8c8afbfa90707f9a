/*
 * Checks helpers that change one axis of a physics body, translate between layer names and masks,
 * and find the layer a mask stands for. The tests use the engine fixture because bodies, layer
 * names and logged errors belong to a running engine.
 */
#include "engine/scene/Layers.h"
#include "framework/extension/physics/LayerMaskExtension.h"
#include "framework/extension/physics/PolygonCollider2DExtension.h"
#include "framework/extension/physics/Rigidbody2DExtension.h"
#include "framework/extension/physics/RigidbodyExtension.h"
#include "framework/extension/scene/SceneObjectExtension.h"
#include "tests/support/EngineTest.h"
#include "tests/support/IsNear.h"

namespace Tavo::Extension {

namespace {

using PhysicsHelpers = Testing::EngineTest;

TEST_F(PhysicsHelpers, OneAxisOfABodyChangesAndTheOthersStay) {
    const auto body = Spawn<Rigidbody>();
    body->SetRotation(Quaternion::Euler({-30, 0, 0}));
    RigidbodyExtension::SetEulerAnglesY(body, 90);
    // The -30 degrees read back as 330, since angles are reported from 0 to 360; setting Y must
    // not disturb them.
    EXPECT_THAT(body->GetTransform()->EulerAngles(), IsNear(Vector3(330, 90, 0), 0.01f));

    body->SetVelocity({1, 2, 3});
    RigidbodyExtension::AddVelocityY(body, 5);
    RigidbodyExtension::SetAngularVelocityZ(body, 4);
    EXPECT_EQ(body->Velocity(), Vector3(1, 7, 3));
    EXPECT_EQ(body->AngularVelocity(), Vector3(0, 0, 4));
    RigidbodyExtension::ClearMomentum(body);
    // Magnitudes cannot be negative, so a sum of 0 proves that both velocities are zero.
    EXPECT_EQ(body->Velocity().Magnitude() + body->AngularVelocity().Magnitude(), 0);

    const auto flat = Spawn<Rigidbody2D>();
    flat->SetAngularVelocity(5);
    Rigidbody2DExtension::SetPositionY(flat, 3);
    Rigidbody2DExtension::ClearMomentum(flat);
    EXPECT_EQ(flat->Position(), Vector2(0, 3));
    EXPECT_EQ(flat->AngularVelocity(), 0);
}

TEST_F(PhysicsHelpers, MasksGoToAndFromNames) {
    Layers::SetName(20, "Crop");
    const LayerMask mask = NameToMask({"Crop", "UI", "UI", "Unknown"});
    // Bit 20 is Crop and bit 5 is UI, which counts once though it is named twice. The unknown name
    // ends up as bit 31.
    EXPECT_EQ(static_cast<unsigned>(mask), 0x80100020);
    EXPECT_TRUE(Contains(mask, 31));
    EXPECT_TRUE(Contains(LayerMask(20), mask)) << "the first mask is read as a layer's number";
    EXPECT_EQ(MaskToString(mask), "UI, Crop");
    // Names are listed from the lowest layer up. Bit 31 is still set but has no name, so it adds
    // nothing to the text.
    EXPECT_EQ(MaskToString(AddToMask(RemoveFromMask(mask, {"UI"}), {"Default"}), "|"), "Default|Crop");
}

TEST_F(PhysicsHelpers, AMasksLayerIsItsHighestUnlessItHasNoneOrTheSignBit) {
    for (auto [mask, layer] : {std::pair{1, 0}, {0b100100, 5}, {1 << 30, 30}, {0, -1}, {-1, -1}})
        EXPECT_EQ(GetLayerIndex(mask), layer) << mask;
    // The two errors come from the masks 0 and -1; the other three log nothing.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Get LayerMask Index Error", "Get LayerMask Index Error"));

    const auto parent = SceneObject::Create();
    const auto child = SceneObject::Create("Child", parent->GetTransform());
    // The mask is turned into its layer number, 9, before it is given to the parent and its child.
    SetLayerRecursion(parent, LayerMask::Of(9));
    EXPECT_EQ(child->Layer(), 9);
}

}  // namespace

}  // namespace Tavo::Extension
