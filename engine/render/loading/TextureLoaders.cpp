#include "engine/render/loading/TextureLoaders.h"

#include "engine/assets/AssetReader.h"
#include "engine/assets/Resources.h"
#include "engine/base/Logger.h"
#include "engine/render/texture/Sprite.h"

namespace Tavo::inline Engine {

namespace {

/// Gives invisible pixels the colour of the nearest visible one, or filtering would draw dark fringes round shapes.
void SpreadColorOutward(Bitmap& image) {
    std::vector<bool> hasColor(image.Pixels.size());
    // Both the queue and the record of what was reached. It starts with all the visible pixels, so
    // colour spreads from them in step, one ring at a time.
    std::vector<int> reached;
    for (int at = 0; at < std::ssize(image.Pixels); ++at) {
        hasColor[at] = image.Pixels[at].A > 0;
        if (hasColor[at]) reached.push_back(at);
    }
    // Ends early once every pixel has a colour. A wholly invisible image never starts and stays as
    // it is.
    for (std::size_t next = 0; next < reached.size() && reached.size() < image.Pixels.size(); ++next) {
        const int at = reached[next];
        const int x = at % image.Width;
        // At a side edge the pixel names itself and is skipped as coloured. In an image 4 wide,
        // the left neighbour of pixel 4 would otherwise be 3, at the far end of the row below. The
        // bounds test covers top and bottom.
        for (const int beside :
             {x > 0 ? at - 1 : at, x + 1 < image.Width ? at + 1 : at, at - image.Width, at + image.Width}) {
            if (beside < 0 || beside >= std::ssize(image.Pixels) || hasColor[beside]) continue;
            image.Pixels[beside] = image.Pixels[at];
            // The copy brought the neighbour's alpha along, and the pixel must stay invisible.
            image.Pixels[beside].A = 0;
            hasColor[beside] = true;
            reached.push_back(beside);
        }
    }
}

Shared<Texture2D> LoadTexture(const AssetFile& file) {
    try {
        Bitmap image = ImageCodec::Decode(BytesOf(file.Content));
        if (image.HasAlpha) SpreadColorOutward(image);
        return MakeShared<Texture2D>(std::move(image));
    } catch (const FormatError& error) {
        Logger::Exception(error, file.Name);
        return MakeShared<Texture2D>(*Texture2D::StandIn());
    }
}

/// The whole of the image that has the same path as the file.
Shared<Sprite> LoadWholeSprite(const AssetFile& file) {
    const auto texture = Resources::Load<Texture2D>(file.Path());
    if (!texture) return MakeShared<Sprite>();
    // Repeating would blend the opposite edge into the sprite's border when filtering.
    texture->WrapMode = TextureWrapMode::Clamp;
    return Sprite::Create(texture);
}

Shared<Sprite> LoadDescribedSprite(const AssetFile& file) {
    // The description is read over the sprite of the whole image, so fields that it leaves out
    // keep their values.
    Shared<Sprite> sprite = LoadWholeSprite(file);
    for (const AssetNode& document : AssetNode::Parse(file.Content, file.Name)) AssetReader().Read(document, *sprite);
    if (!sprite->Texture) throw IOError("The sprite has no image.");
    // An empty rectangle is left when no image shares the path and the description names a texture
    // but no area. It then covers the whole texture.
    if (sprite->Rect == Rect()) sprite->Rect = Sprite::Create(sprite->Texture)->Rect;
    return sprite;
}

/// Makes a path that leads nowhere one error and a stand-in, where other assets would stay null.
template <class T>
void AddStandInForm(Shared<T> (*standIn)()) {
    AssetReader::AddForm(TypeOf<Shared<T>>(), [standIn](const AssetReader&, const AssetNode& node, ValueRef target) {
        // A path that loads returns false here and is left to the usual reading.
        if (!node.IsScalar() || Resources::Load<T>(node.Text)) return false;
        Logger::Error(fmt::format("{}: There is no image at \"{}\".", node.Where(), node.Text));
        target.As<Shared<T>>() = standIn();
        return true;
    });
}

}  // namespace

void RegisterTextureLoaders() {
    Resources::AddLoader(TypeOf<Sprite>(), ".sprite.yaml", LoadDescribedSprite);
    for (const char* extension : {".png", ".jpg"}) {
        Resources::AddLoader(TypeOf<Texture2D>(), extension, LoadTexture);
        Resources::AddLoader(TypeOf<Sprite>(), extension, LoadWholeSprite);
    }
    // Each type that a field may be declared with needs a form of its own.
    AddStandInForm<Texture>([]() -> Shared<Texture> { return Texture2D::StandIn(); });
    AddStandInForm<Texture2D>([] { return Texture2D::StandIn(); });
    AddStandInForm<Sprite>([] { return Sprite::Create(Texture2D::StandIn()); });
}

}  // namespace Tavo::inline Engine
