/*
 * Converts between sprites, world points and pixel arrays, and decides where saved pictures go.
 * Images store their top row first while the colouring code counts rows from the bottom, so
 * BottomUp and TopDown form the bridge at reading and writing. Save paths are built from checked
 * names below one data folder.
 */
#include "VexoBase/GameTemplates/Coloring/ColoringPictures.h"

#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Platform/Files.h"
#include "Engine/Scene/Object.h"

namespace VexoBase::Core::GameTemplates::Coloring {
namespace {

std::filesystem::path& ChosenDataFolder() {
    // Built at the first call, so the folder can be set or read at any point of start-up.
    static std::filesystem::path folder;
    return folder;
}

// A file or folder name that stays where it is put.
bool IsPlainName(const std::string& name) {
    if (name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    return true;
}

}  // namespace

Engine::Image ReadSprite(const Engine::Sprite& sprite) {
    Engine::Image picture = sprite.Read();
    // Textures hold premultiplied colour; pictures here are straight.
    std::uint8_t* p = picture.data();
    for (std::size_t i = 0, n = std::size_t(picture.width()) * picture.height(); i < n; ++i, p += 4) {
        // Dividing by alpha undoes the premultiplication, and half of alpha is added to round: 64
        // at alpha 128 gives (16320 + 64) / 128 = 128. Alpha 0 must be skipped, as it would divide
        // by zero; 255 changes nothing. The cap keeps a channel larger than its alpha within a
        // byte.
        const int a = p[3];
        if (a == 0 || a == 255) continue;
        for (int c = 0; c < 3; ++c) p[c] = std::uint8_t(std::min(255, (p[c] * 255 + a / 2) / a));
    }
    return picture;
}

std::shared_ptr<Engine::Sprite> WholeSprite(std::shared_ptr<Engine::Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->rect = {0, 0, texture->width(), texture->height()};
    sprite->pivot = {0.5f, 0.5f};
    sprite->pixelsPerUnit = pixelsPerUnit;
    // Moved last, because the rectangle is read from the texture first.
    sprite->texture = std::move(texture);
    return sprite;
}

glm::ivec2 WorldToPicture(glm::vec2 world, const Engine::SpriteRenderer& renderer) {
    if (!renderer.sprite) return {0, 0};
    const int w = renderer.sprite->rect.z, h = renderer.sprite->rect.w;
    const auto [low, high] = renderer.bounds();
    const float worldWidth = high.x - low.x;
    // One scale, taken from the width, serves both axes; a width of zero sends each point to the
    // centre.
    const float k = worldWidth > 0 ? float(w) / worldWidth : 0.0f;
    const glm::vec3 position = renderer.object().transform().position();
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    const int x = int(std::nearbyint(k * (world.x - position.x))) + w / 2;
    const int y = int(std::nearbyint(k * (world.y - position.y))) + h / 2;
    return {x, y};
}

std::vector<glm::u8vec4> BottomUp(const Engine::Image& picture) {
    const int w = picture.width(), h = picture.height();
    std::vector<glm::u8vec4> out(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        // Source rows are found by stride, so padded rows work; the output is packed. With h of 4,
        // output row 0 comes from image row 3.
        const std::uint8_t* row = picture.data() + std::size_t(h - 1 - y) * std::size_t(picture.stride());
        std::memcpy(&out[std::size_t(y) * std::size_t(w)], row, std::size_t(w) * 4);
    }
    return out;
}

Engine::Image TopDown(const std::vector<glm::u8vec4>& pixels, int width, int height) {
    Engine::Image picture(width, height);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = picture.data() + std::size_t(height - 1 - y) * std::size_t(picture.stride());
        // Whole rows are copied, so pixels must hold width * height entries.
        std::memcpy(row, &pixels[std::size_t(y) * std::size_t(width)], std::size_t(width) * 4);
    }
    return picture;
}

void SaveFiles::SetDataFolder(std::filesystem::path folder) { ChosenDataFolder() = std::move(folder); }

std::filesystem::path SaveFiles::DataFolder() {
    return ChosenDataFolder().empty() ? Engine::Files::DefaultDataFolder() : ChosenDataFolder();
}

std::optional<std::filesystem::path> SaveFiles::PathFor(const std::string& pictureName, const std::string& uniqueId) {
    // The id is tested with its extension, as the name it will have on disk: "a/b" is refused,
    // while ".." becomes the ordinary name "...png". Callers must handle the empty result.
    if (!IsPlainName(pictureName) || !IsPlainName(uniqueId + ".png")) {
        Engine::Log::Error("Refused a save file outside SaveFiles: picture \"{}\", id \"{}\"", pictureName, uniqueId);
        return std::nullopt;
    }
    return DataFolder() / "SaveFiles" / pictureName / (uniqueId + ".png");
}

}  // namespace VexoBase::Core::GameTemplates::Coloring
