#include "Engine/Graphics/Sprite.h"

#include <SDL_image.h>
#include <SDL_thread.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <fstream>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"

#include "Engine/Assets/Catalogue.h"
#include "Engine/Graphics/FontAsset.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Renderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Object.h"

namespace Engine {

SpriteTexture SpriteTexture::Later(Reader reader, Starter ahead, glm::ivec2 size) {
    SpriteTexture texture;
    texture.later_ = std::make_shared<Pending>(Pending{nullptr, std::move(reader), std::move(ahead), size});
    return texture;
}

const std::shared_ptr<Texture>& SpriteTexture::shared() const {
    if (!later_) return texture_;
    if (!later_->read) {
        // Marked first: a reader that throws is not asked again either.
        later_->read = true;
        later_->texture = later_->reader();
    }
    return later_->texture;
}

glm::ivec2 SpriteTexture::size() const {
    if (!ready() && later_->size.x > 0 && later_->size.y > 0) return later_->size;
    const std::shared_ptr<Texture>& texture = shared();
    return texture ? texture->size() : glm::ivec2(0);
}

void SpriteTexture::ReadAhead() const {
    if (later_ && !later_->read && later_->ahead) later_->ahead();
}

void SpriteTexture::Forget() const {
    if (!later_ || !later_->texture) return;
    later_->texture.reset();
    later_->read = false;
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

// The pages last used stay while their pixels fit in this many bytes (not counting mipmaps): a menu's backdrop and
// goods, say, but not the pages of the last few games.
constexpr std::size_t kRecentBytes = std::size_t(16) << 20;
// Seconds after which a page that nothing has drawn is let go, though sprites on it are still held.
constexpr double kIdleSeconds = 5;
// Frames that a page decoded ahead waits for its first use before its pixels are let go.
constexpr std::uint64_t kFramesAhead = 2;
// A page is kept premultiplied, as the renderer blends.
constexpr TextureOptions kPremultipliedPage{.premultiply = false};

// A page's decoding, shared by the worker doing it and the runtime waiting for it. The worker makes its mipmaps as
// well, so that the main thread only hands them to GL.
struct Decode {
    std::string path;
    std::promise<TextureLevels> pixels;
};

// At most this many pages decode at once, a core left to the main thread: each holds a whole page of pixels and its
// smaller levels while they are made. A screen that shows five pages it had not read ahead waits for one round.
int MaxWorkers() {
    static const int count = std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 5);
    return count;
}

// The pages waiting for a worker, and the workers running. A worker takes pages until none is left, then ends; the
// runtime that started them waits for them before it goes.
struct Workers {
    std::mutex mutex;
    std::condition_variable done;
    std::deque<std::weak_ptr<Decode>> queue;  // one let go before its turn is skipped
    int running = 0;

    void Add(const std::shared_ptr<Decode>& decode) {
        std::lock_guard lock(mutex);
        queue.push_back(decode);
        if (running >= MaxWorkers()) return;
        ++running;
        std::thread([this] { Work(); }).detach();
    }

    void Work() {
        for (;;) {
            std::shared_ptr<Decode> next;
            {
                std::lock_guard lock(mutex);
                while (!next && !queue.empty()) {
                    next = queue.front().lock();
                    queue.pop_front();
                }
                if (!next) {
                    --running;
                    done.notify_all();
                    return;
                }
            }
            try {
                Image pixels = Image::Load(next->path);
                pixels.Premultiply();
                next->pixels.set_value(TextureLevels(std::move(pixels), kPremultipliedPage.filter));
            } catch (...) {
                next->pixels.set_exception(std::current_exception());
            }
            // What SDL keeps for this thread (the text of its last error) would outlive it: SDL did not make it.
            SDL_TLSCleanup();
        }
    }

    void Wait() {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return running == 0; });
    }
};

Workers& PageWorkers() {
    static Workers workers;
    return workers;
}

