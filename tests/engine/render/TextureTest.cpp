/*
 * Checks textures from their bytes up to the screen: encoding and decoding, pixel access, edits
 * and patches, reading back a picture, sprites, missing files and video. Nearly every test starts
 * from Quarters, whose four colours show at once which corner a pixel came from. Pixels changed in
 * memory reach the screen through Apply or a patch, so the drawing tests take a picture before and
 * after.
 */
#include "engine/assets/Resources.h"
#include "engine/render/VideoPlayer.h"
#include "engine/render/renderers/SpriteRenderer.h"
#include "engine/render/texture/RenderTexture.h"
#include "tests/support/RenderTest.h"

namespace Tavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using TextureTest = Testing::RenderTest;

/// Red and green above blue and white, each `cell` pixels square.
Shared<Texture2D> Quarters(int cell = 1) {
    // Row 0 is the bottom row, so blue and white fill the rows below `cell`.
    Bitmap image(cell * 2, cell * 2);
    for (int y = 0; y < cell * 2; ++y)
        for (int x = 0; x < cell * 2; ++x)
            image.At(x, y) = Color32(y < cell ? (x < cell ? Color::Blue() : Color::White())
                                              : (x < cell ? Color::Red() : Color::Green()));
    const auto texture = MakeShared<Texture2D>(image);
    // Point filtering keeps the four colours from blending where they meet on screen.
    texture->FilterMode = FilterMode::Point;
    return texture;
}

TEST_F(TextureTest, PngKeepsEveryByteAndJpgTheLook) {
    const auto original = Quarters(8);
    // A pixel with zero alpha must keep its colour through PNG, so the encoder may not multiply or
    // drop it.
    original->SetPixel(0, 0, {0.2f, 0.4f, 0.6f, 0});
    Texture2D copy(1, 1);
    ASSERT_TRUE(copy.LoadImage(original->EncodeToPng()));
    EXPECT_EQ(copy.GetPixels32(), original->GetPixels32());
    ASSERT_TRUE(copy.LoadImage(original->EncodeToJpg()));
    EXPECT_EQ(copy.Format(), TextureFormat::RGB24);
    // The middle of the red quarter, away from the edges where JPG smears colours.
    EXPECT_THAT(copy.GetPixel(3, 12), Shows(Color::Red()));
}

TEST_F(TextureTest, WritesTgaFromTheBottomRowAndExrWithItsSignature) {
    const Bytes tga = Quarters()->EncodeToTga();
    // A header of 18 bytes, then four bytes for each of the four pixels.
    ASSERT_EQ(tga.size(), 18u + 16);
    // The slice runs from the width in the header through the first pixel, which is the blue
    // bottom left one in the order blue, green, red, alpha.
    EXPECT_THAT(Bytes(tga.begin() + 12, tga.begin() + 22), ElementsAre(2, 0, 2, 0, 32, 8, 255, 0, 0, 255));
    EXPECT_TRUE(TextOf(Quarters()->EncodeToExr()).starts_with("\x76\x2f\x31\x01"));
}

