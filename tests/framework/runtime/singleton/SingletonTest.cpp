#include "framework/runtime/singleton/Singleton.h"

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "framework/runtime/singleton/ScriptSingleton.h"
#include "framework/runtime/singleton/SingletonProperty.h"
#include "tests/support/EngineTest.h"

namespace Tavo::Singleton {
namespace {

class Weather : public ScriptSingletonOf<Weather> {};
class Open : public SingletonOf<Open> {};

class Closed : public ISingleton {
    friend SingletonManager;
    Closed() = default;
};

using Singletons = Testing::EngineTest;

TEST_F(Singletons, AScriptIsHostedOnceAndIsNotReplacedAfterItsTeardown) {
    const auto first = Weather::Ins();
    Scene::Replace({});
    EXPECT_EQ(Weather::Ins(), first);
    EXPECT_EQ(first->Name(), "Weather");

    const auto duplicate = Spawn<Weather>();
    EXPECT_EQ(Weather::Ins(), first);
    DestroyImmediate(duplicate);
    EXPECT_FALSE(Weather::Ins());
    const auto next = Spawn<Weather>();
    EXPECT_EQ(Weather::Ins(), next);
    Application::SetPlaying(false);
    EXPECT_FALSE(Weather::Ins());
}

TEST_F(Singletons, AScriptPlacedAsAChildGoesWithItsScene) {
    const auto placed = Spawn<Weather>("Sky", SceneObject::Create()->GetTransform());
    EXPECT_EQ(Weather::Ins(), placed);
    Scene::Replace({});
    EXPECT_FALSE(placed || Weather::Ins());
}

TEST_F(Singletons, OnlyAClassWithAPrivateConstructorIsMadeOnFirstUse) {
    {
        Open made;
        Open::Ins().Dispose();
        EXPECT_EQ(&Open::Ins(), &made);
    }
    EXPECT_THAT(Open::Ins, testing::ThrowsMessage<Error>(
                               testing::StartsWith("Non-Public Constructor() not found! in Tavo.Singleton.")));

    const auto first = SingletonProperty<Closed>::Ins();
    EXPECT_EQ(SingletonProperty<Closed>::Ins(), first);
    SingletonProperty<Closed>::Dispose();
    EXPECT_NE(SingletonProperty<Closed>::Ins(), first);
}

}  // namespace
}  // namespace Tavo::Singleton
