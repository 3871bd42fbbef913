#pragma once

#include <glm/vec2.hpp>

#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace Engine {

class Texture;

enum class TextAlignment { Left, Center, Right };

/// A line or paragraph drawn once: white glyphs with premultiplied alpha (tint with the vertex colour).
struct TextImage {
    std::shared_ptr<Texture> texture;  // empty for empty text
    glm::ivec2 size{0};                // pixels
};

/// A TrueType font file, opened at each pixel size on first use. Render() keeps its results in a cache
/// of bounded size; a result stays valid for whoever holds its texture. Needs a live GraphicsDevice.
class Font {
public:
    /// Throws GraphicsError naming the file when it cannot be read.
    explicit Font(std::string path, std::size_t cacheEntries = kDefaultCacheEntries);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    const std::string& path() const { return path_; }

    /// `text` is UTF-8; `wrapWidth` in pixels breaks lines at words (0: only at newlines).
    TextImage Render(std::string_view text, int pixelSize, int wrapWidth = 0,
                     TextAlignment alignment = TextAlignment::Left);
    /// Size of one line of text without drawing it.
    glm::ivec2 Measure(std::string_view text, int pixelSize);

    std::size_t cachedCount() const { return entries_.size(); }

    static constexpr std::size_t kDefaultCacheEntries = 256;

private:
    struct Key {
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAlignment alignment = TextAlignment::Left;
    };
    struct KeyView {
        std::string_view text;
        int pixelSize = 0;
        int wrapWidth = 0;
        TextAlignment alignment = TextAlignment::Left;
    };
    // Looks up without copying the text.
    struct KeyLess {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::tie(a.pixelSize, a.wrapWidth, a.alignment, a.text) <
                   std::tie(b.pixelSize, b.wrapWidth, b.alignment, b.text);
        }
    };
    struct Entry {
        Key key;
        TextImage image;
    };

    void* Open(int pixelSize);  // a TTF_Font*
    TextImage Draw(const KeyView& key);

    std::string path_;
    std::size_t capacity_;
    std::map<int, void*> sizes_;
    std::list<Entry> entries_;  // most recently used first
    std::map<Key, std::list<Entry>::iterator, KeyLess> index_;
};

}  // namespace Engine
