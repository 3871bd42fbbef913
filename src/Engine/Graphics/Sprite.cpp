#include "Engine/Graphics/Sprite.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <string_view>
#include <utility>

#include "Engine/Core/Log.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/FontAsset.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Texture.h"

namespace Engine {

SpriteTexture SpriteTexture::Later(Reader reader, glm::ivec2 size) {
    SpriteTexture texture;
    texture.later_ = std::make_shared<Pending>(Pending{nullptr, std::move(reader), size});
    return texture;
}

const std::shared_ptr<Texture>& SpriteTexture::shared() const {
    if (!later_) return texture_;
    if (later_->reader) {
        // Cleared first: a reader that throws is not asked again either.
        Reader reader = std::exchange(later_->reader, nullptr);
        later_->texture = reader();
    }
    return later_->texture;
}

glm::ivec2 SpriteTexture::size() const {
    if (!ready() && later_->size.x > 0 && later_->size.y > 0) return later_->size;
    const std::shared_ptr<Texture>& texture = shared();
    return texture ? texture->size() : glm::ivec2(0);
}

glm::vec4 Sprite::uvRect() const {
    // From the page's size alone: laying a sprite out does not decode its page.
    const glm::ivec2 page = texture.size();
    if (page.x <= 0 || page.y <= 0) return {0, 0, 1, 1};
    float w = float(page.x), h = float(page.y);
    return {float(rect.x) / w, 1.0f - float(rect.y + rect.w) / h, float(rect.x + rect.z) / w, 1.0f - float(rect.y) / h};
}

Image Sprite::Read() const {
    if (!texture) return {};
    const glm::ivec2 page = texture->size();
    const glm::ivec2 low = glm::clamp(glm::ivec2(rect.x, rect.y), glm::ivec2(0), page);
    const glm::ivec2 high = glm::clamp(glm::ivec2(rect.x + rect.z, rect.y + rect.w), low, page);
    if (high.x <= low.x || high.y <= low.y) return {};
    return texture->Read({low.x, low.y, high.x - low.x, high.y - low.y});
}

namespace {

constexpr std::size_t kRecentPages = 4;

// The size a PNG file's header gives, or zero when it is not a PNG that can be read.
glm::ivec2 PngSize(const std::string& path) {
    constexpr unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    constexpr std::size_t kHeaderBytes = 24;  // the signature, the first chunk's length and type, width and height
    unsigned char header[kHeaderBytes] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header), kHeaderBytes)) return {0, 0};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), header) ||
        std::string_view(reinterpret_cast<const char*>(header + 12), 4) != "IHDR")
        return {0, 0};
    auto bigEndian = [&](int at) {
        return int(std::uint32_t(header[at]) << 24 | std::uint32_t(header[at + 1]) << 16 |
                   std::uint32_t(header[at + 2]) << 8 | std::uint32_t(header[at + 3]));
    };
    const int width = bigEndian(16), height = bigEndian(20);
    return width > 0 && height > 0 ? glm::ivec2(width, height) : glm::ivec2(0);
}

}  // namespace

void RegisterGraphicsLoaders(Catalogue& catalogue) {
    // Pages are shared by the sprites on them and live while any of them does; the last few used stay a while
    // longer, so that going back and forth between two scenes does not read their pages each time.
    struct Pages {
        std::map<std::string, std::weak_ptr<Texture>> live;
        std::deque<std::shared_ptr<Texture>> recent;  // the most recent first
        std::map<std::string, glm::ivec2> sizes;      // from the files' headers
    };
    auto pages = std::make_shared<Pages>();
    catalogue.RegisterLoader("Sprite", [pages](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        std::string path = c.PathOf(l);
        // The page is read when the sprite is first drawn (or read), not when a scene that names it is built.
        auto readPage = [pages, path, address = l.address]() -> std::shared_ptr<Texture> {
            std::shared_ptr<Texture> page = pages->live[path].lock();
            if (!page) {
                try {
                    page = Texture::Create(Image::Load(path));
                } catch (const std::exception& e) {
                    Log::Error("Cannot load {}: {}", address, e.what());
                    return nullptr;
                }
                pages->live[path] = page;
            }
            std::erase(pages->recent, page);
            pages->recent.push_front(page);
            if (pages->recent.size() > kRecentPages) pages->recent.pop_back();
            return page;
        };
        auto s = std::make_shared<Sprite>();
        const Node* r = l.data.Find("rect");
        if (r) {
            auto size = pages->sizes.find(path);
            if (size == pages->sizes.end()) size = pages->sizes.emplace(path, PngSize(path)).first;
            s->texture = SpriteTexture::Later(std::move(readPage), size->second);
        } else {
            // A picture of its own: its size is its page's.
            s->texture = readPage();
            if (!s->texture) throw DataError({std::make_shared<const std::string>(path), 0}, "cannot read the picture");
            s->rect = {0, 0, s->texture->width(), s->texture->height()};
        }
        if (r) s->rect = {int((*r)[0].AsInt()), int((*r)[1].AsInt()), int((*r)[2].AsInt()), int((*r)[3].AsInt())};
        if (const Node* p = l.data.Find("pivot")) s->pivot = {float((*p)[0].AsReal()), float((*p)[1].AsReal())};
        if (const Node* u = l.data.Find("ppu")) s->pixelsPerUnit = float(u->AsReal());
        if (const Node* b = l.data.Find("border"))
            s->border = {float((*b)[0].AsReal()), float((*b)[1].AsReal()), float((*b)[2].AsReal()),
                         float((*b)[3].AsReal())};
        return s;
    });
    catalogue.RegisterLoader("SpriteAtlas", [](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        auto atlas = std::make_shared<SpriteAtlas>();
        if (const Node* list = l.data.Find("sprites"))
            for (const Node& address : list->AsList()) {
                const Location* sprite = c.FindExact(address.AsString());
                if (!sprite) address.Fail("the atlas names a sprite that is not there: " + address.ToText());
                if (auto s = std::dynamic_pointer_cast<Sprite>(c.LoadNow(*sprite))) atlas->sprites.push_back(s);
            }
        return atlas;
    });
    catalogue.RegisterLoader("Font", [](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        auto asset = std::make_shared<FontAsset>();
        asset->font = std::make_shared<Font>(c.PathOf(l));
        return asset;
    });
}

}  // namespace Engine