TEST_F(TextureTest, DamagedImageIsOneErrorAndTheStandIn) {
    for (Bytes bytes : {Quarters(8)->EncodeToPng(), Quarters(8)->EncodeToJpg(), BytesOf("no image"), Bytes()}) {
        // Half a file still begins like a valid image, so the decoder has to notice the missing
        // end. The empty one stays empty.
        bytes.resize(bytes.size() / 2);
        Texture2D texture(1, 1);
        EXPECT_FALSE(texture.LoadImage(bytes));
        EXPECT_EQ(texture.GetPixels32(), Texture2D::StandIn()->GetPixels32());
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
}

TEST_F(TextureTest, AccessOutsideWrapsIsIgnoredOrThrows) {
    const auto texture = Quarters();
    // Wrapping takes (-1, 3) to (1, 1), which is green.
    EXPECT_EQ(texture->GetPixel(-1, 3), Color::Green());
    texture->WrapMode = TextureWrapMode::Clamp;
    texture->SetPixel(-1, 3, Color::Black());
    // Clamping reads (-1, 3) as (0, 1). Had the write been clamped too, this would be black and
    // not red.
    EXPECT_EQ(texture->GetPixel(-1, 3), Color::Red());
    // Two columns from x = 1 run past the width of 2.
    EXPECT_THROW(texture->GetPixels(1, 0, 2, 1), ArgumentError);
    EXPECT_THROW(texture->SetPixels32({Color32()}), ArgumentError);
    EXPECT_THROW(Texture2D(0, 4), ArgumentError);
}

TEST_F(TextureTest, EditsShowOnlyOnceApplied) {
    const auto texture = Quarters();
    AddQuad(Unlit(Color::White()), {}, 8)->Material()->SetMainTexture(texture);
    texture->SetPixel(0, 1, Color::Cyan());
    TakePicture();
    // The edit came before the first picture and still must not show.
    EXPECT_THAT(ColorAt(-2, 2), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(-2, -2), Shows(Color::Blue()));
    texture->Compress(true);
    texture->Apply(false);
    TakePicture();
    EXPECT_EQ(texture->Format(), TextureFormat::RGB565);
    EXPECT_THAT(ColorAt(-2, 2), Shows(Color::Cyan()));
}

TEST_F(TextureTest, PatchesShowWithWhatWasDrawnBeforeAndWithEditsNotYetApplied) {
    const auto texture = Quarters();
    AddQuad(Unlit(Color::White()), {}, 8)->Material()->SetMainTexture(texture);
    // Bottom left, bottom right, top left, top right.
    const auto colors = [this] {
        TakePicture();
        return List<Color>{ColorAt(-2, -2), ColorAt(2, -2), ColorAt(-2, 2), ColorAt(2, 2)};
    };
    const auto patch = [&texture](int x, int y, const Color& color) {
        const Color32 pixel(color);
        texture->PatchPixels32(x, y, 1, 1, std::span(&pixel, 1));
    };
    EXPECT_THAT(colors(),
                ElementsAre(Shows(Color::Blue()), Shows(Color::White()), Shows(Color::Red()), Shows(Color::Green())));
    patch(1, 1, Color::Cyan());
    EXPECT_THAT(colors(),
                ElementsAre(Shows(Color::Blue()), Shows(Color::White()), Shows(Color::Red()), Shows(Color::Cyan())));
    // Not applied by itself; the patch to the pixel beside it must bring it to the screen.
    texture->SetPixel(1, 0, Color::Magenta());
    patch(0, 0, Color::Yellow());
    EXPECT_THAT(colors(), ElementsAre(Shows(Color::Yellow()), Shows(Color::Magenta()), Shows(Color::Red()),
                                      Shows(Color::Cyan())));
    // Two patches between pictures, the second on the pixel that held the edit, must both arrive.
    patch(0, 1, Color::Black());
    patch(1, 0, Color::Green());
    EXPECT_THAT(colors(), ElementsAre(Shows(Color::Yellow()), Shows(Color::Green()), Shows(Color::Black()),
                                      Shows(Color::Cyan())));
    // More patches than the texture remembers, the first of them where no later one goes.
    patch(0, 1, Color::White());
    // Even patches paint (0, 0) blue and odd ones (1, 0) red, while the white at (0, 1) has to
    // outlast them.
    for (int patches = 0; patches < 300; ++patches) patch(patches % 2, 0, patches % 2 ? Color::Red() : Color::Blue());
    EXPECT_THAT(colors(),
                ElementsAre(Shows(Color::Blue()), Shows(Color::Red()), Shows(Color::White()), Shows(Color::Cyan())));
}

TEST_F(TextureTest, ReadsPixelsFromTheActiveTargetOrTheScreen) {
    AddQuad(Unlit(Color::Red()), {2.5f, 2.5f, 0}, 5);
    Texture2D shot(2, 2);
    // The quad fills the upper right quarter, whose corner lies between pixels 49 and 50, so just
    // (50, 50) is red. The oversized rectangle is cut to the 2 by 2 texture.
    shot.ReadPixels({49, 49, 500, 500}, 0, 0);
    EXPECT_THAT(shot.GetPixels(), ElementsAre(Color::Black(), Color::Black(), Color::Black(), Color::Red()));

    View->BackgroundColor = Color::Blue();
    RenderTexture::Active = View->TargetTexture = MakeShared<RenderTexture>(4, 4);
    View->Render();
    shot.ReadPixels({1, 2, 2, 1}, 0, 0);
    // The second read covers one row of two pixels, blue left of the middle and red right of it.
    // The upper row keeps what the first read put there.
    EXPECT_THAT(shot.GetPixels(), ElementsAre(Color::Blue(), Color::Red(), Color::Black(), Color::Red()));
}

TEST_F(TextureTest, SpritesFlipAndKeepTheirBordersWhenSliced) {
    WriteAsset("Panel.png", TextOf(Quarters(8)->EncodeToPng()));
    // 16 pixels at 4 per unit make the sprite 4 units wide, from -2 to 2, and the left border 2
    // units.
    WriteAsset("Panel.sprite.yaml", "{Border: [8, 0, 0, 0], PixelsPerUnit: 4}");
    const auto renderer = Spawn<SpriteRenderer>();
    renderer->Sprite = Resources::Load<Sprite>("Panel");
    renderer->FlipX = true;
    TakePicture();
    // Unflipped, this point would be green.
    EXPECT_THAT(ColorAt(1, 1), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(3, 1), Shows(Color::Black()));

    renderer->FlipX = false;
    renderer->DrawMode = SpriteDrawMode::Sliced;
    renderer->Size = {10, 4};
    TakePicture();
    // Spread over 10 units, the border still takes 2, from -5 to -3. Plain stretching would carry
    // red as far as 0 and make the second point red as well.
    EXPECT_THAT(ColorAt(-3.5f, 1), Shows(Color::Red()));
    EXPECT_THAT(ColorAt(-2, 1), Shows(Color::Green()));
}

TEST_F(TextureTest, MissingOrDamagedFileIsOneErrorAndMagentaChecks) {
    WriteAsset("Torn.png", "not an image");
    WriteAsset("A.yaml", "_MainTex: Nowhere");
    WriteAsset("B.yaml", "_MainTex: Torn");
    for (const char* path : {"A", "B"})
        EXPECT_EQ(Resources::Load<Material>(path)->MainTexture().As<Texture2D>()->GetPixel(0, 0), Color::Magenta());
    // A missing texture is reported at the line that asks for it, a damaged one by its own file.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A.yaml:1"), HasSubstr("Torn.png")));
}

TEST_F(TextureTest, VideoShowsItsFramesAtItsSpeed) {
    const auto screen = AddQuad(Unlit(Color::White()));
    const auto player = screen->GetSceneObject()->AddComponent<VideoPlayer>();
    player->Frames = {Quarters(), Quarters(), Quarters()};
    player->FrameRate = 1;
    player->PlaybackSpeed = 3;
    RunSeconds(0.5f);
    // Three frames per second put 0.5 s into the second frame. The frames look alike, so the
    // texture itself is compared and not its colours.
    EXPECT_EQ(screen->Material()->MainTexture(), player->Frames[1]);
    RunSeconds(1);
    // At 1.5 s the single second of video is over, and it does not start again.
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Tavo