// The pages being decoded on workers for the runtime's frames, by file. The pixels of one that nothing takes
// within kFramesAhead frames go, so that a page decoded for a picture hidden at once costs nothing for long. A page
// already in memory is held as long, so that the scene before does not take it along as it goes.
class PagesAhead {
public:
    explicit PagesAhead(Runtime& runtime) : runtime_(runtime) {
        // Set up here, on the main thread, so that the workers only decode.
        IMG_Init(IMG_INIT_PNG);
        hook_ = runtime_.AddHook(Runtime::Phase::Draw, [this] {
            auto old = [this](const auto& c) { return c.second.frame + kFramesAhead <= runtime_.frameCount(); };
            std::erase_if(coming_, old);
            std::erase_if(held_, old);
        });
    }
    ~PagesAhead() {
        runtime_.RemoveHook(hook_);
        coming_.clear();
        held_.clear();
        PageWorkers().Wait();
    }

    /// Keeps a page that is in memory for its next use.
    void Hold(const std::string& path, std::shared_ptr<Texture> page) {
        held_[path] = {std::move(page), runtime_.frameCount()};
    }

    /// Starts decoding the page at `path` unless it is on its way already.
    void Start(const std::string& path) {
        if (coming_.contains(path)) return;
        auto decode = std::make_shared<Decode>();
        decode->path = path;
        coming_[path] = {decode, decode->pixels.get_future(), runtime_.frameCount()};
        PageWorkers().Add(decode);
    }

    /// The pixels of the page at `path` when it is being decoded ahead; taking them ends the wait for its use.
    std::optional<std::future<TextureLevels>> Take(const std::string& path) {
        auto found = coming_.find(path);
        if (found == coming_.end()) return std::nullopt;
        std::future<TextureLevels> pixels = std::move(found->second.pixels);
        // Its turn may not have come: kept for the worker while the pixels are awaited.
        std::shared_ptr<Decode> decode = std::move(found->second.decode);
        coming_.erase(found);
        pixels.wait();
        return pixels;
    }

private:
    struct Coming {
        std::shared_ptr<Decode> decode;
        std::future<TextureLevels> pixels;
        std::uint64_t frame = 0;  // when it was started
    };
    struct Held {
        std::shared_ptr<Texture> page;
        std::uint64_t frame = 0;  // when it was asked for
    };
    Runtime& runtime_;
    int hook_ = 0;
    std::map<std::string, Coming> coming_;
    std::map<std::string, Held> held_;
};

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

