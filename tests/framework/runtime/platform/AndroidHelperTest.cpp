#include "framework/runtime/platform/AndroidHelper.h"

#include <gmock/gmock.h>

#include "engine/platform/system/Device.h"
#include "engine/platform/window/Screen.h"
#include "framework/runtime/platform/DeviceUtil.h"
#include "tests/support/JavaMachine.h"

using namespace Tavo;
using Platform::AndroidHelper;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

struct JavaBridge : testing::Test {
    void SetUp() override {
        EXPECT_THROW(AndroidHelper("fixture.Greeter", "getInstance"), JavaError);
        if (!Testing::StartJava()) GTEST_SKIP() << "This build has no Java bridge";
    }
};

}  // namespace

TEST_F(JavaBridge, CallsMethodsAndReachesFields) {
    const AndroidHelper greeter("fixture.Greeter", "getInstance");
    greeter.Set("name", "田 🌾");
    EXPECT_EQ(greeter.Invoke<std::string>("greet", {"Hello"}), "Hello, 田 🌾");
    EXPECT_TRUE(greeter.Invoke<bool>("isNamed"));
    EXPECT_EQ(greeter.InvokeStatic<std::int64_t>("twice", {2'000'000'000}), 4'000'000'000);
    greeter.SetStatic("created", greeter.GetStatic<int>("created") + 10);
    EXPECT_EQ(greeter.JavaClass()->Get("created").As<int>(), 11);
    EXPECT_EQ(JavaObject::New("java.lang.StringBuilder", List<Value>{"ab"}.Span())->Call<int>("length"), 2);
}

TEST_F(JavaBridge, PassesArraysAndPicksTheNearestOverload) {
    const AndroidHelper greeter("fixture.Greeter", "getInstance");
    greeter.Invoke("join", List<std::string>{"a", "b"});
    EXPECT_EQ(greeter.Get<std::string>("name"), "join:a+b");
    EXPECT_EQ(greeter.JavaInstance()->Call<List<int>>("reversed", List<int>{1, 2}), (List<int>{2, 1}));
    for (const auto& [argument, kind] : {std::pair<Value, std::string>{1, "int"}, {1.0f, "double"}, {true, "object"}})
        EXPECT_EQ(greeter.Invoke<std::string>("kindOf", {argument}), kind);
}

TEST_F(JavaBridge, FailuresOnTheJavaSideAreOurErrors) {
    const AndroidHelper greeter("fixture.Greeter", "getInstance");
    EXPECT_THAT([&] { greeter.Invoke("fail"); }, ThrowsMessage<JavaError>(HasSubstr("out of seed")));
    EXPECT_THROW(greeter.Invoke("greet", {1}), JavaError);
    EXPECT_THROW(greeter.InvokeStatic("isNamed"), JavaError);
    EXPECT_THROW(greeter.Set("name", 1), JavaError);
    EXPECT_THROW(greeter.Get<int>("age"), JavaError);
    EXPECT_THROW(AndroidHelper("fixture.Missing", "getInstance"), JavaError);
    EXPECT_THROW(AndroidHelper("fixture.Greeter", "getNothing").Invoke("fail"), NullReferenceError);
}

TEST(DeviceUtil, ScreenShapesAreToldInEitherOrientation) {
    using namespace Util::DeviceUtil;
    Device::OverridePlatform(PlatformKind::Android);
    for (const auto& [width, height, isPhone, isPad] : {std::tuple{1080, 1920, true, false},
                                                        {1920, 1080, true, false},
                                                        {1536, 2048, false, true},
                                                        {1080, 2340, false, false}}) {
        Screen::SetSize(width, height);
        EXPECT_EQ(IsAndroidPhone(), isPhone) << width << 'x' << height;
        EXPECT_EQ(IsAndroidPad(), isPad) << width << 'x' << height;
    }
}
