#include "framework/runtime/util/CaptureUtil.h"

#include "engine/platform/system/Folders.h"
#include "framework/extension/rendering/Texture2DExtension.h"
#include "tests/support/RenderTest.h"

namespace Tavo::Util {

namespace {

using ScreenCapture = Testing::RenderTest;

TEST_F(ScreenCapture, IsSavedInTheDataFolderTheRightWayUp) {
    AddQuad(Unlit(Color::Red()), {0, 3, 0});
    CaptureUtil::GetCaptureAndSave("Shot.png");

    const auto saved = MakeShared<Texture2D>(1, 1);
    ASSERT_TRUE(Extension::LoadFromFile(saved, Folders::Data() / "Shot.png"));
    EXPECT_THAT(saved->GetPixel(50, 80), Shows(Color::Red()));
    EXPECT_THAT(saved->GetPixel(50, 20), Shows(Color::Black()));
    EXPECT_THROW(CaptureUtil::GetCaptureAndSave("Missing/Shot.png"), IOError);
}

}  // namespace

}  // namespace Tavo::Util