void ReadPagesAhead(const std::vector<Object*>& objects) {
    for (const Object* o : objects) {
        if (!o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (auto* r = dynamic_cast<const Renderer*>(c.get()); r && r->isActiveAndEnabled()) r->ReadAhead();
    }
}

void RegisterGraphicsLoaders(Catalogue& catalogue) {
    // Pages are shared by the sprites on them and live while any of them does; the last used stay a while longer
    // (see kRecentBytes), so that going back and forth between two scenes does not read their pages each time. A page
    // that nothing has drawn for kIdleSeconds goes even so (the pictures a store keeps for later, a cover between
    // scenes): its sprites read it again when next drawn.
    struct Pages {
        std::map<std::string, std::weak_ptr<Texture>> live;
        std::deque<std::shared_ptr<Texture>> recent;                   // the most recent first
        std::map<std::string, glm::ivec2> sizes;                       // from the files' headers
        std::map<std::string, std::vector<std::weak_ptr<Sprite>>> on;  // the sprites on each page

        void ReleaseIdle(double now) {
            for (auto it = live.begin(); it != live.end();) {
                std::shared_ptr<Texture> page = it->second.lock();
                if (!page) {
                    it = live.erase(it);
                    continue;
                }
                if (now - page->lastShown() >= kIdleSeconds) {
                    std::erase(recent, page);
                    for (const auto& s : on[it->first])
                        if (auto sprite = s.lock()) sprite->texture.Forget();
                }
                ++it;
            }
        }
    };
    auto pages = std::make_shared<Pages>();
    catalogue.RegisterLoader("Sprite", [pages](const Location& l, Catalogue& c) -> std::shared_ptr<Asset> {
        std::string path = c.PathOf(l);
        // The page is read when the sprite is first drawn (or read), not when a scene that names it is built.
        auto readPage = [pages, path, address = l.address]() -> std::shared_ptr<Texture> {
            std::shared_ptr<Texture> page = pages->live[path].lock();
            if (!page) {
                try {
                    Runtime* runtime = Runtime::TryCurrent();
                    PagesAhead* ahead = runtime ? runtime->FindSystem<PagesAhead>() : nullptr;
                    std::optional<std::future<TextureLevels>> pixels = ahead ? ahead->Take(path) : std::nullopt;
                    page = pixels ? Texture::Create(pixels->get(), kPremultipliedPage)
                                  : Texture::Create(Image::Load(path));
                } catch (const std::exception& e) {
                    Log::Error("Cannot load {}: {}", address, e.what());
                    return nullptr;
                }
                pages->live[path] = page;
                // Made to be drawn: it counts as shown from now.
                if (Runtime* runtime = Runtime::TryCurrent()) page->MarkShown(runtime->unscaledTime());
            }
            std::erase(pages->recent, page);
            pages->recent.push_front(page);
            std::size_t bytes = 0;
            auto kept = std::find_if(pages->recent.begin(), pages->recent.end(), [&bytes](const auto& p) {
                bytes += std::size_t(p->width()) * std::size_t(p->height()) * std::size_t(BytesPerPixel(p->format()));
                return bytes > kRecentBytes;
            });
            pages->recent.erase(kept, pages->recent.end());
            return page;
        };
        auto s = std::make_shared<Sprite>();
        if (const Node* r = l.data.Find("rect")) {
            auto startPage = [pages, path] {
                Runtime* runtime = Runtime::TryCurrent();
                if (!runtime) return;
                auto live = pages->live.find(path);
                if (std::shared_ptr<Texture> page = live != pages->live.end() ? live->second.lock() : nullptr)
                    runtime->System<PagesAhead>().Hold(path, std::move(page));
                else
                    runtime->System<PagesAhead>().Start(path);
            };
            auto size = pages->sizes.find(path);
            if (size == pages->sizes.end()) size = pages->sizes.emplace(path, PngSize(path)).first;
            s->texture = SpriteTexture::Later(std::move(readPage), std::move(startPage), size->second);
            // Sprites are let go and loaded again as scenes change: those gone make room for the new.
            std::vector<std::weak_ptr<Sprite>>& onPage = pages->on[path];
            std::erase_if(onPage, [](const auto& w) { return w.expired(); });
            onPage.push_back(s);
            s->rect = {int((*r)[0].AsInt()), int((*r)[1].AsInt()), int((*r)[2].AsInt()), int((*r)[3].AsInt())};
        } else {
            // A picture of its own: its size is its page's.
            s->texture = readPage();
            if (!s->texture) throw DataError({std::make_shared<const std::string>(path), 0}, "cannot read the picture");
            s->rect = {0, 0, s->texture->width(), s->texture->height()};
        }
        if (const Node* p = l.data.Find("pivot")) s->pivot = {float((*p)[0].AsReal()), float((*p)[1].AsReal())};
        if (const Node* u = l.data.Find("ppu")) s->pixelsPerUnit = float(u->AsReal());
        if (const Node* b = l.data.Find("border"))
            s->border = {float((*b)[0].AsReal()), float((*b)[1].AsReal()), float((*b)[2].AsReal()),
                         float((*b)[3].AsReal())};
        return s;
    });
    catalogue.AddReleaseStep([pages] {
        if (const Runtime* runtime = Runtime::TryCurrent()) pages->ReleaseIdle(runtime->unscaledTime());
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
